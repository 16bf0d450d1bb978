"""Mutated C sources for the front end: a valid program changed at the level of bytes, tokens
or lines, a few changes at a time, so that the result is mostly still C-like text that reaches
deep into the scanner, the parser and the declaration rules. Everything depends only on the
random generator handed in, so a run's number gives its mutant again."""

from __future__ import annotations

import random

from c_tokens import tokens_of

# Tokens worth dropping into a program: the ones that change its structure, and the XA words.
SPICE = ["(", ")", "{", "}", "[", "]", ";", ",", "*", "&", "=", "...", "->", ".", "#", "0",
         "-1", "0x7FFF", "4294967295", "'\\0'", '""', "struct", "union", "enum", "typedef",
         "int", "long", "char", "unsigned", "signed", "void", "const", "volatile", "static",
         "extern", "register", "return", "if", "else", "while", "for", "do", "switch",
         "case", "default", "break", "continue", "goto", "sizeof", "near", "far", "code",
         "data", "xdata", "idata", "bit", "sfr", "sbit", "interrupt", "_at_", "using"]

FAMILIES = ("bytes", "tokens", "lines")


def mutate_bytes(text: str, rng: random.Random) -> str:
    data = bytearray(text.encode("latin-1", errors="replace"))
    if not data:
        return text
    at = rng.randrange(len(data))
    choice = rng.randrange(4)
    if choice == 0:
        data[at] = rng.randrange(256)
    elif choice == 1:
        data.insert(at, rng.choice(b"(){}[];,*&=\"'\\/#\n\x00\x1a\xff0"))
    elif choice == 2:
        del data[at:at + rng.randint(1, 16)]
    else:
        data[at:at] = data[at:at + rng.randint(1, 32)]
    return data.decode("latin-1")


def mutate_tokens(text: str, rng: random.Random) -> str:
    tokens = tokens_of(text)
    meaningful = [i for i, tok in enumerate(tokens) if not tok.isspace()]
    if not meaningful:
        return text
    at = rng.choice(meaningful)
    choice = rng.randrange(4)
    if choice == 0:
        del tokens[at]
    elif choice == 1:
        tokens.insert(at, tokens[at] + " ")
    elif choice == 2:
        other = rng.choice(meaningful)
        tokens[at], tokens[other] = tokens[other], tokens[at]
    else:
        tokens[at] = rng.choice(SPICE + [tokens[rng.choice(meaningful)]])
    return "".join(tokens)


def mutate_lines(text: str, rng: random.Random) -> str:
    lines = text.splitlines(keepends=True)
    if not lines:
        return text
    at = rng.randrange(len(lines))
    choice = rng.randrange(4)
    if choice == 0:
        del lines[at]
    elif choice == 1:
        lines.insert(at, lines[at])
    elif choice == 2:
        other = rng.randrange(len(lines))
        lines[at], lines[other] = lines[other], lines[at]
    else:
        lines.insert(rng.randrange(len(lines) + 1), lines.pop(at))
    return "".join(lines)


MUTATORS = {"bytes": mutate_bytes, "tokens": mutate_tokens, "lines": mutate_lines}


def mutate(text: str, rng: random.Random) -> tuple[str, str]:
    """One to four changes of one family; gives the mutant and the family's name."""
    family = rng.choice(FAMILIES)
    for _ in range(rng.randint(1, 4)):
        text = MUTATORS[family](text, rng)
    return text, family
