"""The interface's own small noises."""

from ..dsp import Chance, Signal, sequence, swell
from .shapes import glide, knock


def button(chance: Chance) -> Signal:
    return sequence([(0.003, knock(chance, 880, 0.012)), (0.045, 0.35 * knock(chance, 1320, 0.007))])


def pop(_chance: Chance) -> Signal:
    return glide((330, 480, 760, 900), 0.09)


def _whoosh(chance: Chance, centres: tuple[float, ...], step: float) -> Signal:
    """Air whose pitch moves through the centres, in hertz."""
    return sequence(
        (rank * step, swell(chance, 4 * step, 0.7 * centre, 1.3 * centre) * (600 / centre) ** 0.5)
        for rank, centre in enumerate(centres)
    )


def whoosh_up(chance: Chance) -> Signal:
    return _whoosh(chance, (400, 600, 900, 1400, 2100), 0.045)


def whoosh_down(chance: Chance) -> Signal:
    return _whoosh(chance, (1500, 950, 600, 380), 0.028)
