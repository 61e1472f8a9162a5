#!/usr/bin/env python3
"""Cuts a font down to what French needs and packs it for the web.

Usage: subset_font.py SOURCE.otf TARGET.woff2
"""

import sys

from fontTools import subset

SPACE = 0x20
NO_BREAK_SPACES = (0xA0, 0x202F)
# Wider than the shipped texts, so that a school can write its own names.
CHARACTERS = [
    *range(0x20, 0x180),  # Latin, with the accents of most of Europe
    *range(0x2010, 0x2040),  # dashes, quotation marks, ellipsis
    0x20AC,  # euro
    0x2212,  # minus
]


def subset_font(source: str, target: str) -> None:
    options = subset.Options(flavor="woff2", hinting=False, desubroutinize=True, name_IDs=["*"])
    options.drop_tables.append("FFTM")
    font = subset.load_font(source, options)
    # French punctuation is full of no-break spaces, which the font lacks.
    for table in font["cmap"].tables:
        if table.isUnicode():
            for code in NO_BREAK_SPACES:
                table.cmap.setdefault(code, table.cmap[SPACE])

    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=CHARACTERS)
    subsetter.subset(font)
    subset.save_font(font, target, options)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    subset_font(sys.argv[1], sys.argv[2])
