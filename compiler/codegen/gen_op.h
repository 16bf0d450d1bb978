// The operations every generator and emitter switches on, their instruction mnemonics, and
// the relations between comparisons.
#pragma once

#include <cstdint>
#include <string>

struct CompileRun;

using GenOp = int32_t;

namespace gen_op {
inline constexpr GenOp kNone = 0;
inline constexpr GenOp kAdd = 1;
inline constexpr GenOp kSub = 2;
inline constexpr GenOp kMul = 3;
inline constexpr GenOp kDiv = 4;
inline constexpr GenOp kMod = 5;
inline constexpr GenOp kShiftRight = 6;
inline constexpr GenOp kShiftLeft = 7;
inline constexpr GenOp kAnd = 8;
inline constexpr GenOp kOr = 9;
inline constexpr GenOp kXor = 10;
inline constexpr GenOp kNeg = 11;
inline constexpr GenOp kCpl = 12;
inline constexpr GenOp kNot = 15;          // logical not; only folded
inline constexpr GenOp kGreater = 16;
inline constexpr GenOp kGreaterEqual = 17;
inline constexpr GenOp kLess = 18;
inline constexpr GenOp kLessEqual = 19;
inline constexpr GenOp kEqual = 20;
inline constexpr GenOp kNotEqual = 21;
// The negated relations branch as their opposites: 22 as 19, 23 as 18, 24 as 17, 25 as 16,
// 26 as 21, 27 as 20.
inline constexpr GenOp kNotGreater = 22;
inline constexpr GenOp kNotGreaterEqual = 23;
inline constexpr GenOp kNotLess = 24;
inline constexpr GenOp kNotLessEqual = 25;
inline constexpr GenOp kNegatedEqual = 26;
inline constexpr GenOp kNegatedNotEqual = 27;
}  // namespace gen_op

// The mnemonic of `op`; the letter (either case) chooses a variant: U unsigned, C carry or
// flag, B bit, S short. "OpE!" for an operation without one.
std::string op_mnemonic(GenOp op, char letter, int size);

bool is_unary_op(GenOp op);
bool is_muldiv_op(GenOp op);
bool is_div_op(GenOp op);
bool is_shift_op(GenOp op);
bool is_equality_op(GenOp op);
bool is_relation_op(GenOp op);   // 16 to 27

// The relation that holds when `op` does not; 0 for anything else.
GenOp negate_relation(GenOp op);
// The relation that holds with the operands exchanged; 0 for anything else.
GenOp swap_relation(GenOp op);
// The operation of an expression tree's operator; 0 for tree operators without one, and
// internal error 609 for a code outside the tree's operators.
GenOp tree_op_to_gen_op(CompileRun& run, int tree_op);
