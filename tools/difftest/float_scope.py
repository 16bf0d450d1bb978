"""What a random floating-point program's code can see at one point: its cells (the variables,
array and structure members it reads and writes), the other names by which a cell is reached
(a pointer to it, a pointer to its structure), the functions it may call, and for each cell an
upper bound of its magnitude there.

The bounds keep every program free of overflow, NaN and integer conversions out of range: at
each statement boundary every cell stays within its type's resting bound (the generator adds a
clamp statement where an assignment may have left it above), and an expression is only built
when its own bound stays below the expression limit."""

from __future__ import annotations

import copy
from dataclasses import dataclass, field

FLOATING = ("double", "float")
INTEGER = ("int16_t", "int32_t")

# The magnitude a cell of each type has at every statement boundary.
RESTING_BOUND = {"double": 1e6, "float": 1e6, "int16_t": 1000.0, "int32_t": 100000.0}
# The largest magnitude an expression converted to each type may have.
CONVERSION_LIMIT = {"double": 1e30, "float": 1e30, "int16_t": 30000.0, "int32_t": 2e9}
EXPRESSION_LIMIT = 1e30


@dataclass(frozen=True)
class Cell:
    name: str
    ctype: str
    length: int = 0  # the elements of an array (a power of two); 0 for a scalar

    @property
    def is_array(self) -> bool:
        return self.length > 0


@dataclass(frozen=True)
class Function:
    name: str
    result: str
    parameters: tuple[str, ...]


@dataclass(frozen=True)
class Expr:
    text: str
    bound: float
    ctype: str = "double"


@dataclass
class Scope:
    cells: list[Cell] = field(default_factory=list)
    bounds: dict[Cell, float] = field(default_factory=dict)
    aliases: dict[Cell, list[str]] = field(default_factory=dict)  # other names of a cell
    functions: list[Function] = field(default_factory=list)
    read_only: set[Cell] = field(default_factory=set)  # the counters of enclosing loops

    def add(self, cell: Cell, bound: float):
        self.cells.append(cell)
        self.bounds[cell] = bound

    def alias(self, cell: Cell, text: str):
        self.aliases.setdefault(cell, []).append(text)

    def names(self, cell: Cell) -> list[str]:
        return [cell.name] + self.aliases.get(cell, [])

    def of_types(self, types: tuple[str, ...], writable: bool = False) -> list[Cell]:
        return [cell for cell in self.cells if cell.ctype in types
                and not (writable and cell in self.read_only)]

    def branch(self) -> Scope:
        """A copy whose bounds change apart from this scope's (one arm of an if)."""
        other = copy.copy(self)
        other.bounds = dict(self.bounds)
        return other

    def merge(self, *arms: Scope):
        """After an if: each cell's bound is the largest any arm left it at."""
        for cell in self.cells:
            self.bounds[cell] = max(arm.bounds[cell] for arm in arms)

    def rest_all(self, every: bool = False):
        """Every cell (but the read-only ones unless `every`) at its resting bound: what a
        loop body may assume at its start."""
        for cell in self.cells:
            if every or cell not in self.read_only:
                self.bounds[cell] = max(self.bounds[cell], RESTING_BOUND[cell.ctype])

    def above_rest(self) -> list[Cell]:
        return [cell for cell in self.cells if self.bounds[cell] > RESTING_BOUND[cell.ctype]]
