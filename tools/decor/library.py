"""Turns source drawings into plain symbol-format SVG, and gathers the parts that they use."""

from xml.etree.ElementTree import Element

from . import figure, palette, svg
from .sources import Kit, Sources

_PLACING = ("part", "at", "rotate", "scale", "flip", "colours")
# Set once at the root of a picture, so that no source has to repeat them.
ROUND_PEN = {"stroke-linecap": "round", "stroke-linejoin": "round"}


class Library:
    """The definitions of one generated file. A part is written once for each way it is painted."""

    def __init__(self, sources: Sources, prefix: str = "") -> None:
        self._sources = sources
        self._prefix = prefix
        self._ids: dict[tuple[str, str], str] = {}
        self.definitions: list[str] = []

    def draw(self, node: Element, kit: Kit) -> list[Element]:
        """What a source element comes to, with the parts and colours of `kit`."""
        if "colours" in node.attrib:
            kit = kit | Kit(colours=palette.parse(node.attrib["colours"]))
        if node.tag == "figure":
            who = node.get("who")
            person = self._sources.extra(who) | Kit(colours=palette.parse(node.get("colours", ""))) if who else kit
            return self.draw(figure.build(node), person)

        attributes = {name: palette.paint(value, kit.colours) for name, value in node.items() if name not in _PLACING}
        if transform := svg.placement(node):
            attributes["transform"] = transform
        if node.tag == "put":
            part = self._define(node.attrib["part"], kit)
            return [Element("use", {"href": f"#{part}", **attributes})] if part else []
        if node.tag == "path" and "stroke" in attributes:
            attributes.setdefault("fill", "none")

        drawn = Element(node.tag, attributes)
        drawn.text = node.text if node.tag == "text" else None
        drawn.extend(self.draw_children(node, kit))
        return list(drawn) if node.tag == "g" and not (attributes and len(drawn)) else [drawn]

    def draw_children(self, node: Element, kit: Kit) -> list[Element]:
        return [shape for child in node for shape in self.draw(child, kit)]

    def _define(self, name: str, kit: Kit) -> str | None:
        """The id of a part as `kit` paints it; None for a part that is empty."""
        body = "".join(map(svg.write, self.draw_children(kit.parts[name], kit)))
        if body and (name, body) not in self._ids:
            variant = sum(known == name for known, _ in self._ids)
            symbol_id = self._ids[name, body] = f"{self._prefix}{name}{variant or ''}"
            self.definitions.append(f'<symbol id="{symbol_id}" overflow="visible">{body}</symbol>')
        return self._ids.get((name, body))
