"""A persona's decor: one labelled frame for each scene, with the nine children that the game animates."""

from xml.etree.ElementTree import Element

from . import backdrops, lettering, palette, svg
from .library import ROUND_PEN, Library
from .sources import Kit, Sources

_OBJECTS_PER_SCENE = 5
_BACKDROPS = {"outdoors": backdrops.outdoors, "room": backdrops.room}
# The activity boxes stand on this. It also gives the decor the stage's size, by which objects are sent off stage.
_BOTTOM_STRIP = svg.make("rect", y=352, width=backdrops.STAGE_WIDTH, height=81, fill="#14284B")


def _flying_object(node: Element, name: str) -> Element:
    """An `<objet>`. The game moves it by its origin, so that is put on the object: where its first part stands."""
    x, y = svg.numbers(next(part.attrib["at"] for part in node.iter() if "at" in part.attrib))
    in_stage_coordinates = svg.make("g", node, at=svg.spell(-x, -y), colours=node.get("colours", ""))
    return svg.make("g", [in_stage_coordinates], data_name=name, at=svg.spell(x, y))


def _layers(label: str, scene: Element) -> list[Element]:
    """A scene's drawings from back to front."""
    if len(scene.findall("objet")) != _OBJECTS_PER_SCENE or len(scene.findall("perso")) != 1:
        raise ValueError(f"the scene {label} needs {_OBJECTS_PER_SCENE} <objet> and one <perso>")
    layers = []
    objects = 0
    for node in scene:
        if node.tag in _BACKDROPS:
            layers += _BACKDROPS[node.tag](node)
        elif node.tag == "objet":
            objects += 1
            layers.append(_flying_object(node, f"objet{objects}"))
        elif node.tag == "perso":
            layers.append(svg.make("g", node, data_name="perso"))
        else:
            layers.append(node)
    return [*layers, _BOTTOM_STRIP, lettering.word(scene), lettering.bubble(scene)]


def compose(sources: Sources, persona: str) -> str:
    """The library whose symbol `decor_<persona>` holds all of a persona's scenes."""
    library = Library(sources.cast(persona))
    own = sources.persona(persona)
    scenes = sources.scenes(persona)
    frames = []
    for label, scene in scenes.items():
        kit = own | sources.lights[scene.attrib["light"]] | Kit(colours=palette.parse(scene.get("colours", "")))
        for layer in _layers(label, scene):
            for drawn in library.draw(layer, kit):
                drawn.set("data-frames", label)
                frames.append(svg.write(drawn))
    pen = " ".join(f'{name}="{value}"' for name, value in ROUND_PEN.items())
    opening = f'<symbol id="decor_{persona}" overflow="visible" data-labels="{" ".join(scenes)}" {pen}>'
    return svg.document([*library.definitions, opening, *frames, "</symbol>"])
