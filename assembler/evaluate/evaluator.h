// Expression evaluation. The grammar pushes a leaf record for every number, "$" and symbol
// name onto the operand stack, and for every operator pops its operands and pushes the
// combination. Two absolute operands fold into a value; with a relocatable operand the
// operator becomes one more fixup step. At the end of the expression the result is checked
// and classified for the operand position it stands in. Arithmetic wraps in 32 bits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "evaluate/operand.h"

struct AsmRun;

struct Evaluator {
    // The operand stack: `stack`, and on top of it `current` while `top_in_current` is set.
    // The top is kept in `current` because an expression's result ends up there: a leaf that
    // is the whole expression is then built where it stays, and not copied on.
    std::vector<AsmOperand> stack;
    bool top_in_current = false;
    AsmOperand current;             // the top of the stack while an expression is read, then its result
    int current_kind = 0;           // its classified operand kind
    int size_class = 3;
    bool data_directive = false;    // the operands of DB, DW, DDW or DBW are being read

    // The name of the last expression when it was one symbol and nothing else (a branch
    // target, a register alias), else empty; and what the expression being read holds so far.
    std::string plain_name;
    std::string leaf_name;
    int leaf_count = 0;
    bool has_operator = false;
    // The first name of the expression being read that is not defined, for message 7.
    std::string undefined_name;
};

void operand_push(Evaluator& e, const AsmOperand& operand);
// The top of the stack; an empty stack is message 300 and gives a neutral absolute 0.
AsmOperand operand_pop(AsmRun& run);
void operand_stack_check_empty(AsmRun& run);
void operand_stack_clear(Evaluator& e);

AsmOperand asm_expr_unary(AsmRun& run, AsmOperand operand, int op_token);
AsmOperand asm_expr_binary(AsmRun& run, AsmOperand left, AsmOperand right, int op_token);
// A bit number within a byte (`bits` 8) or a word register (16). A number past the unit
// would name a bit of another byte or register: it is message 26, and the number is cut to
// the unit's bits.
int32_t bit_number_within(AsmRun& run, int32_t number, int bits);
// The steps folded into one value, for directives that need a value now.
AsmOperand expr_fold_steps(AsmRun& run, AsmOperand operand);

// The grammar's steps of one expression.
void expression_start(AsmRun& run);
void push_number_leaf(AsmRun& run, uint32_t value);
void push_dollar_leaf(AsmRun& run);
void push_symbol_leaf(AsmRun& run, std::string_view name);
// The leaf of the identifier the scanner read last.
void push_identifier_leaf(AsmRun& run);
void apply_unary(AsmRun& run, int op_token);
void apply_binary(AsmRun& run, int op_token);
void expression_end(AsmRun& run);

// The leaf of a number token of the grammar: its digits from the scanner in its radix.
uint32_t number_token_value(AsmRun& run, int token);

// Quotient and remainder of signed 32-bit division, defined for every divisor but 0:
// 80000000h / -1 is 80000000h with remainder 0.
int32_t divide_wrapping(int32_t left, int32_t right);
int32_t remainder_wrapping(int32_t left, int32_t right);
