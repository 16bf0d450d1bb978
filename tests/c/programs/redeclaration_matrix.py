#!/usr/bin/env python3
"""Writes the redeclared_*.c programs of this folder and their expected outputs.

A later declaration of an identifier with linkage gives it the composite of the type it had
and the one declared: a function type without a parameter list takes the prototype of the other,
an array of unknown size the size of the other, at every depth of the type, whether the type is
written out or comes through a typedef name. For each kind of identifier (a function, a function
pointer, an array of function pointers, a pointer to such an array, a function returning a
function pointer, an array, an array of arrays, a pointer to an array) each program declares one
identifier for every sequence of two and three declarations drawn from that kind's forms (no
parameter list, a prototype, a prototype through a typedef; at file level or as a block's extern
declaration; a declaration, a tentative definition or a definition), and after each declaration
calls it with an argument that a prototype converts (-5 for a long parameter: passed as an int,
the callee reads another value) and takes sizeof where C knows the size. A use whose value is
wrong prints its number: the sequence's number times 100, plus ten times the position of the
declaration it follows (1 to 3), plus the use's index there.

    redeclaration_matrix.py [--check]

Without arguments the programs and their .expected files are written (the expected output is
that of the host build, gcc -std=c99). --check also builds each program on the host with i32
taken as long long, so that a call made as though a prototype were in scope where C sees none
passes an int where the callee reads a long long and prints its number: the generator's own
view of each composite type is checked by the host compiler.
"""

import itertools
import math
import os
import subprocess
import sys
import tempfile
from dataclasses import dataclass

HERE = os.path.dirname(os.path.abspath(__file__))
# What one program holds: its code lies in one code segment of 64 KiB (calls of the small code
# model reach no further), with room to spare in the large code model, and its objects in the
# direct data of the tiny data model, with the stack.
USES_PER_PROGRAM = 800
DATA_PER_PROGRAM = 700    # bytes, with the tiny data model's two-byte pointers
USES_PER_FUNCTION = 40    # the uses after one layer of declarations go in functions this short

PROTO = "proto"       # the type's function type has a prototype
SIZE = "size"         # the type's array has its size
OWN = "own"           # a function's own parameter list is a prototype (its return type's is PROTO)


@dataclass(frozen=True)
class Form:
    code: str         # a short name for the form, shown in each sequence's comment
    place: str        # "file" or "block" (a block's extern declaration)
    kind: str         # "declaration", "tentative" or "definition"
    info: frozenset   # what the form tells of the type: PROTO, SIZE, OWN
    text: str         # the declaration, "{n}" standing for the identifier


def form(code, place, kind, info, text):
    return Form(code, place, kind, frozenset(info), text)


@dataclass
class Kind:
    name: str         # the programs are redeclared_<name>_<n>.c
    title: str        # what the first line says they declare
    prefix: str       # of the identifiers
    forms: list
    uses: object      # (identifier, view) -> list of (C expression of a value, its value)
    definition: str   # appended where no form of the sequence defines the identifier
    setup: str        # run-time setting where no form initializes it ("" for none)
    data: int = 0     # the bytes of one identifier's object in the tiny data model
    is_array: bool = False   # an array: the appended definition also gives a size none gave


def call(target, view, info=PROTO):
    argument = "-5" if info in view else "(i32)-5"
    return (f"{target}({argument})", "-14")


def count(array, element, value):
    return (f"(i32)(sizeof {array} / sizeof {element})", value)


KINDS = [
    Kind("functions", "a function", "f", [
        form("N", "file", "declaration", [], "i32 {n}();"),
        form("P", "file", "declaration", [PROTO], "i32 {n}(i32);"),
        form("T", "file", "declaration", [PROTO], "FT {n};"),
        form("U", "file", "declaration", [], "FU {n};"),
        form("bN", "block", "declaration", [], "extern i32 {n}();"),
        form("bP", "block", "declaration", [PROTO], "extern i32 {n}(i32);"),
        form("bT", "block", "declaration", [PROTO], "extern FT {n};"),
        form("D", "file", "definition", [PROTO], "i32 {n}(i32 x) { return x * 3 + 1; }"),
        form("O", "file", "definition", [], "i32 {n}(x) i32 x; { return x * 3 + 1; }"),
    ], lambda n, view: [call(n, view)], "i32 {n}(i32 x) { return x * 3 + 1; }", ""),

    Kind("function_pointers", "a function pointer", "p", [
        form("N", "file", "declaration", [], "extern i32 (*{n})();"),
        form("P", "file", "declaration", [PROTO], "extern i32 (*{n})(i32);"),
        form("T", "file", "declaration", [PROTO], "extern PF {n};"),
        form("U", "file", "declaration", [], "extern PU {n};"),
        form("bN", "block", "declaration", [], "extern i32 (*{n})();"),
        form("bP", "block", "declaration", [PROTO], "extern i32 (*{n})(i32);"),
        form("bT", "block", "declaration", [PROTO], "extern PF {n};"),
        form("tN", "file", "tentative", [], "i32 (*{n})();"),
        form("tP", "file", "tentative", [PROTO], "i32 (*{n})(i32);"),
        form("tT", "file", "tentative", [PROTO], "PF {n};"),
        form("dN", "file", "definition", [], "i32 (*{n})() = triple;"),
        form("dP", "file", "definition", [PROTO], "i32 (*{n})(i32) = triple;"),
    ], lambda n, view: [call(n, view)], "i32 (*{n})(i32);", "{n} = triple;", 2),

    Kind("function_pointer_arrays", "an array of function pointers", "t", [
        form("N", "file", "declaration", [], "extern i32 (*{n}[])();"),
        form("S", "file", "declaration", [SIZE], "extern i32 (*{n}[2])();"),
        form("P", "file", "declaration", [PROTO], "extern i32 (*{n}[])(i32);"),
        form("T", "file", "declaration", [SIZE, PROTO], "extern PF {n}[2];"),
        form("U", "file", "declaration", [], "extern PU {n}[];"),
        form("bS", "block", "declaration", [SIZE], "extern i32 (*{n}[2])();"),
        form("bP", "block", "declaration", [PROTO], "extern i32 (*{n}[])(i32);"),
        form("tS", "file", "tentative", [SIZE], "i32 (*{n}[2])();"),
        form("dP", "file", "definition", [SIZE, PROTO], "i32 (*{n}[])(i32) = {triple, triple};"),
        form("dS", "file", "definition", [SIZE], "i32 (*{n}[2])() = {triple, triple};"),
    ], lambda n, view: [call(f"{n}[1]", view)] + ([count(n, f"{n}[0]", "2")] if SIZE in view else []),
        "i32 (*{n}[2])(i32);", "{n}[1] = triple;", 4, True),

    Kind("function_pointer_array_pointers", "a pointer to an array of function pointers", "q", [
        form("N", "file", "declaration", [], "extern i32 (*(*{n})[])();"),
        form("S", "file", "declaration", [SIZE], "extern i32 (*(*{n})[2])();"),
        form("P", "file", "declaration", [PROTO], "extern i32 (*(*{n})[])(i32);"),
        form("T", "file", "declaration", [SIZE, PROTO], "extern PF (*{n})[2];"),
        form("bP", "block", "declaration", [PROTO], "extern i32 (*(*{n})[])(i32);"),
        form("bS", "block", "declaration", [SIZE], "extern i32 (*(*{n})[2])();"),
        form("tN", "file", "tentative", [], "i32 (*(*{n})[])();"),
        form("dP", "file", "definition", [SIZE, PROTO], "i32 (*(*{n})[2])(i32) = &table;"),
        form("dN", "file", "definition", [], "i32 (*(*{n})[])() = &table;"),
    ], lambda n, view: [call(f"(*{n})[1]", view)] + ([count(f"*{n}", f"(*{n})[0]", "2")] if SIZE in view else []),
        "i32 (*(*{n})[2])(i32);", "{n} = &table;", 2),

    Kind("functions_returning_function_pointers", "a function returning a function pointer", "r", [
        form("N", "file", "declaration", [], "i32 (*{n}())();"),
        form("V", "file", "declaration", [OWN], "i32 (*{n}(void))();"),
        form("P", "file", "declaration", [PROTO], "i32 (*{n}())(i32);"),
        form("T", "file", "declaration", [OWN, PROTO], "PF {n}(void);"),
        form("U", "file", "declaration", [], "PU {n}();"),
        form("bV", "block", "declaration", [OWN], "extern i32 (*{n}(void))();"),
        form("bP", "block", "declaration", [PROTO], "extern i32 (*{n}())(i32);"),
        form("D", "file", "definition", [OWN, PROTO], "i32 (*{n}(void))(i32) { return triple; }"),
        form("E", "file", "definition", [OWN], "i32 (*{n}(void))() { return triple; }"),
    ], lambda n, view: [call(f"{n}()", view)], "i32 (*{n}(void))(i32) { return triple; }", ""),

    Kind("arrays", "an array", "a", [
        form("N", "file", "declaration", [], "extern char {n}[];"),
        form("S", "file", "declaration", [SIZE], "extern char {n}[4];"),
        form("T", "file", "declaration", [SIZE], "extern A4 {n};"),
        form("U", "file", "declaration", [], "extern AU {n};"),
        form("bN", "block", "declaration", [], "extern char {n}[];"),
        form("bS", "block", "declaration", [SIZE], "extern char {n}[4];"),
        form("tN", "file", "tentative", [], "char {n}[];"),
        form("tS", "file", "tentative", [SIZE], "char {n}[4];"),
        form("dS", "file", "definition", [SIZE], "char {n}[4] = {1, 2, 3, 4};"),
        form("dN", "file", "definition", [SIZE], "char {n}[] = {1, 2, 3, 4};"),
    ], lambda n, view: [(f"(i32){n}[3]", "4")] + ([count(n, f"{n}[0]", "4")] if SIZE in view else []),
        "char {n}[4];", "{n}[3] = 4;", 4, True),

    Kind("arrays_of_arrays", "an array of arrays", "m", [
        form("N", "file", "declaration", [], "extern char {n}[][3];"),
        form("S", "file", "declaration", [SIZE], "extern char {n}[2][3];"),
        form("T", "file", "declaration", [SIZE], "extern R3 {n}[2];"),
        form("bN", "block", "declaration", [], "extern char {n}[][3];"),
        form("bS", "block", "declaration", [SIZE], "extern char {n}[2][3];"),
        form("tS", "file", "tentative", [SIZE], "char {n}[2][3];"),
        form("dS", "file", "definition", [SIZE], "char {n}[2][3] = {{1, 2, 3}, {4, 5, 6}};"),
        form("dN", "file", "definition", [SIZE], "char {n}[][3] = {{1, 2, 3}, {4, 5, 6}};"),
    ], lambda n, view: [(f"(i32){n}[1][2]", "6"), count(f"{n}[0]", f"{n}[0][0]", "3")]
        + ([count(n, f"{n}[0]", "2")] if SIZE in view else []),
        "char {n}[2][3];", "{n}[1][2] = 6;", 6, True),

    Kind("array_pointers", "a pointer to an array", "v", [
        form("N", "file", "declaration", [], "extern char (*{n})[];"),
        form("S", "file", "declaration", [SIZE], "extern char (*{n})[3];"),
        form("T", "file", "declaration", [SIZE], "extern R3 *{n};"),
        form("bN", "block", "declaration", [], "extern char (*{n})[];"),
        form("bS", "block", "declaration", [SIZE], "extern char (*{n})[3];"),
        form("tN", "file", "tentative", [], "char (*{n})[];"),
        form("tS", "file", "tentative", [SIZE], "char (*{n})[3];"),
        form("dS", "file", "definition", [SIZE], "char (*{n})[3] = &row;"),
        form("dN", "file", "definition", [], "char (*{n})[] = &row;"),
    ], lambda n, view: [(f"(i32)(*{n})[2]", "3")] + ([count(f"*{n}", f"(*{n})[0]", "3")] if SIZE in view else []),
        "char (*{n})[3];", "{n} = &row;", 2),
]

PROLOGUE = """\
#include "xa_test.h"

typedef i32 FT(i32);
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

static i16 checks;
static i16 failures;

static i32 triple(i32 x)
{
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    checks++;
    if (got != want) {
        failures++;
        show("wrong use", use);
        show_hex32("value", (u32)got);
    }
}
"""


def host_refuses(seq):
    """gcc refuses one valid sequence: an array tentatively defined without its size, declared
    with it in a block, then defined with the size its initializer gives ("completed
    incompatibly with implicit initialization"). The host's output is the expected one, so the
    sequence is left out."""
    codes = [f.code for f in seq]
    return codes[0] == "tN" and "bS" in codes and codes[-1] == "dN"


def sequences(kind):
    """Every sequence of two and three forms in which at most one form is a definition."""
    for length in (2, 3):
        for seq in itertools.product(kind.forms, repeat=length):
            if sum(f.kind == "definition" for f in seq) <= 1 and not (kind.name == "arrays" and host_refuses(seq)):
                yield seq


def block_runs(seq):
    """The positions of seq, grouped: a file-level form alone, consecutive block forms as one
    block (they share its scope)."""
    runs = []
    for position, f in enumerate(seq):
        if f.place == "block" and runs and seq[runs[-1][-1]].place == "block":
            runs[-1].append(position)
        else:
            runs.append([position])
    return runs


def use_lines(kind, number, identifier, position, view, indent):
    lines = []
    for index, (value, wanted) in enumerate(kind.uses(identifier, view)):
        use = number * 100 + (position + 1) * 10 + index
        lines.append(f"{indent}expect({use}, {value}, {wanted});")
    return lines


def block_lines(kind, number, identifier, seq, run, file_view):
    """A block of consecutive block forms. Its uses after each declaration are the initial values
    of automatic variables, so that every declaration of the block precedes its statements, as
    C90 wants; the statements check the values."""
    view = set(file_view)
    lines = ["    {"]
    checks = []
    for position in run:
        view |= seq[position].info
        lines.append("        " + seq[position].text.replace("{n}", identifier))
        for index, (value, wanted) in enumerate(kind.uses(identifier, view)):
            use = number * 100 + (position + 1) * 10 + index
            lines.append(f"        i32 w{use} = {value};")
            checks.append(f"        expect({use}, w{use}, {wanted});")
    return lines + checks + ["    }"]


def use_functions(layer, items):
    """The functions that make a layer's uses, each item (a use, or a block with its uses) whole,
    with at most USES_PER_FUNCTION uses in each; their names, and their text."""
    groups, uses = [[]], 0
    for item in items:
        counted = sum("expect(" in line for line in item)
        if groups[-1] and uses + counted > USES_PER_FUNCTION:
            groups.append([])
            uses = 0
        groups[-1].append(item)
        uses += counted
    names, text = [], []
    for index, group in enumerate(groups, 1):
        name = f"uses_{layer}_{index}"
        names.append(name)
        body = "\n".join(line for item in group for line in item)
        text.append(f"\nstatic void {name}(void)\n{{\n{body}\n}}\n")
    return names, "".join(text)


def program_text(kind, part, chunk, first_number):
    """One program: the sequences of `chunk` laid out in layers, one per position. Layer k holds
    the file-level forms at position k and the functions of the uses after them, with the blocks
    whose first form stands at position k."""
    declarations = {k: [] for k in range(3)}
    uses = {k: [] for k in range(3)}   # items: the lines of a use, or of a block and its uses
    appended = []
    setups = []
    for offset, seq in enumerate(chunk):
        number = first_number + offset
        n = f"{kind.prefix}{number}"
        file_view = set()
        comment = f"/* {number}: {' '.join(f.code for f in seq)} */"
        if seq[0].place == "file":
            declarations[0].append(comment)
        else:
            uses[0].append(["    " + comment])
        for run in block_runs(seq):
            first = run[0]
            if seq[first].place == "block":
                uses[first].append(block_lines(kind, number, n, seq, run, file_view))
                continue
            file_view |= seq[first].info
            declarations[first].append(seq[first].text.replace("{n}", n))
            uses[first] += [[line] for line in use_lines(kind, number, n, first, file_view, "    ")]
        defined = any(f.place == "file" and f.kind != "declaration" for f in seq)
        if not defined or (kind.is_array and SIZE not in file_view):
            appended.append(kind.definition.replace("{n}", n))
        if kind.setup and not any(f.kind == "definition" for f in seq):
            setups.append("    " + kind.setup.replace("{n}", n))
    title = (f"/* Every sequence of two and three declarations of {kind.title} (written out or through a typedef, "
             f"at file level or as a block's extern declaration, declared, tentatively defined or defined), part {part}: "
             f"the composite type is the identifier's after each, in its calls and sizeof. models: all */\n")
    note = ("/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are "
            "named as the script names them. */\n")
    out = [title, note, PROLOGUE]
    calls = []
    for k in range(3):
        if declarations[k]:
            out.append("\n" + "\n".join(declarations[k]) + "\n")
        if uses[k]:
            names, text = use_functions(k + 1, uses[k])
            out.append(text)
            calls += names
    if appended:
        out.append("\n" + "\n".join(appended) + "\n")
    out.append("\nstatic void set_up(void)\n{\n" + "\n".join(setups) + "\n}\n")
    out.append("\nint main(void)\n{\n    set_up();\n" + "".join(f"    {name}();\n" for name in calls) +
               "    show(\"checks\", checks);\n    show(\"failures\", failures);\n    return 0;\n}\n")
    return "".join(out)


def host_output(source, wide):
    """The output of the host's build of `source`; with `wide`, i32 is taken as long long."""
    with tempfile.TemporaryDirectory() as work:
        text = source
        if wide:
            text = text.replace('#include "xa_test.h"\n', '#include "xa_test.h"\n#define i32 long long\n', 1)
        c_file = os.path.join(work, "x.c")
        with open(c_file, "w") as out:
            out.write(text)
        binary = os.path.join(work, "x")
        subprocess.run(["gcc", "-std=c99", "-w", "-I", HERE, c_file, "-o", binary], check=True)
        return subprocess.run([binary], check=True, capture_output=True, text=True).stdout


def use_count(kind, seq):
    """The uses a sequence makes, each position's with all it tells (the most a position makes)."""
    everything = set().union(*(f.info for f in kind.forms))
    return len(seq) * len(kind.uses("x", everything))


def chunks(kind):
    """The sequences of `kind` in parts of about equal size, each within what a program holds:
    a sequence takes the larger share of a program's uses or of its data."""
    all_sequences = list(sequences(kind))
    shares = [max(use_count(kind, seq) / USES_PER_PROGRAM, kind.data / DATA_PER_PROGRAM) for seq in all_sequences]
    parts = math.ceil(sum(shares))
    chunked = [[] for _ in range(parts)]
    before = 0.0
    for seq, share in zip(all_sequences, shares):
        chunked[min(parts - 1, int(before * parts / sum(shares)))].append(seq)
        before += share
    return chunked


def programs():
    for kind in KINDS:
        for part, chunk in enumerate(chunks(kind), 1):
            yield f"redeclared_{kind.name}_{part}", program_text(kind, part, chunk, 1)


def main():
    check = "--check" in sys.argv[1:]
    for name, text in programs():
        expected = host_output(text, False)
        if check and host_output(text, True) != expected:
            sys.exit(f"{name}: a call made with a prototype C does not see")
        with open(os.path.join(HERE, name + ".c"), "w") as out:
            out.write(text)
        with open(os.path.join(HERE, name + ".expected"), "w") as out:
            out.write(expected)
        print(name, expected.strip().replace("\n", " "))


if __name__ == "__main__":
    main()
