"""Random C programs of floating-point arithmetic for the differential campaign (csmith writes
none): globals and locals of double, float, int and long, double arrays, structures with double
members and pointers to them; small functions of several double arguments that return double
or float; statements that assign, compound-assign, branch on comparisons of doubles and loop a
few times; every value ends in the checksum of csmith.h through float_checksum.h. The
expressions (float_expressions.py) nest deep enough to run out of registers.

The same seed always gives the same text. The program has no undefined behaviour, no overflow,
no NaN and no division by zero (float_scope.py), so the host's build of the same text, with
IEEE float and double like the XA's, computes the same values."""

from __future__ import annotations

import random
from dataclasses import dataclass

from float_expressions import Expressions, constant_text, scale_text
from float_scope import (CONVERSION_LIMIT, FLOATING, INTEGER, RESTING_BOUND, Cell, Function,
                         Scope)

STRUCT = "struct S0"
MEMBERS = (("a", "double"), ("b", "float"), ("c", "int16_t"), ("d", "double"), ("e", "int32_t"))
ARRAY_LENGTH = 4
SCALAR_TYPES = ("double", "double", "float", "int16_t", "int32_t")


@dataclass(frozen=True)
class Shape:
    """How big a program grows."""

    functions: int = 4
    function_statements: int = 4
    main_statements: int = 12
    depth: int = 4  # of the expressions
    block_depth: int = 2  # of if and for inside each other
    loop_count: int = 3


class FloatProgram:
    """The text of one program, built statement by statement into `lines`."""

    def __init__(self, seed: int, shape: Shape = Shape()):
        self.rng = random.Random(seed)
        self.shape = shape
        self.lines: list[str] = []
        self.functions: list[Function] = []
        self.globals = Scope()
        self.counter = 0

    def fresh(self, prefix: str) -> str:
        self.counter += 1
        return f"{prefix}_{self.counter}"

    def text(self) -> str:
        self.emit('#include "csmith.h"', '#include "float_checksum.h"', "")
        self.emit(STRUCT + " {", *(f"    {ctype} {name};" for name, ctype in MEMBERS), "};", "")
        self.declare_variables(self.globals, "static ", "g", 0)
        self.emit("")
        for _ in range(self.shape.functions):
            self.function()
        self.main()
        return "\n".join(self.lines) + "\n"

    def emit(self, *lines: str):
        self.lines.extend(lines)

    # Declarations.
    def initial(self, ctype: str) -> tuple[str, float]:
        if ctype in INTEGER:
            rest = int(RESTING_BOUND[ctype])
            value = self.rng.randint(-rest, rest)
            return str(value) + ("L" if ctype == "int32_t" else ""), float(abs(value))
        value = self.rng.randint(-255, 255) * 2.0 ** self.rng.randint(-6, 6)
        text = constant_text(abs(value), "f" if ctype == "float" else "")
        return ("-" if value < 0 else "") + text, abs(value)

    def declare_variables(self, scope: Scope, storage: str, prefix: str, indent: int):
        """Scalars, an array, a structure and pointers into them, all initialized."""
        pad = " " * indent
        for ctype in SCALAR_TYPES + tuple(self.rng.choice(SCALAR_TYPES) for _ in range(3)):
            text, bound = self.initial(ctype)
            cell = Cell(self.fresh(prefix), ctype)
            self.emit(f"{pad}{storage}{ctype} {cell.name} = {text};")
            scope.add(cell, bound)
        array = Cell(self.fresh(prefix), self.rng.choice(FLOATING), ARRAY_LENGTH)
        values = [self.initial(array.ctype) for _ in range(ARRAY_LENGTH)]
        self.emit(f"{pad}{storage}{array.ctype} {array.name}[{ARRAY_LENGTH}] = "
                  f"{{{', '.join(text for text, _ in values)}}};")
        scope.add(array, max(bound for _, bound in values))
        self.declare_structure(scope, storage, prefix, pad)
        self.declare_pointers(scope, storage, prefix, pad, array)

    def declare_structure(self, scope: Scope, storage: str, prefix: str, pad: str):
        name = self.fresh(prefix)
        values = [self.initial(ctype) for _, ctype in MEMBERS]
        self.emit(f"{pad}{storage}{STRUCT} {name} = {{{', '.join(t for t, _ in values)}}};")
        pointer = self.fresh(prefix + "p")
        self.emit(f"{pad}{storage}{STRUCT} *{pointer} = &{name};")
        for (member, ctype), (_, bound) in zip(MEMBERS, values):
            cell = Cell(f"{name}.{member}", ctype)
            scope.add(cell, bound)
            scope.alias(cell, f"{pointer}->{member}")

    def declare_pointers(self, scope: Scope, storage: str, prefix: str, pad: str, array: Cell):
        doubles = [cell for cell in scope.of_types(("double",)) if not cell.is_array]
        target = self.rng.choice(doubles)
        pointer = self.fresh(prefix + "p")
        self.emit(f"{pad}{storage}double *{pointer} = &{target.name};")
        scope.alias(target, f"(*{pointer})")
        pointer = self.fresh(prefix + "p")
        self.emit(f"{pad}{storage}{array.ctype} *{pointer} = {array.name};")
        scope.alias(array, pointer)

    def declare_counters(self, scope: Scope) -> list[Cell]:
        counters = [Cell(self.fresh("i"), "int16_t") for _ in range(self.shape.block_depth)]
        self.emit(f"    int16_t {', '.join(cell.name + ' = 0' for cell in counters)};")
        for cell in counters:
            scope.add(cell, 0.0)
        return counters

    def local_scope(self) -> Scope:
        scope = self.globals.branch()
        scope.cells = list(self.globals.cells)
        scope.aliases = {cell: list(names) for cell, names in self.globals.aliases.items()}
        scope.functions = list(self.functions)
        scope.read_only = set()
        return scope

    # Functions.
    def function(self):
        result = self.rng.choice(("double", "double", "float"))
        parameters = tuple(self.rng.choice(("double", "double", "double", "float", "int16_t"))
                           for _ in range(self.rng.randint(2, 5)))
        name = self.fresh("func")
        scope = self.local_scope()
        # A function writes no global, so the order in which an expression reads a global
        # and calls it does not matter.
        scope.read_only.update(scope.cells)
        scope.rest_all(every=True)  # main may have changed the globals before the call
        names = [self.fresh("p") for _ in parameters]
        declared = ", ".join(f"{ctype} {parameter}" for ctype, parameter in zip(parameters, names))
        self.emit(f"static {result} {name}({declared})", "{")
        for ctype, parameter in zip(parameters, names):
            scope.add(Cell(parameter, ctype), RESTING_BOUND[ctype])
        for ctype in ("double", "float", self.rng.choice(SCALAR_TYPES)):
            text, bound = self.initial(ctype)
            cell = Cell(self.fresh("l"), ctype)
            self.emit(f"    {ctype} {cell.name} = {text};")
            scope.add(cell, bound)
        counters = self.declare_counters(scope)
        Statements(self, scope, counters, in_function=True).block(
            self.shape.function_statements, 1)
        returned = Expressions(self.rng, scope)
        value = returned.fitted(returned.double(self.shape.depth), RESTING_BOUND[result])
        self.emit(f"    return {value.text};", "}", "")
        self.functions.append(Function(name, result, parameters))

    def main(self):
        self.emit("int main(void)", "{")
        scope = self.local_scope()
        first_local = len(scope.cells)
        self.declare_variables(scope, "", "l", 4)
        counters = self.declare_counters(scope)
        self.emit("    platform_main_begin();", "    crc32_gentab();")
        Statements(self, scope, counters).block(self.shape.main_statements, 1)
        for cell in self.globals.cells + scope.cells[first_local:]:
            if cell not in counters:
                self.checksum_cell(cell)
        self.emit("    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, 0);", "    return 0;", "}")

    def checksum_cell(self, cell: Cell):
        names = [f"{cell.name}[{i}]" for i in range(cell.length)] if cell.is_array else [cell.name]
        for name in names:
            if cell.ctype in FLOATING:
                self.emit(f"    transparent_crc_double({name});")
            else:
                self.emit(f"    transparent_crc((uint32_t){name}, \"{name}\", 0);")


class Statements:
    """The statements of one function body, which see `scope`."""

    def __init__(self, program: FloatProgram, scope: Scope, counters: list[Cell],
                 in_function: bool = False):
        self.program = program
        # A function adds nothing to the checksum: two calls in one expression may come in
        # either order.
        self.in_function = in_function
        self.rng = program.rng
        self.scope = scope
        self.counters = counters
        self.indent = 1

    def emit(self, line: str):
        self.program.emit("    " * self.indent + line)

    def expressions(self) -> Expressions:
        return Expressions(self.rng, self.scope)

    def block(self, count: int, level: int):
        for _ in range(count):
            self.statement(level)

    def statement(self, level: int):
        makers = [self.assignment] * 4 + [self.compound] * 3
        if not self.in_function:
            makers += [self.checksum] * 2
        if level <= self.program.shape.block_depth:
            makers += [self.branch, self.loop]
        self.rng.choice(makers)(level)
        self.clamp_all()

    def target(self) -> tuple[Cell, str]:
        cell = self.rng.choice(self.scope.of_types(FLOATING + INTEGER, writable=True))
        return cell, self.expressions().access(cell)

    def assignment(self, level: int):
        cell, name = self.target()
        maker = self.expressions()
        if cell.ctype in INTEGER and self.rng.random() < 0.3:
            value = maker.comparison(self.program.shape.depth - 1)
        else:
            value = maker.fitted(maker.double(self.program.shape.depth),
                                 CONVERSION_LIMIT[cell.ctype])
        self.emit(f"{name} = {value.text};")
        self.update(cell, value.bound)

    def compound(self, level: int):
        cell, name = self.target()
        maker = self.expressions()
        operator = self.rng.choice("+-*/")
        depth = self.program.shape.depth - 1
        old = self.scope.bounds[cell]
        if operator == "/":
            divisor = maker.divisor(depth)
            self.compound_statement(cell, f"{name} /= {divisor.text}", old / divisor.bound)
            return
        value = maker.operand(depth)
        limit = CONVERSION_LIMIT[cell.ctype]
        if operator == "*":
            value = maker.fitted(value, limit / max(old, 1.0))
            bound = old * value.bound
        else:
            value = maker.fitted(value, limit - old)
            bound = old + value.bound
        self.compound_statement(cell, f"{name} {operator}= {value.text}", bound)

    def compound_statement(self, cell: Cell, text: str, bound: float):
        """A compound assignment; now and then its value, the object read back, is stored in
        another double object too."""
        others = [c for c in self.scope.of_types(("double",), writable=True) if c != cell]
        if others and self.rng.random() < 0.25:
            other = self.rng.choice(others)
            self.emit(f"{self.expressions().access(other)} = ({text});")
            self.update(other, bound)
        else:
            self.emit(f"{text};")
        self.update(cell, bound)

    def update(self, cell: Cell, bound: float):
        """The bound after an assignment: an array element leaves the others as they were."""
        old = self.scope.bounds[cell]
        self.scope.bounds[cell] = max(old, bound) if cell.is_array else bound

    def checksum(self, level: int):
        value = self.expressions().double(self.program.shape.depth)
        self.emit(f"transparent_crc_double({value.text});")

    def branch(self, level: int):
        condition = self.expressions().condition(self.program.shape.depth - 1)
        outer = self.scope
        arms = []
        self.emit(f"if ({condition}) {{")
        for arm_index in range(2 if self.rng.random() < 0.6 else 1):
            if arm_index == 1:
                self.emit("} else {")
            self.scope = outer.branch()
            self.nested(self.rng.randint(1, 3), level)
            arms.append(self.scope)
        self.scope = outer
        if len(arms) == 1:
            arms.append(outer.branch())
        outer.merge(*arms)
        self.emit("}")

    def loop(self, level: int):
        counter = self.counters[level - 1]
        count = self.rng.randint(2, self.program.shape.loop_count)
        self.emit(f"for ({counter.name} = 0; {counter.name} < {count}; {counter.name}++) {{")
        self.scope.read_only.add(counter)
        self.scope.bounds[counter] = float(count)
        self.scope.rest_all()
        self.nested(self.rng.randint(1, 3), level)
        self.scope.read_only.discard(counter)
        self.scope.rest_all()
        self.emit("}")

    def nested(self, count: int, level: int):
        self.indent += 1
        self.block(count, level + 1)
        self.indent -= 1

    def clamp_all(self):
        """Brings every cell back to its resting bound where the statement may have left it
        above: a conditional or an if on comparisons of the value."""
        for cell in self.scope.above_rest():
            names = ([f"{cell.name}[{i}]" for i in range(cell.length)] if cell.is_array
                     else [cell.name])
            for name in names:
                self.clamp(name, cell)
            self.scope.bounds[cell] = RESTING_BOUND[cell.ctype]

    def clamp(self, name: str, cell: Cell):
        rest = RESTING_BOUND[cell.ctype]
        limit = str(int(rest)) if cell.ctype in INTEGER else constant_text(rest)
        if self.rng.random() < 0.5:
            self.emit(f"if ({name} > {limit}) {name} = {limit}; "
                      f"else if ({name} < -{limit}) {name} = -{limit};")
            return
        scale, _ = scale_text(self.scope.bounds[cell], rest)
        if cell.ctype in INTEGER:
            scale = str(int(float(scale)))
        self.emit(f"{name} = ({name} > {limit} || {name} < -{limit}) ? {name} / {scale} : {name};")


# The expression depths the seeds go through in turn: shallow programs get past the register
# limits that deep ones meet, so the campaign judges the values of both.
SEED_DEPTHS = (2, 3, 4, 5)


def shape_of_seed(seed: int) -> Shape:
    """The seed's shape: its expression depth goes round SEED_DEPTHS."""
    return Shape(depth=SEED_DEPTHS[seed % len(SEED_DEPTHS)])


def program_text(seed: int, shape: Shape | None = None) -> str:
    return FloatProgram(seed, shape or shape_of_seed(seed)).text()

