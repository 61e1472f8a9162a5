"""Perceived loudness in LUFS, after ITU-R BS.1770: every balance is set by it."""

import numpy as np

from .dsp import Signal, filtered, gain, samples

_BLOCK = samples(0.4)
_HOP = samples(0.1)


def _ear(hertz: Signal) -> Signal:
    """The K weighting: deaf to rumble, 4 dB keener on treble."""
    treble = (hertz / 1680) ** 4
    return hertz**2 / (hertz**2 + 38**2) * np.sqrt((1 + treble * gain(4) ** 2) / (1 + treble))


def loudness(signal: Signal) -> float:
    """The mean over 400 ms blocks, leaving out the pauses."""
    padded = np.pad(signal, (0, max(0, _BLOCK - len(signal))))
    energy = np.concatenate(([0], np.cumsum(filtered(padded, _ear) ** 2)))
    blocks = (energy[_BLOCK:] - energy[:-_BLOCK])[::_HOP] / _BLOCK
    return -0.691 + 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean())


def at_loudness(signal: Signal, target: float) -> Signal:
    return signal * gain(target - loudness(signal))
