#!/usr/bin/env python3
"""Fuzzes the readers of level scripts, tables and symbol libraries, one process for each.

    cmake --preset fuzz && cmake --build --preset fuzz && tests/fuzz/run.py [SECONDS] [KIND...]

It needs the packages clang-14 and libclang-rt-14-dev.

The inputs to start from are cut out of assets/. All that a run makes stays in build/fuzz/KIND: the corpus, the log,
and any input that did harm, which `build/fuzz/fuzz_readers FILE` tries again.
"""

import re
import subprocess
import sys
from collections.abc import Iterator
from pathlib import Path
from xml.etree import ElementTree

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parents[1] / "assets"
BUILD = HERE.parents[1] / "build" / "fuzz"

EVENTS_PER_SCRIPT = 25
DAYS_PLAYED = 8
LARGEST_SMALL_LIBRARY = 4000


def scripts() -> Iterator[bytes]:
    """A year cut into short scripts, whose events all fall in the few days that are played."""
    script = ElementTree.parse(ASSETS / "xml/levels/Telisse_Niveau_Easy.xml").getroot()
    calendar = script.find("calendar")
    events = list(calendar)
    for event in events:
        start, finish = int(event.get("dayToStart")), int(event.get("dayToFinish"))
        event.set("dayToStart", str(start % DAYS_PLAYED))
        event.set("dayToFinish", str(start % DAYS_PLAYED + finish - start))
    for first in range(0, len(events), EVENTS_PER_SCRIPT):
        calendar[:] = events[first : first + EVENTS_PER_SCRIPT]
        yield ElementTree.tostring(script, encoding="utf-8")


def tables() -> Iterator[bytes]:
    """The files that a new game is started for: the tables, and the libraries whole."""
    for file in [*ASSETS.glob("xml/*.xml"), *(ASSETS / "gfx" / f"{n}.svg" for n in ("gui", "tutorial", "gfx_telisse"))]:
        yield file.read_bytes()


def libraries() -> Iterator[bytes]:
    """Each small symbol as a library of its own, with all that it uses."""
    for name in ("gui", "gfx_telisse"):
        text = re.sub(r' xmlns="[^"]*"', "", (ASSETS / "gfx" / f"{name}.svg").read_text(encoding="utf-8"))
        by_id = {element.get("id"): element for element in ElementTree.fromstring(text).iterfind(".//*[@id]")}
        sources = {key: ElementTree.tostring(element, encoding="unicode") for key, element in by_id.items()}
        for key in (key for key, element in by_id.items() if element.tag == "symbol"):
            needed = [key]
            for user in needed:
                used = dict.fromkeys(re.findall(r'(?:href="|url\()#([^")]+)', sources[user]))
                needed += [other for other in used if other not in needed]
            library = "<svg>" + "".join(sources[other] for other in needed) + "</svg>"
            if len(library) <= LARGEST_SMALL_LIBRARY:
                yield library.encode()


KINDS = {"scripts": scripts, "tables": tables, "libraries": libraries}


def start(kind: str, seconds: int) -> subprocess.Popen:
    folder = BUILD / kind
    corpus = folder / "corpus"
    corpus.mkdir(parents=True, exist_ok=True)
    seeds = list(KINDS[kind]())
    for number, seed in enumerate(seeds):
        (corpus / f"seed-{number}").write_bytes(seed)
    options = {
        "dict": HERE / "words.dict",
        "max_len": 2 * max(map(len, seeds)),
        "max_total_time": seconds,
        "timeout": 25,
        "entropic_scale_per_exec_time": 1,
        "print_final_stats": 1,
    }
    command = [BUILD / "fuzz_readers", *(f"-{name}={value}" for name, value in options.items()), corpus]
    with (folder / "log").open("w") as log:
        return subprocess.Popen(command, cwd=folder, stdout=log, stderr=log)


def main() -> int:
    seconds = int(sys.argv[1]) if len(sys.argv) > 1 else 600
    fuzzers = {kind: start(kind, seconds) for kind in sys.argv[2:] or KINDS}
    for kind, fuzzer in fuzzers.items():
        print(f"{kind}: {'found a fault' if fuzzer.wait() else 'found nothing'}, see {BUILD / kind / 'log'}")
    return 1 if any(fuzzer.returncode for fuzzer in fuzzers.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
