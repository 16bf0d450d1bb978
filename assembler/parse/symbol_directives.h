// Directives that define names: EQU, SET, BIT and the address equates CODE, DATA, XDATA and
// SFR; EXTRN and PUBLIC name lists; NAME; GROUP.
#pragma once

struct AsmRun;

void definition_name(AsmRun& run);

enum class EquateForm { Register, RegisterBit, Expression };
// EQU (set false) or SET (set true) of the register, register bit or expression just read.
void define_equate(AsmRun& run, bool set, EquateForm form);
// name CODE|DATA|XDATA|SFR expr; `space_token` is the directive word.
void define_address_equate(AsmRun& run, int space_token);
void bit_definition_start(AsmRun& run);
void bit_expression_start(AsmRun& run);
// A bit given as an expression: its value is the bit address.
void bit_expression_done(AsmRun& run);
// register "." expr: the bit address of the register bit into the statement's state.
void register_bit(AsmRun& run);
void define_bit(AsmRun& run);

void extrn_start(AsmRun& run);
void public_start(AsmRun& run);
void extrn_space(AsmRun& run, int space);
void list_name(AsmRun& run);

void name_start(AsmRun& run);
void name_directive(AsmRun& run);

void group_start(AsmRun& run);
void group_member(AsmRun& run);
