"""School and office: paper, pens and machines."""

import numpy as np

from ..dsp import Chance, Signal, burst, curve, faded, noise, sequence, swell, times, together, tone, wander
from .shapes import knock, repeated


def page(chance: Chance) -> Signal:
    lift = swell(chance, 0.22, 1200, 5000) * (0.3 + wander(chance, 0.22, 90))
    return sequence([(0, lift), (0.15, 0.8 * burst(chance, 0.025, 350, 2200))])


def leafing(chance: Chance, seconds: float) -> Signal:
    return repeated(chance, seconds, (0.35, 0.9), lambda: page(chance))


def _writing(chance: Chance, seconds: float, low: float, high: float, contact: float) -> Signal:
    def stroke() -> Signal:
        length = chance.uniform(0.06, 0.17)
        return swell(chance, length, low * chance.uniform(0.8, 1.3), high) * (0.4 + wander(chance, length, 150))

    def word() -> Signal:
        strokes = repeated(chance, chance.uniform(0.4, 0.8), (0.09, 0.17), stroke)
        return together(contact * knock(chance, low / 2, 0.008), strokes)

    return repeated(chance, seconds, (0.9, 1.2), word)


def pencil(chance: Chance, seconds: float) -> Signal:
    return _writing(chance, seconds, 1500, 4000, contact=2)


def chalk(chance: Chance, seconds: float) -> Signal:
    return _writing(chance, seconds, 1100, 3200, contact=6)


def clock(chance: Chance, seconds: float) -> Signal:
    starts = np.arange(0, seconds, 0.5)
    return sequence((start, knock(chance, 1150 if start % 1 else 1500, 0.011)) for start in starts)


def typing(chance: Chance, seconds: float) -> Signal:
    def key() -> Signal:
        down = together(knock(chance, chance.uniform(380, 560), 0.008), 0.5 * burst(chance, 0.006, 1500, 5000))
        return sequence([(0, down), (0.06, 0.2 * burst(chance, 0.004, 2000, 5000))])

    return repeated(chance, seconds, (0.9, 1.1), lambda: repeated(chance, 0.75, (0.08, 0.17), key))


def mouse(chance: Chance, seconds: float) -> Signal:
    def click() -> Signal:
        return sequence([(0, knock(chance, 2300, 0.004)), (0.08, 0.5 * knock(chance, 2900, 0.003))])

    return repeated(chance, seconds, (0.5, 1.1), click)


def mouse_wheel(chance: Chance) -> Signal:
    return repeated(chance, 0.45, (0.035, 0.06), lambda: knock(chance, 1300, 0.003))


def fan(chance: Chance, seconds: float) -> Signal:
    return noise(chance, seconds, 120, 600) + 0.3 * tone(curve((150, 150), seconds), (1, 0.5))


def printer(chance: Chance, seconds: float) -> Signal:
    def line() -> Signal:
        motor = tone(curve((230, 290, 290, 290, 240), 0.34), (0.6, 0.7, 0.5, 0.4, 0.2, 0.2))
        head = noise(chance, 0.34, 1200, 3500) * (0.4 + 0.3 * np.sin(2 * np.pi * 48 * times(0.34)))
        return sequence([(0, faded(motor + head, 0.04, 0.06)), (0.37, 2 * knock(chance, 420, 0.012))])

    return repeated(chance, seconds, (0.48, 0.48), line)


def stapler(chance: Chance) -> Signal:
    bite = together(knock(chance, 600, 0.018), 0.6 * burst(chance, 0.012, 1500, 5000))
    return sequence([(0, 0.4 * knock(chance, 1700, 0.008)), (0.07, bite), (0.25, 0.3 * knock(chance, 2100, 0.01))])


def stamp(chance: Chance) -> Signal:
    on_paper = together(knock(chance, 150, 0.035), 0.4 * burst(chance, 0.015, 400, 1800))
    return sequence([(0, 0.5 * knock(chance, 210, 0.02)), (0.32, on_paper)])
