"""Building blocks for mono signals: envelopes, oscillators, noise, filters and a room."""

from typing import Callable, Iterable, Sequence

import numpy as np

RATE = 44100

Signal = np.ndarray
# NumPy promises that this generator gives the same numbers in every version, which its newer ones do not.
Chance = np.random.RandomState


def samples(seconds: float) -> int:
    return round(seconds * RATE)


def times(seconds: float) -> Signal:
    return np.arange(samples(seconds)) / RATE


def gain(decibels: float) -> float:
    return 10 ** (decibels / 20)


def faded(signal: Signal, fade_in: float, fade_out: float) -> Signal:
    """Eases both ends to silence, over the given seconds."""
    position = np.arange(len(signal)) / RATE
    ramp = np.minimum(position / fade_in, 1) * np.minimum(position[::-1] / fade_out, 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def curve(points: Sequence[float], seconds: float) -> Signal:
    """A line through evenly spaced points."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(points)), points)


def wander(chance: Chance, seconds: float, turns_per_second: float) -> Signal:
    """A random line between 0 and 1."""
    return curve(chance.rand(round(seconds * turns_per_second) + 2), seconds)


def tone(hertz: Signal, harmonics: Sequence[float] = (1,)) -> Signal:
    """An oscillator that follows a pitch curve, with the given strength for each harmonic."""
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    return sum(strength * np.sin(rank * phase) for rank, strength in enumerate(harmonics, 1))


def ringing(modes: Iterable[tuple[float, float, float]], seconds: float) -> Signal:
    """A struck or plucked body. Each mode is (hertz, strength, seconds to fall to a third)."""
    t = times(seconds)
    signal = np.zeros(len(t))
    for hertz, strength, decay in modes:
        if hertz < RATE / 4:
            audible = t[: samples(10 * decay)]
            signal[: len(audible)] += strength * np.exp(-audible / decay) * np.sin(2 * np.pi * hertz * audible)
    return signal


def _transform_size(length: int) -> int:
    return 1 << length.bit_length()


def filtered(signal: Signal, response: Callable[[Signal], Signal]) -> Signal:
    """Applies a frequency response, given as a function from hertz to gain."""
    size = _transform_size(len(signal) + samples(0.02))
    hertz = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(signal, size) * response(hertz))[: len(signal)]


def band(signal: Signal, low: float, high: float) -> Signal:
    return filtered(signal, lambda hertz: ((1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 6)) ** -0.5)


def unit_power(signal: Signal) -> Signal:
    return signal / np.sqrt(np.mean(signal**2))


def noise(chance: Chance, seconds: float, low: float, high: float) -> Signal:
    return unit_power(band(chance.randn(samples(seconds)), low, high))


def burst(chance: Chance, decay: float, low: float, high: float) -> Signal:
    """Noise that starts at once and dies away: the contact of two things."""
    return faded(noise(chance, 7 * decay, low, high) * np.exp(-times(7 * decay) / decay), decay / 8, decay)


def swell(chance: Chance, seconds: float, low: float, high: float) -> Signal:
    """Noise that rises and falls: one thing sliding over another."""
    return faded(noise(chance, seconds, low, high), 0.4 * seconds, 0.6 * seconds)


def sequence(events: Iterable[tuple[float, Signal]]) -> Signal:
    """Mixes signals that each start at their own time, in seconds."""
    placed = [(samples(start), signal) for start, signal in events]
    mix = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        mix[start : start + len(signal)] += signal
    return mix


def together(*signals: Signal) -> Signal:
    return sequence((0, signal) for signal in signals)


def in_room(signal: Signal, decay: float, level: float) -> Signal:
    """Adds reverberation that lasts `decay` seconds, `level` decibels from the direct sound. Treble dies first."""
    chance, t = Chance(0), times(decay)
    echoes = noise(chance, decay, 250, 2000) * gain(-60 * t / decay)
    echoes += noise(chance, decay, 2000, 6000) * gain(-120 * t / decay)
    echoes = faded(echoes, 0.03, decay / 10)
    response = echoes * gain(level) * np.sqrt(0.15 / np.sum(echoes**2))
    response[0] = 1
    length = len(signal) + len(response)
    size = _transform_size(length)
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size))[:length]
