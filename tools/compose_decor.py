#!/usr/bin/env python3
"""Writes the portraits and the eight decor libraries from the drawings in content/decor/."""

from pathlib import Path

from decor import portraits
from decor.sources import Sources

ROOT = Path(__file__).resolve().parent.parent


def compose() -> dict[Path, str]:
    """Every generated file with the text it should hold."""
    sources = Sources(ROOT / "content/decor")
    return {ROOT / "content/gui/portraits.svg": portraits.compose(sources)}


if __name__ == "__main__":
    for path, text in compose().items():
        path.write_text(text, encoding="utf-8")
