"""Turns source drawings into plain symbol-format SVG, and gathers the parts that they use."""

from xml.etree.ElementTree import Element

from . import figure, palette, svg
from .sources import Kit

_SOURCE_ONLY = ("id", "part", "at", "rotate", "scale", "flip", "colours")
# A source writes these inside the element that they apply to, and so needs no ids.
_REFERENCED_BY = {"linearGradient": "fill", "clipPath": "clip-path"}
# Set once at the root of a picture, so that no source has to repeat them.
ROUND_PEN = {"fill": "none", "stroke-linecap": "round", "stroke-linejoin": "round"}


class Library:
    """The definitions of one generated file. A part is written once for each way it is painted."""

    def __init__(self, cast: dict[str, Kit], prefix: str = "") -> None:
        self._cast = cast
        self._prefix = prefix
        self._ids: dict[tuple[str, str], str] = {}
        self.definitions: list[str] = []

    def draw(self, node: Element, kit: Kit) -> list[Element]:
        """What a source element comes to, with the parts and colours of `kit`."""
        if "colours" in node.attrib:
            kit = kit | Kit(colours=palette.parse(node.attrib["colours"]))
        if node.tag == "figure":
            who = node.get("who")
            person = self._cast[who] | Kit(colours=palette.parse(node.get("colours", ""))) if who else kit
            taken_off = Kit(parts={part: Element("symbol") for part in node.get("without", "").split()})
            return self.draw(figure.build(node), person | taken_off)

        attributes = {name: palette.paint(value, kit.colours)
                      for name, value in node.items() if name not in _SOURCE_ONLY}
        if transform := svg.placement(node):
            attributes["transform"] = transform
        if node.tag == "put":
            name = node.attrib["part"]
            part = svg.make("symbol", self.draw_children(kit.parts[name], kit), overflow="visible")
            return [Element("use", {"href": f"#{self._define(name, part)}", **attributes})] if len(part) else []

        drawn = Element(node.tag, attributes)
        drawn.text = node.text if node.tag == "text" else None
        for child in node:
            if child.tag in _REFERENCED_BY:
                (definition,) = self.draw(child, kit)
                drawn.set(_REFERENCED_BY[child.tag], f"url(#{self._define(child.tag, definition)})")
            else:
                drawn.extend(self.draw(child, kit))
        return list(drawn) if node.tag == "g" and not (attributes and len(drawn)) else [drawn]

    def draw_children(self, node: Element, kit: Kit) -> list[Element]:
        return [shape for child in node for shape in self.draw(child, kit)]

    def _define(self, name: str, definition: Element) -> str:
        """The id of a definition, which is added unless the library already has the same."""
        key = (name, svg.write(definition))
        if key not in self._ids:
            variant = sum(known == name for known, _ in self._ids)
            self._ids[key] = f"{self._prefix}{name}{variant or ''}"
            definition.attrib = {"id": self._ids[key], **definition.attrib}
            self.definitions.append(svg.write(definition))
        return self._ids[key]
