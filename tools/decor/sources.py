"""Loads content/decor/: the shared parts, the people, and the parts that are each person's own."""

from collections.abc import Iterable
from dataclasses import dataclass, field
from pathlib import Path
from xml.etree.ElementTree import Element

from . import palette, svg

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


class Sources:
    """The folder of hand-drawn sources."""

    def __init__(self, folder: Path) -> None:
        self.folder = folder
        self.shared = _read_kit([*folder.glob("figure/*.svg"), *folder.glob("scenery/*.svg")])
        self.extras = {path.stem: _read_kit([path]) for path in folder.glob("extras/*.svg")}
        self.lights = {light.attrib["id"]: Kit(colours=palette.parse(light.attrib["colours"]))
                       for light in svg.read(folder / "lights.xml")}

    def persona(self, name: str) -> Kit:
        """All that a persona's pictures are drawn with: the shared parts, their region's and their own."""
        home = self.folder / "personas" / name
        region = svg.read(home / "look.svg").attrib["data-region"]
        return self.shared | _read_kit(self.folder.glob(f"regions/{region}.svg")) | _read_kit(home.glob("*.svg"))

    def extra(self, name: str) -> Kit:
        """Somebody other than the student."""
        return self.shared | self.extras[name]

    def scenes(self, persona: str) -> dict[str, Element]:
        """A persona's scenes by label: the opening one, then the others in alphabetical order."""
        paths = [*self.folder.glob("scenes/*.xml"), *self.folder.glob(f"personas/{persona}/*.xml")]
        paths.sort(key=lambda path: (path.stem != OPENING_SCENE, path.stem))
        return {path.stem: svg.read(path) for path in paths}
