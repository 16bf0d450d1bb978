// The grammar's markers inside instruction statements: each runs between two tokens and
// prepares what the rest of the statement is read with: the mnemonic, the operand kind the
// next expression must have, the register marks, the first of two expressions, the short
// length of a branch, the register list of PUSH and POP.
#pragma once

struct AsmRun;

// The mnemonic of a statement; MOVS, ADDS, MUL, MULU, DIV, DIVU, the shifts and rotates
// narrow their immediates.
void set_mnemonic(AsmRun& run, int token);
// Jumps, branches and bit-test branches: their target kind, short length and branch kind.
void set_branch_mnemonic(AsmRun& run, int token);
// The same for a branch or jump, and the kind of the expression behind it, its target.
void set_transfer_mnemonic(AsmRun& run, int token);

// Expected kinds of the next expression.
void direct_kind(AsmRun& run);
// The sign of an offset; the next expression is the offset.
void set_offset_sign(AsmRun& run, bool negative);
void target_kind(AsmRun& run);
// The immediate of a register destination (its size from the register just read), of a
// memory destination (from the size suffix), and of a direct destination that may turn out
// to be a register alias.
void register_imm_kind(AsmRun& run);
void memory_imm_kind(AsmRun& run);
void direct_imm_kind(AsmRun& run);

// Classifies the expression just read again with the kind set since (a first expression,
// whose position was unknown while it was read).
void reclassify(AsmRun& run);
// Keeps the current expression, its kind and size class as the first operand.
void save_first_operand(AsmRun& run);

void trap_start(AsmRun& run);
// Before the register of NEG, CPL, SEXT and DA: a name there is a register alias.
void register_position(AsmRun& run);

// The short lengths and branch kinds of DJNZ and CJNE.
void djnz_register_length(AsmRun& run);
void djnz_direct_length(AsmRun& run);
void cjne_direct_length(AsmRun& run);
void cjne_indirect_length(AsmRun& run);
void cjne_immediate_length(AsmRun& run);
// The name just read as the register of CJNE: returns the register number.
int cjne_symbol(AsmRun& run);

// Register lists: each register joins the set its first register chose.
void list_start(AsmRun& run);
void list_register(AsmRun& run, int number, bool byte_register);
