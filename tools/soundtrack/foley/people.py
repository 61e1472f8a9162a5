"""Voices without words, footsteps and breath."""

import numpy as np

from ..dsp import RATE, Chance, Signal, band, burst, curve, faded, filtered, sequence, swell, together, unit_power
from .shapes import knock, repeated

# The first two resonances of the mouth, in hertz, for a, é, i, o, ou and eu.
_VOWELS = ((750, 1300), (420, 2000), (300, 2200), (450, 850), (330, 780), (460, 1450))


def _syllable(chance: Chance, pitch: float) -> Signal:
    seconds = chance.uniform(0.15, 0.26)
    cords = np.cumsum(curve(pitch * chance.uniform(0.93, 1.07, 3), seconds)) / RATE % 1 - 0.5
    formants = _VOWELS[chance.randint(len(_VOWELS))]

    def mouth(hertz: Signal) -> Signal:
        return sum(1 / (1 + ((hertz - formant) / 110) ** 2) for formant in formants)

    return faded(unit_power(filtered(cords + 0.08 * chance.randn(len(cords)), mouth)), 0.04, 0.08)


def _talking(chance: Chance, seconds: float, pitch: float) -> Signal:
    """Phrases whose pitch sinks towards their end, muffled as if heard from across a room."""

    def phrase() -> Signal:
        intonation = iter(np.linspace(1.14, 0.86, 9))
        length = chance.uniform(0.7, 1.15)
        return repeated(chance, length, (0.13, 0.2), lambda: _syllable(chance, pitch * next(intonation)))

    return band(repeated(chance, seconds, (1.25, 1.55), phrase), 120, 1300)


def low_voice(chance: Chance, seconds: float) -> Signal:
    return _talking(chance, seconds, 125)


def high_voice(chance: Chance, seconds: float) -> Signal:
    return _talking(chance, seconds, 210)


def television(chance: Chance, seconds: float) -> Signal:
    return band(_talking(chance, seconds, 150), 500, 3000)


def _group(chance: Chance, seconds: float, size: int) -> Signal:
    return sequence(
        (chance.uniform(0, 1.2), _talking(chance, seconds, pitch)) for pitch in np.linspace(110, 250, size)
    )


def friends(chance: Chance, seconds: float) -> Signal:
    return _group(chance, seconds, 4)


def crowd(chance: Chance, seconds: float) -> Signal:
    return _group(chance, seconds, 14)


def applause(chance: Chance, seconds: float) -> Signal:
    def hands(hollow: float) -> Signal:
        clap = burst(chance, 0.009, hollow, 2.2 * hollow)
        return repeated(chance, seconds, (0.17, 0.28), lambda: clap)

    audience = sequence((chance.uniform(0, 0.3), hands(hollow)) for hollow in np.linspace(600, 1600, 16))
    return faded(audience, 0.2, 0.6 * seconds)


def footsteps(chance: Chance, seconds: float) -> Signal:
    def step() -> Signal:
        heel = together(knock(chance, chance.uniform(170, 220), 0.016), 0.3 * burst(chance, 0.01, 500, 2500))
        return sequence([(0, heel), (0.09, 0.15 * burst(chance, 0.02, 500, 2500))])

    return repeated(chance, seconds, (0.5, 0.56), step)


def sleeper(chance: Chance, seconds: float) -> Signal:
    def breath() -> Signal:
        return sequence([(0, 0.6 * swell(chance, 1.1, 600, 1600)), (1.2, swell(chance, 1.5, 250, 800))])

    return repeated(chance, seconds, (3, 3.2), breath)
