"""Reads melodies, chord charts and accompaniment patterns. Time counts in eighth notes, pitch in MIDI numbers."""

import re
from dataclasses import dataclass
from typing import Iterator

_LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_CHORD_INTERVALS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "sus4": (0, 5, 7),
}
_NAME = re.compile(r"([A-G])([#b]?)(.*)")


@dataclass(frozen=True)
class Note:
    start: float
    length: float
    pitches: tuple[int, ...]


def hertz(pitch: int) -> float:
    return 440 * 2 ** ((pitch - 69) / 12)


def _split_name(name: str) -> tuple[int, str]:
    """The semitones above C that a name opens with, and the rest of it."""
    match = _NAME.fullmatch(name)
    if not match:
        raise ValueError(f"'{name}' is neither a note nor a chord")
    return _LETTERS[match[1]] + _ACCIDENTALS[match[2]], match[3]


def pitch(name: str) -> int:
    semitones, octave = _split_name(name)
    return semitones + 12 * (int(octave) + 1)


def _steps(text: str, bar_length: int | None) -> Iterator[tuple[float, float, list[str]]]:
    """The start, length and names of all but the rests. Bars must be full, if they have a length."""
    position, length = 0.0, 1.0
    for number, bar in enumerate(text.split("|"), 1):
        for word in bar.split():
            names, _, written_length = word.partition(":")
            length = float(written_length or length)
            if names != "r":
                yield position, length, names.split("+")
            position += length
        if bar_length and position != number * bar_length:
            raise ValueError(f"bar {number} ({bar.strip()}) does not last {bar_length} eighths")


def melody(text: str, bar_length: int | None = None) -> list[Note]:
    return [Note(start, length, tuple(map(pitch, names))) for start, length, names in _steps(text, bar_length)]


def _chord_tone(chord: str, name: str, lowest: int) -> int:
    root, kind = _split_name(chord)
    tones = [lowest + (root + interval - lowest) % 12 for interval in _CHORD_INTERVALS[kind]]
    if name.isdigit():
        # Counting up from a fixed floor picks the nearest inversion, so the hand hardly moves between chords.
        octave, index = divmod(int(name) - 1, len(tones))
        return sorted(tones)[index] + 12 * octave
    return {"root": tones[0], "third": tones[1], "fifth": tones[2], "x": lowest}[name]


def accompaniment(chart: str, bar_length: int, pattern: str, ending: str, lowest: int) -> list[Note]:
    """Plays a one-bar pattern on every bar of a chord chart, and `ending` on the last."""
    bars = [bar.split() for bar in chart.split("|")]
    notes = []
    for start, length, names in _steps("|".join([pattern] * (len(bars) - 1) + [ending]), bar_length):
        bar, offset = divmod(start, bar_length)
        chords = bars[int(bar)]
        chord = chords[int(offset * len(chords) / bar_length)]
        notes.append(Note(start, length, tuple(_chord_tone(chord, name, lowest) for name in names)))
    return notes
