"""Performs a sound's layers, balances them and masters the result."""

import zlib
from typing import Iterator

import numpy as np

from . import foley
from .catalogue import Noise, Part, Sound
from .dsp import Chance, Signal, band, faded, gain, in_room, samples, sequence
from .instruments import INSTRUMENTS
from .loudness import at_loudness
from .notation import hertz

_STRUM_SECONDS = 0.011
_LOOSENESS_SECONDS = 0.007
# A loop is cut just before its first note, not through the attack.
_LOOP_LEAD_SECONDS = 0.02
# Taps and clicks are all peak: they are rounded off this far above their loudness, or they would startle.
_NOISE_CREST = gain(15)


def _performance(part: Part, sound: Sound, chance: Chance) -> Iterator[tuple[float, Signal]]:
    """Plays as a person would: off-beats lighter and swung, chords rolled, no two notes quite alike."""
    instrument, eighth = INSTRUMENTS[part.instrument], sound.eighth
    for note in part.notes:
        off_beat = note.start % 2 == 1
        start = (note.start + sound.swing * off_beat) * eighth + chance.uniform(0, _LOOSENESS_SECONDS)
        strength = chance.uniform(0.85, 1) * (0.85 if off_beat else 1)
        for rank, pitch in enumerate(note.pitches):
            yield start + rank * _STRUM_SECONDS, strength * instrument(hertz(pitch), note.length * eighth)


def _track(layer: Part | Noise, sound: Sound, chance: Chance) -> Signal:
    if isinstance(layer, Part):
        signal = sequence(_performance(layer, sound, chance))
    else:
        signal = foley.perform(layer.foley, chance, layer.seconds or sound.seconds - layer.at)
        signal = np.tanh(at_loudness(signal, 0) / _NOISE_CREST)
    return at_loudness(signal, layer.level)


def _looped(signal: Signal, length: int, pickup_seconds: float) -> Signal:
    """Lays what still rings after the end over the beginning, as it is heard on every turn but the first."""
    turns = np.pad(signal, (0, -len(signal) % length)).reshape(-1, length)
    return np.roll(turns.sum(axis=0), samples(pickup_seconds + _LOOP_LEAD_SECONDS))


def render(sound: Sound) -> Signal:
    family, length = sound.family, samples(sound.seconds)
    chance = Chance(zlib.crc32(sound.name.encode()))
    mix = sequence((layer.at, _track(layer, sound, chance)) for layer in sound.layers)
    mix = band(in_room(mix, family.room_seconds, family.room_level), 45, 10000)
    if family.loops:
        mix = _looped(mix, length, sound.pickup * sound.eighth)
    else:
        mix = faded(np.pad(mix, (0, length))[:length], family.fade_in, family.fade_out)
    return at_loudness(mix, family.loudness)
