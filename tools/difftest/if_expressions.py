"""Random `#if` expressions with their values, for the preprocessor's campaign. The preprocessor
computes in its widest types (64-bit signed and unsigned here, the host's long and intmax_t
alike), so each expression is built bottom up with its value and type kept as C gives them:
the usual arithmetic conversions, comparisons and logical operators of type int, a shift of the
left operand's type. A step that C leaves undefined (signed overflow, division by zero, a shift
by a negative count or by the width or more, a left shift of a negative value) is never taken,
in an operand that is not evaluated either: such an expression is built again. Only an edge
expression, asked for by name, holds one such step on purpose, for the diagnostics C asks for.

Everything depends only on the random generator handed in."""

from __future__ import annotations

import random
from dataclasses import dataclass

BITS = 64
SIGNED_MIN = -(1 << (BITS - 1))
SIGNED_MAX = (1 << (BITS - 1)) - 1
UNSIGNED_MODULUS = 1 << BITS

BINARY = ("*", "/", "%", "+", "-", "<<", ">>", "<", ">", "<=", ">=", "==", "!=", "&", "^", "|",
          "&&", "||")
UNARY = ("-", "+", "~", "!")
CHARACTERS = {"'a'": 97, "'0'": 48, "'\\n'": 10, "'\\0'": 0, "'\\x41'": 65, "'\\101'": 65,
              "' '": 32, "'\\''": 39, "'\"'": 34}

# Expressions whose evaluation overflows or divides badly: C asks for a diagnostic where a
# constant expression's value is out of its type's range; a left shift of a negative value is
# defined in C90 (-1 << 1 is -2).
EDGES = ("9223372036854775807 + 1", "-9223372036854775807 - 2", "9223372036854775807 * 2",
         "(-9223372036854775807 - 1) / -1", "(-9223372036854775807 - 1) % -1",
         "-(-9223372036854775807 - 1)", "4611686018427387904 * 4", "1 / 0", "1 % 0",
         "-1 << 1 == -2", "-1 << 3U > 0", "1 << 63", "(1 << 62) * -2 / -1", "1 << -1",
         "0x7FFFFFFFFFFFFFFF + 1 > 0", "18446744073709551615 + 1 == 0",
         "0 && (1 / 0)", "1 || (9223372036854775807 + 1)", "0 ? 1 / 0 : 2")


@dataclass(frozen=True)
class Value:
    number: int
    unsigned: bool = False


@dataclass(frozen=True)
class Expression:
    text: str
    value: Value


class Undefined(Exception):
    """A step that C leaves undefined; the expression is built again."""


def wrapped(number: int) -> int:
    return number % UNSIGNED_MODULUS


def signed_checked(number: int) -> int:
    if not SIGNED_MIN <= number <= SIGNED_MAX:
        raise Undefined()
    return number


def truncated_division(left: int, right: int) -> tuple[int, int]:
    """C's quotient (towards zero) and remainder (with the dividend's sign)."""
    quotient = abs(left) // abs(right)
    if (left < 0) != (right < 0):
        quotient = -quotient
    return quotient, left - quotient * right


def arithmetic(operator: str, left: int, right: int) -> int:
    if operator in "/%":
        # The remainder of the least value by -1 is undefined with the quotient that
        # overflows.
        if right == 0 or (left == SIGNED_MIN and right == -1):
            raise Undefined()
        quotient, remainder = truncated_division(left, right)
        return quotient if operator == "/" else remainder
    return {"*": left * right, "+": left + right, "-": left - right, "&": left & right,
            "^": left ^ right, "|": left | right}[operator]


def comparison(operator: str, left: int, right: int) -> bool:
    return {"<": left < right, ">": left > right, "<=": left <= right, ">=": left >= right,
            "==": left == right, "!=": left != right}[operator]


def shift(operator: str, left: Value, right: Value) -> Value:
    count = right.number
    if not 0 <= count < BITS or (operator == "<<" and not left.unsigned and left.number < 0):
        raise Undefined()
    if left.unsigned:
        number = wrapped(left.number << count) if operator == "<<" else left.number >> count
        return Value(number, True)
    # A right shift of a negative value is the implementation's; both preprocessors shift
    # arithmetically, as their hosts do.
    number = left.number << count if operator == "<<" else left.number >> count
    return Value(signed_checked(number))


def binary(operator: str, left: Value, right: Value) -> Value:
    """The value of `left operator right` as the preprocessor computes it, or Undefined."""
    if operator == "&&":
        return Value(int(bool(left.number) and bool(right.number)))
    if operator == "||":
        return Value(int(bool(left.number) or bool(right.number)))
    if operator in ("<<", ">>"):
        return shift(operator, left, right)
    unsigned = left.unsigned or right.unsigned
    a, b = (wrapped(left.number), wrapped(right.number)) if unsigned else (left.number,
                                                                           right.number)
    if operator in ("<", ">", "<=", ">=", "==", "!="):
        return Value(int(comparison(operator, a, b)))
    if unsigned:
        return Value(wrapped(arithmetic(operator, a, b)), True)
    return Value(signed_checked(arithmetic(operator, a, b)))


def unary(operator: str, operand: Value) -> Value:
    if operator == "!":
        return Value(int(operand.number == 0))
    if operator == "+":
        return operand
    if operand.unsigned:
        number = -operand.number if operator == "-" else ~operand.number
        return Value(wrapped(number), True)
    return Value(signed_checked(-operand.number) if operator == "-" else ~operand.number)


def conditional(condition: Value, yes: Value, no: Value) -> Value:
    chosen = yes if condition.number else no
    if yes.unsigned or no.unsigned:
        return Value(wrapped(chosen.number), True)
    return chosen


def literal(rng: random.Random) -> Expression:
    choice = rng.randrange(10)
    if choice < 5:
        number = rng.choice([0, 1, 2, 3, 7, 10, 255, 256, 1000, 32767, 65535, 65536,
                             2147483647, 2147483648, rng.randrange(100), rng.randrange(1 << 32)])
    elif choice < 7:
        number = rng.randrange(1 << rng.choice([8, 16, 31, 40, 62]))
    elif choice < 9:
        text = rng.choice(list(CHARACTERS))
        return Expression(text, Value(CHARACTERS[text]))
    else:
        number = rng.randrange(64)
    suffix = rng.choice(["", "", "", "u", "U", "L", "l", "UL", "lu"])
    unsigned = "u" in suffix.lower()
    spelling = rng.choice(["decimal", "decimal", "hex", "octal"])
    if spelling == "hex":
        digits = rng.choice(["0x%x", "0X%X"]) % number
    elif spelling == "octal" and number:
        digits = "0%o" % number
    else:
        digits = str(number)
    return Expression(digits + suffix, Value(number, unsigned))


@dataclass
class Names:
    """What the expressions may name: macros with their values and names left undefined (0 in
    an #if). A macro's replacement list tests no definition: a `defined` that comes out of a
    replacement is undefined behaviour."""
    values: dict[str, Value]
    undefined: tuple[str, ...] = ("undefined_name", "zz")
    tests_definitions: bool = True


def leaf(rng: random.Random, names: Names) -> Expression:
    choice = rng.randrange(10)
    if choice < 5 or not names.values:
        return literal(rng)
    if choice < 8:
        name = rng.choice(sorted(names.values))
        return Expression(name, names.values[name])
    if choice < 9 and names.tests_definitions:
        name = rng.choice(sorted(names.values) + list(names.undefined))
        form = rng.choice(["defined(%s)", "defined %s", "defined ( %s )"])
        return Expression(form % name, Value(int(name in names.values)))
    return Expression(rng.choice(names.undefined), Value(0))


def expression(rng: random.Random, names: Names, depth: int,
               right_operand: bool = False) -> Expression:
    """An expression of at most `depth` levels of operators whose every step C defines;
    `right_operand` when it may stand on the right of a binary operator (a macro's
    replacement list may stand anywhere)."""
    for _ in range(100):
        try:
            return attempt(rng, names, depth, right_operand)
        except Undefined:
            continue
    return literal(rng)


def attempt(rng: random.Random, names: Names, depth: int, right_operand: bool) -> Expression:
    """One try at an expression; `right_operand` when it is to stand within the right operand
    of a binary operator, where a conditional expression is rare (see conditional_allowed)."""
    if depth <= 0 or rng.randrange(4) == 0:
        return leaf(rng, names)
    choice = rng.randrange(20)
    if choice < 13:
        operator = rng.choice(BINARY)
        left = attempt(rng, names, depth - 1, right_operand)
        if operator in ("<<", ">>"):
            count = rng.randrange(BITS)
            right = Expression(str(count), Value(count))
        else:
            right = attempt(rng, names, depth - 1, right_operand=True)
        return Expression(f"{parenthesized(left, rng)} {operator} {parenthesized(right, rng)}",
                          binary(operator, left.value, right.value))
    if choice < 16:
        operator = rng.choice(UNARY)
        operand = attempt(rng, names, depth - 1, right_operand)
        return Expression(f"{operator}{parenthesized(operand, rng, always=True)}",
                          unary(operator, operand.value))
    if choice < 18 and conditional_allowed(rng, right_operand):
        condition, yes, no = (attempt(rng, names, depth - 1, right_operand) for _ in range(3))
        value = conditional(condition.value, yes.value, no.value)
        return Expression(f"({condition.text} ? {yes.text} : {no.text})", value)
    inner = attempt(rng, names, depth - 1, right_operand)
    levels = rng.choice([1, 2, 5, 40])
    return Expression("(" * levels + inner.text + ")" * levels, inner.value)


def conditional_allowed(rng: random.Random, right_operand: bool) -> bool:
    """A parenthesized conditional expression within the right operand of a binary operator is
    a form the preprocessor is known to get wrong (the README says so); it comes now and then
    there, so that the campaign still sees it, without standing in most conditions."""
    return not right_operand or rng.randrange(20) == 0


def parenthesized(operand: Expression, rng: random.Random, always: bool = False) -> str:
    """The operand in parentheses, as it must be inside a larger expression; a leaf may stand
    without them."""
    simple = operand.text.replace("_", "a").replace("'", "").isalnum()
    if simple and not always and rng.randrange(2) == 0:
        return operand.text
    return f"({operand.text})"


def edge(rng: random.Random) -> str:
    return rng.choice(EDGES)
