"""A scene that is written as its differences from another."""

import copy
from xml.etree.ElementTree import Element


def _counterpart(scene: Element, change: Element) -> Element:
    """The one element that a change is about: the same tag, and the same `id` if the change has one."""
    query = f".//{change.tag}" + (f"[@id='{change.get('id')}']" if "id" in change.attrib else "")
    found = scene.findall(query)
    if len(found) != 1:
        raise ValueError(f"{query} matches {len(found)} elements of the scene that is varied")
    return found[0]


def apply(variant: Element, original: Element) -> Element:
    """A copy of `original` in which each child of `variant` sets its counterpart's attributes, and content if any."""
    scene = copy.deepcopy(original)
    scene.attrib |= variant.attrib
    for change in variant:
        node = _counterpart(scene, change)
        node.attrib |= change.attrib
        if len(change):
            node[:] = change
    return scene
