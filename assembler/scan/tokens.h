// The assembler's token codes: the shared token numbers of the language, and the codes with
// which branch expansion tells the compare-and-jump and decrement-and-jump forms apart.
#pragma once

#include "xa_tokens.h"

// Codes with which the instruction statements record their branches for branch expansion:
// the decrement-and-jump and compare-and-jump forms. Conditional branches use their mnemonic.
enum BranchKindCode : int {
    BRANCH_DJNZ_REGISTER = 497,
    BRANCH_DJNZ_DIRECT = 498,
    BRANCH_CJNE_DIRECT = 499,
    BRANCH_CJNE_BYTE_IMMEDIATE = 500,
    BRANCH_CJNE_INDIRECT_BYTE = 501,
    BRANCH_CJNE_WORD_IMMEDIATE = 502,
    BRANCH_CJNE_INDIRECT_WORD = 503,
};
