"""Running a campaign: its folder, and its trials on several processes, each a function of its
number (a seed, a mutant's number) whose result is counted as it comes in while one progress
line shows the counts so far."""

from __future__ import annotations

import multiprocessing
import sys
import time
from pathlib import Path
from typing import Callable

from report import Tally


def new_campaign_folder(build: Path) -> Path:
    """A new folder build/fuzz-c/campaign-<date>-<time>-<n>, never one another run uses."""
    stamp = time.strftime("%Y%m%d-%H%M%S")
    parent = build / "fuzz-c"
    parent.mkdir(parents=True, exist_ok=True)
    for attempt in range(1000):
        folder = parent / f"campaign-{stamp}-{attempt}"
        try:
            folder.mkdir()
            return folder
        except FileExistsError:
            continue
    raise RuntimeError(f"no free campaign folder under {parent}")


def campaign_folder(chosen: Path | None, build: Path) -> Path:
    """The folder named on the command line (made when missing), or a new one under `build`;
    absolute either way, as the steps run in folders of their own."""
    folder = (chosen or new_campaign_folder(build)).resolve()
    folder.mkdir(parents=True, exist_ok=True)
    return folder


def run_all(trial: Callable, numbers: range, jobs: int, tally: Tally, count: Callable):
    """Runs trial(number) for every number on `jobs` processes and hands each result to
    count(result), which adds it to `tally`."""
    started = time.monotonic()
    progress = Progress(len(numbers))
    with multiprocessing.Pool(jobs) as pool:
        for done, result in enumerate(pool.imap_unordered(trial, numbers), start=1):
            count(result)
            progress.show(tally.progress_line(done, len(numbers), time.monotonic() - started))
    progress.finish()


class Progress:
    """One line, rewritten in place on a terminal; on a log, a line every tenth of the run."""

    def __init__(self, total: int):
        self.on_terminal = sys.stderr.isatty()
        self.every = max(1, total // 10)
        self.shown = 0

    def show(self, line: str):
        self.shown += 1
        if self.on_terminal:
            sys.stderr.write("\r" + line + "\x1b[K")
        elif self.shown % self.every == 0:
            sys.stderr.write(line + "\n")
        sys.stderr.flush()

    def finish(self):
        if self.on_terminal:
            sys.stderr.write("\n")
