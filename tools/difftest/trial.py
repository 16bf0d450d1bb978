"""One trial of a campaign, for one seed: its program generated for each pointer size the
memory models have (csmith's text depends on nothing else), built and run by the reference
once per text, then built and run for the XA in each model (with the campaign's velcor switches) and judged
against the reference's checksum, or only by whether it ends where the switches change what C
computes (switch_sets.py).

A program that says nothing about the compiler is dropped, in the models it concerns, with the
reason in the class table:
- the reference refuses it (C's constraints made errors) or it does not end there;
- its checksum depends on the layout of its structures and unions (reference.py);
- its source is longer than its option set allows, so its code may not fit 64 KiB;
- in the tiny data model: its static data, laid out as the XA does, does not fit the 1 KiB of
  direct data that model has;
- a wrong checksum that the reference does not confirm at another optimization level, for
  then the reference itself is in doubt."""

from __future__ import annotations

import shutil
from dataclasses import dataclass, field
from pathlib import Path

import verdicts
from generator import DEFAULT_OPTIONS, OptionSet, generate
from models import Model
from reference import (ReferenceResult, run_layout_checked_reference, run_reference,
                       static_data_bytes)
from steps import CommandLog
from switch_sets import checksum_judged
from target import Toolchain, run_target

# The tiny data model addresses all static data directly: 1 KiB.
TINY_DATA_BYTES = 1024


@dataclass(frozen=True)
class Settings:
    tools: Toolchain
    models: tuple[Model, ...]
    folder: Path  # the campaign's folder; each seed works in folder/programs/<seed>
    step_limit: int = 10_000_000
    cycle_limit: int = 5_000_000
    keep_all: bool = False
    options: OptionSet = DEFAULT_OPTIONS
    switches: tuple[str, ...] = ()  # velcor's, added to every compile

    @property
    def judges_checksum(self) -> bool:
        return checksum_judged(self.switches)

    def expected_output(self, line: str) -> str | None:
        """What the XA program must print: the reference's line, or None where the switches
        leave the output unjudged."""
        return line if self.judges_checksum else None


@dataclass
class SeedReport:
    seed: int
    verdicts: dict[str, verdicts.Verdict] = field(default_factory=dict)  # by model name
    dropped: dict[str, str] = field(default_factory=dict)  # by model name: why


@dataclass
class Program:
    """The text csmith wrote for one pointer size, and what the reference made of it."""

    source: Path | None
    reference: ReferenceResult | None = None
    too_long: bool = False
    data_bytes: int | None = None  # counted for the tiny data model only

    def static_data(self, log: CommandLog) -> int | None:
        if self.data_bytes is None:
            self.data_bytes = static_data_bytes(self.reference.xa_layout_source, log)
        return self.data_bytes


def write_program(seed: int, model: Model, folder: Path, settings: Settings,
                  log: CommandLog) -> Program:
    source = generate(seed, model, folder, log, options=settings.options)
    if source is None:
        return Program(None)
    if len(source.read_text()) > settings.options.max_source_bytes:
        return Program(source, too_long=True)
    return Program(source, run_layout_checked_reference(source, log, settings.cycle_limit))


def why_dropped(program: Program, model: Model, settings: Settings, log: CommandLog) -> str:
    """Why the program says nothing in `model`; empty when it is judged there."""
    if program.source is None:
        return "csmith failed"
    if program.too_long:
        return (f"source over the {settings.options.name} set's "
                f"{settings.options.max_source_bytes} bytes")
    if program.reference.checksum is None:
        return program.reference.failure
    if model.letters[0] == "t" and (program.static_data(log) or 0) > TINY_DATA_BYTES:
        return f"static data over the tiny data model's {TINY_DATA_BYTES} bytes"
    return ""


def run_trial(seed: int, settings: Settings) -> SeedReport:
    report = SeedReport(seed)
    folder = settings.folder / "programs" / str(seed)
    log = CommandLog()
    programs: dict[int, Program] = {}  # by pointer size
    for model in settings.models:
        if model.pointer_size not in programs:
            programs[model.pointer_size] = write_program(
                seed, model, folder / f"pointer{model.pointer_size}", settings, log)
        program = programs[model.pointer_size]
        reason = why_dropped(program, model, settings, log)
        if reason:
            report.dropped[model.name] = reason
            continue
        verdict = verdicts.with_internal_class(
            run_target(program.source, model, folder / model.name, settings.tools,
                       settings.expected_output(program.reference.line), settings.step_limit, log,
                       settings.switches))
        if verdict.kind == verdicts.WRONG_CHECKSUM and not confirmed(
                program.source, program.reference, settings, log):
            report.dropped[model.name] = "reference: differs between optimization levels"
            continue
        report.verdicts[model.name] = verdict
    for program in programs.values():
        if program.reference and program.reference.checksum:
            (program.source.parent / "expected.txt").write_text(program.reference.line)
    keep_or_remove(report, folder, log, settings)
    return report


def confirmed(source: Path, reference: ReferenceResult, settings: Settings,
              log: CommandLog) -> bool:
    """Whether the reference built without optimization prints the same checksum."""
    again = run_reference(source, log, optimization="-O0", cycle_limit=settings.cycle_limit)
    return again.checksum == reference.checksum


def keep_or_remove(report: SeedReport, folder: Path, log: CommandLog, settings: Settings):
    """Keeps the seed's folder, with its command lines and verdicts, when a model did not come
    out right; removes it otherwise."""
    findings = {name: v for name, v in report.verdicts.items()
                if v.kind not in verdicts.NO_FINDING}
    if not findings and not settings.keep_all:
        shutil.rmtree(folder, ignore_errors=True)
        return
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "commands.txt").write_text(log.text())
    lines = [f"{name}: {v.describe()}" for name, v in report.verdicts.items()]
    lines += [f"{name}: dropped, {why}" for name, why in report.dropped.items()]
    (folder / "verdicts.txt").write_text("".join(line + "\n" for line in lines))
