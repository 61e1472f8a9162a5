"""One student's year at one difficulty, and its conversions from calendar days to the engine's units."""

from collections.abc import Iterable

from .days import Span, date
from .script import Condition
from .sources import Activity, Category, Difficulty, Persona, Plan, Surprise
from .wording import Wording

ENGINE_DAY_MS = 2000


class Year:
    """What every part of a script is written from."""

    def __init__(self, plan: Plan, persona: Persona, difficulty: Difficulty) -> None:
        self.plan = plan
        self.persona = persona
        self.difficulty = difficulty
        self.activities = [activity for category in plan.categories for activity in category.activities]
        # `{end_<scene>}` names the last day of an activity's last season, which the harder levels bring forward.
        ends = {f"end_{activity.scene}": date(self.last_day(activity)) for activity in self.activities}
        self.wording = Wording(persona, difficulty, ends | plan.days.placeholders())
        self.obligations = [self.span_of(activity) for activity in self.activities if activity.type == "OBLIGATION"]
        # The student's own, then those that make the harder levels harder.
        self.surprises: list[Surprise] = [*persona.surprises, *difficulty.surprise]

    def seasons(self, activity: Activity) -> list[Span]:
        """The days on which it is open at this difficulty: a window that closes early ends sooner."""
        close = self.difficulty.closes.get(activity.name)
        spans = [Span(first, min(last, close) if close else last) for first, last in activity.seasons]
        return [span for span in spans if span.first <= span.last]

    def last_day(self, activity: Activity) -> int:
        return max(span.last for span in self.seasons(activity))

    def includes(self, up_to: str) -> bool:
        """Whether something meant for the difficulties up to the named one belongs in this year."""
        names = [difficulty.name for difficulty in self.plan.difficulties]
        return not up_to or names.index(self.difficulty.name) <= names.index(up_to)

    def find(self, name: str) -> tuple[Category, Activity]:
        for category in self.plan.categories:
            for activity in category.activities:
                if activity.name == name:
                    return category, activity
        raise ValueError(f"no activity is named '{name}'")

    def conditions(self, texts: Iterable[str]) -> list[Condition]:
        return [Condition.parse(self.wording.name(text)) for text in texts]

    def required_days(self, activity: Activity, length: float | None = None, last_term: bool = False) -> int:
        workload = self.difficulty.workload
        if last_term and self.difficulty.last_workload is not None:
            workload = self.difficulty.last_workload
        length = (activity.length if length is None else length) * (workload if activity.graded else 1)
        return max(1, round(length * self.difficulty.day_ms / ENGINE_DAY_MS))

    def resets(self, activity: Activity) -> list[int]:
        """The days on which the calendar resets the activity."""
        return sorted(
            cue.day
            for chapter in self.plan.chapters.values()
            for cue in chapter
            if list(cue.do) == ["RESET_ACTIVITY", activity.name]
        )

    def rate(self, activity: Activity, per_calendar_day: float, gauge: str) -> float:
        """An energy or mood rate in the engine's units, with the difficulty and the student's strengths applied."""
        return self.calendar_rate(activity, per_calendar_day, gauge) * ENGINE_DAY_MS / self.difficulty.day_ms

    def calendar_rate(self, activity: Activity, per_calendar_day: float, gauge: str) -> float:
        gain = 1 if activity.is_chosen else self.difficulty.respite
        factor = self.difficulty.drain if per_calendar_day < 0 else gain
        strength = self.persona.strengths.get(activity.name, {}).get(gauge, 1)
        return per_calendar_day * factor * strength

    def span_of(self, obligation: Activity) -> Span:
        """The days on which an obligation really runs, once its length has been rounded."""
        whole_days = self.required_days(obligation) * ENGINE_DAY_MS // self.difficulty.day_ms
        return Span(obligation.day, obligation.day + whole_days)
