"""C source text cut into tokens and the white space between them, for the scripts that change
programs at the level of tokens: comments, string and character literals and names each stay
one token, so a change meant for numbers or operators never reaches inside them."""

from __future__ import annotations

import re

# Comments, strings, character constants, names, numbers (the preprocessor's numbers, with a
# sign after an exponent's letter), then the longest operators first.
TOKEN = re.compile(r"""/\*.*?\*/|//[^\n]*|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'"""
                   r"""|[A-Za-z_]\w*|\.?\d(?:[eEpP][-+]|[\w.])*|\.\.\.|<<=|>>=|->|\+\+|--|<<"""
                   r"""|>>|<=|>=|==|!=|&&|\|\||[-+*/%&|^!=<>]=|\s+|.""", re.DOTALL)


def tokens_of(text: str) -> list[str]:
    """The text cut into tokens and the white space between them; they join to the text."""
    return TOKEN.findall(text)
