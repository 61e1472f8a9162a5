"""The two children of a scene that carry words. They share the top of the stage, one on each side."""

from xml.etree.ElementTree import Element

from .backdrops import STAGE_WIDTH
from .svg import make, numbers, spell

_BUBBLE_WIDTH, _BUBBLE_HEIGHT = 314, 118
_BUBBLE_TOP = 57
_BUBBLE_MARGIN = 6
_WORD_MARGIN = 22
_LONG_WORD = 12  # characters, beyond which the word is set smaller


def _bubble_is_left(scene: Element) -> bool:
    return scene.attrib["bubble"] == "left"


def word(scene: Element) -> Element:
    """`mot`: the scene's title, across from the bubble."""
    title = scene.attrib["word"]
    letters = [make("text", x=1.5, y=2, fill="var(--word_shadow)"), make("text", fill="var(--word)")]
    for text in letters:
        text.text = title
    on_right = _bubble_is_left(scene)
    return make("g", letters, data_name="mot", rotate=3 if on_right else -3,
                at=spell(STAGE_WIDTH - _WORD_MARGIN if on_right else _WORD_MARGIN, 98),
                text_anchor="end" if on_right else "", font_size=28 if len(title) > _LONG_WORD else 36,
                font_weight="bold")


def bubble(scene: Element) -> Element:
    """`bulle`: hidden, with its origin at the tip of its tail, so that it pops out of the speaker."""
    tip_x, tip_y = numbers(scene.attrib["voice"])
    on_left = _bubble_is_left(scene)
    left = (_BUBBLE_MARGIN if on_left else STAGE_WIDTH - _BUBBLE_MARGIN - _BUBBLE_WIDTH) - tip_x
    top = _BUBBLE_TOP - tip_y
    corner, inwards = (left + _BUBBLE_WIDTH, -1) if on_left else (left, 1)
    bottom = top + _BUBBLE_HEIGHT
    tail = f"M0 0L{spell(corner + 8 * inwards, bottom - 22)}L{spell(corner + 42 * inwards, bottom - 2)}Z"

    # Code fits the two named bodies to the text, keeping the corner that the tail leaves from.
    def outline(name: str, **paint: object) -> list[Element]:
        body = make("rect", data_name=name, x=spell(left), y=spell(top), width=_BUBBLE_WIDTH,
                    height=_BUBBLE_HEIGHT, rx=18, **paint)
        return [body, make("path", d=tail, **paint)]

    text = make("text", data_name="text", data_box=spell(left + 12, top + 7, _BUBBLE_WIDTH - 24, _BUBBLE_HEIGHT - 14),
                data_valign="middle", data_shrink=14, text_anchor="middle", font_size=20, fill="#14284B")
    return make("g", [*outline("edge", fill="#14284B", stroke="#14284B", stroke_width=3),
                      *outline("fond", fill="#fff"), text],
                data_name="bulle", at=scene.attrib["voice"], display="none")
