"""Fills a text in for one student and sets it in French typography."""

import re
from collections.abc import Sequence
from itertools import cycle

from .sources import Difficulty, Persona

PLACEHOLDER = re.compile(r"\{(\w+)\}")
BY_GENDER = re.compile(r"\[([^|\]]*)\|([^|\]]*)\]")
UNBREAKABLE_SPACE = re.compile(
    r" (?=[!?:;»%])|(?<=«) | (?=mais »)|(?<=\d) (?=étoiles|septembre|octobre|novembre|décembre|janvier|février|"
    r"mars|avril|mai|juin|juillet)|(?<=1er) "
)


def lines_at(persona: Persona, difficulty: Difficulty) -> dict[str, str | list[str]]:
    """The persona's lines at one level: a key ending in `_<level>` stands in for the key without it."""
    own = f"_{difficulty.name.lower()}"
    levels = tuple(f"_{name}" for name in ("easy", "medium", "hard"))
    lines = {key: value for key, value in persona.lines.items() if not key.endswith(levels)}
    lines.update({key.removesuffix(own): value for key, value in persona.lines.items() if key.endswith(own)})
    return lines


class Wording:
    """The words of one year. A placeholder that stands for several lines gives them in turn."""

    def __init__(self, persona: Persona, difficulty: Difficulty, dates: dict[str, str] | None = None) -> None:
        values: dict[str, str | list[str]] = {
            "name": persona.name,
            "hobby": persona.hobby,
            "goal": difficulty.goal,
            **{f"domain_{rank}": domain for rank, domain in enumerate(persona.domains, 1)},
            **{f"type_{rank}": phrase for rank, phrase in enumerate(persona.formation_types, 1)},
            # What the level's goal accepts: the domains and the formation types that have enough stars.
            "aimed_domains": either(
                [f"en {domain}" for domain in persona.domains], persona.domain_stars, difficulty.domain_stars
            ),
            "aimed_types": either(persona.formation_types, persona.type_stars, difficulty.type_stars),
            **lines_at(persona, difficulty),
            **(dates or {}),
        }
        self._persona = persona
        self._values = {key: cycle([value] if isinstance(value, str) else value) for key, value in values.items()}

    def name(self, template: str) -> str:
        """Fills in the name of an activity, which the engine looks up letter for letter."""
        return PLACEHOLDER.sub(lambda match: self._next(match[1]), template)

    def sentence(self, template: str) -> str:
        agreed = BY_GENDER.sub(r"\2" if self._persona.female else r"\1", self.name(template))
        return UNBREAKABLE_SPACE.sub("\N{NO-BREAK SPACE}", agreed).replace("'", "’")

    def _next(self, key: str) -> str:
        if key not in self._values:
            raise ValueError(f"{self._persona.name} has no line '{key}'")
        return next(self._values[key])


def either(choices: Sequence[str], stars: Sequence[int], least: int) -> str:
    """The choices that have at least so many stars, as a sentence offers them: "a", "a ou b", "a, b ou c"."""
    chosen = [choice for choice, count in zip(choices, stars) if count >= least]
    return " ou ".join([", ".join(chosen[:-1]), chosen[-1]] if len(chosen) > 1 else chosen)
