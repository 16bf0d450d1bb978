"""The random programs: csmith with the options of csmith_options.txt, told the target's sizes
(a 2-byte int and the memory model's pointer size) through the platform.info it reads from the
folder it runs in, with a suffix on each constant whose type is long (long_constants.py). A seed
and a model always give the same program."""

from __future__ import annotations

from dataclasses import dataclass
from pathlib import Path

from long_constants import suffix_long_constants
from models import Model
from steps import CommandLog, run_step

HERE = Path(__file__).resolve().parent
RUNTIME_DIR = HERE / "runtime"
CSMITH_TIMEOUT = 60.0


@dataclass(frozen=True)
class OptionSet:
    """A file of csmith options, and the largest program of the set that is built: past it a
    unit's code could outgrow the 64 KiB code segment it must fit."""

    name: str
    path: Path
    max_source_bytes: int


OPTION_SETS = {
    "default": OptionSet("default", HERE / "csmith_options.txt", 200_000),
    "wide": OptionSet("wide", HERE / "csmith_options_wide.txt", 80_000),
}
DEFAULT_OPTIONS = OPTION_SETS["default"]


def csmith_options(path: Path = DEFAULT_OPTIONS.path) -> list[str]:
    words = []
    for line in path.read_text().splitlines():
        words.extend(line.split("#", 1)[0].split())
    return words


def platform_info(model: Model) -> str:
    return f"integer size = 2\npointer size = {model.pointer_size}\n"


def generate(seed: int, model: Model, folder: Path, log: CommandLog, name: str = "program.c",
             options: OptionSet = DEFAULT_OPTIONS) -> Path | None:
    """Writes the program of `seed` for `model` as `folder/name`; None when csmith fails."""
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "platform.info").write_text(platform_info(model))
    step = run_step(["csmith", "--seed", str(seed), *csmith_options(options.path), "--output",
                     name],
                    folder, CSMITH_TIMEOUT, log)
    source = folder / name
    if step.exit_code != 0 or not source.is_file():
        return None
    source.write_text(suffix_long_constants(source.read_text()))
    return source
