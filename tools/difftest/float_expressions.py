"""The random expressions of the floating-point programs: double expressions nested to a given
depth, whose operands mix double, float, int and long values; calls of double functions with
several arguments, conditionals with double arms, comparisons of doubles as values, casts
through float and long. Each comes with an upper bound of its magnitude (float_scope.py) and
is only built when that bound stays below the expression limit; a divisor always has a
magnitude of at least 1, so no division is by zero or overflows."""

from __future__ import annotations

import math
import random

from float_scope import (CONVERSION_LIMIT, EXPRESSION_LIMIT, INTEGER, RESTING_BOUND, Cell,
                         Expr, Scope)

COMPARISONS = ("<", "<=", ">", ">=", "==", "!=")


def constant_text(value: float, suffix: str = "") -> str:
    """A floating constant that is exact in binary (a few bits of fraction), in one of C's
    spellings."""
    text = repr(value) if value < 1e16 else f"{value:.6e}"
    if "e" not in text and "." not in text:
        text += ".0"
    return text + suffix


def scale_text(bound: float, limit: float) -> tuple[str, float]:
    """A power of ten that brings `bound` down to `limit`, and the bound it leaves."""
    exponent = max(0, math.ceil(math.log10(bound / limit)))
    return f"1e{exponent}", bound / 10.0 ** exponent


class Expressions:
    def __init__(self, rng: random.Random, scope: Scope):
        self.rng = rng
        self.scope = scope

    # The leaves.
    def constant(self) -> Expr:
        value = self.rng.randint(0, 255) * 2.0 ** self.rng.randint(-8, 10)
        if value and self.rng.random() < 0.3:
            value = -value
        text = constant_text(value)
        if self.rng.random() < 0.15:
            text = f"(double){text}f"
        return Expr(text if value >= 0 else f"({text})", abs(value))

    def access(self, cell: Cell) -> str:
        """A name of the cell (or of one of its elements, by a constant or computed index)."""
        name = self.rng.choice(self.scope.names(cell))
        if not cell.is_array:
            return name
        counters = self.scope.of_types(("int16_t",))
        if counters and self.rng.random() < 0.4:
            return f"{name}[{self.rng.choice(counters).name} & {cell.length - 1}]"
        return f"{name}[{self.rng.randrange(cell.length)}]"

    def read(self, cell: Cell) -> Expr:
        return Expr(self.access(cell), self.scope.bounds[cell], cell.ctype)

    def leaf(self) -> Expr:
        """A double value: a constant, a double cell or a converted other one."""
        cells = self.scope.cells
        if not cells or self.rng.random() < 0.2:
            return self.constant()
        value = self.read(self.rng.choice(cells))
        if value.ctype == "double":
            return value
        return Expr(f"(double){value.text}", value.bound)

    def operand(self, depth: int) -> Expr:
        """A value of any arithmetic type, the other operand beside a double one."""
        choice = self.rng.random()
        numbers = self.scope.of_types(INTEGER + ("float",))
        if choice < 0.5 or not numbers:
            return self.double(depth)
        if choice < 0.75:
            return self.read(self.rng.choice(numbers))
        if choice < 0.85:
            return self.comparison(depth)
        if choice < 0.92:
            value = self.rng.randint(-100, 100)
            return Expr(str(value) if value >= 0 else f"({value})", abs(value), "int16_t")
        return self.integer_sum()

    def integer_sum(self) -> Expr:
        numbers = self.scope.of_types(INTEGER)
        if not numbers:
            return Expr("1", 1.0, "int16_t")
        a, b = self.read(self.rng.choice(numbers)), self.read(self.rng.choice(numbers))
        ctype = "int32_t" if "int32_t" in (a.ctype, b.ctype) else "int16_t"
        if a.bound + b.bound > CONVERSION_LIMIT[ctype]:
            return a
        return Expr(f"({a.text} {self.rng.choice('+-')} {b.text})", a.bound + b.bound, ctype)

    # The compound expressions.
    def double(self, depth: int) -> Expr:
        if depth <= 0 or self.rng.random() < 0.2:
            return self.leaf()
        makers = [self.arithmetic] * 6 + [self.negated, self.conditional, self.conditional,
                                          self.through_float, self.through_long,
                                          self.with_comparison]
        if self.scope.functions:
            makers += [self.call] * 2
        made = self.rng.choice(makers)(depth)
        return made if made.bound <= EXPRESSION_LIMIT else self.leaf()

    def arithmetic(self, depth: int) -> Expr:
        left = self.double(depth - 1)
        operator = self.rng.choice("+-*/")
        if operator == "/":
            divisor = self.divisor(depth - 1)
            return Expr(f"({left.text} / {divisor.text})", left.bound / divisor.bound)
        right = self.operand(depth - 1)
        if operator == "*" and left.bound * right.bound > EXPRESSION_LIMIT:
            operator = "+"
        bound = left.bound * right.bound if operator == "*" else left.bound + right.bound
        if self.rng.random() < 0.5:
            left, right = right, left
        return Expr(f"({left.text} {operator} {right.text})", bound)

    def divisor(self, depth: int) -> Expr:
        """A double of magnitude at least 1; its bound is that least magnitude."""
        choice = self.rng.randrange(4)
        if choice == 0:
            value = self.rng.randint(4, 80) / 4.0
            sign = self.rng.choice(("", "-"))
            return Expr(f"{sign}{constant_text(value)}", value)
        plain = self.double(min(depth, 1))
        least = self.rng.randint(1, 8) / 2.0 + 0.5
        if choice == 1:
            square = self.leaf()
            return Expr(f"({constant_text(least)} + {square.text} * {square.text})", least)
        if choice == 2:
            return Expr(f"({plain.text} >= 0.0 ? {plain.text} + {constant_text(least)} : "
                        f"{constant_text(least)} - {plain.text})", least)
        return Expr(f"({plain.text} > 1.0 ? {plain.text} : ({plain.text} < -1.0 ? {plain.text}"
                    f" : {constant_text(least)}))", 1.0)

    def negated(self, depth: int) -> Expr:
        inner = self.double(depth - 1)
        return Expr(f"(-{inner.text})", inner.bound)

    def conditional(self, depth: int) -> Expr:
        condition = self.condition(depth - 1)
        yes, no = self.double(depth - 1), self.operand(depth - 1)
        if self.rng.random() < 0.5:
            yes, no = no, yes
        return Expr(f"({condition} ? {yes.text} : {no.text})", max(yes.bound, no.bound))

    def through_float(self, depth: int) -> Expr:
        inner = self.double(depth - 1)
        return Expr(f"(double)(float){inner.text}", inner.bound * (1 + 2.0 ** -23))

    def through_long(self, depth: int) -> Expr:
        inner = self.double(depth - 1)
        if inner.bound > CONVERSION_LIMIT["int32_t"]:
            return inner
        return Expr(f"(double)(int32_t){inner.text}", inner.bound)

    def with_comparison(self, depth: int) -> Expr:
        base = self.double(depth - 1)
        return Expr(f"({base.text} + {self.comparison(depth - 1).text})", base.bound + 1)

    def comparison(self, depth: int) -> Expr:
        """A truth value built from doubles: 0 or 1 of type int."""
        choice = self.rng.random()
        left = self.double(depth)
        if choice < 0.1:
            text = f"(!{left.text})"
        elif choice < 0.2:
            text = f"({left.text} {self.rng.choice(('&&', '||'))} {self.double(depth).text})"
        else:
            text = f"({left.text} {self.rng.choice(COMPARISONS)} {self.operand(depth).text})"
        return Expr(text, 1.0, "int16_t")

    def condition(self, depth: int) -> str:
        """What if and ?: test: a truth value or a double itself."""
        if self.rng.random() < 0.1:
            return self.double(depth).text
        return self.comparison(depth).text

    def call(self, depth: int) -> Expr:
        function = self.rng.choice(self.scope.functions)
        arguments = [self.argument(ctype, depth - 1).text for ctype in function.parameters]
        text = f"{function.name}({', '.join(arguments)})"
        if function.result != "double":
            text = f"(double){text}"
        return Expr(text, RESTING_BOUND[function.result])

    def argument(self, ctype: str, depth: int) -> Expr:
        return self.fitted(self.double(depth), RESTING_BOUND[ctype])

    def fitted(self, value: Expr, limit: float) -> Expr:
        """The value divided by a power of ten where its bound would exceed `limit`."""
        if value.bound <= limit:
            return value
        scale, bound = scale_text(value.bound, limit)
        return Expr(f"({value.text} / {scale})", bound)

