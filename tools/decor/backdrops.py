"""What stands behind a scene: the sky, the sliding `skyline`, and indoors the wall whose window shows both."""

from xml.etree.ElementTree import Element

from .svg import make, numbers, spell

STAGE_WIDTH = 650
_HORIZON = 280
_WALL_HEIGHT = 297
_LANDMARK_X = 490  # where every skyline has its most telling building
_SKYLINE_HEIGHT = 190  # with some sky above it
_SKY_BANDS = {"zenith": 0, "sky": 0.55, "horizon": 1}
_FRAME = "#FFF8EC"


def _sky(x: float, y: float, width: float, height: float) -> Element:
    stops = [make("stop", offset=offset, stop_color=f"var(--{band})") for band, offset in _SKY_BANDS.items()]
    gradient = make("linearGradient", stops, x1=0, y1=0, x2=0, y2=1)
    return make("rect", [gradient], x=spell(x), y=spell(y), width=spell(width), height=spell(height))


def _skyline(view: Element, x: float, y: float) -> Element:
    return make("g", [view], data_name="skyline", at=spell(x, y), colours="tint:var(--haze)")


def outdoors(node: Element) -> list[Element]:
    """`<outdoors>`: the open sky with the element's children in it, and the whole skyline."""
    view = make("put", part=node.get("view", "skyline"))
    if "flip" in node.attrib:
        view.attrib |= {"at": spell(STAGE_WIDTH, 0), "flip": ""}
    return [_sky(0, 0, STAGE_WIDTH, _HORIZON + 4), *node, _skyline(view, 0, _HORIZON)]


def _window_view(width: float, height: float) -> Element:
    """As much of the skyline as a window shows, from its bottom left corner, centred on the landmark if it can be."""
    scale = max(height / _SKYLINE_HEIGHT, width / STAGE_WIDTH)
    left = min(0, max(width / 2 - (_LANDMARK_X + 24) * scale, width - STAGE_WIDTH * scale))
    opening = make("clipPath", [make("rect", y=spell(-height), width=spell(width), height=spell(height))])
    return make("g", [opening, make("put", part="skyline", at=spell(left, 0), scale=spell(scale))])


def room(node: Element) -> list[Element]:
    """`<room>`: a wall and a floor, and a window with the element's children in its sky."""
    x, y, width, height = numbers(node.attrib["window"])
    panes = int(node.get("panes", 2))
    opening = f"M{spell(x, y)}h{spell(width)}v{spell(height)}h{spell(-width)}Z"
    bars = "".join(f"M{spell(x + width * pane / panes, y)}v{spell(height)}" for pane in range(1, panes))
    shell = [
        make("path", d=f"M0 0H{STAGE_WIDTH}V{_WALL_HEIGHT}H0Z{opening}", fill="var(--wall)", fill_rule="evenodd"),
        make("put", part="ceiling"),
        make("put", part=node.attrib["floor"]),
        make("path", d=bars, stroke=_FRAME, stroke_width=3),
        make("path", d=f"{opening}M{spell(x - 8, y + height + 3)}h{spell(width + 16)}", stroke=_FRAME, stroke_width=7),
    ]
    return [_sky(x, y, width, height), *node, _skyline(_window_view(width, height), x, y + height),
            make("g", shell, colours=f"{node.attrib['colours']} tint:var(--indoors)")]
