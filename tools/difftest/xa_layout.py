"""The XA's layout of structures and unions, given to a csmith program's reference build.

avr-gcc lays out a structure byte by byte: no padding, and bit-fields packed bit after bit
across byte boundaries. velcor aligns every member wider than a char, every pointer, array
(a char array too), structure and union member and every bit-field word on an even offset,
rounds the size of each array member, structure and union up to even (so the member after a
char array of odd length starts on an even offset), and packs bit-fields into 16-bit words,
lowest bit first, starting a new word for a field that does not fit the rest of the current
one (and after any other member).
A program that reads a union through another member than the one it wrote, or reads a
bit-field's neighbour that way, sees that layout, which C leaves to the implementation.

xa_layout() rewrites the structure and union definitions of a csmith program with gcc's
`aligned` attribute so that avr-gcc lays them out as velcor does. The reference builds a
program both ways; where the two print different checksums the program depends on layout
and says nothing about the compiler: it is dropped. Where they agree it is judged."""

from __future__ import annotations

import re

ALIGNED = " __attribute__((aligned(2)))"
# csmith writes each definition as "struct S0 {" or "union U3 {", one member a line, and "};".
DEFINITION_START = re.compile(r"^(struct|union) [SU]\d+ \{$")
DEFINITION_END = "};"
# "   const volatile signed f5 : 11;" and the like; an unnamed field has no name.
BIT_FIELD = re.compile(r"^(?P<head>\s.*?)\s*:\s*(?P<width>\d+)\s*;$")
MEMBER = re.compile(r"^(?P<head>\s.*\S)\s*;$")
BYTE_TYPES = ("int8_t", "uint8_t", "char")
WORD_BITS = 16


def is_array_member(declaration: str) -> bool:
    """Whether a member that is not a bit-field is an array."""
    return "[" in declaration


def is_byte_member(declaration: str) -> bool:
    """Whether a member that is not a bit-field has a one-byte type (no pointer, no array)."""
    words = declaration.replace("*", " * ").split()
    return ("*" not in words and not is_array_member(declaration)
            and any(word in BYTE_TYPES for word in words))


class Definition:
    """The members of one structure or union as they are rewritten."""

    def __init__(self, is_union: bool):
        self.is_union = is_union
        self.bits_in_word: int | None = None  # None: the last member was no bit-field
        # An array takes an even number of bytes on the XA, where avr-gcc ends a char array
        # of odd length on an odd offset: the member after an array starts on an even one.
        self.after_array = False

    def member(self, line: str) -> str:
        field = BIT_FIELD.match(line)
        if field:
            return self.bit_field(field.group("head"), int(field.group("width")))
        plain = MEMBER.match(line)
        if not plain:
            return line
        after_bit_field = self.bits_in_word is not None
        after_array = self.after_array
        self.bits_in_word = None
        head = plain.group("head")
        self.after_array = is_array_member(head)
        if is_byte_member(head) and not after_bit_field and not after_array:
            return line
        return f"{head}{ALIGNED};"

    def bit_field(self, head: str, width: int) -> str:
        self.after_array = False  # a bit-field that follows starts a word of its own anyway
        if self.is_union:
            # Every member of a union starts at its first byte, a bit-field at its lowest bit.
            return f"{head} : {width}{ALIGNED};"
        if width == 0:
            # A zero width closes the word: the next field starts a new one.
            self.bits_in_word = WORD_BITS
            return f"{head} : 0;"
        if self.bits_in_word is None or self.bits_in_word + width > WORD_BITS:
            self.bits_in_word = width
            return f"{head} : {width}{ALIGNED};"
        self.bits_in_word += width
        return f"{head} : {width};"


def xa_layout(text: str) -> str:
    """The program with its structures and unions laid out as the XA lays them out."""
    lines = []
    definition: Definition | None = None
    for line in text.splitlines():
        if definition is None:
            start = DEFINITION_START.match(line)
            if start:
                definition = Definition(start.group(1) == "union")
            lines.append(line)
        elif line.strip() == DEFINITION_END:
            definition = None
            lines.append("}" + ALIGNED + ";")
        else:
            lines.append(definition.member(line))
    return "\n".join(lines) + "\n"


def has_aggregates(text: str) -> bool:
    """Whether the program defines a structure or a union."""
    return any(DEFINITION_START.match(line) for line in text.splitlines())
