"""The jointed figure. A pose only places elbows, hands, knees and ankles: limbs start on the trunk and stay whole."""

from xml.etree.ElementTree import Element

from .svg import Point, make, placement, points, spell

_SIDES = {"left": -1, "right": 1}  # as the player sees them
_SHOULDER = (18, -54)
_CLEAR_OF_TRUNK = 26
_HIP = (10, 2)
_CHIN = -66
_HEAD_SCALE = 0.88
_SHORT_CLOTH = 0.6  # the share of an upper arm or a thigh that summer clothes cover
_CLOTH_THICKNESS = 3
_FOOT_TURNED_LEFT = {"out": "left", "in": "right", "right": None}
# What lies over the face, and how far each piece moves with it when the head turns.
_FOLLOWS_TURN = {"hair_front": 0.25, "glasses": 1, "cap": 0.25}
_STANDING = {"left-arm": "-27 -26 -27 0", "right-arm": "27 -26 27 0",
             "left-leg": "-11 40 -12 76", "right-leg": "11 40 12 76"}
_SEATED = _STANDING | {"left-leg": "-13 12 -13 42", "right-leg": "13 12 13 42"}
_POSES = {"standing": _STANDING, "seated": _SEATED,
          "writing": _SEATED | {"left-arm": "-32 -26 -12 -26", "right-arm": "34 -26 14 -30"}}


def _put(part: str, **attributes: object) -> Element:
    return make("put", part=part, **attributes)


def _stroke(joints: list[Point], colour: str, width: float) -> Element:
    return make("path", d="M" + "L".join(spell(*joint) for joint in joints), stroke=f"var(--{colour})",
                stroke_width=width)


def _swinging(shapes: list[Element], joint: Point, swing: str | None) -> list[Element]:
    """The shapes, rocking about a joint if `swing` gives "degrees frames"."""
    if not swing:
        return shapes
    degrees, frames = map(int, swing.split())
    return [make("g", shapes, data_loop=f"1: rotate=0; {frames // 2}: rotate={degrees}; {frames}: rotate=0",
                 data_pivot=spell(*joint), data_ease="smooth")]


def _worn(figure: Element, slot: str) -> list[Element]:
    return [shape for holder in figure.findall(slot) for shape in holder]


def _joints(figure: Element, limb: str) -> list[Point]:
    return points(figure.get(limb, _POSES[figure.get("pose", "standing")][limb]))


def _is_bare(figure: Element, limbs: str) -> bool:
    return limbs in figure.get("bare", "").split()


def _upper_limb(root: Point, joint: Point, cloth: str, width: float, bare: bool) -> list[Element]:
    """An upper arm or a thigh. A bare one still has a short sleeve, or the leg of a pair of shorts."""
    if not bare:
        return [_stroke([root, joint], cloth, width)]
    hem = tuple(r + (j - r) * _SHORT_CLOTH for r, j in zip(root, joint))
    sleeve = _stroke([root, hem], cloth, width + 1)
    sleeve.set("stroke-linecap", "butt")
    return [_stroke([root, joint], "skin", width - _CLOTH_THICKNESS), _stroke([root, root], cloth, width + 1), sleeve]


def _shoulder(side: str) -> Point:
    return _SIDES[side] * _SHOULDER[0], _SHOULDER[1]


def _upper_arms(figure: Element, across_trunk: bool) -> list[Element]:
    """An upper arm comes out from behind the shoulder, unless the trunk would then hide it and cut the forearm off."""
    shapes = []
    for side, sign in _SIDES.items():
        elbow = _joints(figure, f"{side}-arm")[0]
        if (sign * elbow[0] < _CLEAR_OF_TRUNK) == across_trunk:
            arm = _upper_limb(_shoulder(side), elbow, "sleeve", 13, _is_bare(figure, "arms"))
            shapes += _swinging(arm, _shoulder(side), figure.get(f"{side}-wave"))
    return shapes


def _forearm(figure: Element, side: str) -> list[Element]:
    elbow, hand = _joints(figure, f"{side}-arm")
    forearm_length = abs(complex(*hand) - complex(*elbow))
    cuff = tuple(h + (e - h) * 7 / forearm_length for h, e in zip(hand, elbow))
    held = _worn(figure, f"{side}-hand")
    forearm = [_stroke([elbow, hand], "skin", 10) if _is_bare(figure, "arms") else _stroke([elbow, cuff], "sleeve", 12),
               *([make("g", held, transform=f"translate({spell(*hand)})")] if held else []),
               make("circle", cx=spell(hand[0]), cy=spell(hand[1]), r=6.2, fill="var(--skin)")]
    bending = _swinging(forearm, elbow, figure.get(f"{side}-swing"))
    return _swinging(bending, _shoulder(side), figure.get(f"{side}-wave"))


def _leg(figure: Element, side: str) -> list[Element]:
    knee, ankle = _joints(figure, f"{side}-leg")
    hip = (_SIDES[side] * _HIP[0], _HIP[1])
    bare = _is_bare(figure, "legs")
    foot = _put("bare_foot" if _is_bare(figure, "feet") else "shoe", at=spell(*ankle),
                rotate=figure.get(f"{side}-foot", ""))
    if side == _FOOT_TURNED_LEFT[figure.get("feet", "out")]:
        foot.set("flip", "")
    shin = _stroke([knee, (ankle[0], ankle[1] - 4)], *(("skin", 13.5) if bare else ("legs", 15.5)))
    leg = [*_upper_limb(hip, knee, "legs", 18.5, bare), *_swinging([shin, foot], knee, figure.get(f"{side}-kick"))]
    return _swinging(leg, hip, figure.get(f"{side}-stride"))


def _on_neck(figure: Element, shapes: list[Element]) -> Element:
    tilt = f" rotate({figure.get('tilt')})" if "tilt" in figure.attrib else ""
    return make("g", shapes, transform=f"translate(0 {_CHIN}){tilt} scale({_HEAD_SCALE}) translate(0 -30)")


def _head(figure: Element) -> Element:
    eyes, mouth = figure.get("face", "open smile").split()
    turn = float(figure.get("turn", 0))
    brows = figure.get("brows", "level")
    face = [_put("features"), _put(f"brows_{brows}"), _put(f"eyes_{eyes}"), _put(f"mouth_{mouth}")]
    shapes = [_put("skull"), make("g", face, transform=f"translate({spell(turn)})" if turn else ""),
              *(_put(part, at=spell(turn * share, 0) if turn else "") for part, share in _FOLLOWS_TURN.items()),
              *_worn(figure, "head")]
    if "blink" in figure.attrib:
        shapes.append(_put("blink", at=spell(turn, 0)))
    return _on_neck(figure, shapes)


def build(figure: Element) -> Element:
    """The drawing of a `<figure>`, whose origin is at the hips. content/decor/README.md lists its attributes."""
    lean = f"rotate({figure.get('lean')})" if "lean" in figure.attrib else ""
    behind = [*_worn(figure, "back"), _on_neck(figure, [_put("hair_back")])]
    legs = [] if figure.get("legs") == "none" else [_put("hips"), *_leg(figure, "left"), *_leg(figure, "right")]
    front = [*_upper_arms(figure, across_trunk=False), _put("trunk"), *_worn(figure, "chest"),
             *_upper_arms(figure, across_trunk=True), _head(figure), *_worn(figure, "lap"),
             *_forearm(figure, "left"), *_forearm(figure, "right")]
    return make("g", [make("g", behind, transform=lean), *legs, make("g", front, transform=lean)],
                transform=placement(figure))
