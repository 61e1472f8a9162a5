#!/usr/bin/env python3
"""Writes the portraits and the eight decor libraries from the drawings in content/decor/."""

from pathlib import Path

from decor import portraits, scenes
from decor.sources import PERSONAS, Sources

ROOT = Path(__file__).resolve().parent.parent


def compose() -> dict[Path, str]:
    """Every generated file with the text it should hold."""
    sources = Sources(ROOT / "content/decor")
    decors = {ROOT / f"assets/gfx/gfx_{name}.svg": scenes.compose(sources, name) for name in PERSONAS}
    return {ROOT / "content/gui/portraits.svg": portraits.compose(sources), **decors}


if __name__ == "__main__":
    for path, text in compose().items():
        path.write_text(text, encoding="utf-8")
