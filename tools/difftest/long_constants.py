"""Unsuffixed integer constants that are long with a 16-bit int, given the suffix that names
their type: `0xAC8B13EC` becomes `0xAC8B13ECUL`, `40000` becomes `40000L`. Such a constant
already has that type, but velcor warns about each one ("constant is long") and stops counting
after 100 warnings, which turns a long random program away; with the suffix the text means the
same to every compiler and draws no warning.

The types follow C90 with a 16-bit int and a 32-bit long. An unsuffixed decimal constant is the
first of int, long and unsigned long that holds it; an octal or hexadecimal one the first of
int, unsigned int, long and unsigned long. So a decimal constant above 32,767 and an octal or
hexadecimal one above 65,535 is long or unsigned long, and "L" or "UL" keeps exactly that type
(with "L" alone a decimal constant past the range of long would be long long to a C99
compiler). Constants that already have a suffix, that fit int or unsigned int, or that do not
fit unsigned long stay as they are, as does everything in comments, literals and names."""

from __future__ import annotations

import re

from c_tokens import tokens_of

INT_MAX = 0x7FFF
UINT_MAX = 0xFFFF
LONG_MAX = 0x7FFF_FFFF
ULONG_MAX = 0xFFFF_FFFF

DECIMAL = re.compile(r"[1-9][0-9]*")
OCTAL = re.compile(r"0[0-7]*")
HEXADECIMAL = re.compile(r"0[xX][0-9A-Fa-f]+")


def long_suffix(token: str) -> str:
    """The suffix that names the type of `token` when it is an unsuffixed integer constant whose
    type is long ("L") or unsigned long ("UL"); empty for any other token."""
    if DECIMAL.fullmatch(token):
        value, largest_short = int(token), INT_MAX
    elif HEXADECIMAL.fullmatch(token):
        value, largest_short = int(token, 16), UINT_MAX
    elif OCTAL.fullmatch(token):
        value, largest_short = int(token, 8), UINT_MAX
    else:
        return ""
    if value <= largest_short or value > ULONG_MAX:
        return ""
    return "L" if value <= LONG_MAX else "UL"


def suffix_long_constants(text: str) -> str:
    """The text with every unsuffixed long or unsigned long integer constant suffixed."""
    return "".join(token + long_suffix(token) for token in tokens_of(text))
