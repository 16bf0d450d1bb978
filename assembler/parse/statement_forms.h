// One action per operand form of the instruction statements: each reads what the grammar
// collected (the mnemonic, registers and their marks, the expressions with their kinds),
// turns a register alias in an expression position into the register form it stands for,
// lets pass 2 take a longer form while label alignment leaves room for it, records or takes
// the widening of branches, and hands the operands to their encoder. Register arguments are
// the numbers the grammar's register rules gave.
#pragma once

struct AsmRun;

// Two-operand patterns; "reg" is a register, "indirect" [R], "postinc" [R+], "offset"
// [R+offset], "direct" an expression.
void reg_reg_form(AsmRun& run, int rd, int rs);
void reg_indirect_form(AsmRun& run, int rd, int rs);
void reg_indirect_alias_form(AsmRun& run, int rd);   // Rd, [alias]
void reg_offset_form(AsmRun& run, int rd, int rs);
void reg_postinc_form(AsmRun& run, int rd, int rs);
void reg_direct_form(AsmRun& run, int rd);
void reg_imm_form(AsmRun& run, int rd);
void reg_usp_form(AsmRun& run, int rd);
void indirect_reg_form(AsmRun& run, int rd, int rs);
void indirect_alias_reg_form(AsmRun& run, int rs);   // [alias], Rs
void offset_reg_form(AsmRun& run, int rd, int rs);
void postinc_reg_form(AsmRun& run, int rd, int rs);
void postinc_postinc_form(AsmRun& run, int rd, int rs);
void indirect_direct_form(AsmRun& run, int rd);
void indirect_imm_form(AsmRun& run, int rd);
void postinc_imm_form(AsmRun& run, int rd);
void offset_imm_form(AsmRun& run, int rd);
void direct_reg_form(AsmRun& run, int rs);
void direct_indirect_form(AsmRun& run, int rs);
void direct_imm_form(AsmRun& run);
void direct_direct_form(AsmRun& run);
void direct_usp_form(AsmRun& run);                   // MOV alias, USP
void usp_direct_form(AsmRun& run);                   // MOV USP, alias
void usp_reg_form(AsmRun& run, int rs);
// MOVC A, [A+DPTR] and MOVC A, [A+PC]: `base` is the DPTR or PC token.
void movc_accumulator_form(AsmRun& run, int base);

// Bit instructions: MOV bit, C with a register bit or a bit expression; MOV C, bit; SETB,
// CLR, ANL and ORL (an operation of BitOperation).
void register_bit_from_carry_form(AsmRun& run);
void bit_from_carry_form(AsmRun& run);
void bit_form(AsmRun& run, int operation);

void lea_form(AsmRun& run, int rd, int rs);
void trap_form(AsmRun& run);
void one_register_form(AsmRun& run, int rd);
void stack_direct_form(AsmRun& run);
void stack_list_form(AsmRun& run);

// Control transfers.
void branch_form(AsmRun& run);
void jump_form(AsmRun& run);
void jump_indirect_form(AsmRun& run, int rs);
void jump_double_indirect_form(AsmRun& run, int rs);
void jump_accumulator_form(AsmRun& run);
// JB, JNB, JBC with a bit expression (false) or a register bit (true).
void bit_branch_form(AsmRun& run, bool register_bit);
void djnz_register_form(AsmRun& run, int rd);
void djnz_direct_form(AsmRun& run);
void cjne_direct_form(AsmRun& run, int rd);
void cjne_immediate_form(AsmRun& run, int rd);
void cjne_indirect_form(AsmRun& run, int rd);
