"""Indoors: the kitchen, the living room, doors and telephones."""

import numpy as np

from ..dsp import Chance, Signal, burst, curve, faded, noise, sequence, together, tone, wander
from .shapes import glide, knock, repeated


def pouring(chance: Chance, seconds: float) -> Signal:
    """Bubbles, whose pitch climbs as the cup fills."""
    starts = chance.uniform(0, seconds, round(70 * seconds))
    pitches = (450 + 650 * starts / seconds) * chance.uniform(0.75, 1.5, len(starts))
    bubbles = sequence(
        (start, chance.rand() * glide((pitch, 1.4 * pitch), 0.035)) for start, pitch in zip(starts, pitches)
    )
    return faded(together(bubbles, 0.08 * noise(chance, seconds, 1200, 4500)), 0.1, 0.3)


def spoon(chance: Chance, seconds: float) -> Signal:
    return repeated(chance, seconds, (0.17, 0.26), lambda: knock(chance, 2150, chance.uniform(0.03, 0.07)))


def biscuit(chance: Chance, seconds: float) -> Signal:
    def bite() -> Signal:
        return repeated(chance, 0.13, (0.006, 0.03), lambda: burst(chance, 0.006, 600, 4000))

    return faded(repeated(chance, seconds, (0.38, 0.46), bite), 0.001, seconds)


def fire(chance: Chance, seconds: float) -> Signal:
    crackles = repeated(chance, seconds, (0.02, 0.3), lambda: chance.rand() ** 2 * burst(chance, 0.003, 900, 5000))
    return together(crackles, 0.05 * noise(chance, seconds, 80, 400) * (0.5 + wander(chance, seconds, 6)))


def sleigh_bells(chance: Chance, seconds: float) -> Signal:
    def shake() -> Signal:
        return repeated(chance, 0.09, (0.006, 0.02), lambda: knock(chance, chance.uniform(2600, 3900), 0.045))

    return repeated(chance, seconds, (0.25, 0.25), shake)


def phone_buzz(_chance: Chance) -> Signal:
    buzz = faded(tone(curve((150, 175, 175, 175, 165), 0.3), (1, 0.6, 0.45, 0.2, 0.15)), 0.03, 0.05)
    return sequence([(0, buzz), (0.45, buzz)])


def texting(chance: Chance, seconds: float) -> Signal:
    return repeated(chance, seconds, (0.11, 0.26), lambda: knock(chance, chance.choice((1250, 1400)), 0.006))


def door(chance: Chance) -> Signal:
    hinge = glide((310, 390, 370, 470, 440), 0.5, (0.5, 0.6, 0.5, 0.3, 0.2)) * wander(chance, 0.5, 60)
    return sequence([(0, knock(chance, 900, 0.012)), (0.09, knock(chance, 260, 0.03)), (0.2, 0.15 * hinge)])


def knocking(chance: Chance) -> Signal:
    return sequence((start, knock(chance, 220, 0.025)) for start in np.arange(3) * 0.17)
