#!/usr/bin/env python3
"""Draws all the scenes of a persona on one sheet, as the game does, with the places that the interface covers.

Needs build/preview and ImageMagick.
"""

import argparse
import subprocess
import tempfile
from pathlib import Path

from decor.sources import PERSONAS, Sources

ROOT = Path(__file__).resolve().parent.parent
SPEECH = "Encore un chapitre de mathématiques, puis je file au salon de l’orientation pour me renseigner un peu."
TOP_BAR = [(8, 7, 184, 51), (194, 7, 390, 51), (544, 7, 642, 51)]
# The scenes of each category, by the left edge of the box that their activity shows while it runs.
BOX_LEFT = {
    5: ("dormir", "sport", "sortir", "passion", "vacances_"),
    165: ("cours", "reviser", "revisions_bac", "rentree", "bac"),
    325: ("conseiller", "salon", "recherches", "portes_ouvertes"),
    485: ("inscription", "voeux", "dossier"),
}


def draw_scene(persona: str, label: str, picture: Path, with_bubble: bool) -> None:
    bubble = ["--show", "bulle", "--set", f"bulle/text={SPEECH}"] if with_bubble else []
    library = ROOT / f"assets/gfx/gfx_{persona}.svg"
    subprocess.run([ROOT / "build/preview", library, f"decor_{persona}", picture, "--frame", label, *bubble],
                   check=True)
    covered = TOP_BAR + [(x, 288, x + 160, 358) for x, labels in BOX_LEFT.items() if label.startswith(labels)]
    boxes = " ".join("roundrectangle {},{} {},{} 12,12".format(*box) for box in covered)
    subprocess.run(["mogrify", "-fill", "#FFF8ECB0", "-draw", boxes, "-crop", "650x360+0+0", "+repage", picture],
                   check=True)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("persona", choices=PERSONAS)
    parser.add_argument("sheet", type=Path, help="the PNG file to write")
    parser.add_argument("--bubble", action="store_true", help="show the speech bubble")
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        labels = Sources(ROOT / "content/decor").scenes(options.persona)
        pictures = [Path(folder, f"{label}.png") for label in labels]
        for picture in pictures:
            draw_scene(options.persona, picture.stem, picture, options.bubble)
        subprocess.run(["montage", *pictures, "-tile", "4x", "-geometry", "+4+4", options.sheet], check=True)


if __name__ == "__main__":
    main()
