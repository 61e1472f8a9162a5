"""The sounds as content/sound/ describes them: one file per family, one table per sound."""

import hashlib
import tomllib
from dataclasses import dataclass
from pathlib import Path
from typing import Any

from . import notation
from .dsp import RATE
from .notation import Note

ROOT = Path(__file__).resolve().parents[2]
SOURCE_FOLDER = ROOT / "content" / "sound"
OUTPUT_FOLDER = ROOT / "assets" / "sound"
DIGEST_FILE = SOURCE_FOLDER / "generated.sha256"


@dataclass(frozen=True)
class Family:
    """How a group of sounds is finished, so that they sit well together."""

    name: str
    loudness: float
    quality: int
    room_seconds: float
    room_level: float
    fade_in: float = 0.001
    fade_out: float = 0.05
    loops: bool = False
    rate: int = RATE


@dataclass(frozen=True)
class Part:
    """Notes for one instrument."""

    instrument: str
    notes: list[Note]
    level: float = 0
    at: float = 0


@dataclass(frozen=True)
class Noise:
    """Something from the foley package. What goes on for a while lasts `seconds`, or else to the end."""

    foley: str
    level: float = 0
    at: float = 0
    seconds: float | None = None


@dataclass(frozen=True)
class Sound:
    name: str
    family: Family
    layers: list[Part | Noise]
    seconds: float
    tempo: float = 120
    swing: float = 0
    pickup: float = 0
    key: str = "C"

    @property
    def eighth(self) -> float:
        """The seconds that an eighth note lasts."""
        return 30 / self.tempo

    @property
    def path(self) -> Path:
        return OUTPUT_FOLDER / f"{self.name}.mp3"


def _layer(table: dict[str, Any], chart: str, bar_length: int | None) -> Part | Noise:
    if "foley" in table:
        return Noise(**table)
    if "pattern" in table:
        pattern = table.pop("pattern")
        ending, lowest = table.pop("ending", pattern), notation.pitch(table.pop("from", "C4"))
        return Part(notes=notation.accompaniment(chart, bar_length, pattern, ending, lowest), **table)
    return Part(notes=notation.melody(table.pop("notes"), bar_length), **table)


def _sound(name: str, family: Family, table: dict[str, Any]) -> Sound:
    chart, bar_length = table.pop("chords", ""), table.pop("bar", None)
    if chart:
        table["seconds"] = len(chart.split("|")) * bar_length * 30 / table["tempo"]
    return Sound(name, family, [_layer(layer, chart, bar_length) for layer in table.pop("layers")], **table)


def read_catalogue() -> dict[str, Sound]:
    sounds = {}
    for path in sorted(SOURCE_FOLDER.glob("*.toml")):
        tables = tomllib.loads(path.read_text(encoding="utf-8"))
        family = Family(path.stem, **tables.pop("family"))
        for name, table in tables.items():
            try:
                sounds[name] = _sound(name, family, table)
            except (KeyError, TypeError, ValueError) as error:
                raise ValueError(f"{path.name}, [{name}]: {error!r}") from error
    return sounds


def source_digest() -> str:
    """Changes with any description or any code. The MP3 bytes cannot tell: they depend on the build of lame."""
    digest = hashlib.sha256()
    for path in sorted([*SOURCE_FOLDER.glob("*.toml"), *Path(__file__).parent.rglob("*.py")]):
        digest.update(path.read_text(encoding="utf-8").encode())
    return digest.hexdigest()
