"""Named colours: sources paint with `var(--hair)`, and each person or light says what that is."""

import re

Palette = dict[str, str]

_TONES = {"dark": ("#1E1633", 0.2), "light": ("#FFFFFF", 0.24)}


def parse(text: str) -> Palette:
    """Reads "skin:#F6CDB0 hair:#A0481F"."""
    return dict(pair.split(":") for pair in text.split())


def mix(colour: str, other: str, share: float) -> str:
    """`colour` with a share of `other` stirred in."""
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]), strict=True)
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex().upper()


def _resolve(value: str, palette: Palette) -> str:
    """Every named colour also has a `-dark` and a `-light` tone."""
    named = re.fullmatch(r"var\(--(\w+)(?:-(dark|light))?\)", value)
    if not named:
        return value
    colour = _resolve(palette[named[1]], palette)
    return mix(colour, *_TONES[named[2]]) if named[2] else colour


def paint(value: str, palette: Palette) -> str:
    """An attribute's value with its named colour resolved, then tinted if the palette has a `tint` (#rrggbbaa).

    Tinting here gives night and distance without translucent layers, which are slow to draw. Lamps keep their colour.
    """
    colour = _resolve(value, palette)
    if "tint" not in palette or not colour.startswith("#") or value == "var(--lit)":
        return colour
    if len(colour) == 4:
        colour = "#" + "".join(digit * 2 for digit in colour[1:])
    tint = _resolve(palette["tint"], palette)
    return mix(colour, tint[:7], int(tint[7:], 16) / 255)
