"""The band. An instrument turns a pitch in hertz and the seconds for which it is held into one note."""

from functools import lru_cache
from typing import Callable

import numpy as np

from .dsp import Chance, Signal, burst, curve, faded, noise, ringing, swell, times, together, tone


def _string(hertz: float, seconds: float, sustain: float, softness: float) -> Signal:
    """A string plucked near its end: the higher a harmonic, the weaker it is and the sooner it dies."""
    decay = sustain * (220 / hertz) ** 0.4
    modes = [(hertz * n, np.sin(n * np.pi * 0.19) / n**softness, decay / n**0.8) for n in range(1, 15)]
    return ringing(modes, seconds)


def guitar(hertz: float, held: float) -> Signal:
    finger = 0.04 * burst(Chance(1), 0.005, 300, 2500)
    return faded(together(_string(hertz, held + 0.3, 0.9, 1.45), finger), 0.003, 0.3)


def harp(hertz: float, held: float) -> Signal:
    return faded(_string(hertz, held + 0.9, 1.0, 2.2), 0.004, 0.8)


def pizzicato(hertz: float, held: float) -> Signal:
    return faded(_string(hertz, held + 0.2, 0.2, 1.6), 0.006, 0.2)


def bass(hertz: float, held: float) -> Signal:
    """Rich in low harmonics, which are all of it that a phone's speaker can play."""
    modes = [(hertz * n, strength, 0.9 / n**0.7) for n, strength in enumerate((1, 0.7, 0.4, 0.2, 0.08, 0.04), 1)]
    return faded(ringing(modes, held + 0.06), 0.008, 0.12)


def piano(hertz: float, held: float) -> Signal:
    """A felted upright. Each note has two strings, a hair apart; one speaks and one lingers."""
    modes = [
        (hertz * n * (1 + 0.00008 * n * n) * detuning, share * np.exp(-hertz * n / 2200) / n**1.1, decay / n**0.6)
        for n in range(1, 11)
        for detuning, share, decay in ((1.0006, 1, 0.45), (0.9997, 0.6, 1.9))
    ]
    hammer = 0.04 * burst(Chance(2), 0.012, 120, 700)
    return faded(together(ringing(modes, held + 0.4), hammer), 0.005, 0.4)


def keys(hertz: float, held: float) -> Signal:
    """An electric piano: frequency modulation that mellows after the attack, under a slow tremolo."""
    t = times(held + 0.25)
    phase = 2 * np.pi * hertz * t
    body = np.sin(phase + (0.35 + 1.1 * np.exp(-t / 0.22)) * np.sin(phase)) * np.exp(-t / 1.2)
    tine = ringing([(hertz * 6, 0.06, 0.05)], held + 0.25)
    return faded((body + tine) * (1 + 0.1 * np.sin(2 * np.pi * 4.5 * t)), 0.004, 0.25)


def marimba(hertz: float, held: float) -> Signal:
    decay = 0.36 * (440 / hertz) ** 0.5
    bar = ringing([(hertz, 1, decay), (hertz * 4, 0.28, decay / 6), (hertz * 10, 0.06, decay / 18)], held + 0.5)
    return faded(together(bar, 0.07 * burst(Chance(3), 0.004, 400, 2000)), 0.002, 0.4)


def celesta(hertz: float, held: float) -> Signal:
    modes = [(hertz, 1, 0.6), (hertz * 2, 0.22, 0.3), (hertz * 4, 0.1, 0.12), (hertz * 5.4, 0.04, 0.03)]
    return faded(ringing(modes, held + 0.6), 0.002, 0.6)


def flute(hertz: float, held: float) -> Signal:
    t = times(held + 0.1)
    vibrato = 1 + 0.004 * np.minimum(t / 0.5, 1) * np.sin(2 * np.pi * 5 * t)
    breath = 0.025 * noise(Chance(4), held + 0.1, hertz, 4 * hertz)
    return faded((tone(hertz * vibrato, (1, 0.3, 0.12, 0.04)) + breath) * np.exp(-t / 3), 0.06, 0.16)


def strings(hertz: float, held: float) -> Signal:
    """A soft section: three players who never quite agree."""
    t = times(held + 0.4)
    players = (
        share * tone(hertz * (detuning + 0.0015 * np.sin(2 * np.pi * pace * t)), (1, 0.4, 0.22, 0.1, 0.04))
        for detuning, pace, share in ((0.998, 4.3, 0.45), (1, 5.1, 1), (1.0025, 5.7, 0.4))
    )
    return faded(sum(players), 0.3, 0.5)


def brush(_hertz: float, _held: float) -> Signal:
    return together(burst(Chance(5), 0.045, 1200, 5500), 0.3 * swell(Chance(6), 0.22, 2000, 6000))


def shaker(_hertz: float, _held: float) -> Signal:
    return faded(burst(Chance(7), 0.022, 4000, 8000), 0.012, 0.02)


def drum(_hertz: float, _held: float) -> Signal:
    return faded(tone(curve((120, 70, 58, 54, 52, 52), 0.25)) * np.exp(-times(0.25) / 0.06), 0.003, 0.08)


INSTRUMENTS: dict[str, Callable[[float, float], Signal]] = {
    instrument.__name__: lru_cache(maxsize=64)(instrument)
    for instrument in (
        guitar, harp, pizzicato, bass, piano, keys, marimba, celesta, flute, strings, brush, shaker, drum,
    )
}
