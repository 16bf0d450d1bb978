#!/usr/bin/env python3
"""Writes the scope matrices of tests/c/programs: C programs that declare one name twice, an
outer and an inner declaration of every pair of kinds, and use the name inside and after each
block, so that every use shows which declaration the name denotes there.

Ordinary identifiers (one name space for objects, functions, typedef names and enumeration
constants): the outer declaration at file level, in an outer block or as a parameter; the inner
one in the function body, in a block or in a nested block. A block's declaration of any kind
hides every outer one until its block ends. Where a pair needs an object or a function with
linkage, it is the file's or the second unit's; pairs whose two declarations would give one
name with linkage to an object and a function are left out, since C leaves them undefined.

Tags (a name space of their own): a complete or incomplete structure or union outside, and
inside a block "struct s;" alone (a new incomplete type that the block completes), a new
definition, a reference only, or a typedef of the new type; used through pointers, sizeof and
members inside the block and after it.

Every program is checked on the host: its expected output is what the host's C compiler makes
of it. Run it again after a change of this file:
    python3 tests/c/scope_matrices.py [--cc gcc]
"""

import argparse
import pathlib
import subprocess
import sys
import tempfile

PROGRAMS = pathlib.Path(__file__).resolve().parent / "programs"

FILE_OUTERS = ["global", "static", "extern", "function", "typedef", "enum"]
BLOCK_KINDS = ["auto", "static", "extern", "function", "typedef", "enum"]
OBJECT_LINKAGE = {"global", "static", "extern"}   # kinds that name an object with linkage
FUNCTION_LINKAGE = {"function"}
BACKGROUNDS = ["global", "static", "typedef", "enum", "function"]

PLACES = {"body": "the function body", "block": "a block", "nested": "a nested block"}

# Sizes of the typedef names: arrays of char, so that the host and the XA agree.
OUTER_SIZE, INNER_SIZE, BACKGROUND_SIZE = 3, 5, 7


class Pair:
    """One pair of declarations of a name, and the values that tell them apart."""

    def __init__(self, number, name):
        self.name = name
        self.outer_value = number * 10 + 1
        self.inner_value = number * 10 + 2
        self.background_value = number * 10 + 3
        self.other_value = number * 10 + 4


def declaration(kind, name, value, size, where):
    """The text that declares `name` as `kind`; `where` is "file" or "block"."""
    if kind in ("global", "auto"):
        return f"i32 {name} = {value};"
    if kind == "static":
        return f"static i32 {name} = {value};"
    if kind == "extern":
        return f"extern i32 {name};"
    if kind == "function":
        if where == "file":
            return f"i32 {name}(i32 x) {{ return x + {value}; }}"
        return f"i32 {name}(i32);"
    if kind == "typedef":
        return f"typedef char {name}[{size}];"
    if kind == "enum":
        return f"enum {{ {name} = {value} }};"
    raise ValueError(kind)


def use(kind, name, label):
    """A statement that prints what `name` denotes, read as a `kind`; the label is a letter
    and the pair's number, printed without a string, so that the tiny data model holds them."""
    tag, number = label
    value = {"function": f"{name}(1)", "typedef": "(i32)sizeof tv", "enum": f"(i32){name}"}.get(kind, name)
    statement = f"out('{tag}', {number}, {value});"
    return f"{{ {name} tv; {statement} }}" if kind == "typedef" else statement


def clashes(kinds):
    """Whether the kinds give one name linkage to an object and to a function."""
    kinds = set(kinds)
    return bool(kinds & OBJECT_LINKAGE) and bool(kinds & (FUNCTION_LINKAGE))


def inner_block(placement, inner_decl, inner_use):
    """The inner declaration and its use, in a block or in a block inside a block."""
    body = f"{{ {inner_decl} {inner_use} }}".replace("{  ", "{ ")
    return body if placement == "block" else f"{{ {body} }}"


class Unit:
    """The text of a program being written: file-level parts, test functions, calls in main."""

    def __init__(self):
        self.head = []
        self.functions = []
        self.tail = []
        self.calls = []
        self.other = []


def file_outer_pairs(unit):
    number = 0
    for outer in FILE_OUTERS:
        for inner in BLOCK_KINDS:
            if clashes([outer, inner]):
                continue
            for placement in ("body", "block", "nested"):
                number += 1
                pair = Pair(number, f"fo{number}")
                name = pair.name
                if outer == "extern":
                    unit.head.append(declaration("extern", name, 0, 0, "file"))
                    unit.tail.append(f"i32 {name} = {pair.outer_value};")
                else:
                    unit.head.append(declaration(outer, name, pair.outer_value, OUTER_SIZE, "file"))
                # An inner extern object or function declaration names the file's own entity of
                # the name, or the second unit's where the file's is no such entity.
                if inner in ("extern", "function") and outer in ("typedef", "enum"):
                    unit.other.append(declaration("global" if inner == "extern" else "function",
                                                  name, pair.other_value, 0, "file"))
                inner_decl = declaration(inner, name, pair.inner_value, INNER_SIZE, "block")
                inner_use = use(inner, name, ("b", number))
                test = f"t_{name}"
                if placement == "body":
                    body = f"{inner_decl} {inner_use}"
                else:
                    body = " ".join([use(outer, name, ("a", number)),
                                     inner_block(placement, inner_decl, inner_use),
                                     use(outer, name, ("c", number))])
                unit.functions.append(f"/* {outer} at file level, {inner} in {PLACES[placement]} */\n"
                                      f"static void {test}(void)\n{{\n    {body}\n}}")
                after = f"u_{name}"
                after_use = use(outer, name, ("d", number))
                unit.functions.append(f"static void {after}(void)\n{{\n    {after_use}\n}}")
                unit.calls += [f"{test}();", f"{after}();"]


def background_kind(outer, inner, number):
    """The file-level declaration of the name around a block's or a parameter's pair."""
    kinds = {outer, inner}
    if kinds & {"extern"}:
        return "global"
    if kinds & {"function"}:
        return "function"
    return BACKGROUNDS[number % len(BACKGROUNDS)]


def block_outer_pairs(unit, outer_is_parameter):
    number = 0
    outers = ["parameter"] if outer_is_parameter else BLOCK_KINDS
    prefix = "po" if outer_is_parameter else "bo"
    for outer in outers:
        for inner in BLOCK_KINDS:
            if clashes([outer, inner]):
                continue
            for placement in ("block", "nested"):
                number += 1
                pair = Pair(number, f"{prefix}{number}")
                name = pair.name
                background = background_kind(outer, inner, number)
                unit.head.append(declaration(background, name, pair.background_value, BACKGROUND_SIZE,
                                             "file"))
                inner_decl = declaration(inner, name, pair.inner_value, INNER_SIZE, "block")
                inner_use = use(inner, name, ("b", number))
                nested = inner_block(placement, inner_decl, inner_use)
                test = f"t_{name}"
                if outer_is_parameter:
                    body = " ".join([use("parameter", name, ("a", number)), nested,
                                     use("parameter", name, ("c", number))])
                    unit.functions.append(f"/* a parameter, {inner} in {PLACES[placement]}, "
                                          f"{background} at file level */\n"
                                          f"static void {test}(i32 {name})\n{{\n    {body}\n}}")
                    after = f"u_{name}"
                    after_use = use(background, name, ("d", number))
                    unit.functions.append(f"static void {after}(void)\n{{\n    {after_use}\n}}")
                    unit.calls += [f"{test}({pair.outer_value});", f"{after}();"]
                    continue
                outer_decl = declaration(outer, name, pair.outer_value, OUTER_SIZE, "block")
                body = " ".join([use(background, name, ("z", number)),
                                 "{ " + outer_decl, use(outer, name, ("a", number)), nested,
                                 use(outer, name, ("c", number)) + " }",
                                 use(background, name, ("d", number))])
                unit.functions.append(f"/* {outer} in a block, {inner} in {PLACES[placement]} inside it, "
                                      f"{background} at file level */\n"
                                      f"static void {test}(void)\n{{\n    {body}\n}}")
                unit.calls.append(f"{test}();")


def shown(tag, number, value):
    """A statement that prints a value with its letter and pair number."""
    return f"out('{tag}', {number}, (i32)({value}));"


def tag_inner_body(inner, number, outer_type, inner_type, inner_size, complete):
    """The inner block's declarations of the tag and the uses that show which type it names."""
    inner_full = f"{inner_type} {{ char c[{inner_size}]; }}"
    last = inner_size - 1
    if inner in ("alone", "alone_other_kind"):
        return (f"{inner_type}; {inner_type} *p; {inner_full} x; p = &x; p->c[{last}] = 9; "
                + shown("p", number, "sizeof *p") + " " + shown("m", number, f"p->c[{last}]") + " "
                + shown("s", number, f"sizeof({inner_type})"))
    if inner in ("define", "define_other_kind"):
        return (f"{inner_full} x; {inner_type} *p = &x; p->c[1] = 8; "
                + shown("p", number, "sizeof *p") + " " + shown("m", number, "x.c[1]"))
    if inner == "typedef_of_alone":
        return (f"{inner_type}; typedef {inner_type} TT{number}; {inner_full}; TT{number} v; v.c[0] = 7; "
                + shown("t", number, "sizeof v") + " " + shown("m", number, "v.c[0]"))
    # A reference only names the outer type. An incomplete one is kept in a pointer of the
    # outer type, read where the outer scope has completed it.
    if complete:
        return (f"{outer_type} *p = &o{number}; p->c[0] = 6; "
                + shown("r", number, "sizeof *p") + " " + shown("m", number, f"o{number}.c[0]"))
    return f"{outer_type} *p = 0; keep{number} = p;"


def tag_pairs(unit):
    """Tags: outer (file or block) against inner forms, used inside and after the blocks."""
    outers = [(where, key, complete) for where in ("file", "block") for complete in (True, False)
              for key in ("struct", "union")]
    inners = ["alone", "alone_other_kind", "define", "define_other_kind", "reference", "typedef_of_alone"]
    number = 0
    for where, key, complete in outers:
        for inner in inners:
            for placement in ("block", "nested"):
                number += 1
                tag = f"tg{number}"
                outer_type = f"{key} {tag}"
                outer_full = f"{outer_type} {{ char c[{4 + 2 * (number % 3)}]; }};"
                late_full = f"{outer_type} {{ char c[{20 + 2 * (number % 5)}]; }};"
                other_key = "union" if key == "struct" else "struct"
                inner_type = f"{other_key if inner.endswith('other_kind') else key} {tag}"
                inner_size = 10 + 2 * (number % 4)
                inner_body = tag_inner_body(inner, number, outer_type, inner_type, inner_size, complete)
                nested = inner_block(placement, "", inner_body)
                after_complete = shown("a", number, f"sizeof({outer_type})")
                reference = inner == "reference"
                test = f"t_{tag}"
                comment = (f"/* {'a complete' if complete else 'an incomplete'} {key} {tag} "
                           f"{'at file level' if where == 'file' else 'in a block'}, "
                           f"{inner.replace('_', ' ')} in {PLACES[placement]} */")
                if where == "file" and complete:
                    unit.head.append(outer_full)
                    statics = f"static {outer_type} o{number};\n" if reference else ""
                    unit.functions.append(f"{comment}\n{statics}static void {test}(void)\n{{\n"
                                          f"    {nested} {after_complete}\n}}")
                    unit.calls.append(f"{test}();")
                elif where == "file":
                    # Completed at file level after the test function, where the uses see the
                    # type the file's scope completed.
                    unit.head.append(f"{outer_type};")
                    keep = f"static {outer_type} *keep{number};\n" if reference else ""
                    kept = shown("k", number, f"sizeof *keep{number}") if reference else ""
                    after = f"u_{tag}"
                    unit.functions.append(f"{comment}\n{keep}static void {test}(void)\n{{\n    {nested}\n}}\n"
                                          f"{late_full}\n"
                                          f"static void {after}(void)\n{{\n    {after_complete} {kept}\n}}")
                    unit.calls += [f"{test}();", f"{after}();"]
                else:
                    if complete:
                        statics = f"{outer_type} o{number};" if reference else ""
                        body = f"{{ {outer_full} {statics} {nested} {after_complete} }}"
                    else:
                        # A block cannot complete its type after its statements: the reference
                        # is kept in a pointer of the outer type, which must take it silently.
                        keep = f"{outer_type} *keep{number} = 0;" if reference else ""
                        kept = shown("k", number, f"keep{number} == 0") if reference else ""
                        body = f"{{ {outer_type}; {keep} {nested} {kept} }}"
                    unit.functions.append(f"{comment}\nstatic void {test}(void)\n{{\n    {body}\n}}")
                    unit.calls.append(f"{test}();")


# Prints a letter, the pair's number and a value: no string, so that the tiny data model holds
# every program.
OUT_FUNCTION = """static void out(char letter, i16 pair, i32 value)
{
    put_char(letter);
    print_i16(pair);
    put_char('=');
    print_i32(value);
    put_char('\\n');
}
"""


def program_text(unit, first_line, second_line):
    parts = [f"/* {first_line} models: all */", f"/* {second_line} */", '#include "xa_test.h"', "",
             OUT_FUNCTION]
    parts += unit.head + [""]
    parts += [f + "\n" for f in unit.functions]
    parts += unit.tail + [""]
    parts.append("int main(void)\n{")
    parts += ["    " + c for c in unit.calls]
    parts += ["    return 0;", "}", ""]
    return "\n".join(parts)


def other_text(unit, program):
    parts = [f"/* The second unit of {program}.c: the objects and functions with linkage that the",
             "   first unit's block declarations name where its file-level declaration of the name is",
             "   no object or function. */", '#include "xa_test.h"', ""]
    return "\n".join(parts + unit.other + [""])


GENERATED_NOTE = "Written by tests/c/scope_matrices.py; each use prints what the name denotes there."

PROGRAMS_TO_WRITE = [
    ("scope_matrix_file_outer",
     "A block's declaration of any kind (object, function, typedef name, enumeration constant) hides the "
     "file's declaration of its name, of any kind, in the function body, a block and a nested block, until "
     "its block ends.",
     lambda unit: file_outer_pairs(unit)),
    ("scope_matrix_block_outer",
     "A declaration of any kind in an inner or nested block hides an outer block's declaration of its name, "
     "of any kind, which hides the file's; each is seen again when the block inside it ends.",
     lambda unit: block_outer_pairs(unit, False)),
    ("scope_matrix_parameter_outer",
     "A declaration of any kind in a block of a body hides the parameter of its name, which hides the "
     "file's declaration; each is seen again when the block inside it ends.",
     lambda unit: block_outer_pairs(unit, True)),
    ("scope_matrix_tags",
     "Tags: struct s; alone in a block declares a new incomplete type of the tag, hiding the outer one, "
     "and so does a definition there, of either kind; a reference names the outer type; the outer type is "
     "seen again after the block.",
     tag_pairs),
]


def host_output(cc, sources):
    with tempfile.TemporaryDirectory() as work:
        exe = pathlib.Path(work) / "program"
        command = [cc, "-std=c99", "-w", "-I", str(PROGRAMS), "-o", str(exe)] + [str(s) for s in sources]
        subprocess.run(command, check=True)
        return subprocess.run([str(exe)], check=True, capture_output=True, text=True).stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cc", default="gcc", help="the host's C compiler that gives the expected outputs")
    args = parser.parse_args()
    for name, first_line, fill in PROGRAMS_TO_WRITE:
        unit = Unit()
        fill(unit)
        source = PROGRAMS / f"{name}.c"
        source.write_text(program_text(unit, first_line, GENERATED_NOTE))
        sources = [source]
        other = PROGRAMS / f"{name}_other.c"
        if unit.other:
            other.write_text(other_text(unit, name))
            sources.append(other)
        elif other.exists():
            other.unlink()
        (PROGRAMS / f"{name}.expected").write_text(host_output(args.cc, sources))
        print(f"{source.name}: {len(unit.calls)} calls", file=sys.stderr)


if __name__ == "__main__":
    main()
