"""Loads content/decor/: the shared parts, the people, and the parts that are each person's own."""

from collections.abc import Iterable
from dataclasses import dataclass, field
from pathlib import Path
from xml.etree.ElementTree import Element

from . import palette, svg, variants

PERSONAS = ("telisse", "torvin", "sivane", "durmo", "navelle", "ricamo", "liraine", "kolan")
OPENING_SCENE = "rentree"


@dataclass(frozen=True)
class Kit:
    """Parts and colours, by name, to draw with."""

    parts: dict[str, Element] = field(default_factory=dict)
    colours: palette.Palette = field(default_factory=dict)

    def __or__(self, other: "Kit") -> "Kit":
        """Both kits; where they share a name, `other` wins."""
        return Kit(self.parts | other.parts, self.colours | other.colours)


def _read_kit(paths: Iterable[Path]) -> Kit:
    kit = Kit()
    for path in sorted(paths):
        root = svg.read(path)
        kit.colours.update(palette.parse(root.get("data-colours", "")))
        for symbol in root.findall("symbol"):
            if kit.parts.setdefault(symbol.attrib["id"], symbol) is not symbol:
                raise ValueError(f"{path}: the part {symbol.get('id')} is drawn twice")
    return kit


def _read_palettes(path: Path) -> dict[str, Kit]:
    return {node.attrib["id"]: Kit(colours=palette.parse(node.attrib["colours"])) for node in svg.read(path)}


class Sources:
    """The folder of hand-drawn sources."""

    def __init__(self, folder: Path) -> None:
        self.folder = folder
        self.shared = _read_kit([*folder.glob("figure/*.svg"), *folder.glob("scenery/*.svg")])
        self.lights = _read_palettes(folder / "lights.xml")

    def _own_folders(self, persona: str) -> tuple[Path, Path]:
        """The folder of a persona's region, and their own."""
        home = self.folder / "personas" / persona
        return self.folder / "regions" / svg.read(home / "look.svg").attrib["data-region"], home

    def persona(self, name: str) -> Kit:
        """All that a persona's pictures are drawn with: the shared parts, their region's and their own."""
        regional, personal = (_read_kit(folder.glob("*.svg")) for folder in self._own_folders(name))
        return self.shared | regional | personal

    def cast(self, persona: str) -> dict[str, Kit]:
        """The people around a persona, by name, in the colours that they have in that region."""
        region, _ = self._own_folders(persona)
        local = _read_palettes(self.folder / "extras/regions.xml")
        return {path.stem: self.shared | _read_kit([path]) | local.get(f"{region.name} {path.stem}", Kit())
                for path in self.folder.glob("extras/*.svg")}

    def scenes(self, persona: str) -> dict[str, Element]:
        """A persona's scenes by label: the opening one, then the others in alphabetical order."""
        scenes = {path.stem: svg.read(path) for path in self.folder.glob("scenes/*.xml")}
        for folder in self._own_folders(persona):
            own = {path.stem: svg.read(path) for path in folder.glob("*.xml")}
            scenes |= {label: scene for label, scene in own.items() if "like" not in scene.attrib}
            scenes |= {label: variants.apply(scene, scenes[scene.attrib["like"]])
                       for label, scene in own.items() if "like" in scene.attrib}
        return dict(sorted(scenes.items(), key=lambda item: (item[0] != OPENING_SCENE, item[0])))
