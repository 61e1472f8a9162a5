"""What a good year asks of the player, against the days that the year leaves free.

A good year fills Cours and Réviser before every report and completes every errand once. Each of these days also costs
energy and mood, which only rest gives back: a night for the energy, the best leisure for the mood, less what the
holidays and the full gauges of the first day give for nothing.
"""

from dataclasses import dataclass

from .days import Span, without
from .sources import YEAR_DAYS, Activity
from .year import Year

LEAST_RATIO = 1.2


@dataclass(frozen=True)
class Budget:
    work_days: float
    rest_days: float
    free_days: int

    @property
    def needed(self) -> float:
        return self.work_days + self.rest_days

    @property
    def ratio(self) -> float:
        return self.needed / self.free_days


def graded_days(year: Year, activity: Activity) -> float:
    """The days that a graded activity takes over the year, its last term at that term's workload."""
    *earlier, last = activity.lengths
    last_workload = year.difficulty.last_workload or year.difficulty.workload
    return sum(earlier) * year.difficulty.workload + last * last_workload


def budget(year: Year) -> Budget:
    work, energy, mood = 0.0, 0.0, 0.0
    for activity in year.activities:
        if activity.type != "NORMAL":
            continue
        days = graded_days(year, activity) if activity.graded else activity.length
        work += days
        energy += days * year.calendar_rate(activity, activity.energy, "energy")
        mood += days * year.calendar_rate(activity, activity.mood, "mood")
    for activity in year.activities:
        if activity.type == "OBLIGATION":
            energy += activity.length * year.calendar_rate(activity, activity.energy, "energy")
            mood += activity.length * year.calendar_rate(activity, activity.mood, "mood")
    leisure = [activity for activity in year.activities if activity.type == "LOISIR"]
    night = max(year.calendar_rate(activity, activity.energy, "energy") for activity in leisure)
    fun = max(year.calendar_rate(activity, activity.mood, "mood") for activity in leisure)
    # The gauges are full on the first day: 300 of energy and 1 of mood.
    rest = max(0.0, -energy - 300) / night + max(0.0, -mood - 1) / fun
    last_work_day = max(season[1] for activity in year.activities if activity.graded for season in activity.seasons)
    free = sum(len(span.days()) for span in without([Span(0, min(last_work_day, YEAR_DAYS - 1))], year.obligations))
    return Budget(work_days=work, rest_days=rest, free_days=free)


def describe(year: Year) -> str:
    spent = budget(year)
    return (
        f"{year.persona.name} {year.difficulty.name}: a good year needs {spent.work_days:.0f} days of work and"
        f" {spent.rest_days:.0f} of rest, {spent.needed:.0f} for {spent.free_days} free days ({spent.ratio:.2f})"
    )
