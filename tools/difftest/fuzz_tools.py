#!/usr/bin/env python3
"""Every tool of the sanitizer build under mutated input, for a given time: C sources for velcor
(the preprocessor, the compiler, the optimizer and the assembler behind it), assembly sources
for grenlow and for the optimizer alone, object files and libraries for fambry and the
librarian, absolute files for the hex converter and the name fixer, objects and absolute files
for the stripper, Embedded C++ sources for the translator and project files of the previous
format for the project converter. The tools that no console program calls run under the
build's tools/tool_host. Each run has a stack of 1 MiB, as under "ulimit -s 1024".

Bad input must get a message and a result; what is reported is everything else: a crash, an
AddressSanitizer or UBSan report, a hang, and an INTERNAL message. Every such input is kept
with its command line under BUILD/fuzz-c/<campaign>/inputs/.

    fuzz_tools.py --build build-sanitize --minutes 20 --jobs 2"""

from __future__ import annotations

import argparse
import multiprocessing
import os
import random
import re
import resource
import shutil
import subprocess
import sys
import time
from collections import Counter, defaultdict, deque
from dataclasses import dataclass
from pathlib import Path

import verdicts
from mutations import mutate
from parallel import new_campaign_folder

REPOSITORY = Path(__file__).resolve().parents[2]
STEP_TIMEOUT = 60.0
STACK_LIMIT = 1 << 20

CLEAN = "clean"
INTERNAL = "internal-message"
SANITIZER = "sanitizer-report"
CRASH = "crash"
HANG = "hang"
CLASSES = (CLEAN, INTERNAL, SANITIZER, CRASH, HANG)

INTERNAL_LINE = re.compile(r"^(?:INTERNAL\(|4 \S+:)", re.MULTILINE)


# --- mutations of binary files: bytes, and the records of the object format ---------------

def records_of(data: bytes) -> list[tuple[int, int]]:
    """(start, end) of each record [type][length, 2 bytes][length bytes] while they frame."""
    spans, at = [], 0
    while at + 3 <= len(data):
        end = at + 3 + int.from_bytes(data[at + 1:at + 3], "little")
        if end > len(data):
            break
        spans.append((at, end))
        at = end
    return spans


INTERESTING = [0x00, 0x01, 0x7F, 0x80, 0xFF, 0xFE, 0x04, 0x06, 0x0A, 0x0E, 0x16, 0x18, 0x2B, 0x2C]


def mutate_record(data: bytearray, rng: random.Random):
    spans = records_of(bytes(data))
    if not spans:
        return
    start, end = rng.choice(spans)
    choice = rng.randrange(5)
    if choice == 0:      # another length
        length = rng.choice([0, 1, 2, end - start - 3 + rng.randint(-4, 4), 0xFFFF])
        data[start + 1:start + 3] = max(0, min(length, 0xFFFF)).to_bytes(2, "little")
    elif choice == 1:    # the record twice
        data[end:end] = data[start:end]
    elif choice == 2:    # no record
        del data[start:end]
    elif choice == 3:    # another type
        data[start] = rng.choice(INTERESTING + [rng.randrange(256)])
    else:                # a field of the body set to a border value
        if end - start > 4:
            at = rng.randrange(start + 3, end)
            data[at] = rng.choice(INTERESTING)


def fix_checksums(buffer: bytearray):
    """Gives every framed record the checksum of its bytes, so that a mutant reaches past the
    reader's check into what reads the records."""
    for start, end in records_of(bytes(buffer)):
        if end - start >= 4:
            buffer[end - 1] = (-sum(buffer[start:end - 1])) & 0xFF


def mutate_binary(data: bytes, rng: random.Random) -> tuple[bytes, str]:
    buffer = bytearray(data)
    family = rng.choice(("bytes", "records"))
    checked = rng.randrange(4) != 0
    for _ in range(rng.randint(1, 4)):
        if family == "records":
            mutate_record(buffer, rng)
        elif buffer:
            at = rng.randrange(len(buffer))
            choice = rng.randrange(5)
            if choice == 0:
                buffer[at] = rng.randrange(256)
            elif choice == 1:
                buffer[at] = rng.choice(INTERESTING)
            elif choice == 2:
                del buffer[at:at + rng.randint(1, 16)]
            elif choice == 3:
                buffer[at:at] = buffer[at:at + rng.randint(1, 64)]
            else:
                del buffer[at:]
    if checked:
        fix_checksums(buffer)
        family += " with checksums"
    return bytes(buffer), family


# --- the tools and their seeds ---------------------------------------------------------------

@dataclass(frozen=True)
class Paths:
    bin: Path
    tools: Path
    seeds: Path


def run(argv: list[str], cwd: Path, timeout: float = STEP_TIMEOUT):
    """Runs a step with the small stack and the folder's own TMPDIR; (exit code or None when
    it hung, stdout + stderr)."""
    env = dict(os.environ, TMPDIR=str(cwd))

    def small_stack():
        resource.setrlimit(resource.RLIMIT_STACK, (STACK_LIMIT, resource.RLIM_INFINITY))

    try:
        done = subprocess.run(argv, cwd=cwd, capture_output=True, timeout=timeout, env=env,
                              stdin=subprocess.DEVNULL, preexec_fn=small_stack)
        return done.returncode, (done.stdout + done.stderr).decode("utf-8", errors="replace")
    except subprocess.TimeoutExpired as expired:
        out = (expired.stdout or b"") + (expired.stderr or b"")
        return None, out.decode("utf-8", errors="replace")


def c_sources() -> list[Path]:
    return sorted((REPOSITORY / "tests" / "c" / "programs").glob("*.c"))


def asm_sources() -> list[Path]:
    return sorted((REPOSITORY / "runtime").glob("*.asm")) + \
        sorted((REPOSITORY / "examples").glob("*/*.asm"))


def cpp_sources() -> list[Path]:
    data = REPOSITORY / "outside" / "convert" / "tests" / "data"
    return sorted(data.glob("*/*.cpp")) + sorted(data.glob("*/*.hpp"))


def prepare_seeds(paths: Paths):
    """Objects, a library and absolute files built from a few test programs, and a project
    file of the previous format, made once with the campaign's own tools."""
    seeds = paths.seeds
    seeds.mkdir(parents=True, exist_ok=True)
    include = REPOSITORY / "tests" / "c" / "programs"
    library = REPOSITORY / "build" / "lib"
    for name in ("xac0ss.obj", "xacss.lib"):
        found = paths.bin.parent / "lib" / name
        shutil.copy(found if found.exists() else library / name, seeds / name)
    objects = []
    for source in c_sources()[:12]:
        shutil.copy(source, seeds / source.name)
        code, _ = run([str(paths.bin / "velcor"), "/Ccm:s", "/Cdm:s", f"/I{include}",
                       source.name], seeds)
        if code == 0:
            objects.append(source.with_suffix(".obj").name)
    for number, obj in enumerate(objects[:6]):
        run([str(paths.bin / "fambry"), "xac0ss.obj", obj, "xacss.lib", "TO", f"prog{number}"],
            seeds)
    run([str(paths.tools / "tobrand_old_file_seed"), "old.prx"], seeds)


def seed_files(paths: Paths, pattern: str) -> list[Path]:
    return sorted(paths.seeds.glob(pattern))


@dataclass
class Trial:
    tool: str
    family: str
    argv: list[str]
    allowed: tuple[int, ...]
    # The optimizer reports a line it cannot read as an internal message (O:2, "Syntax
    # error"): compiled text never has one, but a mutant does.
    internal_refuses: bool = False


# Openers and their closers, repeated to nest as deep as a tool's limits, and past them.
NESTINGS = [("(", ")"), ("{", "}"), ("[", "]"), ("-", ""), ("!", ""), ("*", ""), ("a ? 1 : ", ""),
            ("a = ", ""), ("f(", ")"), ("#if 1\n", "#endif\n"), ("if (a) ", ""), ("(int)", ""),
            ("(*", ")"), ("void (*)(", ")")]


def deepen(text: str, rng: random.Random) -> str:
    """The text with one construct nested many times over at a random place."""
    opener, closer = rng.choice(NESTINGS)
    count = rng.choice([100, 1000, 2999, 3000, 10000, 60000])
    at = rng.randrange(len(text) + 1)
    at_end = rng.randrange(at, len(text) + 1)
    return text[:at] + opener * count + text[at:at_end] + closer * count + text[at_end:]


def text_trial(tool: str, sources: list[Path], suffix: str, rng: random.Random, folder: Path,
               command) -> Trial:
    original = rng.choice(sources)
    if rng.randrange(8) == 0:
        text, family = deepen(original.read_text(encoding="latin-1"), rng), "deep"
    else:
        text, family = mutate(original.read_text(encoding="latin-1"), rng)
    name = "input" + suffix
    (folder / name).write_text(text, encoding="latin-1")
    argv, allowed = command(name)
    return Trial(tool, f"{family} of {original.name}", argv, allowed)


def binary_trial(tool: str, sources: list[Path], suffix: str, rng: random.Random, folder: Path,
                 command) -> Trial:
    original = rng.choice(sources)
    data, family = mutate_binary(original.read_bytes(), rng)
    name = "input" + suffix
    (folder / name).write_bytes(data)
    argv, allowed = command(name)
    return Trial(tool, f"{family} of {original.name}", argv, allowed)


def make_trial(tool: str, rng: random.Random, folder: Path, paths: Paths) -> Trial:
    bin_, host = str(paths.bin), str(paths.tools / "tool_host")
    include = REPOSITORY / "tests" / "c" / "programs"
    if tool == "velcor":
        model = rng.choice([["/Ccm:s", "/Cdm:s"], ["/Ccm:l", "/Cdm:l"], ["/Ccm:h", "/Cdm:h"]])
        return text_trial(tool, c_sources(), ".c", rng, folder,
                          lambda n: ([f"{bin_}/velcor", *model, f"/I{include}", n], (0, 2)))
    if tool == "grenlow":
        for inc in (REPOSITORY / "runtime").glob("*.inc"):
            shutil.copy(inc, folder / inc.name)
        return text_trial(tool, asm_sources(), ".asm", rng, folder,
                          lambda n: ([f"{bin_}/grenlow", "/Gcm:s", "/Gdm:s", n], (0, 2)))
    if tool == "siltern":
        trial = text_trial(tool, asm_sources(), ".asm", rng, folder,
                           lambda n: ([host, bin_, "optimize", n, "out.opt"], (0,)))
        trial.internal_refuses = True
        return trial
    if tool == "translator":
        for header in (REPOSITORY / "outside" / "convert" / "tests" / "data").glob("*/*.hpp"):
            shutil.copy(header, folder / header.name)
        return text_trial(tool, cpp_sources(), ".cpp", rng, folder,
                          lambda n: ([host, bin_, "translate", n, "."], (0,)))
    if tool == "fambry":
        library = paths.seeds / "xacss.lib"
        shutil.copy(paths.seeds / "xac0ss.obj", folder / "start.obj")
        if rng.randrange(3) == 0:
            objects = seed_files(paths, "*.obj")
            shutil.copy(rng.choice(objects), folder / "main.obj")
            return binary_trial(tool, [library], ".lib", rng, folder,
                                lambda n: ([f"{bin_}/fambry", "start.obj", "main.obj", n,
                                            "/Lprint", "TO", "out"], (0, 2, 3)))
        shutil.copy(library, folder / "x.lib")
        return binary_trial(tool, seed_files(paths, "*.obj"), ".obj", rng, folder,
                            lambda n: ([f"{bin_}/fambry", "start.obj", n, "x.lib", "/Lprint",
                                        "TO", "out"], (0, 2, 3)))
    if tool == "hebrom":
        return binary_trial(tool, seed_files(paths, "*.obj"), ".obj", rng, folder,
                            lambda n: ([host, bin_, "library", "l.lib", n], (0,)))
    if tool == "pallory":
        return binary_trial(tool, seed_files(paths, "*.abs"), ".abs", rng, folder,
                            lambda n: ([host, bin_, "hex", n, "out.hex"], (0,)))
    if tool == "dravik":
        return binary_trial(tool, seed_files(paths, "*.abs"), ".abs", rng, folder,
                            lambda n: ([host, bin_, "names", n, "out.abs"], (0,)))
    if tool == "cindral":
        return binary_trial(tool, seed_files(paths, "*.obj") + seed_files(paths, "*.abs"),
                            ".obj", rng, folder,
                            lambda n: ([host, bin_, "strip", n, "out.obj"], (0,)))
    if tool == "tobrand":
        return binary_trial(tool, seed_files(paths, "old.prx"), ".prx", rng, folder,
                            lambda n: ([host, bin_, "project", n], (0,)))
    raise ValueError(tool)


TOOLS = ("velcor", "grenlow", "siltern", "fambry", "hebrom", "pallory", "cindral", "dravik",
         "translator", "tobrand")


def judge(code, output: str, allowed: tuple[int, ...], internal_refuses: bool) -> tuple[str, str]:
    found = verdicts.SANITIZER_LINE.search(output)
    if found:
        return SANITIZER, verdicts.ADDRESSES.sub("…", found.group(0))
    if code is None:
        return HANG, ""
    if code not in allowed:
        return CRASH, f"exit code {code}" if code >= 0 else f"signal {-code}"
    internal = INTERNAL_LINE.search(output)
    if internal and not internal_refuses:
        line = output[internal.start():].splitlines()[0]
        return INTERNAL, re.sub(r"\S+\(-?\d+\):", "", line)
    return CLEAN, ""


def run_trial(job: tuple[int, str, Path, Paths]) -> tuple[int, str, str, str]:
    number, tool, campaign, paths = job
    rng = random.Random(number)
    folder = campaign / "inputs" / f"{tool}-{number}"
    folder.mkdir(parents=True, exist_ok=True)
    trial = make_trial(tool, rng, folder, paths)
    code, output = run(trial.argv, folder)
    kind, detail = judge(code, output, trial.allowed, trial.internal_refuses)
    if kind == CLEAN:
        shutil.rmtree(folder, ignore_errors=True)
    else:
        (folder / "commands.txt").write_text(f"# {trial.family}\n(cd {folder} && "
                                             + " ".join(trial.argv) + ")\n")
        (folder / "output.txt").write_text(output)
    return number, tool, kind, detail


def run_until(deadline: float, jobs: int, campaign: Path, paths: Paths, first: int):
    """Runs trials on `jobs` processes, a few ahead of the results, until the deadline; gives
    each result as it comes in."""
    number = first
    pending = deque()
    with multiprocessing.Pool(jobs) as pool:
        while True:
            while len(pending) < 2 * jobs and time.monotonic() < deadline:
                job = (number, TOOLS[number % len(TOOLS)], campaign, paths)
                pending.append(pool.apply_async(run_trial, (job,)))
                number += 1
            if not pending:
                return
            yield pending.popleft().get()


def parse_arguments(argv: list[str]) -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=REPOSITORY / "build-sanitize")
    parser.add_argument("--minutes", type=float, default=20.0)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--first-run", type=int, default=1)
    return parser.parse_args(argv)


def main(argv: list[str]) -> int:
    args = parse_arguments(argv)
    build = args.build.resolve()
    paths = Paths(build / "bin", build / "tools", Path())
    for needed in (paths.bin / "velcor", paths.tools / "tool_host",
                   paths.tools / "tobrand_old_file_seed"):
        if not needed.exists():
            print(f"missing: {needed}", file=sys.stderr)
            return 1
    campaign = new_campaign_folder(build)
    paths = Paths(paths.bin, paths.tools, campaign / "seeds")
    prepare_seeds(paths)
    print(f"every tool for {args.minutes:g} minutes: {campaign}", file=sys.stderr)
    counts: dict[str, Counter] = defaultdict(Counter)
    findings: list[tuple[int, str, str, str]] = []
    deadline = time.monotonic() + args.minutes * 60
    for number, tool, kind, detail in run_until(deadline, args.jobs, campaign, paths,
                                                args.first_run):
        counts[tool][kind] += 1
        if kind != CLEAN:
            findings.append((number, tool, kind, detail))
            print(f"{tool}-{number} {kind} {detail}", file=sys.stderr)
    lines = [f"{'tool':<12}" + "".join(f"{kind:>18}" for kind in CLASSES) + f"{'runs':>8}"]
    for tool in TOOLS:
        lines.append(f"{tool:<12}" + "".join(f"{counts[tool][kind]:>18}" for kind in CLASSES)
                     + f"{sum(counts[tool].values()):>8}")
    lines += ["", "findings:"] + [f"{tool}-{number} {kind} {detail}"
                                  for number, tool, kind, detail in sorted(findings)]
    text = "\n".join(lines) + "\n"
    (campaign / "summary.txt").write_text(text)
    print(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
