"""Changes of a source aimed at the edges of the preprocessor's buffers and texts: a line
spliced where a token, a comment or a string goes on; a line that fills the line buffer up to
a comment (whose blanks are kept) or is spliced from many up to it; a string or an apostrophe
left open in front of long lines (assembly text joins an open string to the next line); a
lone backslash, a quote or an apostrophe stringized, once or twice (the literal that # makes
of them is no literal, and is read again as an argument); and chains of `##` given empty
arguments; the name of a function-like macro at the end of a line, before a line that fills
the line buffer (looking for its parenthesis, the preprocessor reads on into that line and
puts back what it read); and the preprocessor's own pragmas and directives: the tracing of
macro calls, which writes its marks as comments among the tokens, the other debugging modes,
the dumps of the macros, warnings and errors whose text holds printf's conversions, the
encodings of multi-byte characters and their names. They serve C and assembly text alike: in
assembly text a line of tokens stands after a mnemonic. Everything depends only on the random
generator handed in."""

from __future__ import annotations

import random

from mutations import mutate

# The preprocessor's line buffer: a logical line, comments kept as blanks, of at most this many
# bytes.
LINE_LIMIT = 65536

# Arguments that # turns into no valid literal or into literals of many escapes; "??/" is the
# trigraph of a backslash in C (assembly text keeps it as it is).
STRINGIZED = ("\\", "??/", "\\\\", "'", "\"\\\"\"", "'\\''", "a\\b", "\\ \\", "\"\\\\\"",
              "' '", "x'")
# Calls of the stringizing pair around such an argument, `{}` standing for it.
STRINGIZING_CALLS = ("S_({0})", "XS_({0})", "XS_(XS_({0}))", "XS_(S_({0}))", "(XS_(S_({0})))",
                     "XS_(XS_(XS_({0})))", "S_(S_({0}))", "XS_({0}) XS_({0})")
STRINGIZING_PAIR = "#define S_(x) #x\n#define XS_(x) S_(x)\n"

PASTE_CHAINS = ("#define P2_(a,b) a ## b\n#define P3_(a,b,c) a ## b ## c\n"
                "#define P4_(a,b,c,d) a##b##c##d\n#define SP_(a,b) # a ## b\n")
PASTE_CALLS = ("P3_(,,)", "P3_(x,,)", "P3_(,,1)", "P3_(,y,)", "P4_(,,,)", "P4_(a,,,d)",
               "P2_(,)", "P2_(P3_(,,),)", "SP_(,)", "SP_(x,)", "P3_(P2_(,),,P2_(,))")


def line_start(text: str, rng: random.Random) -> int:
    """The offset of the start of a random line of `text` (its end counts as one)."""
    starts = [0] + [at + 1 for at, c in enumerate(text) if c == "\n"]
    return rng.choice(starts)


def insert_line(text: str, line: str, rng: random.Random) -> str:
    at = line_start(text, rng)
    return text[:at] + line + text[at:]


def statement(tokens: str, assembly: bool) -> str:
    """A line that holds `tokens`: after a mnemonic in assembly text, as a declaration in C."""
    return f"        DB {tokens}\n" if assembly else f"char *p_ = {tokens};\n"


def filler(size: int) -> str:
    """`size` bytes of short tokens that form no long name."""
    return ("a+" * (size // 2 + 1))[:size]


def splice(text: str, rng: random.Random, assembly: bool) -> str:
    """A backslash and a line end at a random place: inside a token, a comment or a string."""
    at = rng.randrange(len(text) + 1)
    return text[:at] + rng.choice(["\\\n", "\\\n\\\n", "??/\n", "\\ \n"]) + text[at:]


def comment_at_limit(text: str, rng: random.Random, assembly: bool) -> str:
    """A line whose comment starts a few bytes before or after the end of the line buffer,
    now and then after another comment of many lines (kept as its blanks) or a splice."""
    before = rng.choice(["", "/* c\n c */", "/*\n\n*/", "\\\n"])
    comment = rng.choice(["/**/", "/* c */", "/*\n*/", "/* " + "c" * 100 + " */"])
    head = "        DB " if assembly else "int "
    edge = LINE_LIMIT + rng.randint(-8, 8)
    size = max(0, edge - len(head) - len(before))
    cut = rng.randrange(size + 1)
    body = filler(cut) + before + filler(size - cut)
    return insert_line(text, head + body + comment + filler(rng.choice([0, 1, 2, 40])) + ";\n",
                       rng)


def spliced_to_limit(text: str, rng: random.Random, assembly: bool) -> str:
    """A logical line spliced from many short ones up to about the end of the line buffer."""
    pieces, size = [], 0
    edge = LINE_LIMIT - rng.randrange(-40, 40)
    while size < edge:
        piece = filler(rng.randrange(1, 200))
        pieces.append(piece)
        size += len(piece)
    return insert_line(text, statement("\\\n".join(pieces), assembly), rng)


def open_quote(text: str, rng: random.Random, assembly: bool) -> str:
    """A string or an apostrophe left open, with long lines after it: assembly text joins an
    open string to every next line, so the joined line may outgrow the line buffer."""
    quote = rng.choice(['"', "'", '"\\', "L\""])
    lines = [filler(rng.choice([10, 30_000, 40_000, 65_000])) for _ in range(rng.randint(1, 3))]
    block = statement(quote + lines[0], assembly) + "".join(line + "\n" for line in lines[1:])
    return insert_line(text, block, rng)


def stringized_quote(text: str, rng: random.Random, assembly: bool) -> str:
    """A lone backslash, quote or apostrophe stringized, once or twice, with the text of the
    line after the call (which an open literal may take in)."""
    call = rng.choice(STRINGIZING_CALLS).format(rng.choice(STRINGIZED))
    after = rng.choice(["", ")", "))", " 1)", ", 2"])
    return STRINGIZING_PAIR + insert_line(text, statement(call + after, assembly), rng)


def empty_pastes(text: str, rng: random.Random, assembly: bool) -> str:
    """Chains of ## given empty arguments, alone on a line or among other tokens."""
    call = rng.choice(PASTE_CALLS)
    line = call + "\n" if rng.randrange(2) else statement(call, assembly)
    return PASTE_CHAINS + insert_line(text, line, rng)


def name_before_full_line(text: str, rng: random.Random, assembly: bool) -> str:
    """The name of a function-like macro, given by another macro, at the end of a line; the
    next line fills the line buffer up to a few bytes of its end, or has a parenthesis that
    makes the call."""
    size = LINE_LIMIT - rng.randint(1, 6)
    head = "        DB " if assembly else "int "
    after = rng.choice(["", "", " (1)", "\t(2) ", "/* c */(3)"])
    line = (after + " " + head + filler(size))[:size - 2] + ";"
    name = rng.choice(["RN_", "RO_", "RN_ RN_"])
    block = statement(name, assembly).replace(";", "") + line + "\n"
    return "#define RO_(x) x\n#define RN_ RO_\n" + insert_line(text, block, rng)


# The preprocessor's own pragmas. Tracing macro calls writes its marks as comments among the
# tokens; the other debugging modes and the dumps of the macros are no pragmas of this
# preprocessor; the text of a warning passes as it is, printf's conversions and all.
OWN_PRAGMAS = ("#pragma MCPP debug macro_call\n", "#pragma MCPP end_debug macro_call\n",
               "#pragma MCPP end_debug\n", "#pragma MCPP debug path token\n",
               "#pragma MCPP debug expand if expression\n", "#pragma MCPP debug getc memory\n",
               "#pragma MCPP debug macro_call nothing\n", "#pragma MCPP debug\n",
               "#pragma MCPP put_defines\n", "#pragma MCPP preprocess\n",
               "#pragma MCPP preprocessed\n", "#pragma MCPP warning 100% %s%s%s%n %d\n",
               "#pragma MCPP warning\n", "#pragma once\n", "#pragma MCPP nothing\n")
# The encodings of multi-byte characters, their aliases and names too long for one.
ENCODINGS = ("sjis", "utf8", "eucjp", "big5", "gb2312", "ksc5601", "jis", "iso2022jp", "",
             "C", "en_US.UTF-8", "ja_JP.SJIS", "x" * 19, "x" * 20, "utf-8-" * 30)
# Directives of mcpp's modes before C90, which this preprocessor does not know. C reads an
# unknown directive as an error, as gcc does (but for #assert, which it takes); assembly text
# passes it on.
OLD_DIRECTIVES = ("#debug macro_call\n", "#end_debug\n", "#put_defines\n", "#asm\n",
                  "#endasm\n", "#preprocess\n", "#preprocessed\n")
# Assembly text has no reference, so it takes what gcc reads otherwise too: #assert, and the
# pragmas that keep a macro's definition for later, which gcc spells without "MCPP".
ASSEMBLY_ONLY = ("#assert 1\n", "#assert 0\n", "#pragma MCPP push_macro(\"{name}\")\n",
                 "#pragma MCPP pop_macro(\"{name}\")\n")
# Texts of #error that hold printf's conversions: the source is refused either way.
ERRORS = ("#error 100% done\n", "#error %s%s%s%s%n\n", "#error %d %x %%\n")


def own_pragma(rng: random.Random, assembly: bool) -> str:
    choice = rng.randrange(10)
    if choice < 6:
        return rng.choice(OWN_PRAGMAS)
    if choice < 8:
        return f'#pragma __setlocale("{rng.choice(ENCODINGS)}")\n'
    if choice < 9:
        line = rng.choice(OLD_DIRECTIVES + (ASSEMBLY_ONLY if assembly else ()))
        return line.replace("{name}", rng.choice(["RO_", "S_", "f1", "o2"]))
    return rng.choice(ERRORS) if rng.randrange(4) == 0 else rng.choice(OWN_PRAGMAS)


def own_pragmas(text: str, rng: random.Random, assembly: bool) -> str:
    """The tracing of macro calls from the first line (in most sources) or from a line on,
    and one to three of the preprocessor's own pragmas and directives at random lines."""
    for _ in range(rng.randint(1, 3)):
        text = insert_line(text, own_pragma(rng, assembly), rng)
    choice = rng.randrange(4)
    if choice < 2:
        text = "#pragma MCPP debug macro_call\n" + text
    elif choice < 3:
        text = insert_line(text, "#pragma MCPP debug macro_call\n", rng)
    return text


EDGE_MUTATIONS = (splice, comment_at_limit, spliced_to_limit, open_quote, stringized_quote,
                  empty_pastes, name_before_full_line, own_pragmas)


def mutate_at_edges(text: str, rng: random.Random, assembly: bool) -> str:
    """One to three changes at the preprocessor's edges, and now and then a change of bytes,
    tokens or lines (mutations.py) as well."""
    for _ in range(rng.randint(1, 3)):
        text = rng.choice(EDGE_MUTATIONS)(text, rng, assembly)
    if rng.randrange(3) == 0:
        text, _ = mutate(text, rng)
    return text
