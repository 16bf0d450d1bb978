"""Random macro sources for the preprocessor's campaign, each in one of a few families:

- rescan: object-like and function-like macros that call each other, nest, refer to
  themselves or to each other, take empty arguments, and form calls only when rescanned
  (a name from one expansion, its parentheses from the text after it, `ID(ID)(3)`);
- paste: the same with `#` and `##` in most replacement lists, and a stringizing pair around
  calls (the argument's spacing, a paste's result stringized);
- long-line: one line of thousands of macro uses, a long replacement list, or a line spliced
  from many;
- conditional: `#if` groups nested deep, on arithmetic of the preprocessor's widest types
  (if_expressions.py), `defined`, and macros; now and then an expression that overflows;
- include: a chain of headers, guarded, included by name, by a macro and by a stringized paste;
- standard: the examples of C's own text (standard_examples.py), alone, with more uses of their
  macros, or mutated;
- stray: a source of another family with stray bytes, trigraphs, splices or lone quotes in it;
- corpus: a C test program of the repository changed at the preprocessor's edges
  (preprocessor_mutations.py: splices, comments at the end of the line buffer, open literals,
  stringized backslashes and quotes, empty arguments to chains of ##);
- assembly: assembly text made of the same macros (mnemonics, immediates, comments with
  apostrophes and quotes), now and then changed at the preprocessor's edges;
- asm-corpus: an assembly source of the repository changed at the preprocessor's edges;
- traced: a source of a generated C family with the preprocessor's own pragmas and directives
  in it (preprocessor_mutations.py): most trace the macro calls, which writes their marks as
  comments among the tokens, from the first line; now and then after the name of a
  function-like macro at the end of a line that the next line, filled to the end of the line
  buffer, follows. The changes at the preprocessor's edges reach them too.

A source of the first families is valid C90 but for empty arguments (C90 leaves them undefined;
both preprocessors take them as later C does), so a difference from another preprocessor there
is a fault of one of them; the stray bytes and the mutated examples make invalid text on
purpose, as do the changed sources of the repository. Half the sources of the generated C
families hold a probe, `(-x)` called with `-p`, whose tokens show any loss of the boundaries
between an argument and its replacement list. Assembly text has no reference to compare with:
only how its preprocessing ends counts. Everything depends only on the random generator (and
the repository's sources), so a source's number gives it again."""

from __future__ import annotations

import fnmatch
import functools
import os
import random
import re
from dataclasses import dataclass, field
from pathlib import Path

import if_expressions
from c_tokens import preprocessing_tokens
from mutations import mutate
from preprocessor_mutations import mutate_at_edges, name_before_full_line, own_pragmas
from standard_examples import EXAMPLES

FAMILIES = ("rescan", "paste", "long-line", "conditional", "include", "standard", "stray",
            "corpus", "assembly", "asm-corpus", "traced")
# The families of assembly text, preprocessed as grenlow does.
ASSEMBLY_FAMILIES = ("assembly", "asm-corpus")
SOURCE_NAME = "input.c"
ASSEMBLY_SOURCE_NAME = "input.asm"
REPOSITORY = Path(__file__).resolve().parents[2]
# The repository's sources that the corpus families change: the C test programs (with the
# header they include) and every assembly source outside the build trees.
C_CORPUS = REPOSITORY / "tests" / "c" / "programs"

PARAMETERS = ("a", "b", "c", "d")
IDENTIFIERS = ("v", "w", "k", "n", "i", "int", "L", "o", "f")
NUMBERS = ("0", "1", "42", "0x1F", "077", "1u", "2L", "1.5", "1e+5", ".5", "1.2.3", "08", "9e")
LITERALS = ('"s"', '"a,b"', '"(x"', '"\\"q\\""', '"\\\\"', "'c'", "'\\''", "'\"'", "','",
            "')'", 'L"w"', '""', '"\\n"')
OPERATORS = ("+", "-", "*", "/", "%", "<", ">", "<=", "==", "!", "~", "&", "|", "^", "&&",
             "||", "?", ":", "=", "+=", "<<", ">>", ".", "->", "++", "--", ";", "[", "]", "...")
# Operands of `##` whose result is one token; the pairs of punctuators that make one.
PUNCTUATOR_PASTES = (("-", "-"), ("-", "="), ("-", ">"), ("+", "+"), ("<", "<"), ("<", "="),
                     ("<<", "="), (">", ">"), ("&", "&"), ("|", "|"), ("=", "="), ("!", "="),
                     ("#", "#"))
# Pairs that read as a digraph, a trigraph or a comment when they touch.
TOUCHING_RISKS = ("<:", ":>", "<%", "%>", "%:", "??", "/*", "//", "*/")
STRAY = ("@", "`", "$", "\\", "\x80", "\xff", "\x0c", "\x0b", "\r", "\r\n", "\x1a", "??=",
         "??/", "??'", "??(", "<:", "%:", "%:%:", "<%", "//", "/*", "*/", "'", '"', "#",
         "\\\n", "??/\n", " \\ \n", "\t#", "\n#\n", "##", "#define", "#undef o1\n")


@dataclass
class MacroSource:
    family: str
    text: str
    headers: dict[str, str] = field(default_factory=dict)
    # A folder searched for headers besides the source's own (the corpus's), or None.
    include: Path | None = None

    @property
    def assembly(self) -> bool:
        return self.family in ASSEMBLY_FAMILIES

    @property
    def name(self) -> str:
        return ASSEMBLY_SOURCE_NAME if self.assembly else SOURCE_NAME

    def write(self, folder: Path) -> Path:
        """Writes the source and its headers into `folder`; the source's path. The text is
        written byte for byte (latin-1), stray bytes and all."""
        for name, text in self.headers.items():
            (folder / name).write_bytes(text.encode("latin-1"))
        source = folder / self.name
        source.write_bytes(self.text.encode("latin-1"))
        return source


# --- tokens written out --------------------------------------------------------------------

def can_touch(left: str, right: str) -> bool:
    """Whether two tokens written with nothing between them are still read as those two."""
    if (left[-1] + right[0]) in TOUCHING_RISKS:
        return False
    return preprocessing_tokens(left + right) == [left, right]


def spaced(tokens: list[str], rng: random.Random, splices: bool = True) -> str:
    """The tokens with white space of many kinds between them: none where they stay apart
    without it, blanks, tabs, comments and (in `splices`) backslash-newlines."""
    if not tokens:
        return ""
    parts = [tokens[0]]
    for left, right in zip(tokens, tokens[1:]):
        choice = rng.randrange(20)
        if choice < 6 and can_touch(left, right):
            parts.append("")
        elif choice < 16:
            parts.append(" ")
        elif choice < 17:
            parts.append(" \t ")
        elif choice < 19:
            # After a "/" a comment needs a blank in front, or the two would start a line
            # comment where C90 has none.
            comment = rng.choice(["/* c */", " /**/ ", "/*\n*/"])
            parts.append(" " + comment if left.endswith("/") else comment)
        elif splices:
            # A splice joins the two lines, so it keeps tokens apart only with a blank.
            parts.append("\\\n" if can_touch(left, right) else " \\\n")
        else:
            parts.append(" ")
        parts.append(right)
    return "".join(parts)


# --- macros and their uses -------------------------------------------------------------------

@dataclass
class Macro:
    name: str
    params: tuple[str, ...] | None  # None: object-like
    body: list[str] = field(default_factory=list)
    pasted: frozenset[str] = frozenset()  # the parameters that stand beside ##

    def definition(self, rng: random.Random) -> str:
        if self.params is None:
            head = self.name
        else:
            separator = rng.choice([",", ", ", " , "])
            head = f"{self.name}({separator.join(self.params)})"
        return f"#define {head} {spaced(self.body, rng)}".rstrip() + "\n"


@dataclass
class Weights:
    """How often a replacement list holds each kind of item."""
    parameter: int = 6
    stringize: int = 1
    paste: int = 1
    call: int = 3
    name: int = 3
    own_name: int = 1
    operator: int = 3
    literal: int = 2
    group: int = 1
    sign: int = 2


RESCAN_WEIGHTS = Weights()
PASTE_WEIGHTS = Weights(stringize=5, paste=6, call=2, name=2)


@dataclass
class Budget:
    """What one replacement list may still hold. An expansion that names its parameter n
    times holds n copies of the argument, and one that names other macros holds their
    expansions too, so a source whose macros use each other grows as the product of these
    counts: two of each keep every source small (the sanitizer build's preprocessor takes
    milliseconds a replacement)."""
    parameters: int = 2   # uses of a parameter that copy its argument's expansion
    references: int = 2   # names of macros, called or not
    pastes_parameters: bool = True
    pasted: set[str] = field(default_factory=set)

    COPIES = ("parameter", "sign")
    REFERENCES = ("call", "name", "own_name")

    def allows(self, kind: str, has_parameters: bool) -> bool:
        if kind in ("parameter", "stringize") and not has_parameters:
            return False
        if kind in self.COPIES and has_parameters:
            return self.parameters > 0
        return kind not in self.REFERENCES or self.references > 0

    def spend(self, kind: str):
        if kind in self.COPIES:
            self.parameters -= 1
        elif kind in self.REFERENCES:
            self.references -= 1


@dataclass
class Program:
    """The macros of one source and the text made of them."""
    rng: random.Random
    weights: Weights
    macros: list[Macro] = field(default_factory=list)

    def named(self, object_like: bool | None = None, pasting: bool | None = None) -> list[Macro]:
        return [m for m in self.macros
                if (object_like is None or (m.params is None) == object_like)
                and (pasting is None or bool(m.pasted) == pasting)]

    def new_macro(self, kind: str) -> Macro:
        number = len(self.macros) + 1
        if kind == "object":
            macro = Macro(f"o{number}", None)
        else:
            count = self.rng.choice([0, 1, 1, 2, 2, 3, 4])
            macro = Macro(f"f{number}", PARAMETERS[:count])
        self.macros.append(macro)
        return macro

    def fill(self, macro: Macro, pastes_parameters: bool = True):
        """Gives `macro` a random replacement list over the macros known so far. A macro
        defined anew keeps its parameters out of pastes: the calls written for the former
        definition pass them anything."""
        budget = Budget(pastes_parameters=pastes_parameters)
        macro.body = self.items(macro, budget, self.rng.choice([0, 1, 2, 3, 3, 4, 5, 7]))
        macro.pasted = frozenset(budget.pasted)

    def items(self, macro: Macro, budget: "Budget", count: int) -> list[str]:
        """`count` items of a replacement list. A parenthesis never follows the name of a
        function-like macro or a parameter (whose argument may be such a name), where it
        would make a call with any number of arguments."""
        tokens: list[str] = []
        for _ in range(count):
            item = self.item(macro, budget)
            if item[:1] == ["("] and tokens and (tokens[-1] in (macro.params or ()) or
                                                  tokens[-1] in self.function_names()):
                item = ["+"] + item
            tokens += item
        return tokens

    def function_names(self) -> set[str]:
        return {m.name for m in self.macros if m.params is not None}

    def item(self, macro: Macro, budget: "Budget") -> list[str]:
        rng, params = self.rng, macro.params or ()
        # In a function-like macro a "#" must name a parameter.
        hashes_allowed = macro.params is None
        kinds = {name: weight for name, weight in vars(self.weights).items()
                 if budget.allows(name, bool(params))}
        kind = rng.choices(list(kinds), list(kinds.values()))[0]
        budget.spend(kind)
        if kind == "parameter":
            return [rng.choice(params)]
        if kind == "stringize":
            return ["#", rng.choice(params)]
        if kind == "paste":
            return self.paste(params if budget.pastes_parameters else (), budget.pasted,
                              hashes_allowed)
        if kind == "call":
            callees = self.named(object_like=False)
            return self.call(rng.choice(callees), 1) if callees else []
        if kind == "name":
            names = self.named(pasting=False)
            return [rng.choice(names).name] if names else []
        if kind == "own_name":
            if macro.params is None or rng.randrange(2):
                return [macro.name]
            return [macro.name, "("] + self.joined_arguments(macro, 1, ()) + [")"]
        if kind == "operator":
            return [rng.choice(OPERATORS + (("#",) if hashes_allowed else ()))]
        if kind == "literal":
            return [rng.choice(NUMBERS + LITERALS)]
        if kind == "group":
            return ["("] + self.items(macro, budget, 2) + [")"]
        operand = rng.choice(params) if params else rng.choice(IDENTIFIERS)
        return rng.choice([["-", operand], [operand, "-"], ["+", operand], ["-", "(", operand,
                                                                               ")"]])

    def paste(self, params: tuple[str, ...], pasted: set[str], hashes_allowed: bool) -> list[str]:
        """`left ## right` whose result is one token: parameters (whose arguments are then
        names, numbers or nothing), names, numbers, and the name of an object-like macro
        made of its letter and its number."""
        rng = self.rng
        if rng.randrange(6) == 0:
            left, right = rng.choice(PUNCTUATOR_PASTES if hashes_allowed
                                     else PUNCTUATOR_PASTES[:-1])
            return [left, "##", right]
        operands = []
        for _ in range(2):
            choice = rng.randrange(4)
            if choice < 2 and params:
                operands.append(rng.choice(params))
                pasted.add(operands[-1])
            elif choice < 3:
                operands.append(rng.choice(IDENTIFIERS))
            else:
                operands.append(str(rng.randrange(1, len(self.macros) + 2)))
        return [operands[0], "##", operands[1]]

    def call(self, callee: Macro, depth: int, params: tuple[str, ...] = ()) -> list[str]:
        return [callee.name, "("] + self.joined_arguments(callee, depth, params) + [")"]

    def joined_arguments(self, callee: Macro, depth: int, params: tuple[str, ...]) -> list[str]:
        tokens: list[str] = []
        for index, param in enumerate(callee.params or ()):
            if index:
                tokens.append(",")
            if param in callee.pasted:
                tokens += self.pastable_argument()
            else:
                tokens += self.argument(depth, params)
        return tokens

    def pastable_argument(self) -> list[str]:
        rng = self.rng
        return rng.choice([[rng.choice(IDENTIFIERS)], [rng.choice(NUMBERS[:4])], [],
                           [rng.choice(IDENTIFIERS), rng.choice(IDENTIFIERS)],
                           [rng.choice([m.name for m in self.macros])]])

    def argument(self, depth: int, params: tuple[str, ...] = ()) -> list[str]:
        """Tokens of one argument: balanced parentheses, commas only inside them."""
        rng = self.rng
        if rng.randrange(10) == 0:
            return []
        tokens: list[str] = []
        for index in range(rng.choice([1, 1, 2, 3])):
            if index:
                tokens.append(rng.choice(OPERATORS[:16]))
            tokens += self.argument_piece(depth, params)
        # An argument may follow the name of a function-like macro in a replacement list.
        return ["+"] + tokens if tokens[0] == "(" else tokens

    def argument_piece(self, depth: int, params: tuple[str, ...]) -> list[str]:
        rng = self.rng
        choice = rng.randrange(12)
        callees = self.named(object_like=False)
        if choice < 2 and callees and depth < 4:
            return self.call(rng.choice(callees), depth + 1, params)
        if choice < 3:
            return [rng.choice([m.name for m in self.named(pasting=False)] or ["v"])]
        if choice < 4:
            return ["(", rng.choice(IDENTIFIERS), ",", rng.choice(NUMBERS), ")"]
        if choice < 6:
            operand = rng.choice(params or IDENTIFIERS)
            return rng.choice([["-", operand], ["-", "-", operand], ["--", operand],
                               ["+", operand], ["&", operand], ["-", "1"]])
        if choice < 7 and params:
            return [rng.choice(params)]
        if choice < 9:
            return [rng.choice(LITERALS)]
        if choice < 10:
            return [rng.choice(NUMBERS)]
        return [rng.choice(IDENTIFIERS)]

    def use(self) -> list[str]:
        """The tokens of a line that uses the macros: calls, names, and the rescanning forms."""
        rng = self.rng
        tokens: list[str] = []
        for index in range(rng.choice([1, 2, 3, 4])):
            if index:
                tokens.append(rng.choice(OPERATORS[:16]))
            tokens += self.use_piece()
        return tokens + [";"]

    def use_piece(self) -> list[str]:
        rng = self.rng
        callees = self.named(object_like=False)
        plain = self.named(object_like=False, pasting=False)
        choice = rng.randrange(10)
        if choice < 5 and callees:
            return self.call(rng.choice(callees), 0)
        returning = [m for m in plain if ends_in_first_parameter(m)]
        if choice < 6 and returning:
            # A call whose name comes out of another call: ID(ID)(3), f(f(f))(1).
            callee = rng.choice(returning)
            inner = [callee.name]
            for _ in range(rng.choice([0, 0, 1, 2])):
                inner = self.call_with(callee, inner)
            first = self.call_with(callee, inner)
            return first + ["("] + self.joined_arguments(callee, 2, ()) + [")"]
        if choice < 7 and callees:
            # Deep nesting of a macro that uses its argument once; others less deep, as
            # their expansions grow with each level.
            callee = rng.choice(callees)
            depth = rng.choice([2, 3, 5, 10, 30] if copies(callee) <= 1 else [2, 3, 4])
            if copies(callee) <= 1 and len(callee.body) <= 3 and rng.randrange(8) == 0:
                depth = rng.choice([100, 300])
            return self.nested_calls(callee, depth)
        if choice < 9:
            return [rng.choice(self.macros).name] if self.macros else ["v"]
        return self.argument(0)

    def call_with(self, callee: Macro, first_argument: list[str]) -> list[str]:
        """A call of `callee` whose first argument is given."""
        tokens = [callee.name, "("] + (first_argument if callee.params else [])
        for _ in (callee.params or ())[1:]:
            tokens += [","] + self.argument(2)
        return tokens + [")"]

    def nested_calls(self, callee: Macro, depth: int) -> list[str]:
        tokens = ["v"]
        for _ in range(depth):
            tokens = self.call_with(callee, tokens) if callee.params and not callee.pasted \
                else self.call(callee, 3)
        return tokens


def ends_in_first_parameter(macro: Macro) -> bool:
    """Whether an expansion of `macro` ends in its first argument, as it stands."""
    params, body = macro.params, macro.body
    return bool(params and body and body[-1] == params[0] and params[0] not in macro.pasted
                and body[-2:-1] != ["#"])


def copies(macro: Macro) -> int:
    """How many copies of its arguments' expansions an expansion of `macro` holds at most."""
    params = set(macro.params or ())
    body = macro.body
    return sum(1 for at, token in enumerate(body) if token in params and token not in macro.pasted
               and (at == 0 or body[at - 1] != "#"))


def macro_program(rng: random.Random, weights: Weights,
                  stringizing: bool = False) -> tuple[Program, list[str]]:
    """Definitions and uses, with now and then a macro removed and defined anew between
    uses, and a self- or mutually-referential pair; the lines of the text."""
    program = Program(rng, weights)
    lines: list[str] = []
    if rng.randrange(2):
        identity = Macro(f"id{len(program.macros) + 1}", ("a",), ["a"])
        program.macros.append(identity)
        lines.append(identity.definition(rng))
    if rng.randrange(3) == 0:
        first, second = program.new_macro("object"), program.new_macro("object")
        first.body, second.body = [second.name, "+", "1"], ["(", first.name, ")"]
        lines += [first.definition(rng), second.definition(rng)]
    for _ in range(rng.randint(2, 8)):
        macro = program.new_macro(rng.choice(["object", "function", "function"]))
        program.fill(macro)
        lines.append(macro.definition(rng))
    if stringizing:
        lines += stringizing_pair(rng)
    for _ in range(rng.randint(2, 10)):
        if rng.randrange(8) == 0 and program.macros:
            macro = rng.choice(program.macros)
            program.fill(macro, pastes_parameters=False)
            lines += [f"#undef {macro.name}\n", macro.definition(rng)]
        lines.append(spaced(program.use(), rng) + "\n")
        if rng.randrange(6) == 0 and program.named(object_like=False):
            lines.append(spaced(program.use_piece(), rng) + " /* over\nlines */ ;\n")
    return program, lines


def stringizing_pair(rng: random.Random) -> list[str]:
    """str(x) and xstr(x), with uses of xstr around other tokens: the argument's spacing and a
    paste's result, stringized after replacement."""
    lines = ["#define str(x) # x\n", "#define xstr(x) str(x)\n",
             "#define pst(a) a ## 1 int\n"]
    for _ in range(rng.randint(1, 3)):
        inner = rng.choice(["pst(_q)", "pst(a)  b", "  a  +  b ", "'\"' \"\\\\\"",
                            "f(  1 ,2 )", "-a", "str(x)", ""])
        lines.append(f"char *s{rng.randrange(100)} = xstr({inner});\n")
    return lines


PROBE = "#define neg_probe(x) (-x)\n"
PROBE_USE = "int probe = neg_probe(-p);\n"


def with_probe(lines: list[str], rng: random.Random) -> list[str]:
    """The lines with the probe of the argument boundaries in half of the sources."""
    if rng.randrange(2):
        return lines
    at = rng.randint(0, len(lines))
    return [PROBE] + lines[:at] + [PROBE_USE] + lines[at:]


# --- the families ----------------------------------------------------------------------------

def rescan_source(rng: random.Random) -> MacroSource:
    _, lines = macro_program(rng, RESCAN_WEIGHTS)
    return MacroSource("rescan", "".join(with_probe(lines, rng)))


def paste_source(rng: random.Random) -> MacroSource:
    _, lines = macro_program(rng, PASTE_WEIGHTS, stringizing=True)
    return MacroSource("paste", "".join(with_probe(lines, rng)))


# The lengths of a long line of plain tokens, or of a long replacement list or argument: below
# the preprocessor's limit of a line (64 KiB) and past it.
LONG_TEXT_LENGTHS = (1000, 5000, 20000, 40000, 60000, 70000)
# How many uses of a macro one long line holds. Each macro replacement costs the sanitizer
# build's preprocessor milliseconds (a call some ten, a name some three), so no line holds more
# than a few hundred calls; thousands of uses are those of a name.
USE_COUNTS = (100, 300, 600, 1000, 1500, 3000)
MOST_CALLS = 300


def plain_tokens(rng: random.Random, length: int) -> str:
    """About `length` characters of names, numbers and operators, with a minus before some
    names (so that a joined token shows), on one line."""
    pieces = ["v", "-w", "+ 1", "*k", "- -n", "(i)", "<<2", "\"s\"", "'c'", "^0x7F"]
    text = []
    size = 0
    while size < length:
        piece = rng.choice(pieces)
        text.append(piece)
        size += len(piece) + 1
    return " ".join(text)


def uses(rng: random.Random, calls: int) -> int:
    """How many times a unit of `calls` function-like calls stands on the long line."""
    count = rng.choice(USE_COUNTS)
    return min(count, MOST_CALLS // calls) if calls else count


def long_line_source(rng: random.Random) -> MacroSource:
    """Filler lines, then a long line: plain text with a few uses; hundreds of uses of a long
    replacement list; up to thousands of cheap uses (a self-referential name among them, which
    the marks of the argument boundaries make hard); a long argument; a long replacement list;
    or a line spliced from many."""
    body = plain_tokens(rng, rng.choice([100, 500, 2000]))
    lines = ["#define F(a) a\n", "#define M F(1)*F(1)*F(1)*F(1)\n", "#define S S\n",
             "#define G(a, b) (-a + b)\n", f"#define L {body}\n"]
    lines += [f"int filler{n};\n" for n in range(rng.choice([0, 3, 9, 15]))]
    shape = rng.randrange(6)
    if shape == 0:
        text = plain_tokens(rng, rng.choice(LONG_TEXT_LENGTHS))
        lines.append("int big = G(-a, b) " + text + " F(-x) S;\n")
    elif shape == 1:
        unit, calls = rng.choice([("L ", 0), ("F(L) ", 1), ("G(-L, L)-", 1)])
        lines.append("int big = " + unit * uses(rng, calls) + "0;\n")
    elif shape == 2:
        unit, calls = rng.choice([("S + ", 0), ("F(-v) ", 1), ("M + ", 4), ("G(-a, -b) ", 1),
                                  ("\"long string\" ", 0)])
        lines.append("int big = " + unit * uses(rng, calls) + "0;\n")
    elif shape == 3:
        lines.append("int big = F(" + plain_tokens(rng, rng.choice(LONG_TEXT_LENGTHS)) + ");\n")
    elif shape == 4:
        lines.append("#define LONG " + plain_tokens(rng, rng.choice(LONG_TEXT_LENGTHS)) + "\n")
        lines.append("int big = LONG + F(LONG);\n")
    else:
        pieces = plain_tokens(rng, rng.choice(LONG_TEXT_LENGTHS[:4])).split(" ")
        lines.append("int big = F(-v) " + "\\\n".join(pieces) + " S;\n")
    return MacroSource("long-line", "".join(with_probe(lines, rng)))


def conditional_source(rng: random.Random) -> MacroSource:
    """Macros with values, then #if groups nested up to a depth, each group marked by a
    line that names it, so that the group taken shows in the tokens."""
    names = if_expressions.Names({})
    replacements = if_expressions.Names(names.values, tests_definitions=False)
    lines = []
    for number in range(1, rng.randint(2, 7)):
        value = if_expressions.expression(rng, replacements, 3, right_operand=True)
        lines.append(f"#define c{number} ({value.text})\n")
        names.values[f"c{number}"] = value.value
    depth = rng.choice([1, 2, 4, 8, 20, 64] if rng.randrange(20) else [200])
    lines += conditional_groups(rng, names, depth, iter(range(1, 100000)))
    if rng.randrange(30) == 0:
        lines += [f"#if {if_expressions.edge(rng)}\n", "int edge_true;\n", "#else\n",
                  "int edge_false;\n", "#endif\n"]
    return MacroSource("conditional", "".join(with_probe(lines, rng)))


def conditional_groups(rng: random.Random, names: if_expressions.Names, depth: int,
                       labels) -> list[str]:
    """Groups nested `depth` deep, each marked by a line "int g<n>;" with the next of
    `labels`."""
    if depth <= 0:
        return [f"int g{next(labels)};\n"]
    lines = [f"#if {if_expressions.expression(rng, names, rng.choice([1, 2, 4, 6])).text}\n"]
    lines += conditional_groups(rng, names, depth - 1, labels)
    for _ in range(rng.choice([0, 0, 1, 2])):
        lines.append(f"#elif {if_expressions.expression(rng, names, 3).text}\n")
        lines.append(f"int g{next(labels)};\n")
    if rng.randrange(2):
        lines += ["#else\n", f"int g{next(labels)};\n"]
    if rng.randrange(4) == 0:
        lines += ["#if 0\n", "#unknown directive in a skipped group\n", "#error not taken\n",
                  "#endif\n"]
    lines.append("#endif\n")
    return lines


def include_source(rng: random.Random) -> MacroSource:
    """A chain of headers, each defining macros and using those of the headers before it;
    the source includes the chain's first header, by its name, by a macro, by a stringized
    paste or by angle brackets, guarded headers more than once."""
    program = Program(rng, RESCAN_WEIGHTS)
    count = rng.choice([1, 2, 3, 5, 8, 14])
    headers = {}
    for number in range(count):
        lines = [f"#ifndef H{number}_GUARD\n", f"#define H{number}_GUARD\n"]
        if number + 1 < count:
            lines.append(include_line(rng, number + 1))
        for _ in range(rng.randint(1, 3)):
            macro = program.new_macro(rng.choice(["object", "function"]))
            program.fill(macro)
            lines.append(macro.definition(rng))
        lines.append(spaced(program.use(), rng) + "\n")
        lines.append("#endif\n")
        if rng.randrange(5) == 0:
            lines = lines[2:-1]  # unguarded: every inclusion defines its macros again
        headers[f"h{number}.h"] = "".join(lines)
    lines = ["#define str(x) # x\n", "#define xstr(x) str(x)\n", "#define hdr(n) h ## n\n"]
    for _ in range(rng.choice([1, 1, 2])):
        lines.append(include_line(rng, 0))
    for _ in range(rng.randint(1, 6)):
        lines.append(spaced(program.use(), rng) + "\n")
    return MacroSource("include", "".join(with_probe(lines, rng)), headers)


def include_line(rng: random.Random, number: int) -> str:
    form = rng.randrange(5)
    if form == 0:
        return f"#define HEADER{number} \"h{number}.h\"\n#include HEADER{number}\n"
    if form == 1:
        return f"#include xstr(hdr({number}).h)\n"
    if form == 2:
        return f"#include <h{number}.h>\n"
    return f"#include \"h{number}.h\"\n"


def standard_source(rng: random.Random) -> MacroSource:
    """One of the examples; with more uses of its macros, or mutated."""
    name = rng.choice(sorted(EXAMPLES))
    text, headers = EXAMPLES[name]
    choice = rng.randrange(4)
    if choice == 0:
        text, _ = mutate(text, rng)
    elif choice == 1:
        text = with_example_uses(text, rng)
    return MacroSource("standard", text, dict(headers))


DEFINITION = re.compile(r"#define\s+(\w+)(?:\(([^)]*)\))?(.*)")


def with_example_uses(text: str, rng: random.Random) -> str:
    """The example with its own lines of uses shuffled and repeated, and calls of its
    function-like macros on arguments of the rescan family's kind."""
    lines = text.splitlines(keepends=True)
    program = Program(rng, RESCAN_WEIGHTS)
    for line in lines:
        found = DEFINITION.match(line)
        if not found:
            continue
        name, params, body = found.group(1), found.group(2), found.group(3)
        tokens = preprocessing_tokens(body)
        if params is None:
            program.macros.append(Macro(name, None, tokens))
            continue
        params = tuple(p.strip() for p in params.split(",") if p.strip())
        # Arguments that can be pasted wherever the line pastes.
        program.macros.append(Macro(name, params, tokens,
                                    frozenset(params if "##" in line else ())))
    extra = [spaced(program.use(), rng) + "\n" for _ in range(rng.randint(1, 5))]
    return text + "".join(extra)


def stray_source(rng: random.Random) -> MacroSource:
    """A source of another family with one to four stray pieces put in at random places."""
    family = rng.choice(["rescan", "paste", "long-line", "conditional", "include", "standard"])
    source = BUILDERS[family](rng)
    text = source.text
    for _ in range(rng.randint(1, 4)):
        at = rng.randrange(len(text) + 1)
        text = text[:at] + rng.choice(STRAY) + text[at:]
    return MacroSource("stray", text, source.headers)


@functools.lru_cache(maxsize=None)
def corpus_files(pattern: str, folder: Path = REPOSITORY) -> tuple[Path, ...]:
    """The repository's files that match `pattern` under `folder`, in a fixed order; the build
    trees and hidden folders are not searched."""
    found = []
    for root, folders, files in os.walk(folder):
        folders[:] = [name for name in folders if not name.startswith(("build", "."))]
        found += [Path(root) / name for name in files if fnmatch.fnmatch(name, pattern)]
    return tuple(sorted(found))


def read_corpus(path: Path) -> str:
    return path.read_bytes().decode("latin-1")


def corpus_source(rng: random.Random) -> MacroSource:
    """A C test program changed at the preprocessor's edges; its header is found in its own
    folder."""
    path = rng.choice(corpus_files("*.c", C_CORPUS))
    return MacroSource("corpus", mutate_at_edges(read_corpus(path), rng, False),
                       include=path.parent)


# Lines of assembly text around the uses of macros: what sources of the XA hold, comments with
# apostrophes and quotes (which the preprocessor cannot tell from text) among them.
ASSEMBLY_LINES = ("        MOV R0,#1\n", "LOOP:   DJNZ R1,LOOP\n", "        NOP\n",
                  "; it's the caller's \"job\"\n", "        DB 'it''s', 0\n",
                  "        DB \"a \\\"b\\\" c\", 0\n", "$TITLE(macros)\n",
                  "        ADD R0,#(3+4)*2 ; don't\n", "        DW 0FFFFh\n")
ASSEMBLY_MACROS = ("#define LD(r,v) MOV r,#v\n", "#define IMM(v) #v\n",
                   "#define STR(x) #x\n", "#define CAT(a,b) a ## b\n")


def assembly_line(tokens: list[str], rng: random.Random) -> str:
    """A line that uses macros: their tokens after a mnemonic or in an immediate, now and then
    with a comment after them."""
    text = spaced(tokens, rng, splices=False)
    line = rng.choice([f"        DB {text}", f"        MOV R0,#{text}", f"LBL{rng.randrange(99)}: DW {text}",
                       f"        LD(R1, ({text}))"])
    comment = rng.choice(["", "", " ; ok", " ; it's here", " ; a \"quote\""])
    return line.replace(";", ",") + comment + "\n"


def assembly_source(rng: random.Random) -> MacroSource:
    """Assembly text of generated macros and their uses among lines of the XA's assembly,
    changed at the preprocessor's edges in a third of the sources."""
    program, lines = macro_program(rng, rng.choice([RESCAN_WEIGHTS, PASTE_WEIGHTS]))
    text = list(ASSEMBLY_MACROS)
    for line in lines:
        if line.startswith("#"):
            text.append(line)
        else:
            text.append(assembly_line(preprocessing_tokens(line), rng))
        if rng.randrange(4) == 0:
            text.append(rng.choice(ASSEMBLY_LINES))
    text.append("        END\n")
    source = "".join(text)
    if rng.randrange(3) == 0:
        source = mutate_at_edges(source, rng, True)
    return MacroSource("assembly", source)


def asm_corpus_source(rng: random.Random) -> MacroSource:
    """An assembly source of the repository changed at the preprocessor's edges; the files it
    includes are found in its own folder."""
    path = rng.choice(corpus_files("*.asm"))
    return MacroSource("asm-corpus", mutate_at_edges(read_corpus(path), rng, True),
                       include=path.parent)


def traced_source(rng: random.Random) -> MacroSource:
    """A source of a generated C family (long lines twice as often) with the preprocessor's
    own pragmas and directives in it, now and then after the name of a function-like macro
    before a full line."""
    family = rng.choice(["long-line", "long-line", "rescan", "paste", "conditional", "include",
                         "standard"])
    source = BUILDERS[family](rng)
    text = source.text
    if rng.randrange(4) == 0:
        text = name_before_full_line(text, rng, False)
    return MacroSource("traced", own_pragmas(text, rng, False), source.headers)


BUILDERS = {"rescan": rescan_source, "paste": paste_source, "long-line": long_line_source,
            "conditional": conditional_source, "include": include_source,
            "standard": standard_source, "stray": stray_source, "corpus": corpus_source,
            "assembly": assembly_source, "asm-corpus": asm_corpus_source,
            "traced": traced_source}


def macro_source(number: int, families: tuple[str, ...] = FAMILIES) -> MacroSource:
    """Source `number` of the campaign, of one of `families`."""
    rng = random.Random(number)
    return BUILDERS[rng.choice(families)](rng)
