"""What the player is told: cues, the persona's own lines and the checklist."""

from collections.abc import Iterable, Iterator

from .days import Span, without
from .script import EVERY_DAY, Action, Condition, Event, on
from .sources import Cue, Task
from .year import ENGINE_DAY_MS, Year

# About the pace of subtitles: the player reads while watching the gauges.
# Any slower and, on the faster calendar, the queue of bubbles falls behind what they speak of.
BUBBLE_BASE_MS = 1400
BUBBLE_MS_PER_CHARACTER = 42
TASK_WARNING_DAYS = 20


IDLE = "idle"
# An obligation closes every box until the day after it ends, and a choice starts on the day after it is made: the
# student cannot be back at work before the second day after an obligation.
BACK_AT_WORK_DAYS = 2
# Idling this long since then is drifting, not the moment that it takes to choose: a choice made a day late leaves
# one day of idling, on the faster calendars. Whoever idles from the end of the obligation is told two days later.
IDLE_DAYS = 1.5


def cue_events(year: Year, cues: Iterable[Cue]) -> Iterator[Event]:
    for cue in cues:
        if year.includes(cue.up_to):
            for conditions in condition_sets(year, cue):
                for span in spans_of(year, cue):
                    for action in actions_of(year, cue):
                        yield Event(span, action, conditions, EVERY_DAY if cue.daily else 1)


def condition_sets(year: Year, cue: Cue) -> list[list[Condition]]:
    """The conditions of a cue, or one set of them for each idle activity when the cue asks whether the student idled
    since coming back from an obligation: the first to have run that long is the one that fires the cue."""
    if IDLE not in cue.when:
        return [year.conditions(cue.when)]
    if cue.when[0] != IDLE or not cue.after_obligations:
        raise ValueError(f"'{IDLE}' must be the first condition of a cue after obligations: {cue}")
    rest = year.conditions(cue.when[1:])
    return [[Condition(name, ">", share), *rest] for name, share in idle_activities(year)]


def idle_activities(year: Year) -> list[tuple[str, float]]:
    """Each idle activity, and the share of its gauge that IDLE_DAYS of idling fill."""
    idle = [activity for activity in year.activities if activity.type == "INACTIVITY"]
    gauge_ms = [year.required_days(activity) * ENGINE_DAY_MS for activity in idle]
    return [(year.wording.name(a.name), IDLE_DAYS * year.difficulty.day_ms / ms) for a, ms in zip(idle, gauge_ms)]


def idle_gauge_events(year: Year) -> Iterator[Event]:
    """Empties the gauges of the idle activities on the first day on which the student could be back at work after an
    obligation, for the cues that ask whether the student idled since: until they complete, the gauges count the idle
    days from then on."""
    windows = {span for cue in all_cues(year) if IDLE in cue.when for span in spans_of(year, cue)}
    for back in sorted({window.first - 1 for window in windows}):
        for name, _ in idle_activities(year):
            yield on(back, "RESET_ACTIVITY", name)


def all_cues(year: Year) -> list[Cue]:
    shared = [cue for chapter in year.plan.chapters.values() for cue in chapter]
    return [cue for cue in shared + persona_cues(year) if year.includes(cue.up_to)]


def spans_of(year: Year, cue: Cue) -> list[Span]:
    if not cue.days:
        return [Span(cue.day, cue.day)]
    if not cue.when:
        raise ValueError(f"a cue over several days needs a condition, or it fires on each of them: {cue}")
    if cue.after_obligations:
        return windows_after_obligations(year, Span(*cue.days), cue.after_obligations)
    if not cue.daily and not cue.every:
        return [Span(*cue.days)]
    free = without([Span(*cue.days)], year.obligations)
    if cue.daily:
        return free
    return [piece for span in free for piece in span.cut(round(cue.every * year.difficulty.hint_spacing))]


def windows_after_obligations(year: Year, days: Span, length: int) -> list[Span]:
    """For each obligation that ends within the days, the days after the student could be back at work."""
    windows = []
    for obligation in year.obligations:
        back = obligation.last + BACK_AT_WORK_DAYS
        if days.first <= obligation.last + 1 <= days.last and back < days.last:
            windows.append(Span(back + 1, min(back + length, days.last)))
    return windows


def actions_of(year: Year, cue: Cue) -> Iterator[Action]:
    sentence = year.wording.sentence
    if cue.do:
        yield tuple(year.wording.name(word) for word in cue.do)
    if cue.say:
        yield bubble(sentence(cue.say), "NORMAL")
    if cue.note:
        yield bubble(sentence(cue.note), "IMPORTANT")
    if cue.message:
        yield ("CREATE_MESSAGE", sentence(cue.message), cue.category)
    if cue.new_term:
        yield ("CREATE_NEW_SEMESTER_MESSAGE", sentence(cue.new_term))
    if cue.tutorial:
        yield ("CREATE_TUTO_MESSAGE", cue.tutorial, sentence(cue.text))
    if cue.highlight:
        yield ("HIGHTLIGHT_ACTIVITY", year.wording.name(cue.highlight))


def bubble(text: str, priority: str) -> Action:
    return ("CREATE_BULLE", text, str(BUBBLE_BASE_MS + BUBBLE_MS_PER_CHARACTER * len(text)), priority)


def persona_cues(year: Year) -> list[Cue]:
    cues = [Cue(day=int(day), say=line) for day, line in year.persona.diary.items()]
    for surprise in year.surprises:
        category, _ = year.find(surprise.activity)
        first, last = surprise.days
        cues.append(Cue(day=first, message=surprise.message, category=category.name))
        if surprise.after:
            cues.append(Cue(day=last + 1, say=surprise.after))
    return sorted(cues, key=lambda cue: cue.day)


def task_events(year: Year) -> Iterator[Event]:
    for task in year.plan.tasks:
        if year.includes(task.up_to):
            first, last, until = task_window(year, task)
            # A task that starts or warns on the day it is added is not in the list yet, and misses that step.
            added = min(first, last - TASK_WARNING_DAYS) - 1
            yield on(added, "ADD_CHECKLIST_EVENT", year.wording.sentence(task.title), str(first), str(last), task.id)
            watched = Span(first, until)
            yield Event(watched, ("VALIDATE_CHECKLIST_EVENT", task.id), year.conditions([task.done]))


def task_window(year: Year, task: Task) -> tuple[int, int, int]:
    """The first and last days of a task, and the last day on which it can still be ticked off.

    A task without days of its own is the season of the activity that it watches, and can be ticked off until the day
    after that activity closes. A window that closes early at a harder level takes its task's dates with it."""
    done = Condition.parse(task.done)
    watched = [activity for activity in year.activities if activity.name == done.subject]
    if not watched:
        first, last = task.days
        return first, last, task.until or last
    close = year.last_day(watched[0])
    if not task.days:
        return min(span.first for span in year.seasons(watched[0])), close, min(task.until or close + 1, close + 1)
    first, last = task.days
    return first, min(last, close), min(task.until or last, close + 1)
