"""Calendar days: the year's named days, their dates, and ranges of days."""

import re
from collections.abc import Iterable, Mapping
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
    """The date that the dashboard gives a day, at thirty days a month from September, as a sentence writes it."""
    month, date = divmod(day, 30)
    if date == 0 and MONTHS[month] in ("avril", "juin"):
        # The procedure's deadlines at the end of March and of May.
        return f"31 {MONTHS[month - 1]}"
    return f"{'1er' if date <= 1 else date} {MONTHS[month]}"


def month(day: int) -> str:
    """The month of the day's date."""
    return date(day).split(" ")[1]


NAMED_DAY = re.compile(r"(\w+)(?: ([+-]) (\d+))?")


class Days:
    """The year's named days. Wherever the sources give a day, they may name one, as "phase_1" or "phase_1 - 2"."""

    def __init__(self, named: Mapping[str, int]) -> None:
        self.named = dict(named)

    def day(self, value: int | str) -> int:
        if isinstance(value, int):
            return value
        match = NAMED_DAY.fullmatch(value)
        if not match or match[1] not in self.named:
            raise ValueError(f"'{value}' names no day of days.toml")
        offset = int(match[3] or 0)
        return self.named[match[1]] + (-offset if match[2] == "-" else offset)

    def span(self, values: Iterable[int | str]) -> list[int]:
        return [self.day(value) for value in values]

    def placeholders(self) -> dict[str, str]:
        """`{date_<name>}` and `{month_<name>}` for the texts, `{day_<name>}` for the params of actions."""
        values = {}
        for name, day in self.named.items():
            values |= {f"date_{name}": date(day), f"month_{name}": month(day), f"day_{name}": str(day)}
        return values


def without(spans: Iterable[Span], holes: Iterable[Span]) -> list[Span]:
    """The days of `spans` that lie in none of `holes`, as the fewest spans."""
    days = {day for span in spans for day in span.days()} - {day for hole in holes for day in hole.days()}
    runs = ([day for _, day in run] for _, run in groupby(enumerate(sorted(days)), lambda pair: pair[1] - pair[0]))
    return [Span(run[0], run[-1]) for run in runs]
