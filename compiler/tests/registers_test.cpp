// Register texts and relations, the use mask, the allocation orders with the fixed registers
// reserved, the registers of a call's result and the segment-select lines.
#include <gtest/gtest.h>

#include "codegen/registers.h"
#include "codegen_fixture.h"

namespace {

namespace ot = operand_type;

// Unused positions in a name set are "ERR". The edges of the number ranges matter here: 16 is the
// last byte register and 208 the last pair, while 0, 17, 209 and 405 name nothing and must give
// "ERR" in all four positions.
TEST(Registers, Names)
{
    const struct { RegisterNumber r; RegisterNames names; } kCases[] = {
        {1, {"r0l", "ERR", "ERR", "ERR"}},   {2, {"r0h", "ERR", "ERR", "ERR"}},
        {16, {"r7h", "ERR", "ERR", "ERR"}},  {101, {"r0", "ERR", "ERR", "ERR"}},
        {116, {"r15", "ERR", "ERR", "ERR"}}, {203, {"r4", "r5", "ERR", "ERR"}},
        {208, {"r14", "r15", "ERR", "ERR"}}, {402, {"r4", "r5", "r6", "r7"}},
        {0, {"ERR", "ERR", "ERR", "ERR"}},   {17, {"ERR", "ERR", "ERR", "ERR"}},
        {209, {"ERR", "ERR", "ERR", "ERR"}}, {405, {"ERR", "ERR", "ERR", "ERR"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(reg_name(c.r), c.names);
    }
}

// A zero means the register has no such part. Byte n belongs to word 101 + (n - 1) / 2, so byte 3
// is in word 102 and pair 201. Words from 109 up have no byte halves, which leaves pair 205 with
// zero bytes but real words. The four-word registers answer only in part: 401 gives its low byte
// and pair 201, 402 its low byte alone.
TEST(Registers, Relations)
{
    // register, low byte, high byte, low word, high word, pair
    const struct { RegisterNumber r, low_byte, high_byte, low_word, high_word, pair; } kCases[] = {
        {3, 3, 3, 102, 102, 201},       {16, 16, 16, 108, 108, 204},   {101, 1, 2, 101, 101, 201},
        {104, 7, 8, 104, 104, 202},     {108, 15, 16, 108, 108, 204},  {109, 0, 0, 109, 109, 205},
        {116, 0, 0, 116, 116, 208},     {201, 1, 4, 101, 102, 201},    {203, 9, 12, 105, 106, 203},
        {204, 13, 16, 107, 108, 204},   {205, 0, 0, 109, 110, 205},    {401, 1, 0, 0, 0, 201},
        {402, 9, 0, 0, 0, 0},           {403, 0, 0, 0, 0, 0},          {0, 0, 0, 0, 0, 0},
        {300, 0, 0, 0, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(reg_low_byte(c.r), c.low_byte);
        EXPECT_EQ(reg_high_byte(c.r), c.high_byte);
        EXPECT_EQ(reg_low_word(c.r), c.low_word);
        EXPECT_EQ(reg_high_word(c.r), c.high_word);
        EXPECT_EQ(reg_double_of(c.r), c.pair);
    }
    for (RegisterNumber r : {1, 2, 3, 4, 101, 102, 201})
        EXPECT_TRUE(is_return_reg(r)) << r;
    // 401 is not counted as a return register although it overlaps R0 and R1 and CallResults
    // places a double there.
    for (RegisterNumber r : {5, 103, 202, 401})
        EXPECT_FALSE(is_return_reg(r)) << r;
}

// The mask has one bit per byte register, byte n at bit n - 1, and wider registers cover the bits
// of all their bytes. Pair 203 is bytes 9 to 12, hence bits 8 to 11 and 0xF00.
TEST(Registers, MaskStatesOverlapAcrossWidths)
{
    CodegenRun r;
    reg_set_state(r.run, 203, RegisterState::kTaken);   // R4 and R5
    EXPECT_EQ(r.run.codegen.reg_mask, 0xF00u);
    EXPECT_FALSE(reg_is_free(r.run, 9));      // R4L
    EXPECT_FALSE(reg_is_free(r.run, 106));    // R5
    EXPECT_FALSE(reg_is_free(r.run, 402));    // R4-R7
    EXPECT_TRUE(reg_is_free(r.run, 104));     // R3
    // Byte 10 is bit 9, so clearing it turns 0xF00 into 0xD00 and leaves the rest of the pair
    // taken.
    reg_set_state(r.run, 10, RegisterState::kFree);              // R4H freed alone
    EXPECT_EQ(r.run.codegen.reg_mask, 0xD00u);
    reg_set_state(r.run, 1, RegisterState::kTaken);               // a byte takes bit 0 of the state
    EXPECT_EQ(r.run.codegen.reg_mask, 0xD01u);
    // A number outside the register ranges changes no bit, yet it reads as not free, so a caller
    // cannot mistake it for an available register.
    reg_set_state(r.run, 999, RegisterState::kTaken);
    EXPECT_EQ(r.run.codegen.reg_mask, 0xD01u);
    EXPECT_FALSE(reg_is_free(r.run, 999));
    // The reset drops what was taken above and sets bits 12 to 31: two bits each for R6, R7 and R8
    // to R15.
    gen_reset_regs(r.run);
    EXPECT_EQ(r.run.codegen.reg_mask, 0xFFFFF000u);
}

// Widening asks whether the other parts of the larger register are free; the register's own bits
// may be taken. The steps build on one mask, so their order matters.
TEST(Registers, Widening)
{
    CodegenRun r;
    gen_reset_regs(r.run);
    reg_set_state(r.run, 3, RegisterState::kTaken);   // R1L in use
    EXPECT_TRUE(reg_can_widen(r.run, 3, 1));
    EXPECT_TRUE(reg_can_widen(r.run, 3, 2));      // R1H free
    EXPECT_TRUE(reg_can_widen(r.run, 3, 4));      // and R0 free
    reg_set_state(r.run, 101, RegisterState::kTaken);
    EXPECT_FALSE(reg_can_widen(r.run, 3, 4));
    EXPECT_FALSE(reg_can_widen(r.run, 102, 4));   // R0, the other word of the pair
    EXPECT_TRUE(reg_can_widen(r.run, 103, 4));
    // R0 and half of R1 are taken by now, but a pair that already has the width asked for needs
    // nothing more.
    EXPECT_TRUE(reg_can_widen(r.run, 201, 4));
    EXPECT_TRUE(reg_can_widen(r.run, 201, 2));
    // Eight bytes is outside what widening handles, both as the starting register and as the width
    // asked for.
    EXPECT_FALSE(reg_can_widen(r.run, 401, 4));
    EXPECT_FALSE(reg_can_widen(r.run, 201, 8));
    reg_set_state(r.run, 4, RegisterState::kTaken);
    EXPECT_FALSE(reg_can_widen(r.run, 3, 2));     // R1H taken
}

TEST(Registers, AnyFreeIgnoresTheStackPointer)
{
    CodegenRun r;
    // Everything starts out taken, so each answer below depends only on the registers freed after
    // this.
    r.run.codegen.reg_mask = 0xFFFFFFFFu;
    EXPECT_FALSE(reg_any_free(r.run, 1));
    reg_set_state(r.run, 108, RegisterState::kFree);   // only R7 free
    // R7 addresses the stack, so it is no candidate for a word, but the byte search on the next
    // line does count its halves. A pair fails as well because R6 is still taken.
    EXPECT_FALSE(reg_any_free(r.run, 2));
    EXPECT_TRUE(reg_any_free(r.run, 1));
    EXPECT_FALSE(reg_any_free(r.run, 4));
    reg_set_state(r.run, 208, RegisterState::kFree);
    EXPECT_TRUE(reg_any_free(r.run, 2));
    EXPECT_TRUE(reg_any_free(r.run, 4));
    // Three bytes is no register width, so the answer is false even with registers free.
    EXPECT_FALSE(reg_any_free(r.run, 3));
}

// Zeroes the descriptor before the type is filled in; the tests then set only the fields they are
// about.
OperandDesc value_of(OperandType type)
{
    OperandDesc d{};
    operand_of_type(d, type);
    return d;
}

// The orders in effect once R6, R7 and R8 to R15 are reserved.
TEST(Registers, AllocationOrders)
{
    const struct { OperandType type; std::vector<RegisterNumber> order; } kCases[] = {
        {ot::kUnsignedChar, {9, 11, 10, 12, 5, 7, 6, 8, 4, 3, 2, 1}},
        {ot::kInt, {105, 103, 106, 104, 102, 101}},
        {ot::kStruct, {105, 103, 106, 104, 102, 101}},   // a structure is held by its address
        {ot::kLong, {203, 202, 201}},
        {ot::kDouble, {401}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.type);
        CodegenRun r;
        gen_reset_regs(r.run);
        std::vector<RegisterNumber> taken;
        // Each allocation marks its register taken in the same run, so the repeated calls walk
        // through the whole order. For int that is R4, R2, R5, R3, R1, R0.
        for (std::size_t i = 0; i < c.order.size(); ++i)
            taken.push_back(gen_reg_alloc(r.run, value_of(c.type)).reg);
        EXPECT_EQ(taken, c.order);
        EXPECT_TRUE(r.texts().empty());
        // One request beyond the end of the order gives no register and reports exactly one
        // message; the check before it shows that the earlier requests were silent.
        EXPECT_EQ(gen_reg_alloc(r.run, value_of(c.type)).reg, reg::kNone);
        EXPECT_EQ(r.texts(), std::vector<std::string>{" (gen_reg_alloc) No free register for relocation\n"});
    }
}

// The source descriptor is given a value in every field that says where or what the operand is, so
// a field wrongly carried over or wrongly cleared shows up in the copy.
TEST(Registers, AllocatedCopyKeepsTypeAndDropsThePlace)
{
    CodegenRun r;
    gen_reset_regs(r.run);
    OperandDesc d = value_of(ot::kFarPointer);
    d.pointeeType = ot::kInt;
    d.pointeeSize = 2;
    d.space = operand_space::kXdata;
    d.addrKind = addr_kind::kXdata;
    char name[] = "_x";
    d.name = name;
    d.displacement = 4;
    d.frameOffset = -2;
    d.fixedPlace = 1;
    d.bitWidth = 3;
    set_const_word(d, 77);
    OperandDesc placed = gen_reg_alloc(r.run, d);
    EXPECT_EQ(placed.addrKind, addr_kind::kRegister);
    // A far pointer takes a pair, and 203 is the first in the order for four-byte values.
    EXPECT_EQ(placed.reg, 203);
    EXPECT_EQ(placed.name, nullptr);
    EXPECT_EQ(placed.displacement, 0);
    EXPECT_EQ(placed.frameOffset, 0);
    EXPECT_EQ(const_word(placed), 0u);
    EXPECT_EQ(placed.typeCode, ot::kFarPointer);
    EXPECT_EQ(placed.pointeeSize, 2);
    EXPECT_EQ(placed.space, operand_space::kXdata);
    EXPECT_EQ(placed.fixedPlace, 1);
    EXPECT_EQ(placed.bitWidth, 3);
    EXPECT_TRUE(is_reg_operand(placed, 203));
    // Releasing clears bits 8 to 11 again, taking the mask from 0xFFFFFF00 back to its state after
    // the reset.
    operand_release_reg(r.run, placed);
    EXPECT_EQ(r.run.codegen.reg_mask, 0xFFFFF000u);

    // A width no register has takes nothing and keeps the register word.
    OperandDesc odd = value_of(ot::kVoid);
    odd.reg = 55;
    EXPECT_EQ(gen_reg_alloc(r.run, odd).reg, 55);
    EXPECT_EQ(r.run.codegen.reg_mask, 0xFFFFF000u);
}

// The result register follows from the type. A structure comes back as an address in word 101
// whatever its size, and the kind of call result decides its space, 12 or 4; the other types keep
// space 0.
TEST(Registers, CallResults)
{
    const struct { OperandType type; int32_t size; AddrKind kind; RegisterNumber reg; OperandSpace space; } kCases[] = {
        {ot::kUnsignedChar, 1, addr_kind::kCallResult, 1, 0},
        {ot::kInt, 2, addr_kind::kCallResult, 101, 0},
        {ot::kLong, 4, addr_kind::kCallResult, 201, 0},
        {ot::kDouble, 8, addr_kind::kCallResultThroughR0, 401, 0},
        {ot::kStruct, 6, addr_kind::kCallResult, 101, 12},
        {ot::kStruct, 6, addr_kind::kCallResultThroughR0, 101, 4},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.type);
        OperandDesc d{};
        d.typeCode = c.type;
        d.size = c.size;
        d.addrKind = c.kind;
        OperandDesc result = take_call_result(d);
        EXPECT_EQ(result.addrKind, addr_kind::kRegister);
        EXPECT_EQ(result.reg, c.reg);
        EXPECT_EQ(result.space, c.space);
    }
    // An operand that is not a call result keeps its kind.
    OperandDesc local{};
    local.addrKind = addr_kind::kLocal;
    EXPECT_EQ(take_call_result(local).addrKind, addr_kind::kLocal);
}

// The first argument picks SETB or CLR and the register picks the bit; pair 201 goes by its low
// word, R0.
TEST(Registers, SegmentSelectBits)
{
    CodegenRun r;
    gen_seg_select(r.run, 1, 201);
    gen_seg_select(r.run, 0, 104);
    gen_seg_select(r.run, 1, 107);
    gen_seg_select(r.run, 1, 108);   // r7 has no select bit
    gen_seg_select(r.run, 1, 204);
    // The output is compared whole, so calls that print nothing count too: the five calls leave
    // three lines.
    EXPECT_EQ(r.run.output.code, "\tSETB\t?C_R0SEG\n\tCLR\t?C_R3SEG\n\tSETB\t?C_R6SEG\n");
}

}  // namespace
