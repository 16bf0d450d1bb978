// Operation codes: mnemonics, classes and relation maps.
#include "codegen/gen_op.h"

#include <cctype>

#include "codegen/gen_error.h"

namespace {

// Turns operation codes into instruction mnemonics and maps relations onto one another.
// op_mnemonic names the arithmetic itself and hands 16 to 27 to branch_mnemonic, which reads a
// six-row table; tree_op_to_gen_op translates the operators of an expression tree into the same
// codes. The tables are indexed by a code minus a base, so the numbers in gen_op and the order of
// the rows must change together. Nothing is kept between calls.
constexpr const char* kNoMnemonic = "OpE!";
constexpr long kPlaceTreeOp = 14301;

// A relation's branch by letter: plain (signed), U unsigned, B bit, C carry.
struct BranchMnemonics {
    const char* plain;
    const char* unsigned_form;
    const char* bit;
    const char* carry;
};

// Rows for 16 to 21; the negated relations use the row of their opposite.
constexpr BranchMnemonics kBranches[] = {
    {"BGT", "BG", "", ""},        // greater
    {"BGE", "BCC", "", ""},       // greater or equal
    {"BLT", "BCS", "", ""},       // less
    {"BLE", "BL", "", ""},        // less or equal
    {"BEQ", "BEQ", "JNB", "BCC"}, // equal
    {"BNE", "BNE", "JB", "BCS"},  // not equal
};

// 22 to 27 branch as 19, 18, 17, 16, 21, 20.
constexpr GenOp kBranchAs[] = {19, 18, 17, 16, 21, 20};

// Needs `op` in 16 to 27, since it indexes both tables unchecked; op_mnemonic tests is_relation_op
// before it calls.
std::string branch_mnemonic(GenOp op, char letter)
{
    // 23 has index 1 here and becomes 18, whose row 2 gives BLT plain and BCS for U.
    if (op >= gen_op::kNotGreater)
        op = kBranchAs[op - gen_op::kNotGreater];
    const BranchMnemonics& row = kBranches[op - gen_op::kGreater];
    switch (letter) {
    case 'U': return row.unsigned_form;
    case 'B': return row.bit;
    case 'C': return row.carry;
    default: return row.plain;
    }
}

const char* size_suffix(int size) { return size == 1 ? ".b" : size == 4 ? ".d" : ".w"; }

}  // namespace

std::string op_mnemonic(GenOp op, char letter, int size)
{
    // The cast keeps a negative char from reaching toupper, for which it would be undefined.
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    switch (op) {
    case gen_op::kAdd: return letter == 'C' ? "ADDC" : letter == 'S' ? "ADDS" : "ADD";
    case gen_op::kSub: return letter == 'C' ? "SUBB" : "SUB";
    case gen_op::kMul: return letter == 'U' ? "MULU" : "MUL";
    case gen_op::kDiv:
    case gen_op::kMod:
        // The suffix gives the width of the dividend, not of the operand: size 1 takes .w and
        // other sizes .d, so size_suffix does not fit here.
        return std::string(letter == 'U' ? "DIVU" : "DIV") + (size == 1 ? ".w" : ".d");
    case gen_op::kShiftRight: return std::string(letter == 'U' ? "LSR" : "ASR") + size_suffix(size);
    case gen_op::kShiftLeft: return std::string("ASL") + size_suffix(size);
    case gen_op::kAnd: return letter == 'B' ? "ANL" : "AND";
    case gen_op::kOr: return letter == 'B' ? "ORL" : "OR";
    case gen_op::kXor: return "XOR";
    case gen_op::kNeg: return "NEG";
    case gen_op::kCpl: return "CPL";
    default:
        // Codes outside the cases and the relations, such as 0 and 15, end as "OpE!".
        return is_relation_op(op) ? branch_mnemonic(op, letter) : kNoMnemonic;
    }
}

bool is_unary_op(GenOp op) { return op == gen_op::kNeg || op == gen_op::kCpl; }
bool is_muldiv_op(GenOp op) { return op >= gen_op::kMul && op <= gen_op::kMod; }
bool is_div_op(GenOp op) { return op == gen_op::kDiv || op == gen_op::kMod; }
bool is_shift_op(GenOp op) { return op == gen_op::kShiftRight || op == gen_op::kShiftLeft; }
bool is_relation_op(GenOp op) { return op >= gen_op::kGreater && op <= gen_op::kNegatedNotEqual; }

bool is_equality_op(GenOp op)
{
    return op == gen_op::kEqual || op == gen_op::kNotEqual || op == gen_op::kNegatedEqual ||
           op == gen_op::kNegatedNotEqual;
}

GenOp negate_relation(GenOp op)
{
    // The two blocks lie six apart, so 16 becomes 22 and 22 becomes 16 again: negating twice gives
    // back the first relation.
    if (op >= gen_op::kGreater && op <= gen_op::kNotEqual)
        return op + 6;
    if (op >= gen_op::kNotGreater && op <= gen_op::kNegatedNotEqual)
        return op - 6;
    return gen_op::kNone;
}

GenOp swap_relation(GenOp op)
{
    // Exchanging operands is not negating: a > b is b < a, so 16 gives 18, not 19. A negated
    // relation stays in its block (22 gives 24), and equality reads the same both ways.
    switch (op) {
    case gen_op::kGreater: return gen_op::kLess;
    case gen_op::kLess: return gen_op::kGreater;
    case gen_op::kGreaterEqual: return gen_op::kLessEqual;
    case gen_op::kLessEqual: return gen_op::kGreaterEqual;
    case gen_op::kNotGreater: return gen_op::kNotLess;
    case gen_op::kNotLess: return gen_op::kNotGreater;
    case gen_op::kNotGreaterEqual: return gen_op::kNotLessEqual;
    case gen_op::kNotLessEqual: return gen_op::kNotGreaterEqual;
    case gen_op::kEqual: case gen_op::kNotEqual:
    case gen_op::kNegatedEqual: case gen_op::kNegatedNotEqual:
        return op;
    default:
        return gen_op::kNone;
    }
}

GenOp tree_op_to_gen_op(CompileRun& run, int tree_op)
{
    // Tree operators 15 to 30 and 36 to 38 have operations; the rest of 0 to 42 (assignments,
    // logical connectives, calls and the like) have none.
    static constexpr GenOp kFrom15[] = {9, 10, 8, 20, 21, 18, 16, 19, 17, 7, 6, 1, 2, 3, 4, 5};
    static constexpr GenOp kFrom36[] = {11, 12, 15};
    // Tree operator 20 takes entry 5, which is 18 (less); 26 takes entry 11, which is 1 (add).
    if (tree_op >= 15 && tree_op <= 30)
        return kFrom15[tree_op - 15];
    if (tree_op >= 36 && tree_op <= 38)
        return kFrom36[tree_op - 36];
    if ((tree_op >= 0 && tree_op <= 14) || (tree_op >= 31 && tree_op <= 35) || tree_op == 41 || tree_op == 42)
        return gen_op::kNone;
    operand_internal(run, kPlaceTreeOp);
    return gen_op::kNone;
}
