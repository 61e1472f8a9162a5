"""./test installs only what its steps need, after checking them all, and quietly; it shows only what fails and the
closing lines of the test runners, and keeps the rest in its logs. ./play configures only when it must, and
./play web serves quietly."""

import os
import re
import shutil
import socket
import subprocess
import tempfile
import unittest
import urllib.error
import urllib.request
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# What the scripts run besides the build, test and package tools, which are fakes here.
COMMANDS = ["bash", "env", "dirname", "mkdir", "grep", "tail", "sed", "paste", "id", "find", "xargs", "tee", "mktemp",
            "rm", "nproc"]

FAKE_APT = """#!/bin/sh
echo "$*" >> "$CALLS"
[ "$1" = install ] || exit 0
shift 3
for package in "$@" $ALSO_INSTALLED; do echo "Unpacking $package (1.0) ..."; echo "Setting up $package (1.0) ..."; done
exit "$APT_STATUS"
"""
FAKE_DPKG_QUERY = '#!/bin/sh\necho "$DPKG_STATUS"\n'
FAKE_SUDO = '#!/bin/sh\n[ "$1" = -v ] || exec "$@"\n'

# The build and test tools print what theirs print, in short; $FAIL_WHILE names what fails, as the steps call it.
FAKE_CMAKE = """#!/bin/sh
echo "cmake $*" >> "$CALLS"
if [ "$1" = --preset ]; then
    printf 'Preset CMake variables:\\n\\n  CMAKE_BUILD_TYPE="Release"\\n\\n-- Configuring done\\n-- Generating done\\n'
    case $2 in release) folder=build ;; web) folder=build/emscripten ;; *) folder=build/$2 ;; esac
    mkdir -p "$folder" && echo > "$folder/build.ninja"
    exit 0
fi
echo "[0/2] Re-checking globbed directories..."
if [ "$FAIL_WHILE" = building ]; then
    printf 'FAILED: Wish.cpp.o\\nsrc/Wish.cpp:3:1: error: expected ;\\nninja: build stopped: subcommand failed.\\n'
    exit 1
fi
echo "[1/2] Building CXX object Wish.cpp.o"
[ -z "$WARNING" ] || echo "$WARNING"
echo "[2/2] Linking CXX executable velmora"
"""
FAKE_CTEST = """#!/bin/sh
echo "Test project $PWD/build"
echo "    Start 1: Grades.RiseWithWork"
echo "1/2 Test #1: Grades.RiseWithWork ....   Passed    0.01 sec"
echo "    Start 2: Wishes.AreRanked"
if [ "$FAIL_WHILE" = testing ]; then
    printf '2/2 Test #2: Wishes.AreRanked ......***Failed    0.02 sec\\nExpected rank 1, got 2\\n\\n'
    printf '50%% tests passed, 1 tests failed out of 2\\n\\nLabel Time Summary:\\nsimulation    =   0.03 sec*proc (2 tests)\\n'
    printf '\\nTotal Test time (real) =   0.05 sec\\n\\nThe following tests FAILED:\\n\\t  2 - Wishes.AreRanked (Failed)\\n'
    echo "Errors while running CTest"
    exit 8
fi
printf '2/2 Test #2: Wishes.AreRanked ......   Passed    0.02 sec\\n\\n100%% tests passed, 0 tests failed out of 2\\n\\n'
printf 'Label Time Summary:\\nsimulation    =   0.03 sec*proc (2 tests)\\n\\nTotal Test time (real) =   0.05 sec\\n'
"""
FAKE_NPM = """#!/bin/sh
if [ "$3" = ci ]; then echo "added 1 package in 1s"; exit 0; fi
printf '\\n> test\\n> node --test *.test.js\\n\\n\\342\\234\\224 a year is won by touch (12ms)\\n'
if [ "$FAIL_WHILE" = "testing in a browser" ]; then
    printf '\\342\\234\\226 the page hears of it once (3ms)\\n  AssertionError: 0 !== 1\\n'
    printf '\\342\\204\\271 tests 2\\n\\342\\204\\271 pass 1\\n\\342\\204\\271 fail 1\\n'
    exit 1
fi
printf '\\342\\234\\224 the page hears of it once (3ms)\\n\\342\\204\\271 tests 2\\n\\342\\204\\271 pass 2\\n\\342\\204\\271 fail 0\\n'
"""
FAKE_CLANG_FORMAT = """#!/bin/sh
[ "$FAIL_WHILE" = checking ] || exit 0
for file; do
    case $file in *.cpp) echo "$file:1:1: error: code should be clang-formatted [-Wclang-format-violations]" ;; esac
done
exit 1
"""
FAKE_PYTHON = '#!/bin/sh\necho "python3 $*" >> "$CALLS"\n'
FAKE_GAME = '#!/bin/sh\necho "velmora $*" >> "$CALLS"\n'


class ScriptFixture(unittest.TestCase):
    """A copy of the scripts in a folder of their own, with fakes of the tools that they call."""

    SCRIPTS = ["test", "play", "tools/setup/packages.sh", "tools/setup/quiet.sh"]
    FAKES = {"apt-get": FAKE_APT, "dpkg-query": FAKE_DPKG_QUERY, "sudo": FAKE_SUDO, "cmake": FAKE_CMAKE,
             "ctest": FAKE_CTEST, "clang-format": FAKE_CLANG_FORMAT, "python3": FAKE_PYTHON}

    def setUp(self) -> None:
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        for script in self.SCRIPTS:
            (self.folder / script).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy(ROOT / script, self.folder / script)
        for folder in ["src", "tests", "bench"]:
            (self.folder / folder).mkdir()
        (self.folder / "src/Wish.cpp").write_text("int wish;\n")
        self.bin = self.folder / "bin"
        self.bin.mkdir()
        for command in COMMANDS:
            (self.bin / command).symlink_to(shutil.which(command))
        for name, script in self.FAKES.items():
            self.write_program(self.bin / name, script)
        self.calls = self.folder / "calls"

    @staticmethod
    def write_program(path: Path, script: str) -> None:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(script)
        path.chmod(0o755)

    def run_script(self, script: str, *arguments: str, npm: bool = True, installed: bool = False,
                   **environment: str) -> subprocess.CompletedProcess:
        (self.bin / "npm").unlink(missing_ok=True)
        if npm:
            self.write_program(self.bin / "npm", FAKE_NPM)
        environment = {"PATH": str(self.bin), "CALLS": str(self.calls), "APT_STATUS": "0",
                       "DPKG_STATUS": "installed" if installed else "not-installed", "ALSO_INSTALLED": "libextra",
                       "FAIL_WHILE": "", "WARNING": "", **environment}
        return subprocess.run([self.bin / "bash", self.folder / script, *arguments], env=environment, text=True,
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=60)

    def run_test(self, *steps: str, **options) -> subprocess.CompletedProcess:
        return self.run_script("test", *steps, **options)

    def called(self) -> list[str]:
        return self.calls.read_text().splitlines() if self.calls.exists() else []

    def installed(self) -> list[list[str]]:
        return [call.split()[3:] for call in self.called() if call.startswith("install")]


class InstallationTest(ScriptFixture):
    def test_a_step_that_does_not_exist_stops_everything_before_any_installation(self) -> None:
        for steps in [["nosuchstep"], ["format", "relase"]]:
            with self.subTest(steps=steps):
                result = self.run_test(*steps)
                self.assertEqual(result.returncode, 2)
                self.assertIn(f"no step called {steps[-1]}. The steps are: format release sanitize tidy web.",
                              result.stderr)
                self.assertEqual(self.installed(), [])

    def test_the_steps_chosen_install_what_they_need_in_one_go(self) -> None:
        cases = [
            (["format"], True, {"clang-format"}, {"cmake", "chromium", "npm"}),
            (["release", "sanitize"], True, {"libsdl2-dev", "libgtest-dev", "git"}, {"emscripten", "chromium"}),
            (["web"], True, {"emscripten", "chromium", "python3-brotli"}, {"npm", "libsdl2-dev", "clang-format"}),
            (["web"], False, {"emscripten", "chromium", "npm"}, {"libsdl2-dev"}),
            ([], False, {"clang-format", "libsdl2-dev", "emscripten", "chromium", "npm"}, {"clang-tidy"}),
        ]
        for steps, npm, wanted, unwanted in cases:
            with self.subTest(steps=steps, npm=npm):
                self.calls.unlink(missing_ok=True)
                self.run_test(*steps, APT_STATUS="1", npm=npm)
                [packages] = self.installed()
                self.assertEqual(len(packages), len(set(packages)), "a package asked for twice")
                self.assertLessEqual(wanted, set(packages))
                self.assertFalse(unwanted & set(packages))

    def test_the_installation_says_one_line_and_keeps_its_log(self) -> None:
        for also_installed, count in [("", "1 package"), ("libextra", "2 packages"), ("liba libb", "3 packages")]:
            with self.subTest(count=count):
                result = self.run_test("format", ALSO_INSTALLED=also_installed)
                first, *rest = result.stderr.splitlines()
                self.assertEqual(first, f"Installing clang-format (log in build/install.log)... done, {count} in all.")
                log = (self.folder / "build/install.log").read_text()
                self.assertIn("Setting up clang-format", log)
                self.assertNotIn("Setting up", result.stdout + "".join(rest))

    def test_a_failed_installation_shows_the_end_of_its_log_and_stops(self) -> None:
        result = self.run_test("format", APT_STATUS="100")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("(log in build/install.log)... failed:\n", result.stderr)
        self.assertIn("Setting up libextra", result.stderr)
        self.assertEqual(result.stdout, "")


def without_times(text: str) -> list[str]:
    return re.sub(r"\b\d+ s\b", "N s", text).splitlines()


class QuietTestRunTest(ScriptFixture):
    def test_a_run_that_passes_shows_a_line_a_step_and_the_runners_closing_lines(self) -> None:
        result = self.run_test(installed=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(without_times(result.stdout), [
            "format: 1 file laid out as they should be; N s, log in build/test-logs/format.log",
            "100% tests passed, 0 tests failed out of 2",
            "release: 2 build steps, 2 tests passed; N s, log in build/test-logs/release.log",
            "100% tests passed, 0 tests failed out of 2",
            "sanitize: 2 build steps, 2 tests passed; N s, log in build/test-logs/sanitize.log",
            "ℹ tests 2",
            "ℹ pass 2",
            "ℹ fail 0",
            "web: 2 build steps, 2 browser tests passed; N s, log in build/test-logs/web.log",
            "All passed in N s.",
        ])
        self.assertEqual(result.stderr, "")

    def test_each_log_keeps_all_that_its_step_printed(self) -> None:
        self.run_test("release", "web", installed=True)
        cases = {
            "release": ["-- Configuring done", "[1/2] Building CXX object", "Start 1: Grades.RiseWithWork",
                        "#2: Wishes.AreRanked ......   Passed", "Label Time Summary:"],
            "web": ["CMAKE_BUILD_TYPE=", "[2/2] Linking", "added 1 package", "> test", "✔ a year is won by touch"],
        }
        for step, lines in cases.items():
            log = (self.folder / f"build/test-logs/{step}.log").read_text()
            for line in lines:
                with self.subTest(step=step, line=line):
                    self.assertIn(line, log)

    def test_a_warning_is_shown_and_does_not_stop_the_run(self) -> None:
        warning = "src/Wish.cpp:7:5: warning: unused variable 'rank' [-Wunused-variable]"
        result = self.run_test("release", installed=True, WARNING=warning)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout.splitlines()[0], warning)

    def test_a_failure_shows_what_failed_and_stops_with_an_error(self) -> None:
        cases = [
            ("checking", ["format", "release"], "format",
             ["src/Wish.cpp:1:1: error: code should be clang-formatted"]),
            ("building", ["release", "web"], "release",
             ["FAILED: Wish.cpp.o", "src/Wish.cpp:3:1: error: expected ;", "ninja: build stopped"]),
            ("testing", ["release", "web"], "release",
             ["Wishes.AreRanked ......***Failed", "Expected rank 1, got 2",
              "50% tests passed, 1 tests failed out of 2", "\t  2 - Wishes.AreRanked (Failed)"]),
            ("testing in a browser", ["web"], "web",
             ["✖ the page hears of it once (3ms)", "  AssertionError: 0 !== 1", "ℹ fail 1"]),
        ]
        for fail_while, steps, failed_step, shown in cases:
            with self.subTest(fail_while=fail_while):
                result = self.run_test(*steps, installed=True, FAIL_WHILE=fail_while)
                self.assertNotEqual(result.returncode, 0)
                for line in shown:
                    self.assertIn(line, result.stdout)
                for routine in ["[1/2]", "Start 1:", "Grades.RiseWithWork", "✔", "Configuring done"]:
                    self.assertNotIn(routine, result.stdout)
                self.assertRegex(result.stderr, rf"^{failed_step}: failed while (testing|checking|building), after "
                                                rf"\d+ s; all that it printed is in build/test-logs/{failed_step}\.log\n$")
                self.assertFalse(any(line.startswith(f"{steps[-1]}:") for line in result.stdout.splitlines()),
                                 "a step ran after the failure")


class PlayTest(ScriptFixture):
    def setUp(self) -> None:
        super().setUp()
        (self.folder / "CMakePresets.json").write_text("{}")
        self.write_program(self.folder / "build/velmora", FAKE_GAME)

    def test_configures_only_without_a_build_or_after_the_presets_changed(self) -> None:
        cases = [("web", "build/emscripten", "cmake --preset web", "python3 tools/setup/serve.py build/web 8000"),
                 (None, "build", "cmake --preset release -DBUILD_TESTING=OFF", "velmora ")]
        for version, folder, configure, run in cases:
            for state, configures in [("no build yet", True), ("built", False), ("presets changed", True)]:
                with self.subTest(version=version, state=state):
                    self.calls.unlink(missing_ok=True)
                    build_file = self.folder / folder / "build.ninja"
                    build_file.unlink(missing_ok=True)
                    if state != "no build yet":
                        build_file.write_text("")
                        presets_time = build_file.stat().st_mtime + (10 if state == "presets changed" else -10)
                        os.utime(self.folder / "CMakePresets.json", (presets_time, presets_time))
                    result = self.run_script("play", *([version] if version else []), installed=True)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    calls = self.called()
                    self.assertEqual(configure in calls, configures, calls)
                    self.assertEqual(calls[-1], run)
                    self.assertTrue(calls[-2].startswith("cmake --build"), calls)


class ServeTest(unittest.TestCase):
    def test_serves_the_folder_and_prints_only_its_address(self) -> None:
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "index.html").write_text("<p>Velmora</p>")
            server = subprocess.Popen(["python3", ROOT / "tools/setup/serve.py", folder, "0"], text=True,
                                      stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            try:
                line = server.stdout.readline()
                self.assertRegex(line, r"^Velmora is at http://localhost:\d+/ \(Ctrl\+C stops the server\)$")
                address = line.split()[3]
                for path in ["", "index.html", "missing.js"]:
                    try:
                        urllib.request.urlopen(address + path, timeout=10).read()
                    except urllib.error.HTTPError as error:
                        self.assertEqual(error.code, 404)
                self.assertEqual(urllib.request.urlopen(address, timeout=10).read(), b"<p>Velmora</p>")
            finally:
                server.terminate()
                rest, _ = server.communicate(timeout=10)
            self.assertEqual(rest, "")

    def test_a_port_in_use_is_said_in_one_line(self) -> None:
        with socket.socket() as taken:
            taken.bind(("127.0.0.1", 0))
            taken.listen()
            port = taken.getsockname()[1]
            result = subprocess.run(["python3", ROOT / "tools/setup/serve.py", ".", str(port)], text=True,
                                    capture_output=True, timeout=30)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, "")
        self.assertEqual(result.stderr, f"Cannot serve on port {port}: Address already in use\n")


if __name__ == "__main__":
    unittest.main()
