"""Weather, animals, streets and playing fields."""

import numpy as np

from ..dsp import Chance, Signal, faded, noise, sequence, swell, times, together, tone, wander
from .shapes import glide, knock, repeated


def wind(chance: Chance, seconds: float) -> Signal:
    gust = wander(chance, seconds, 0.9)
    whistle = noise(chance, seconds, 620, 800) * gust**3
    return noise(chance, seconds, 150, 550) * (0.3 + gust) + 0.8 * whistle


def leaves(chance: Chance, seconds: float) -> Signal:
    return noise(chance, seconds, 1800, 5500) * wander(chance, seconds, 1.2) ** 2 * (0.4 + wander(chance, seconds, 45))


def stream(chance: Chance, seconds: float) -> Signal:
    def bubble() -> Signal:
        pitch = chance.uniform(500, 1700)
        return chance.rand() * glide((pitch, 1.3 * pitch), 0.03)

    return together(repeated(chance, seconds, (0.004, 0.04), bubble), 0.08 * noise(chance, seconds, 500, 3000))


def birds(chance: Chance, seconds: float) -> Signal:
    def song() -> Signal:
        pitches = tuple(chance.uniform(2300, 4300, 3))
        length = chance.uniform(0.05, 0.14)
        gap = (length + 0.02, length + 0.05)
        trill = repeated(chance, chance.uniform(0.25, 0.55), gap, lambda: glide(pitches, length))
        return together(trill, sequence([(0.62, 0.7 * glide(pitches[::-1], 0.18))]))

    return repeated(chance, seconds, (0.8, 1.5), song)


def cuckoo(_chance: Chance) -> Signal:
    return sequence([(0, glide((660, 700, 690), 0.2)), (0.33, glide((560, 555, 545), 0.34))])


def crickets(chance: Chance, seconds: float) -> Signal:
    def cricket(pitch: float) -> Signal:
        chirp = sequence((pulse * 0.034, glide((pitch, 0.97 * pitch), 0.025)) for pulse in range(4))
        return repeated(chance, seconds, (0.42, 0.6), lambda: chirp)

    return together(cricket(4100), 0.4 * cricket(3600))


def passing_car(chance: Chance, seconds: float) -> Signal:
    return together(swell(chance, seconds, 90, 450), 0.4 * swell(chance, seconds, 500, 1400))


def bicycle_bell(chance: Chance) -> Signal:
    ring = sequence((strike * 0.045, knock(chance, 2350, 0.16)) for strike in range(3))
    return sequence([(0, ring), (0.3, ring)])


def whistle(chance: Chance) -> Signal:
    pea = np.sin(2 * np.pi * 33 * times(0.4))
    return faded(tone(2500 + 110 * pea) * (1 + 0.4 * pea) + 0.15 * noise(chance, 0.4, 2000, 3500), 0.03, 0.1)
