"""The counts of a campaign as its trials come in: the progress line while it runs, and at the
end the class table per column (a memory model), what was dropped, and each class's groups (the
refusals by message), most frequent first."""

from __future__ import annotations

from collections import Counter, defaultdict
from pathlib import Path

import verdicts
from trial import SeedReport

TOP_GROUPS = 15


class Tally:
    def __init__(self, columns: list[str], classes: dict[str, str] | None = None,
                 unit: str = "seeds", note: str = ""):
        self.models = columns
        self.note = note  # a line above the table: how its programs were judged
        # Each column as wide as its name and a blank, eight characters at least.
        self.cell = max([8] + [len(column) + 1 for column in columns])
        # The classes in the table's order; the first one is no finding.
        self.kinds = classes or verdicts.CLASSES
        self.unit = unit
        self.classes: dict[str, Counter] = defaultdict(Counter)  # class -> model -> count
        self.groups: dict[str, dict[str, Counter]] = defaultdict(lambda: defaultdict(Counter))
        self.dropped: dict[str, Counter] = defaultdict(Counter)  # reason -> model -> count
        self.findings: list[tuple[int, str, verdicts.Verdict]] = []

    def add(self, report: SeedReport):
        for model, verdict in report.verdicts.items():
            self.add_verdict(report.seed, model, verdict)
        for model, reason in report.dropped.items():
            self.dropped[reason][model] += 1

    def add_verdict(self, number: int, column: str, verdict: verdicts.Verdict):
        self.classes[verdict.kind][column] += 1
        if verdict.group:
            self.groups[verdict.kind][verdict.group][column] += 1
        if verdict.kind != next(iter(self.kinds)):
            self.findings.append((number, column, verdict))

    def progress_line(self, done: int, total: int, seconds: float) -> str:
        counts = "  ".join(f"{kind} {sum(self.classes[kind].values())}"
                           for kind in self.kinds if self.classes[kind])
        dropped = sum(sum(c.values()) for c in self.dropped.values())
        rate = done / seconds if seconds > 0 else 0.0
        left = (total - done) / rate if rate > 0 else 0.0
        dropped_text = f"  dropped {dropped}" if dropped else ""
        return (f"[{done}/{total} {self.unit}] {counts}{dropped_text}  "
                f"{rate:.1f} {self.unit}/s, {left:.0f} s left")

    def table(self) -> str:
        width = max(len(kind) for kind in self.kinds) + 2
        lines = [self.note] if self.note else []
        lines.append(row("class", self.models, width, self.cell))
        for kind in self.kinds:
            lines.append(row(kind, [self.classes[kind][m] for m in self.models], width,
                             self.cell))
        lines.append(row("total judged", [sum(self.classes[k][m] for k in self.kinds)
                                          for m in self.models], width, self.cell))
        for reason, counts in sorted(self.dropped.items()):
            lines.append(row("dropped", [counts[m] for m in self.models], width, self.cell)
                         + "  " + reason)
        for kind in self.kinds:
            lines.extend(self.group_lines(kind))
        return "\n".join(lines) + "\n"

    def group_lines(self, kind: str) -> list[str]:
        groups = self.groups.get(kind)
        if not groups:
            return []
        ranked = sorted(groups.items(), key=lambda item: (-sum(item[1].values()), item[0]))
        shown = ranked[:TOP_GROUPS]
        title = f"{kind} by message" if kind == verdicts.REFUSED else f"{kind} by kind"
        if len(ranked) > len(shown):
            title += f" (top {len(shown)} of {len(ranked)})"
        lines = ["", title, row("", self.models, 2, self.cell)]
        for group, counts in shown:
            lines.append(row("", [counts[m] for m in self.models], 2, self.cell) + "  " + group)
        return lines

    def finish(self, folder: Path, kept: Path):
        """Prints the table and writes it, with the list of findings, into the campaign's
        folder; `kept` is where the findings' own folders are."""
        table = self.table()
        (folder / "summary.txt").write_text(table)
        (folder / "findings.tsv").write_text(self.findings_text())
        print(table, end="")
        print(f"\nfindings (a folder each, with its command lines): {kept}")

    def findings_text(self) -> str:
        """One line per finding: its number (seed or run), column, class and group."""
        return "".join(f"{seed}\t{model}\t{v.kind}\t{v.group}\n"
                       for seed, model, v in sorted(self.findings, key=lambda f: (f[0], f[1])))


def row(label: str, cells: list, width: int, cell_width: int = 8) -> str:
    return label.ljust(width) + "".join(f"{cell:>{cell_width}}" for cell in cells)
