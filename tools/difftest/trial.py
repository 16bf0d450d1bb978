"""One trial of a campaign, for one seed: its program generated for each memory model, built
and run by the reference once per distinct text (the models' programs are usually the same
text), then built and run for the XA in each model and judged against the reference's checksum.

A program the reference refuses or that does not end there says nothing about us: it is
dropped. So is a wrong checksum that the reference does not confirm at another optimization
level, for then the reference itself is in doubt."""

from __future__ import annotations

import shutil
from dataclasses import dataclass, field
from pathlib import Path

import verdicts
from generator import generate
from models import Model
from reference import ReferenceResult, run_reference
from steps import CommandLog
from target import Toolchain, run_target


@dataclass(frozen=True)
class Settings:
    tools: Toolchain
    models: tuple[Model, ...]
    folder: Path  # the campaign's folder; each seed works in folder/programs/<seed>
    step_limit: int = 10_000_000
    cycle_limit: int = 5_000_000
    keep_all: bool = False


@dataclass
class SeedReport:
    seed: int
    verdicts: dict[str, verdicts.Verdict] = field(default_factory=dict)  # by model name
    dropped: dict[str, str] = field(default_factory=dict)  # by model name: why


def run_trial(seed: int, settings: Settings) -> SeedReport:
    report = SeedReport(seed)
    folder = settings.folder / "programs" / str(seed)
    log = CommandLog()
    references: dict[str, ReferenceResult] = {}
    for model in settings.models:
        model_folder = folder / model.name
        source = generate(seed, model, model_folder, log)
        if source is None:
            report.dropped[model.name] = "csmith failed"
            continue
        text = source.read_text()
        if text not in references:
            references[text] = run_reference(source, log, cycle_limit=settings.cycle_limit)
        reference = references[text]
        if reference.checksum is None:
            report.dropped[model.name] = reference.failure
            continue
        (model_folder / "expected.txt").write_text(reference.line)
        verdict = run_target(source, model, model_folder / "xa", settings.tools, reference.line,
                             settings.step_limit, log)
        if verdict.kind == verdicts.WRONG_CHECKSUM and not confirmed(source, reference, settings,
                                                                     log):
            report.dropped[model.name] = "reference: differs between optimization levels"
            continue
        report.verdicts[model.name] = verdict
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
    findings = {name: v for name, v in report.verdicts.items() if v.kind != verdicts.RIGHT}
    if not findings and not settings.keep_all:
        shutil.rmtree(folder, ignore_errors=True)
        return
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "commands.txt").write_text(log.text())
    lines = [f"{name}: {v.describe()}" for name, v in report.verdicts.items()]
    lines += [f"{name}: dropped, {why}" for name, why in report.dropped.items()]
    (folder / "verdicts.txt").write_text("".join(line + "\n" for line in lines))
