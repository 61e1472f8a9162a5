"""Everyday noises. Each public function of these modules is one, under the name that content/sound/ uses.

A single event takes only a source of chance; one that goes on also takes the seconds to fill.
"""

import inspect

from ..dsp import Chance, Signal
from . import desk, gestures, home, outdoors, people

_NOISES = {
    name: function
    for module in (desk, gestures, home, outdoors, people)
    for name, function in inspect.getmembers(module, inspect.isfunction)
    if function.__module__ == module.__name__ and not name.startswith("_")
}


def perform(name: str, chance: Chance, seconds: float) -> Signal:
    noise = _NOISES[name]
    return noise(chance, seconds) if "seconds" in inspect.signature(noise).parameters else noise(chance)
