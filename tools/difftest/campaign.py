#!/usr/bin/env python3
"""A campaign of random C programs: for each seed, csmith's program is built and run by the
reference (avr-gcc on simavr) and by this tool chain in each memory model (velcor, fambry, the
test simulator), and every program and model is judged: right, refused, tool crash, link
failure, wrong checksum, program crash or no end, with an INTERNAL message a class of its
own. A progress line shows the counts while it runs; the class table ends it, with what was
dropped and why (trial.py). Every program that did not come out right keeps its folder with the
command lines that built and ran it.

With --floats the programs are float_programs.py's floating-point ones instead, built and run
by the host's compiler for the reference.

The models are pairs of a data and a code model named by their letters ("ts", "hl"), or "all"
for the ten that have a run-time library. csmith's options come from an option set: "default"
(csmith_options.txt) or "wide" (csmith_options_wide.txt, with unions and bit-fields and larger
units).

--switches adds velcor switches to every compile, an option set the README offers ("/Cnoansi",
"/Pnoopt /Ar16", "/Gxas3"); the command lines kept with each finding show them. Where a switch
changes what C computes (/Cnoansi: no integral promotions) the reference's checksum judges
nothing: a program that ends counts as "ended", and only INTERNAL messages, crashes, refusals,
link failures and programs that do not end are findings; the table's first line says so.

    campaign.py --programs 500 --first-seed 1 --models all --jobs 4
    campaign.py --switches "/Cnoansi" --programs 300 --models all --jobs 4
    campaign.py --options wide --programs 1000 --models ss,ll,ts --jobs 3
    campaign.py --floats --programs 300 --models all --jobs 3"""

from __future__ import annotations

import argparse
import functools
import shutil
import sys
from pathlib import Path

from generator import OPTION_SETS
from models import models_named
from parallel import campaign_folder, run_all
import float_trial
from host_reference import HOST_COMPILER
from report import Tally
from switch_sets import MEANING_SWITCHES, meaning_changed_by, parse_switches, switch_name
from target import Toolchain
from trial import Settings, run_trial
from verdicts import table_classes

REPOSITORY = Path(__file__).resolve().parents[2]
REFERENCE_TOOLS = ("csmith", "avr-gcc", "simavr")
FLOAT_REFERENCE_TOOLS = (HOST_COMPILER,)


def parse_arguments(argv: list[str]) -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=REPOSITORY / "build",
                        help="the build tree with velcor, fambry, the libraries and xasim_run")
    parser.add_argument("--programs", type=int, default=100, help="how many seeds to try")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--models", default="all",
                        help="comma-separated model pairs (ss, ll, ...) or all")
    parser.add_argument("--options", choices=sorted(OPTION_SETS), default="default",
                        help="csmith's option set")
    parser.add_argument("--switches", default="",
                        help="velcor switches added to every compile, such as \"/Cnoansi\" "
                             "or \"/Pnoopt /Ar16\"")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--folder", type=Path,
                        help="the campaign's folder (default: a new one under BUILD/fuzz-c)")
    parser.add_argument("--step-limit", type=int,
                        help="instructions the XA program may run (default: 10 million, and "
                             "3 billion with --floats, whose software doubles take thousands "
                             "of instructions an operation)")
    parser.add_argument("--cycle-limit", type=int, default=5_000_000,
                        help="cycles the reference program may run")
    parser.add_argument("--keep-all", action="store_true",
                        help="keep the folders of right programs too")
    parser.add_argument("--floats", action="store_true",
                        help="floating-point programs, with the host's build as the reference")
    return parser.parse_args(argv)


def missing_tools(tools: Toolchain, floats: bool) -> list[str]:
    reference = FLOAT_REFERENCE_TOOLS if floats else REFERENCE_TOOLS
    missing = [name for name in reference if shutil.which(name) is None]
    return missing + [str(path) for path in tools.missing()]


def judging_note(switches: tuple[str, ...]) -> str:
    """The line above the class table that tells how the programs were judged."""
    changing = meaning_changed_by(switches)
    if not changing:
        return f"velcor switches: {' '.join(switches)}" if switches else ""
    why = "; ".join(f"{s} {MEANING_SWITCHES[switch_name(s)]}" for s in changing)
    return (f"velcor switches: {' '.join(switches)}; checksums not judged ({why}): only "
            "INTERNAL messages, crashes, refusals, link failures and no-ends are findings")


def main(argv: list[str]) -> int:
    args = parse_arguments(argv)
    try:
        models = tuple(models_named(args.models))
        switches = parse_switches(args.switches)
    except ValueError as error:
        print(error, file=sys.stderr)
        return 1
    tools = Toolchain(args.build.resolve())
    missing = missing_tools(tools, args.floats)
    if missing:
        print("missing: " + ", ".join(missing) + " (make build; scripts/setup.sh fuzz)",
              file=sys.stderr)
        return 1
    # Steps run with a program's own folder as the working folder, so every path they are
    # given is absolute.
    folder = campaign_folder(args.folder, args.build)
    step_limit = args.step_limit or (3_000_000_000 if args.floats else 10_000_000)
    settings = Settings(tools, models, folder, step_limit, args.cycle_limit, args.keep_all,
                        OPTION_SETS[args.options], switches)
    seeds = range(args.first_seed, args.first_seed + args.programs)
    kind = "float" if args.floats else f"{args.options} option set"
    if switches:
        kind += ", velcor " + " ".join(switches)
    print(f"campaign of {len(seeds)} programs ({kind}, seeds {seeds.start} to {seeds.stop - 1}) "
          f"in {', '.join(m.name for m in models)}: {folder}", file=sys.stderr)
    trial = float_trial.run_float_trial if args.floats else run_trial
    tally = Tally([model.name for model in models], table_classes(settings.judges_checksum),
                  note=judging_note(switches))
    run_all(functools.partial(trial, settings=settings), seeds, args.jobs, tally, tally.add)
    tally.finish(folder, folder / "programs")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
