"""Ranges of calendar days."""

from collections.abc import Iterable
from itertools import groupby
from typing import NamedTuple


class Span(NamedTuple):
    """The days from `first` to `last`, both included."""

    first: int
    last: int

    def days(self) -> range:
        return range(self.first, self.last + 1)

    def cut(self, length: int) -> list["Span"]:
        """Cuts the span into pieces of nearly equal size, each as close to `length` days as can be."""
        total = len(self.days())
        count = max(1, round(total / length))
        starts = [self.first + total * index // count for index in range(count + 1)]
        return [Span(start, following - 1) for start, following in zip(starts, starts[1:])]


MONTHS = (
    "septembre", "octobre", "novembre", "décembre", "janvier", "février", "mars", "avril", "mai", "juin", "juillet"
)


def date(day: int) -> str:
    """The date that the dashboard gives a day, at thirty days a month from September."""
    month, date = divmod(day, 30)
    if date == 0 and MONTHS[month] in ("avril", "juin"):
        # The procedure's deadlines at the end of March and of May.
        return f"31 {MONTHS[month - 1]}"
    return f"{'1er' if date <= 1 else date} {MONTHS[month]}"


def without(spans: Iterable[Span], holes: Iterable[Span]) -> list[Span]:
    """The days of `spans` that lie in none of `holes`, as the fewest spans."""
    days = {day for span in spans for day in span.days()} - {day for hole in holes for day in hole.days()}
    runs = ([day for _, day in run] for _, run in groupby(enumerate(sorted(days)), lambda pair: pair[1] - pair[0]))
    return [Span(run[0], run[-1]) for run in runs]
