#!/usr/bin/env python3
"""The preprocessor's campaign: generated macro sources (macro_sources.py: rescans, `#` and
`##`, long lines, deep `#if` arithmetic, include chains, the examples of C's own text, stray
bytes, the C test programs changed at the preprocessor's edges, the preprocessor's own pragmas
and the tracing of macro calls) through velcor's preprocessing
in the sanitizer build, each compared token by token with `gcc -std=c90 -pedantic -E` where
both take it (preprocessor_verdicts.py), velcor in its strict ANSI C (/Gnocext), the same
language. velcor's step runs alone under the build's tools/tool_host, with the record velcor
makes, so that the .i file the compiler would read is kept. Assembly text (generated, and the
repository's assembly sources changed at the preprocessor's edges) goes through grenlow of
the sanitizer build, which has no reference: only how it ends counts.

Every process of a step may take the CPU time given (--cpu-limit); one that uses it up is
counted as no end, however long the machine kept it waiting. A progress line shows the counts
while it runs; the class table by family ends it, with each class's groups. Every source that
did not come out the same keeps its folder: the source and its headers, the command lines
(commands.txt), what each side wrote, and for a token difference the tokens around it.

    preprocessor_campaign.py --build build-sanitize --sources 10000 --first-seed 1 --jobs 4"""

from __future__ import annotations

import argparse
import functools
import os
import shutil
import sys
import time
from dataclasses import dataclass, field
from pathlib import Path

import preprocessor_verdicts as judging
import verdicts
from macro_sources import ASSEMBLY_SOURCE_NAME, FAMILIES, SOURCE_NAME, macro_source
from parallel import campaign_folder, run_all
from report import Tally
from steps import CommandLog, StepResult, decode, run_step

REPOSITORY = Path(__file__).resolve().parents[2]
PREPROCESSED_NAME = "input.i"
GCC_COMMAND = ("gcc", "-std=c90", "-pedantic", "-E")
# The macros velcor predefines with its default switches: the test programs of the corpus
# choose their XA branch by them.
VELCOR_PREDEFINED = ("-D__VELCOR__=301", "-D__KORVANTIS__=301", "-D__XA__=1", "-D__XAG3__=1",
                     "-D__CODELARGE__=1", "-D__DATAMEDIUM__=1")
# velcor's strict ANSI C, the language gcc is asked for: where the dialect takes "//" comments,
# strict ANSI C reads "//" as C90's "/" and "/" or refuses it, as gcc does.
VELCOR_SWITCHES = ("/Gnocext",)
# A step that waits rather than computes (a process blocked on another) still ends: after
# this many times its CPU time, its processes are killed.
WALL_TIME_FACTOR = 6


@dataclass(frozen=True)
class Tools:
    tool_host: Path
    tool_folder: Path  # the build's bin/, where tool_host finds brantle.so, and grenlow
    cpu_limit: float
    # A build without the sanitizers, for a source the sanitizer build did not end.
    release: "Tools | None" = None

    @classmethod
    def of_build(cls, build: Path, cpu_limit: float, release_build: Path | None = None) -> "Tools":
        release = cls.of_build(release_build, cpu_limit) if release_build else None
        return cls(build / "tools" / "tool_host", build / "bin", cpu_limit, release)

    def missing(self) -> list[str]:
        needed = [self.tool_host, self.tool_folder / "brantle.so", self.grenlow]
        missing = [str(path) for path in needed if not path.exists()]
        return missing + (self.release.missing() if self.release else []) + \
            ([] if shutil.which(GCC_COMMAND[0]) else [GCC_COMMAND[0]])


    @property
    def grenlow(self) -> Path:
        return self.tool_folder / "grenlow"


def velcor_command(tools: Tools, include: str) -> list[str]:
    return [str(tools.tool_host), str(tools.tool_folder), "preprocess", SOURCE_NAME,
            PREPROCESSED_NAME, f"/I{include}", *VELCOR_SWITCHES]


def gcc_command(include: str) -> list[str]:
    return [*GCC_COMMAND, *VELCOR_PREDEFINED, f"-I{include}", SOURCE_NAME]


def grenlow_command(tools: Tools, include: str) -> list[str]:
    return [str(tools.grenlow), "/Onoobj", f"/I{include}", ASSEMBLY_SOURCE_NAME]


@dataclass
class Compared:
    """Both sides' steps on one source, with the .i file velcor's left."""
    ours: StepResult
    preprocessed: str | None
    theirs: StepResult | None  # None for assembly text, which has no reference
    log: CommandLog
    source: str  # the text of the source and its headers
    by_release: bool = False  # `ours` is the release build's step

    def verdict(self) -> verdicts.Verdict:
        if self.theirs is None:
            verdict = judging.judge_assembly(self.ours)
        else:
            verdict = judging.judge(self.ours, self.preprocessed, self.theirs, self.source)
        return judging.by_release_build(verdict) if self.by_release else verdict


def compare(folder: Path, tools: Tools, include: str = ".") -> Compared:
    """Preprocesses the source in `folder` by both; `include` is the folder searched for
    headers besides the source's own."""
    log = CommandLog()
    wall_time = tools.cpu_limit * WALL_TIME_FACTOR
    ours, by_release = step_ending(velcor_step, tools, folder, include, log)
    output = folder / PREPROCESSED_NAME
    # Read as gcc's output is, so that a stray byte is the same character on both sides.
    preprocessed = decode(output.read_bytes()) if output.exists() else None
    # gcc's messages in plain ASCII quotes, the same on every machine.
    theirs = run_step(gcc_command(include), folder, wall_time, log,
                      dict(os.environ, LC_ALL="C"), tools.cpu_limit)
    source = "".join(decode(path.read_bytes()) for path in sorted(folder.glob("*.[ch]")))
    return Compared(ours, preprocessed, theirs, log, source, by_release)


def assemble(folder: Path, tools: Tools, include: str = ".") -> Compared:
    """Runs grenlow on the assembly text in `folder`; `include` as for compare()."""
    log = CommandLog()
    ours, by_release = step_ending(grenlow_step, tools, folder, include, log)
    source = "".join(decode(path.read_bytes()) for path in sorted(folder.glob("*.asm")))
    return Compared(ours, None, None, log, source, by_release)


def step_ending(step, tools: Tools, folder: Path, include: str,
                log: CommandLog) -> tuple[StepResult, bool]:
    """Runs `step` with the sanitizer build's tools; the sanitizers make each of mcpp's
    replacements slow, so a source they keep from ending within the CPU time (the campaign's
    or the preprocessor's own) is run by the build without them, whose step counts unless it
    does not end either. The step that counts, and whether it is the release build's."""
    ours = step(tools, folder, include, log)
    if tools.release and judging.met_time_limit(ours):
        again = step(tools.release, folder, include, log)
        if not judging.met_time_limit(again):
            return again, True
    return ours, False


def grenlow_step(tools: Tools, folder: Path, include: str, log: CommandLog) -> StepResult:
    return run_step(grenlow_command(tools, include), folder, tools.cpu_limit * WALL_TIME_FACTOR,
                    log, dict(os.environ), tools.cpu_limit)


def velcor_step(tools: Tools, folder: Path, include: str, log: CommandLog) -> StepResult:
    (folder / PREPROCESSED_NAME).unlink(missing_ok=True)
    return run_step(velcor_command(tools, include), folder, tools.cpu_limit * WALL_TIME_FACTOR,
                    log, dict(os.environ), tools.cpu_limit)


@dataclass(frozen=True)
class Settings:
    tools: Tools
    folder: Path
    families: tuple[str, ...]
    keep_all: bool


@dataclass(frozen=True)
class Judged:
    number: int
    family: str
    verdict: verdicts.Verdict
    cpu_seconds: tuple[float, float]  # our step's (velcor's or grenlow's), gcc's


def run_source(number: int, settings: Settings) -> Judged:
    """Writes source `number` into its own folder, judges it, and keeps the folder with what
    shows the verdict unless the tokens were the same."""
    source = macro_source(number, settings.families)
    folder = settings.folder / "sources" / str(number)
    folder.mkdir(parents=True, exist_ok=True)
    source.write(folder)
    include = str(source.include) if source.include else "."
    compared = assemble(folder, settings.tools, include) if source.assembly \
        else compare(folder, settings.tools, include)
    verdict = compared.verdict()
    if verdict.kind == judging.SAME and not settings.keep_all:
        shutil.rmtree(folder, ignore_errors=True)
    else:
        keep_finding(folder, source.family, compared, verdict)
    theirs = compared.theirs.cpu_seconds if compared.theirs else None
    return Judged(number, source.family, verdict, (compared.ours.cpu_seconds or 0.0, theirs or 0.0))


def keep_finding(folder: Path, family: str, compared: Compared, verdict: verdicts.Verdict):
    (folder / "commands.txt").write_text(f"# {family} source\n" + compared.log.text())
    (folder / "verdict.txt").write_text(f"{verdict.kind}\t{verdict.group}\n")
    if compared.theirs is None:
        (folder / "grenlow.txt").write_text(compared.ours.output)
        return
    (folder / "velcor.txt").write_text(compared.ours.output)
    (folder / "gcc.txt").write_text(compared.theirs.stderr)
    (folder / "gcc.i").write_text(compared.theirs.stdout)
    if verdict.kind == judging.TOKEN_DIFFERENCE:
        (folder / "difference.txt").write_text(judging.difference_context(
            judging.compared_tokens(compared.preprocessed or ""),
            judging.compared_tokens(compared.theirs.stdout)))


def parse_arguments(argv: list[str]) -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=REPOSITORY / "build-sanitize",
                        help="the build tree with tools/tool_host and bin/brantle.so")
    parser.add_argument("--release-build", type=Path,
                        help="a build tree without the sanitizers that judges a source the "
                             "sanitizer build does not preprocess within its CPU time")
    parser.add_argument("--sources", type=int, default=1000, help="how many sources to try")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--families", default=",".join(FAMILIES),
                        help="comma-separated families of sources (default: all)")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--cpu-limit", type=float, default=60.0,
                        help="seconds of CPU time each process of a step may take")
    parser.add_argument("--folder", type=Path,
                        help="the campaign's folder (default: a new one under BUILD/fuzz-c)")
    parser.add_argument("--keep-all", action="store_true",
                        help="keep the folders of sources that came out the same too")
    return parser.parse_args(argv)


def main(argv: list[str]) -> int:
    args = parse_arguments(argv)
    families = tuple(name.strip() for name in args.families.split(","))
    unknown = [name for name in families if name not in FAMILIES]
    if unknown:
        print(f"unknown families: {', '.join(unknown)} (known: {', '.join(FAMILIES)})",
              file=sys.stderr)
        return 1
    tools = Tools.of_build(args.build.resolve(), args.cpu_limit,
                           args.release_build.resolve() if args.release_build else None)
    missing = tools.missing()
    if missing:
        print("missing: " + ", ".join(missing) + " (build tool_host and brantle)",
              file=sys.stderr)
        return 1
    folder = campaign_folder(args.folder, args.build)
    settings = Settings(tools, folder, families, args.keep_all)
    seeds = range(args.first_seed, args.first_seed + args.sources)
    print(f"{len(seeds)} macro sources (seeds {seeds.start} to {seeds.stop - 1}) for "
          f"{tools.tool_folder}: {folder}", file=sys.stderr)
    tally = Tally([f for f in FAMILIES if f in families], judging.CLASSES, unit="sources")
    cost = Cost()
    run_all(functools.partial(run_source, settings=settings), seeds, args.jobs, tally,
            lambda judged: cost.add(tally, judged))
    tally.finish(folder, folder / "sources")
    line = cost.line(len(seeds))
    print(line)
    with open(folder / "summary.txt", "a") as summary:
        summary.write("\n" + line + "\n")
    return 0


@dataclass
class Cost:
    """The CPU time of both sides over the campaign, and its time on the clock."""
    started: float = field(default_factory=time.monotonic)
    velcor: float = 0.0
    gcc: float = 0.0

    def add(self, tally: Tally, judged: Judged):
        tally.add_verdict(judged.number, judged.family, judged.verdict)
        self.velcor += judged.cpu_seconds[0]
        self.gcc += judged.cpu_seconds[1]

    def line(self, sources: int) -> str:
        each = (self.velcor + self.gcc) / max(1, sources)
        return (f"CPU time: our preprocessing (velcor, grenlow) {self.velcor:.0f} s, gcc {self.gcc:.0f} s "
                f"({each:.2f} s a source); {time.monotonic() - self.started:.0f} s on the clock")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
