"""What the player is told: cues, the persona's own lines and the checklist."""

from collections.abc import Iterable, Iterator

from .days import Span, without
from .script import EVERY_DAY, Action, Condition, Event, on
from .sources import Cue, Task
from .year import Year

# About the pace of subtitles: the player reads while watching the gauges.
# Any slower and, on the faster calendar, the queue of bubbles falls behind what they speak of.
BUBBLE_BASE_MS = 1400
BUBBLE_MS_PER_CHARACTER = 42
TASK_WARNING_DAYS = 20


def cue_events(year: Year, cues: Iterable[Cue]) -> Iterator[Event]:
    for cue in cues:
        if year.includes(cue.up_to):
            conditions = year.conditions(cue.when)
            for span in spans_of(year, cue):
                for action in actions_of(year, cue):
                    yield Event(span, action, conditions, EVERY_DAY if cue.daily else 1)


def spans_of(year: Year, cue: Cue) -> list[Span]:
    if not cue.days:
        return [Span(cue.day, cue.day)]
    if not cue.when:
        raise ValueError(f"a cue over several days needs a condition, or it fires on each of them: {cue}")
    if not cue.daily and not cue.every:
        return [Span(*cue.days)]
    free = without([Span(*cue.days)], year.obligations)
    if cue.daily:
        return free
    return [piece for span in free for piece in span.cut(round(cue.every * year.difficulty.hint_spacing))]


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
    if cue.semester:
        yield ("CREATE_NEW_SEMESTER_MESSAGE", sentence(cue.semester))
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
