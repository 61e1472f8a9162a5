"""The end of a year. Every question has both its answers, so exactly one LEVEL_END fires whatever the player did."""

from collections.abc import Iterator, Sequence
from dataclasses import dataclass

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
    no_proposal = Question("Dossier <= 0.2", Ending("no_file"), Ending("too_ambitious"))
    no_place = Question("wishes REFUSED > 0", Ending("refused"), no_proposal)
    unconfirmed = Question("wishes ACCEPTED_BUT > 0", Ending("held", victory=True), no_place)
    passed = Question("wishes CONFIRMED > 0", placed, unconfirmed)
    return Question("wishes PANIC > 0", Ending("renounced"), Question("bac < 10", Ending("exam_failed"), passed))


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
    yield from branch_events(year, endings.no_wish_day, Ending("no_wish"), [Condition.parse("wishes VALIDATED == 0")])
    yield from feedback_events(year, endings.last_day - 1)
    yield from branch_events(year, endings.last_day, ending_tree(year.difficulty), [])
