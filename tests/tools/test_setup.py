"""./test installs only what its steps need, after checking them all, and quietly; ./play web serves quietly."""

import shutil
import socket
import subprocess
import tempfile
import unittest
import urllib.error
import urllib.request
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# What the scripts run besides the package tools, which are fakes here.
COMMANDS = ["bash", "env", "dirname", "mkdir", "grep", "tail", "sed", "paste", "id", "find", "xargs"]

FAKE_APT = """#!/bin/sh
echo "$*" >> "$CALLS"
[ "$1" = install ] || exit 0
shift 3
for package in "$@" libextra; do echo "Unpacking $package (1.0) ..."; echo "Setting up $package (1.0) ..."; done
exit "$APT_STATUS"
"""
FAKE_DPKG_QUERY = "#!/bin/sh\necho not-installed\n"
FAKE_SUDO = '#!/bin/sh\n[ "$1" = -v ] || exec "$@"\n'


class TestScriptTest(unittest.TestCase):
    def setUp(self) -> None:
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        (self.folder / "tools/setup").mkdir(parents=True)
        shutil.copy(ROOT / "test", self.folder)
        shutil.copy(ROOT / "tools/setup/packages.sh", self.folder / "tools/setup")
        self.bin = self.folder / "bin"
        self.bin.mkdir()
        for command in COMMANDS:
            (self.bin / command).symlink_to(shutil.which(command))
        for name, script in [("apt-get", FAKE_APT), ("dpkg-query", FAKE_DPKG_QUERY), ("sudo", FAKE_SUDO)]:
            (self.bin / name).write_text(script)
            (self.bin / name).chmod(0o755)
        self.calls = self.folder / "calls"

    def run_test(self, *steps: str, apt_status: int = 0, npm: bool = True) -> subprocess.CompletedProcess:
        (self.bin / "npm").unlink(missing_ok=True)
        if npm:
            (self.bin / "npm").symlink_to("/bin/true")
        environment = {"PATH": str(self.bin), "CALLS": str(self.calls), "APT_STATUS": str(apt_status)}
        return subprocess.run([self.bin / "bash", self.folder / "test", *steps], env=environment, text=True,
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=60)

    def installed(self) -> list[str]:
        calls = self.calls.read_text().splitlines() if self.calls.exists() else []
        return [call.split()[3:] for call in calls if call.startswith("install")]

    def test_a_step_that_does_not_exist_stops_everything_before_any_installation(self) -> None:
        for steps in [["nosuchstep"], ["format", "relase"]]:
            with self.subTest(steps=steps):
                result = self.run_test(*steps)
                self.assertEqual(result.returncode, 2)
                self.assertIn(f"no step called {steps[-1]}. The steps are: format release sanitize tidy web.",
                              result.stderr)
                self.assertFalse(self.calls.exists())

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
                self.run_test(*steps, apt_status=1, npm=npm)
                [packages] = self.installed()
                self.assertEqual(len(packages), len(set(packages)), "a package asked for twice")
                self.assertLessEqual(wanted, set(packages))
                self.assertFalse(unwanted & set(packages))

    def test_the_installation_says_one_line_and_keeps_its_log(self) -> None:
        result = self.run_test("format")
        first, *rest = result.stderr.splitlines()
        self.assertEqual(first, "Installing clang-format (log in build/install.log)... done, 2 packages in all.")
        log = (self.folder / "build/install.log").read_text()
        self.assertIn("Setting up clang-format", log)
        self.assertNotIn("Setting up", result.stdout + "".join(rest))

    def test_a_failed_installation_shows_the_end_of_its_log_and_stops(self) -> None:
        result = self.run_test("format", apt_status=100)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("(log in build/install.log)... failed:\n", result.stderr)
        self.assertIn("Setting up libextra", result.stderr)
        self.assertNotIn("== format", result.stdout)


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
