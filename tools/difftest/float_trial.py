"""One trial of the floating-point campaign, for one seed: its program (float_programs.py, the
same text in every memory model) built and run by the host for the reference, then built and
run for the XA in each model and judged against the reference's checksum."""

from __future__ import annotations

import verdicts
from float_programs import program_text, shape_of_seed
from host_reference import run_host_reference
from steps import CommandLog
from target import run_target
from trial import SeedReport, Settings, keep_or_remove


def run_float_trial(seed: int, settings: Settings) -> SeedReport:
    report = SeedReport(seed)
    folder = settings.folder / "programs" / str(seed)
    folder.mkdir(parents=True, exist_ok=True)
    log = CommandLog()
    source = folder / "program.c"
    source.write_text(program_text(seed, shape_of_seed(seed)))
    reference = run_host_reference(source, log)
    for model in settings.models:
        if reference.checksum is None:
            report.dropped[model.name] = reference.failure
            continue
        verdict = verdicts.with_internal_class(run_target(
            source, model, folder / model.name, settings.tools,
            settings.expected_output(reference.line), settings.step_limit, log, settings.switches))
        if verdict.kind == verdicts.WRONG_CHECKSUM and not confirmed(source, reference, log):
            report.dropped[model.name] = "reference: differs between optimization levels"
            continue
        report.verdicts[model.name] = verdict
    (folder / "expected.txt").write_text(reference.line if reference.checksum else "")
    keep_or_remove(report, folder, log, settings)
    return report


def confirmed(source, reference, log: CommandLog) -> bool:
    """Whether the host's build without optimization prints the same checksum."""
    return run_host_reference(source, log, optimization="-O0").checksum == reference.checksum
