// Operation codes: mnemonics by letter and size, the relation maps and the tree operators.
#include <gtest/gtest.h>

#include "codegen/gen_op.h"
#include "codegen_fixture.h"

namespace {

// Each row fixes one result of op_mnemonic for an operation code, a letter and a size. Upper and
// lower case letters both appear, as in 'c' giving ADDC and 'C' giving SUBB.
TEST(GenOp, Mnemonics)
{
    // Size picks the suffix only for divides and shifts, and differently: size 2 gives DIVU.d but
    // ASR.w, and a shift of size 8 falls back to .w. Codes 16 with 'B' or 'C' yield an empty
    // string, whereas codes with no mnemonic yield "OpE!".
    const struct { GenOp op; char letter; int size; const char* text; } kCases[] = {
        {1, ' ', 2, "ADD"},    {1, 'c', 2, "ADDC"},   {1, 'S', 2, "ADDS"},   {1, 'U', 2, "ADD"},
        {2, ' ', 2, "SUB"},    {2, 'C', 2, "SUBB"},   {3, ' ', 2, "MUL"},    {3, 'u', 2, "MULU"},
        {4, ' ', 1, "DIV.w"},  {4, 'U', 2, "DIVU.d"}, {5, ' ', 4, "DIV.d"},  {5, 'U', 1, "DIVU.w"},
        {6, 'u', 1, "LSR.b"},  {6, ' ', 2, "ASR.w"},  {6, ' ', 4, "ASR.d"},  {6, ' ', 8, "ASR.w"},
        {7, ' ', 1, "ASL.b"},  {7, 'U', 4, "ASL.d"},  {8, ' ', 2, "AND"},    {8, 'B', 1, "ANL"},
        {9, ' ', 2, "OR"},     {9, 'b', 1, "ORL"},    {10, ' ', 2, "XOR"},   {11, ' ', 2, "NEG"},
        {12, ' ', 2, "CPL"},   {15, ' ', 2, "OpE!"},  {16, ' ', 2, "BGT"},   {16, 'U', 2, "BG"},
        {16, 'B', 2, ""},      {16, 'C', 2, ""},      {17, 'U', 2, "BCC"},   {18, 'U', 2, "BCS"},
        {19, ' ', 2, "BLE"},   {19, 'U', 2, "BL"},    {20, ' ', 2, "BEQ"},   {20, 'B', 2, "JNB"},
        {20, 'C', 2, "BCC"},   {21, 'B', 2, "JB"},    {21, 'C', 2, "BCS"},   {22, 'U', 2, "BL"},
        {23, ' ', 2, "BLT"},   {24, 'U', 2, "BCC"},   {25, ' ', 2, "BGT"},   {26, 'b', 2, "JB"},
        {27, 'C', 2, "BCC"},   {0, ' ', 2, "OpE!"},   {13, ' ', 2, "OpE!"},  {14, ' ', 2, "OpE!"},
        {28, ' ', 2, "OpE!"},  {-1, ' ', 2, "OpE!"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.op << " " << c.letter << " " << c.size);
        EXPECT_EQ(op_mnemonic(c.op, c.letter, c.size), c.text);
    }
}

TEST(GenOp, Classes)
{
    // The range runs one past the relation codes at both ends, and comparing with a condition also
    // proves each predicate false for the other codes.
    for (GenOp op = 0; op <= 28; ++op) {
        SCOPED_TRACE(op);
        EXPECT_EQ(is_unary_op(op), op == 11 || op == 12);
        EXPECT_EQ(is_muldiv_op(op), op >= 3 && op <= 5);
        EXPECT_EQ(is_div_op(op), op == 4 || op == 5);
        EXPECT_EQ(is_shift_op(op), op == 6 || op == 7);
        EXPECT_EQ(is_equality_op(op), op == 20 || op == 21 || op == 26 || op == 27);
    }
}

TEST(GenOp, RelationMaps)
{
    // Negation moves a code by 6, so 16 becomes 22 and back again. Swapping the operands exchanges
    // 16 with 18 and 17 with 19 but leaves equality codes alone. Codes that are not relations give
    // 0 from both maps.
    const struct { GenOp op, negated, swapped; } kCases[] = {
        {16, 22, 18}, {17, 23, 19}, {18, 24, 16}, {19, 25, 17}, {20, 26, 20}, {21, 27, 21},
        {22, 16, 24}, {23, 17, 25}, {24, 18, 22}, {25, 19, 23}, {26, 20, 26}, {27, 21, 27},
        {15, 0, 0},   {28, 0, 0},   {1, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.op);
        EXPECT_EQ(negate_relation(c.op), c.negated);
        EXPECT_EQ(swap_relation(c.op), c.swapped);
    }
    // Swapping turns 16 into 18, whose negation is 24; negating first (22) and then swapping gives
    // the same.
    EXPECT_EQ(negate_relation(swap_relation(16)), 24);
}

TEST(GenOp, TreeOperators)
{
    CodegenRun r;
    // Tree operators and operation codes are numbered separately: tree operator 15 maps to code 9,
    // while code 15 comes from tree operator 38.
    const std::pair<int, GenOp> kMapped[] = {
        {15, 9}, {16, 10}, {17, 8}, {18, 20}, {19, 21}, {20, 18}, {21, 16}, {22, 19}, {23, 17},
        {24, 7}, {25, 6},  {26, 1}, {27, 2},  {28, 3},  {29, 4},  {30, 5},  {36, 11}, {37, 12}, {38, 15},
    };
    for (auto [tree, op] : kMapped)
        EXPECT_EQ(tree_op_to_gen_op(r.run, tree), op) << tree;
    for (int tree : {0, 14, 31, 35, 41, 42})
        EXPECT_EQ(tree_op_to_gen_op(r.run, tree), 0) << tree;
    // Unmapped operators give 0 silently. This must be checked before operator 39, which also
    // gives 0 but reports 609 into the same run.
    EXPECT_TRUE(r.numbers().empty());
    EXPECT_EQ(tree_op_to_gen_op(r.run, 39), 0);
    EXPECT_EQ(r.numbers(), std::vector<int>{609});
}

}  // namespace
