"""The end of a year. Every question has both its answers, so exactly one LEVEL_END fires whatever the player did."""

from collections.abc import Iterator, Sequence
from dataclasses import dataclass

from .days import Span
from .script import Condition, Event, boolean, on
from .sources import Difficulty
from .year import Year


@dataclass(frozen=True)
class Ending:
    """A leaf of the tree: the key of its text in endings.toml."""

    text: str
    victory: bool = False


@dataclass(frozen=True)
class Question:
    """A fork of the tree."""

    condition: str
    yes: "Question | Ending"
    no: "Question | Ending"


def ending_tree(difficulty: Difficulty) -> Question:
    placed: Question = Question(
        "domain stars == 3",
        Question("type stars == 3", Ending("dream", victory=True), Ending("won", victory=True)),
        Question("domain stars == 2", Ending("won", victory=True), Ending("fallback", victory=True)),
    )
    if difficulty.type_stars > 1:
        placed = Question(f"type stars < {difficulty.type_stars}", Ending("wrong_type"), placed)
    if difficulty.domain_stars > 1:
        placed = Question(f"domain stars < {difficulty.domain_stars}", Ending("wrong_domain"), placed)
    no_proposal = Question("Dossier <= 0.2", Ending("no_file"), told_to_sleep_if_tired("too_ambitious"))
    no_place = Question("wishes REFUSED > 0", Ending("refused"), no_proposal)
    unconfirmed = Question("wishes ACCEPTED_BUT > 0", Ending("held", victory=True), no_place)
    passed = Question("wishes CONFIRMED > 0", placed, unconfirmed)
    # Without the bac no wish holds, whatever was answered: the exam is the cause to name, and nothing about wishes.
    renouncing = Question("wishes PANIC > 0", Ending("renounced"), passed)
    return Question("bac < 10", told_to_sleep_if_tired("exam_failed"), renouncing)


# Rentrée is over within the first week and never runs again, so its full gauge is free to remember one fact: it is
# emptied on the first day on which the student is found out of energy.
TIRED_MEMORY = "Rentrée"
TIRED = Condition(TIRED_MEMORY, "<", 1)


def told_to_sleep_if_tired(ending: str) -> Question:
    return Question(f"{TIRED.subject} {TIRED.operator} {TIRED.value:g}", Ending(f"{ending}_tired"), Ending(ending))


def memory_events(year: Year) -> Iterator[Event]:
    endings = year.plan.endings
    yield Event(Span(*endings.tired_days), ("RESET_ACTIVITY", TIRED_MEMORY), [Condition.parse(endings.tired_when)])


def branch_events(year: Year, day: int, node: Question | Ending, path: Sequence[Condition]) -> Iterator[Event]:
    if isinstance(node, Ending):
        text = year.wording.sentence(year.plan.endings.texts[node.text])
        yield on(day, "LEVEL_END", boolean(node.victory), text, when=path)
    else:
        condition = Condition.parse(node.condition)
        yield from branch_events(year, day, node.yes, [*path, condition])
        yield from branch_events(year, day, node.no, [*path, condition.opposite()])


def feedback_events(year: Year, day: int) -> Iterator[Event]:
    stars = year.plan.endings.stars
    confirmed = Condition.parse("wishes CONFIRMED > 0")
    for kind, action in (("domain", "SET_DOMAIN_FEEDBACK"), ("type", "SET_FORMATION_TYPE_FEEDBACK")):
        yield on(day, action, year.wording.sentence(stars[f"held_{kind}"]), when=[confirmed.opposite()])
        for count, text in enumerate(stars[kind], 1):
            yield on(day, action, year.wording.sentence(text), when=[confirmed, Condition(f"{kind} stars", "==", count)])


def ending_events(year: Year) -> Iterator[Event]:
    endings = year.plan.endings
    yield from memory_events(year)
    yield from branch_events(year, endings.no_wish_day, Ending("no_wish"), [Condition.parse("wishes VALIDATED == 0")])
    yield from feedback_events(year, endings.last_day - 1)
    yield from branch_events(year, endings.last_day, ending_tree(year.difficulty), [])
