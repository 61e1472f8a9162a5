#!/usr/bin/env python3
"""Copies an XML or SVG file without its comments and without the line breaks and indentation between its elements.

The game reads the copy as it reads the original: its readers skip comments and texts made only of white space.
White space on a line of its own is all that goes; every other text, and every tag, stays as it is.

Usage: minify_markup.py [--gzip] SOURCE TARGET
    --gzip  writes the copy packed by gzip, which the web page unpacks
"""

import gzip
import re
import sys
from pathlib import Path

# Comments, CDATA sections, declarations and tags, whose quoted values may hold '>'. What lies between is text.
MARKUP = re.compile(r"<!--.*?-->|<!\[CDATA\[.*?\]\]>|<[?!][^>]*>|<(?:[^>\"']|\"[^\"]*\"|'[^']*')*>", re.S)
# White space as XML has it: a no-break space is text.
XML_SPACE = " \t\r\n"


def layout(text: str) -> bool:
    return "\n" in text and not text.strip(XML_SPACE)


def minify(source: str) -> str:
    kept, text, end = [], "", 0
    for markup in MARKUP.finditer(source):
        # Texts on either side of a comment are one text once it has gone.
        text += source[end : markup.start()]
        end = markup.end()
        if not markup.group().startswith("<!--"):
            kept += ["" if layout(text) else text, markup.group()]
            text = ""
    text += source[end:]
    return "".join(kept) + ("" if layout(text) else text)


def packed(text: str) -> bytes:
    # With no time stamp, the same source always makes the same file.
    return gzip.compress(text.encode("utf-8"), compresslevel=9, mtime=0)


if __name__ == "__main__":
    arguments = sys.argv[1:]
    packing = arguments[:1] == ["--gzip"]
    if packing:
        arguments = arguments[1:]
    if len(arguments) != 2:
        sys.exit(__doc__)
    source, target = Path(arguments[0]), Path(arguments[1])
    copy = minify(source.read_text(encoding="utf-8"))
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(packed(copy) if packing else copy.encode("utf-8"))
