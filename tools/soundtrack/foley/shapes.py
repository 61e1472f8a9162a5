"""What many noises have in common."""

from typing import Callable

from ..dsp import Chance, Signal, burst, curve, faded, ringing, sequence, together, tone


def knock(chance: Chance, hertz: float, decay: float) -> Signal:
    """A tap on something solid, whose modes are not in tune with each other."""
    modes = [(hertz, 1, decay), (hertz * 1.63, 0.5, decay * 0.7), (hertz * 2.71, 0.3, decay * 0.4)]
    contact = 0.35 * burst(chance, 0.003, hertz, min(5 * hertz, 8000))
    return faded(together(ringing(modes, 7 * decay), contact), 0.0006, decay)


def glide(pitches: tuple[float, ...], seconds: float, harmonics: tuple[float, ...] = (1, 0.1)) -> Signal:
    """A tone that slides through the pitches, given in hertz."""
    return faded(tone(curve(pitches, seconds), harmonics), 0.15 * seconds, 0.6 * seconds)


def repeated(chance: Chance, seconds: float, gap: tuple[float, float], event: Callable[[], Signal]) -> Signal:
    """Fills the time with events of uneven strength; `gap` bounds the seconds from one start to the next."""
    events, start = [], 0.0
    while start < seconds:
        events.append((start, chance.uniform(0.55, 1) * event()))
        start += chance.uniform(*gap)
    return sequence(events)
