// Values kept while another operand is made: where a call, a shortage of registers and the
// paths of a branch leave them, and that they come off the stack in the order they are used.
#include <gtest/gtest.h>

#include "codegen/emitters.h"
#include "codegen/held_operands.h"
#include "codegen/operand_prepare.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"
#include "codegen_fixture.h"
#include "operand_makers.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

// A run with all registers free but those its values take.
struct KeptRun {
    KeptRun() { gen_reset_regs(r.run); }
    void take(const OperandDesc& d)
    {
        reg_set_state(r.run, take_call_result(d).reg, RegisterState::kTaken);
    }
    const std::string& code() const { return r.run.output.code; }

    CodegenRun r;
};

OperandDesc value_of(OperandType type)
{
    OperandDesc d{};
    operand_of_type(d, type);
    return d;
}

OperandDesc call_result(OperandType type)
{
    OperandDesc d{};
    operand_of_type(d, type);
    d.addrKind = ak::kCallResult;
    return d;
}

TEST(HeldOperands, CallPushesKeptResultRegistersInTheOrderKept)
{
    KeptRun k;
    OperandDesc older = reg_operand(ot::kInt, 102);   // r1
    OperandDesc newer = call_result(ot::kInt);        // r0
    OperandDesc elsewhere = reg_operand(ot::kInt, 105);
    k.take(older);
    k.take(newer);
    k.take(elsewhere);
    {
        HeldOperand a(k.r.run, &older);
        HeldOperand b(k.r.run, &elsewhere);
        HeldOperand c(k.r.run, &newer);
        push_held_return_registers(k.r.run);
        EXPECT_EQ(k.r.run.codegen.held.size(), 3u);
    }
    EXPECT_TRUE(k.r.run.codegen.held.empty());
    EXPECT_EQ(k.code(), "\tPUSH\tr1\n\tPUSH\tr0\n");
    EXPECT_EQ(older.addrKind, ak::kStackTop);
    EXPECT_EQ(newer.addrKind, ak::kStackTop);
    EXPECT_TRUE(is_reg_operand(elsewhere, 105));
    EXPECT_TRUE(reg_is_free(k.r.run, reg::kR0R1));
    EXPECT_EQ(k.r.run.codegen.push_depth, 4);
}

TEST(HeldOperands, KeptValueLeavesTheResultRegistersOrGoesToTheStack)
{
    const struct {
        const char* what;
        OperandDesc value;
        std::vector<RegisterNumber> busy;   // taken besides the value
        const char* code;
        AddrKind kind;
        RegisterNumber reg;
    } kCases[] = {
        {"call result with room", call_result(ot::kInt), {}, "\tMOV\tr4,r0\n", ak::kRegister, 105},
        {"long result with room", call_result(ot::kLong), {}, "\tMOV\tr4,r0\n\tMOV\tr5,r1\n", ak::kRegister, 203},
        {"result beside one free pair", call_result(ot::kInt), {203}, "\tPUSH\tr0\n", ak::kStackTop, 0},
        {"double result", call_result(ot::kDouble), {}, "\tPUSH\tr0,r1,r2,r3\n", ak::kStackTop, 0},
        {"register with two pairs free", reg_operand(ot::kInt, 105), {}, "", ak::kRegister, 105},
        {"register beside one free pair", reg_operand(ot::kInt, 105), {103}, "\tPUSH\tr4\n", ak::kStackTop, 0},
        {"value in memory", framed(ak::kLocal, ot::kInt, 4), {203, 202, 201}, "", ak::kLocal, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        KeptRun k;
        OperandDesc d = c.value;
        k.take(d);
        for (RegisterNumber busy : c.busy)
            reg_set_state(k.r.run, busy, RegisterState::kTaken);
        keep_where_room_allows(k.r.run, d);
        EXPECT_EQ(k.code(), c.code);
        EXPECT_EQ(d.addrKind, c.kind);
        EXPECT_EQ(d.reg, c.reg);
        EXPECT_TRUE(k.r.texts().empty());
    }
}

// Short of room, the values kept before go to the stack ahead of a newer one: pushed after
// it, they could not leave their registers again until it came off.
TEST(HeldOperands, ShortRoomPushesOlderKeptValuesFirst)
{
    KeptRun k;
    OperandDesc older = reg_operand(ot::kLong, 203);
    k.take(older);
    HeldOperand a(k.r.run, &older);
    OperandDesc newer = reg_operand(ot::kInt, 101);
    k.take(newer);
    keep_where_room_allows(k.r.run, newer);
    EXPECT_EQ(k.code(), "\tPUSH\tr5,r4\n\tMOV\tr4,r0\n");
    EXPECT_EQ(older.addrKind, ak::kStackTop);
    EXPECT_TRUE(is_reg_operand(newer, 105));
    EXPECT_TRUE(k.r.texts().empty());
}

// A result in R0 with no other register of its width free takes one a kept value gives up
// rather than going to the stack above it.
TEST(HeldOperands, ResultLeavingR0TakesTheRegisterOfAKeptValue)
{
    KeptRun k;
    OperandDesc older = reg_operand(ot::kLong, 203);
    k.take(older);
    HeldOperand a(k.r.run, &older);
    reg_set_state(k.r.run, 202, RegisterState::kTaken);
    OperandDesc result = reg_operand(ot::kLong, reg::kR0R1);
    k.take(result);
    OperandDesc moved = leave_return_registers(k.r.run, result);
    EXPECT_EQ(k.code(), "\tPUSH\tr5,r4\n\tMOV\tr4,r0\n\tMOV\tr5,r1\n");
    EXPECT_TRUE(is_reg_operand(moved, 203));
    EXPECT_EQ(older.addrKind, ak::kStackTop);
    EXPECT_TRUE(reg_is_free(k.r.run, reg::kR0R1));
}

// With every pair taken, a pair asked for comes from the oldest kept value that can be pushed
// without going above a newer value already on the stack.
TEST(HeldOperands, FullRegistersPushTheOldestKeptValueThatKeepsTheOrder)
{
    KeptRun k;
    OperandDesc oldest = reg_operand(ot::kLong, 203);
    OperandDesc newer = reg_operand(ot::kLong, 202);
    k.take(oldest);
    k.take(newer);
    reg_set_state(k.r.run, reg::kR0R1, RegisterState::kTaken);
    HeldOperand a(k.r.run, &oldest);
    HeldOperand b(k.r.run, &newer);
    EXPECT_EQ(gen_reg_alloc(k.r.run, value_of(ot::kLong)).reg, 203);
    EXPECT_EQ(gen_reg_alloc(k.r.run, value_of(ot::kLong)).reg, 202);
    EXPECT_EQ(k.code(), "\tPUSH\tr5,r4\n\tPUSH\tr3,r2\n");
    EXPECT_EQ(oldest.addrKind, ak::kStackTop);
    EXPECT_EQ(newer.addrKind, ak::kStackTop);
    EXPECT_TRUE(k.r.texts().empty());
}

TEST(HeldOperands, ValueKeptBeforeANewerStackValueStaysInItsRegister)
{
    KeptRun k;
    OperandDesc before = reg_operand(ot::kLong, 203);
    k.take(before);
    HeldOperand a(k.r.run, &before);
    OperandDesc pushed = reg_operand(ot::kInt, 101);   // a value made meanwhile, now on the stack
    OperandDesc top = pushed;
    top.addrKind = ak::kStackTop;
    gen_move_to_mem(k.r.run, &pushed, &top);
    OperandDesc after = reg_operand(ot::kLong, 202);
    k.take(after);
    HeldOperand b(k.r.run, &after);
    reg_set_state(k.r.run, reg::kR0R1, RegisterState::kTaken);
    EXPECT_EQ(gen_reg_alloc(k.r.run, value_of(ot::kLong)).reg, 202);
    EXPECT_EQ(k.code(), "\tPUSH\tr0\n\tPUSH\tr3,r2\n");
    EXPECT_TRUE(is_reg_operand(before, 203));
    EXPECT_EQ(after.addrKind, ak::kStackTop);
}

// A push inside one branch of ?: (or one operand of && and ||) would leave the paths with
// different stacks where they meet: values kept before the branch go to the stack as it
// begins, in order, so that its paths find the registers free; inside it they stay put.
TEST(HeldOperands, BranchPushesValuesKeptBeforeItAsItBegins)
{
    KeptRun k;
    OperandDesc oldest = reg_operand(ot::kLong, 203);
    OperandDesc newer = reg_operand(ot::kInt, 103);
    k.take(oldest);
    k.take(newer);
    HeldOperand a(k.r.run, &oldest);
    HeldOperand b(k.r.run, &newer);
    reg_set_state(k.r.run, reg::kR0R1, RegisterState::kTaken);
    {
        BranchScope branch(k.r.run);
        EXPECT_EQ(k.code(), "\tPUSH\tr5,r4\n\tPUSH\tr2\n");
        EXPECT_EQ(gen_reg_alloc(k.r.run, value_of(ot::kLong)).reg, 203);
        OperandDesc inside = reg_operand(ot::kLong, 203);
        HeldOperand c(k.r.run, &inside);
        EXPECT_EQ(gen_reg_alloc(k.r.run, value_of(ot::kLong)).reg, 202);
        // A value kept inside the branch is the branch's own: it may go to the stack there.
        EXPECT_EQ(gen_reg_alloc(k.r.run, value_of(ot::kLong)).reg, 203);
        EXPECT_EQ(inside.addrKind, ak::kStackTop);
    }
    EXPECT_EQ(k.code(), "\tPUSH\tr5,r4\n\tPUSH\tr2\n\tPUSH\tr5,r4\n");
    EXPECT_EQ(oldest.addrKind, ak::kStackTop);
    EXPECT_EQ(newer.addrKind, ak::kStackTop);
    EXPECT_EQ(k.r.run.codegen.push_depth, 10);
    EXPECT_TRUE(k.r.texts().empty());
}

// A value kept below a newer value on the stack cannot follow it there, so a branch leaves it
// in its register; the branch then works with what is left.
TEST(HeldOperands, BranchLeavesAValueBelowANewerStackValueAlone)
{
    KeptRun k;
    OperandDesc before = reg_operand(ot::kLong, 203);
    k.take(before);
    HeldOperand a(k.r.run, &before);
    OperandDesc pushed = reg_operand(ot::kInt, 101);
    OperandDesc top = pushed;
    top.addrKind = ak::kStackTop;
    gen_move_to_mem(k.r.run, &pushed, &top);
    BranchScope branch(k.r.run);
    EXPECT_EQ(k.code(), "\tPUSH\tr0\n");
    EXPECT_TRUE(is_reg_operand(before, 203));
}

// A compared operand widened while only the result registers are free goes through the stack;
// the compare takes it off again, so that both paths of its branch leave the stack as it was.
TEST(HeldOperands, CompareTakesAWidenedOperandOffTheStack)
{
    const struct {
        const char* what;
        OperandDesc left;
        OperandDesc right;
    } kCases[] = {
        {"byte against a long", reg_operand(ot::kLong, 202), framed(ak::kLocal, ot::kUnsignedChar, 4)},
        {"signed byte against a long", reg_operand(ot::kLong, 202), framed(ak::kLocal, ot::kSignedChar, 4)},
        {"int against a long", reg_operand(ot::kLong, 202), framed(ak::kLocal, ot::kInt, 4)},
        {"long against a byte", framed(ak::kLocal, ot::kUnsignedChar, 4), reg_operand(ot::kLong, 202)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        KeptRun k;
        for (RegisterNumber busy : {202, 105, 107})
            reg_set_state(k.r.run, static_cast<RegisterNumber>(busy), RegisterState::kTaken);
        gen_rel_op(k.r.run, gen_op::kGreater, &c.left, &c.right, "TAKEN");
        EXPECT_EQ(k.r.run.codegen.push_depth, 0) << k.code();
        EXPECT_TRUE(k.r.texts().empty());
    }
}

// A right operand the multiply, divide and shift instructions cannot read on the stack top is
// staged into a register by the emitter; it still comes off the stack when the operation is done.
TEST(HeldOperands, StagedRightOperandComesOffTheStack)
{
    const struct {
        const char* what;
        GenOp op;
        OperandType type;
        RegisterNumber left;
    } kCases[] = {
        {"byte product", gen_op::kMul, ot::kUnsignedChar, 9},
        {"word product", gen_op::kMul, ot::kInt, 105},
        {"word quotient", gen_op::kDiv, ot::kUnsignedInt, 105},
        {"shift by a byte", gen_op::kShiftLeft, ot::kUnsignedChar, 9},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        KeptRun k;
        OperandDesc left = reg_operand(c.type, c.left);
        k.take(left);
        OperandDesc right = value_of(c.type);
        right.addrKind = ak::kStackTop;
        k.r.run.codegen.push_depth = 2;   // the right operand was pushed
        gen_math_assign(k.r.run, c.op, &left, &right);
        EXPECT_EQ(k.r.run.codegen.push_depth, 0) << k.code();
        EXPECT_TRUE(k.r.texts().empty());
    }
}

}  // namespace
