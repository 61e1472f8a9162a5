"""The vocabulary of a level script: actions, the conditions that guard them, and dated events."""

from collections.abc import Sequence
from dataclasses import dataclass, replace
from xml.sax.saxutils import escape, quoteattr

from .days import Span

Action = tuple[str, ...]
"""A game action's id, then its parameters."""

EVERY_DAY = 1000

OPERATORS = {
    "==": "EQUALS",
    "!=": "INEQUALS",
    ">": "BIGGERTHAN",
    "<": "LESSTHAN",
    ">=": "BIGGEREQUALSTHAN",
    "<=": "LESSEQUALSTHAN",
}
OPPOSITES = {"==": "!=", "!=": "==", ">": "<=", "<=": ">", "<": ">=", ">=": "<"}
MEASURES = {
    "energy": "DEADLINE_ENERGY",
    "mood": "DEADLINE_MOOD",
    "bac": "DEADLINE_BAC_NOTE",
    "domain stars": "DEADLINE_DOMAIN_STARS",
    "type stars": "DEADLINE_FORMATION_TYPE_STARS",
}


@dataclass(frozen=True)
class Condition:
    """A comparison such as `Cours < 0.5`, which becomes a deadline test."""

    subject: str
    operator: str
    value: float

    @staticmethod
    def parse(text: str) -> "Condition":
        words = text.rsplit(" ", 2)
        if len(words) != 3 or words[1] not in OPERATORS:
            raise ValueError(f"'{text}' does not read 'subject operator number'")
        return Condition(words[0], words[1], float(words[2]))

    def opposite(self) -> "Condition":
        return replace(self, operator=OPPOSITES[self.operator])

    def deadline(self) -> Action:
        comparison = (OPERATORS[self.operator], number(self.value))
        if self.subject in MEASURES:
            return (MEASURES[self.subject], *comparison)
        if self.subject.startswith("wishes "):
            return ("DEADLINE_WISH", self.subject.removeprefix("wishes "), *comparison)
        return ("DEADLINE_ACTIVITY", self.subject, *comparison)


@dataclass(frozen=True)
class Event:
    """An action due within a span, `times` times at most, on the days when all its conditions hold."""

    span: Span
    action: Action
    conditions: Sequence[Condition] = ()
    times: int = 1

    def xml(self) -> str:
        name, *params = (*(word for condition in self.conditions for word in condition.deadline()), *self.action)
        attributes = {"dayToStart": self.span.first, "dayToFinish": self.span.last, "gameActionId": name}
        if self.span.last > self.span.first:
            attributes["nbTimesToHappen"] = self.times
        return element("calendarEvent", attributes, "".join(element("param", {}, text(param)) for param in params))


def on(day: int, *action: str, when: Sequence[Condition] = ()) -> Event:
    return Event(Span(day, day), action, when)


def number(value: float) -> str:
    return f"{value:.5g}"


def boolean(value: bool) -> str:
    return "true" if value else "false"


def text(value: str) -> str:
    return escape(value, {"\n": "&#10;"})


def start_tag(tag: str, attributes: dict[str, object]) -> str:
    return f"<{tag}" + "".join(f" {name}={quoteattr(str(value))}" for name, value in attributes.items()) + ">"


def element(tag: str, attributes: dict[str, object], content: str = "") -> str:
    start = start_tag(tag, attributes)
    return f"{start}{content}</{tag}>" if content else f"{start[:-1]}/>"
