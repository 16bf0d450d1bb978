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


# The preprocessing tokens of preprocessed text as a C90 translator reads them: strings and
# character constants (wide ones too), names, C90's numbers (a sign only after an e or E), the
# punctuators of two and three characters, then any other character alone. A quote without its
# end is a character of its own. Comments are gone from such text, so none is looked for.
PREPROCESSING_TOKEN = re.compile(r"""\s+|L?"(?:\\.|[^"\\\n])*"|L?'(?:\\.|[^'\\\n])*'|[A-Za-z_]\w*"""
                                 r"""|\.?\d(?:[eE][-+]|[\w.])*|\.\.\.|<<=|>>=|->|\+\+|--|<<|>>"""
                                 r"""|<=|>=|==|!=|&&|\|\||##|[-+*/%&|^!=<>]=|.""", re.DOTALL)


def preprocessing_tokens(text: str) -> list[str]:
    """The tokens of preprocessed text, without the white space between them."""
    return [token for token in PREPROCESSING_TOKEN.findall(text) if not token.isspace()]
