"""The records of content/year, whose README describes the keys. A key that no record has is an error."""

import tomllib
import xml.etree.ElementTree as ET
from collections.abc import Mapping, Sequence
from dataclasses import dataclass, field
from pathlib import Path
from typing import Any

from .days import Days

YEAR_DAYS = 317


@dataclass(frozen=True)
class Difficulty:
    name: str
    day_ms: int
    drain: float
    respite: float
    workload: float
    hint_spacing: float
    domain_stars: int
    type_stars: int
    goal: str
    surprise: Sequence["Surprise"] = ()
    closes: dict[str, int] = field(default_factory=dict)
    last_workload: float | None = None


@dataclass(frozen=True)
class Activity:
    name: str
    scene: str
    length: int
    type: str = "NORMAL"
    energy: float = 0
    mood: float = 0
    graded: bool = False
    day: int = 0
    seasons: Sequence[Sequence[int]] = ((0, YEAR_DAYS - 1),)
    needs: Sequence[str] = ()
    rush: Sequence[Sequence[float]] = ()
    later_lengths: Sequence[int] = ()
    late_lengths: Sequence[Sequence[int]] = ()
    overdue: Mapping[str, Any] = field(default_factory=dict)

    @property
    def lengths(self) -> list[int]:
        """One length for each period between two resets."""
        return [self.length, *self.later_lengths]

    @property
    def is_chosen(self) -> bool:
        """Whether it is the player who launches it."""
        return self.type not in ("OBLIGATION", "INACTIVITY")


@dataclass(frozen=True)
class Category:
    id: int
    name: str
    color: int
    activities: Sequence[Activity]
    type: str = "NORMAL"


@dataclass(frozen=True)
class Task:
    id: str
    title: str
    done: str
    days: Sequence[int] = ()  # none for the season of the activity that `done` tests
    until: int = 0
    up_to: str = ""


@dataclass(frozen=True)
class Cue:
    day: int = 0
    days: Sequence[int] = ()
    every: int = 0
    daily: bool = False
    after_obligations: int = 0
    when: Sequence[str] = ()
    up_to: str = ""
    say: str = ""
    note: str = ""
    message: str = ""
    category: str = ""
    new_term: str = ""
    tutorial: str = ""
    text: str = ""
    highlight: str = ""
    do: Sequence[str] = ()


@dataclass(frozen=True)
class Endings:
    no_wish_day: int
    last_day: int
    tired_when: str
    tired_days: Sequence[int]
    texts: dict[str, str]
    stars: dict[str, Any]


@dataclass(frozen=True)
class Plan:
    """What all 24 years share."""

    days: Days
    difficulties: Sequence[Difficulty]
    categories: Sequence[Category]
    tasks: Sequence[Task]
    chapters: dict[str, Sequence[Cue]]
    endings: Endings


@dataclass(frozen=True)
class Surprise:
    days: Sequence[int]
    activity: str
    message: str
    after: str = ""  # said when it is over, unless empty
    closes: bool = False
    energy: float | None = None
    mood: float | None = None


@dataclass(frozen=True)
class Persona:
    """A student: their own file, and what the student table says of them. Preferences come best first."""

    name: str
    female: bool
    domains: Sequence[str]
    formation_types: Sequence[str]
    domain_stars: Sequence[int]
    type_stars: Sequence[int]
    hobby: str
    lines: dict[str, str | list[str]]
    diary: dict[str, str]
    surprises: Sequence[Surprise]
    strengths: dict[str, dict[str, float]]


def read_toml(path: Path) -> dict[str, Any]:
    try:
        return tomllib.loads(path.read_text(encoding="utf-8"))
    except tomllib.TOMLDecodeError as error:
        raise ValueError(f"{path}: {error}") from error


def read_plan(folder: Path) -> Plan:
    days = Days(read_toml(folder / "days.toml")["days"])
    categories = []
    for table in read_toml(folder / "activities.toml")["category"]:
        activities = [Activity(**with_days(activity, days)) for activity in table.pop("activity", [])]
        categories.append(Category(activities=activities, **table))
    chapters = read_toml(folder / "calendar.toml")["chapter"]
    return Plan(
        days=days,
        difficulties=[read_difficulty(table) for table in read_toml(folder / "difficulties.toml")["difficulty"]],
        categories=categories,
        tasks=[Task(**with_days(table, days)) for table in read_toml(folder / "checklist.toml")["task"]],
        chapters={chapter["title"]: [Cue(**with_days(cue, days)) for cue in chapter["cue"]] for chapter in chapters},
        endings=Endings(**with_days(read_toml(folder / "endings.toml"), days)),
    )


DAY_KEYS = ("day", "until", "no_wish_day", "last_day")
SPAN_KEYS = ("days", "tired_days")


def with_days(table: dict[str, Any], days: Days) -> dict[str, Any]:
    """The record with the days that it names by their numbers."""
    resolved = dict(table)
    for key in DAY_KEYS:
        if key in resolved:
            resolved[key] = days.day(resolved[key])
    for key in SPAN_KEYS:
        if key in resolved:
            resolved[key] = days.span(resolved[key])
    if "seasons" in resolved:
        resolved["seasons"] = [days.span(season) for season in resolved["seasons"]]
    return resolved


def read_difficulty(table: dict[str, Any]) -> Difficulty:
    surprises = [Surprise(**surprise) for surprise in table.pop("surprise", [])]
    return Difficulty(surprise=surprises, **table)


def read_personas(folder: Path, tables: Path) -> list[Persona]:
    """Reads the file of each student of the student table."""
    types = ET.parse(tables / "formationTypes.xml").getroot()
    in_a_sentence = {node.findtext("id"): node.findtext("facebook", "") for node in types}
    personas = []
    for student in ET.parse(tables / "student.xml").getroot():
        name = student.findtext("name", "")
        table = read_toml(folder / f"{name.lower()}.toml")
        personas.append(
            Persona(
                name=name,
                female=student.findtext("civil") != "Mr",
                domains=[(node.text or "").lower() for node in student.iter("preferredDomain")],
                formation_types=[in_a_sentence[node.text] for node in student.iter("preferredFormationType")],
                domain_stars=[int(node.get("stars", 1)) for node in student.iter("preferredDomain")],
                type_stars=[int(node.get("stars", 1)) for node in student.iter("preferredFormationType")],
                surprises=[Surprise(**surprise) for surprise in table.pop("surprise")],
                strengths=table.pop("strengths", {}),
                **table,
            )
        )
    return personas
