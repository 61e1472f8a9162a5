"""The busts of the menus and windows, cut from the same figure as the scenes."""

from xml.etree.ElementTree import Element

from . import svg
from .library import ROUND_PEN, Library
from .sources import PERSONAS, Sources

_FRAME = svg.make("clipPath", [svg.make("rect", x=-60, y=-120, width=120, height=120)])
_GRINNING = {"telisse", "sivane", "ricamo", "liraine", "kolan"}


def _expressions(persona: str) -> dict[str, dict[str, str]]:
    """A persona's faces, by the suffix of the symbols that show them."""
    return {"": {"face": "open grin" if persona in _GRINNING else "open smile"},
            "_calm": {"face": "open calm"},
            "_downcast": {"face": "down sad", "brows": "worried"}}


def _symbol(name: str, children: list[Element], **attributes: str) -> str:
    return svg.write(svg.make("symbol", children, id=name, overflow="visible", **attributes))


def compose(sources: Sources) -> str:
    """For each expression, the stills `bust_<persona>` and a `portrait`: a silhouette, then a frame per persona."""
    library = Library(cast={}, prefix="portrait_")
    silhouette = library.draw(svg.make("put", part="silhouette", data_frames=1), sources.shared)
    symbols = []
    frames: dict[str, list[Element]] = {}
    for persona in PERSONAS:
        for suffix, expression in _expressions(persona).items():
            pose = svg.make("figure", at="0 36", scale=1.12, legs="none", **expression)
            bust = f"bust_{persona}{suffix}"
            cut_out = svg.make("g", [_FRAME, pose], **ROUND_PEN)
            symbols.append(_symbol(bust, library.draw(cut_out, sources.persona(persona))))
            frames.setdefault(suffix, []).append(svg.make("use", href=f"#{bust}", data_frames=persona.capitalize()))
    labels = " ".join(f"{persona.capitalize()}:{frame}" for frame, persona in enumerate(PERSONAS, start=2))
    symbols += [_symbol(f"portrait{suffix}", silhouette + busts, data_labels=labels)
                for suffix, busts in frames.items()]
    return svg.document([*library.definitions, *symbols])
