#!/usr/bin/env python3
"""Synthesises the sounds described in content/sound/ and writes them to assets/sound/."""

import argparse

from soundtrack import mp3
from soundtrack.catalogue import DIGEST_FILE, OUTPUT_FOLDER, read_catalogue, source_digest
from soundtrack.mixer import render


def main() -> None:
    catalogue = read_catalogue()
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="the sounds to make, such as music_menu (default: all)")
    names = parser.parse_args().names or list(catalogue)
    if unknown := [name for name in names if name not in catalogue]:
        parser.error(f"no such sound: {', '.join(unknown)}")

    OUTPUT_FOLDER.mkdir(parents=True, exist_ok=True)
    for name in names:
        sound = catalogue[name]
        mp3.encode(render(sound), sound.path, sound.family.quality, sound.family.rate)
        print(f"{sound.path.name:32}{sound.seconds:5.1f} s{sound.path.stat().st_size / 1000:6.0f} kB")
    if set(names) == set(catalogue):
        DIGEST_FILE.write_text(source_digest() + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
