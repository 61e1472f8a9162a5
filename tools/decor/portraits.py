"""The busts of the menus and windows, cut from the same figure as the scenes."""

from . import svg
from .library import ROUND_PEN, Library
from .sources import PERSONAS, Sources

_FRAME = svg.make("clipPath", [svg.make("rect", x=-60, y=-120, width=120, height=120)])
_GRINNING = {"telisse", "sivane", "ricamo", "liraine", "kolan"}


def compose(sources: Sources) -> str:
    """A library with `bust_<persona>`, and `portrait`: a silhouette, then one frame for each persona."""
    library = Library(sources, prefix="portrait_")
    busts = []
    frames = library.draw(svg.make("put", part="silhouette", data_frames=1), sources.shared)
    for name in PERSONAS:
        pose = svg.make("figure", at="0 36", scale=1.12, legs="none",
                        face="open grin" if name in _GRINNING else "open smile")
        bust = library.draw(svg.make("g", [_FRAME, pose], **ROUND_PEN), sources.persona(name))
        busts.append(svg.make("symbol", bust, id=f"bust_{name}", overflow="visible"))
        frames.append(svg.make("use", href=f"#bust_{name}", data_frames=name.capitalize()))
    labels = " ".join(f"{name.capitalize()}:{frame}" for frame, name in enumerate(PERSONAS, start=2))
    portrait = svg.make("symbol", frames, id="portrait", overflow="visible", data_labels=labels)
    return svg.document([*library.definitions, *map(svg.write, [*busts, portrait])])
