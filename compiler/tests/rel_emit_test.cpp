// The comparison emitter where C does not reach it as such: double constants, the carry, the
// stack top, operands in registers C does not choose, live registers kept around the run-time
// routines, forms C compares through other generators, and the places and pairs the emitter
// refuses. Comparisons compiled from C are
// checked in comparison_programs_test.cpp.
#include <gtest/gtest.h>

#include "codegen/emitters.h"
#include "codegen/operation_generators.h"
#include "codegen_fixture.h"
#include "operand_makers.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

char g_x[] = "_x";
char g_y[] = "_y";

struct RelCase {
    const char* what;
    GenOp relation;
    OperandDesc left;
    OperandDesc right;
    std::vector<RegisterNumber> live;   // registers in use besides the operands
    const char* text;
    const char* message = nullptr;      // the internal error reported, if any
    bool exchanged = false;             // the operands come in the other way round than written
};

std::string compare(const RelCase& c, CodegenRun& r)
{
    gen_init(r.run);
    for (RegisterNumber live : c.live)
        reg_set_state(r.run, live, RegisterState::kTaken);
    for (const OperandDesc* d : {&c.left, &c.right})
        if (d->addrKind == ak::kRegister)
            reg_set_state(r.run, d->reg, RegisterState::kTaken);
    OperandDesc l = c.left;
    OperandDesc rr = c.right;
    gen_rel(r.run, c.relation, &l, &rr, "?T9", c.exchanged);
    return r.run.output.code;
}

OperandDesc absent_bit()
{
    OperandDesc d{};
    operand_of_type(d, ot::kBit);
    d.addrKind = ak::kNoOperand;
    return d;
}

OperandDesc bit_variable()
{
    OperandDesc d = named(ak::kBitVariable, ot::kBit, g_x);
    return d;
}

TEST(RelEmit, PlacesAndRegistersCDoesNotChoose)
{
    const RelCase kCases[] = {
        {"double constants", gen_op::kNotGreater, double_const(-0.0), double_const(0.0), {}, "\tBR\t?T9\n"},
        {"carry, equal", gen_op::kEqual, carry_operand(), absent_bit(), {}, "\tBCC\t?T9\n"},
        {"stack top unsigned int with an address", gen_op::kEqual,
         framed(ak::kStackTop, ot::kUnsignedInt, 0), named(ak::kAddressOfName, ot::kUnsignedInt, g_y),
         {}, "\tCMP.w\t[r7],# OFFSET _y\n\tBEQ\t?T9\n"},
        {"memory with a frame address", gen_op::kEqual,
         named(ak::kDirectData, ot::kUnsignedInt, g_x), framed(ak::kAddressOfLocal, ot::kUnsignedInt, 4),
         {}, "\tBEQ\t?T9\n", " (gen_rel) Stack Symbol Space not handled\n"},
        {"register with stack top", gen_op::kLess, reg_operand(ot::kInt, 105), framed(ak::kStackTop, ot::kInt, 0),
         {}, "\tCMP\tr4,[r7]\n\tBLT\t?T9\n"},
        {"register with call result", gen_op::kLess, reg_operand(ot::kInt, 105), framed(ak::kCallResult, ot::kInt, 0),
         {}, "\tBLT\t?T9\n", " (gen_rel) unsupported right space - 14\n"},
        {"float exchanged", gen_op::kEqual, reg_operand(ot::kFloat, 201), reg_operand(ot::kFloat, 202),
         {}, "\tXCH\tr0,r2\n\tXCH\tr1,r3\n\tCALL\t?c_fcmp\n\tCMP.b\tr0l,#01\n\tBEQ\t?T9\n"},
        {"float pairs elsewhere", gen_op::kGreater, reg_operand(ot::kFloat, 203), reg_operand(ot::kFloat, 201),
         {}, "\tPUSH\tr1\n\tPUSH\tr0\n\tPUSH\tr5\n\tPUSH\tr4\n\tPOP\tr2\n\tPOP\tr3\n\tPOP\tr0\n\tPOP\tr1\n"
         "\tCALL\t?c_fcmp\n\tCMP.b\tr0l,#01\n\tBG\t?T9\n"},
        {"float in memory with a constant", gen_op::kNotEqual, framed(ak::kLocal, ot::kFloat, 0), float_const(1.5f),
         {101}, "\tPUSH\tr0\n\tMOV\tr2,[r7+2]\n\tMOV\tr3,[r7+2+2]\n\tMOVS\tr0,#0\n\tMOV\tr1,#16320\n\tCALL\t?c_fcmp\n"
         "\tMOV.b\tr6l,r0l\n\tPOP\tr0\n\tCMP.b\tr6l,#01\n\tBNE\t?T9\n"},
        {"double in memory with a constant", gen_op::kEqual, named(ak::kData, ot::kDouble, g_x), double_const(0.0),
         {102}, "\tPUSH\tr1\n\tMOV\tr6,# OFFSET _x\n\tMOV\tr0,[r6+]\n\tMOV\tr1,[r6+]\n\tMOV\tr2,[r6+]\n"
         "\tMOV\tr3,[r6]\n\tPUSH\tr0,r1,r2,r3\n\tMOVS\tr3,#0\n\tMOVS\tr2,#0\n\tMOVS\tr1,#0\n\tMOVS\tr0,#0\n"
         "\tMOV\tr6,r7\n\tCALL\t?c_dcmpr\n\tADD\tr7,#8\n\tPOP\tr1\n\tCMP.b\tr0l,#01\n\tBEQ\t?T9\n"},
        // C reaches these forms through other relation codes and generators, not through this
        // entry as such; they keep its own dispatch covered.
        {"constants that hold", gen_op::kLess, int_const(ot::kInt, 2), int_const(ot::kInt, 3), {}, "\tBR\t?T9\n"},
        {"constants that do not", gen_op::kGreater, int_const(ot::kInt, 2), int_const(ot::kInt, 3), {}, ""},
        {"data int with -5", gen_op::kNotLess, named(ak::kData, ot::kInt, g_x), int_const(ot::kInt, -5),
         {}, "\tMOV\tr6,# OFFSET _x\n\tCMP.w\t[r6],#-5\n\tBGE\t?T9\n"},
        {"register with register", gen_op::kNotGreaterEqual,
         reg_operand(ot::kUnsignedInt, 105), reg_operand(ot::kUnsignedInt, 104),
         {}, "\tCMP\tr4,r3\n\tBCS\t?T9\n"},
        {"signed long less", gen_op::kLess, reg_operand(ot::kLong, 203), reg_operand(ot::kLong, 201),
         {}, "\tCMP\tr5,r1\n\tBEQ\t?C1\n\tBLT\t?T9\n\tBR\t?C2\n?C1:\n\tCMP\tr4,r0\n\tBCS\t?T9\n?C2:\n"},
        {"long equal", gen_op::kEqual, reg_operand(ot::kUnsignedLong, 203), int_const(ot::kUnsignedLong, 0x12345),
         {}, "\tCMP\tr5,#1\n\tBNE\t?C2\n?C1:\n\tCMP\tr4,#9029\n\tBEQ\t?T9\n?C2:\n"},
        {"memory long below 0x30000", gen_op::kNotGreaterEqual, framed(ak::kLocal, ot::kUnsignedLong, 4),
         int_const(ot::kUnsignedLong, 0x30000), {}, "\tCMP.w\t[r7+4+2],#3\n\tBCS\t?T9\n"},
        {"memory long not below -65536", gen_op::kNotLess, named(ak::kData, ot::kLong, g_x),
         int_const(ot::kLong, -65536), {}, "\tMOV\tr6,# OFFSET _x\n\tCMP.w\t[r6+2],#65535\n\tBGE\t?T9\n"},
        {"float in place", gen_op::kLess, reg_operand(ot::kFloat, 202), reg_operand(ot::kFloat, 201),
         {}, "\tCALL\t?c_fcmp\n\tCMP.b\tr0l,#01\n\tBCS\t?T9\n"},
        {"double with a frame right", gen_op::kGreaterEqual,
         reg_operand(ot::kDouble, 401), framed(ak::kLocal, ot::kDouble, 8),
         {}, "\tLEA\tr6,r7+8\n\tCALL\t?c_dcmp\n\tCMP.b\tr0l,#01\n\tBCC\t?T9\n"},
        // A right double that is not in the frame goes into r0-r3 with the left one pushed:
        // ?c_dcmpr compares them the other way round, and the relation stays as written.
        {"double with a direct right", gen_op::kLess,
         reg_operand(ot::kDouble, 401), named(ak::kDirectData, ot::kDouble, g_y),
         {}, "\tPUSH\tr0,r1,r2,r3\n\tMOV\tr3,_y+6\n\tMOV\tr2,_y+4\n\tMOV\tr1,_y+2\n\tMOV\tr0,_y\n\tMOV\tr6,r7\n"
         "\tCALL\t?c_dcmpr\n\tADD\tr7,#8\n\tCMP.b\tr0l,#01\n\tBCS\t?T9\n"},
        // Operands exchanged before they came here (the relation swapped with them) go back to
        // the order they were written in: the routines find the left one greater beside a NaN.
        {"exchanged doubles with a frame right", gen_op::kGreaterEqual,
         reg_operand(ot::kDouble, 401), framed(ak::kLocal, ot::kDouble, 8),
         {}, "\tLEA\tr6,r7+8\n\tCALL\t?c_dcmpr\n\tCMP.b\tr0l,#01\n\tBL\t?T9\n", nullptr, true},
        {"exchanged doubles with a direct right", gen_op::kLess,
         reg_operand(ot::kDouble, 401), named(ak::kDirectData, ot::kDouble, g_y),
         {}, "\tPUSH\tr0,r1,r2,r3\n\tMOV\tr3,_y+6\n\tMOV\tr2,_y+4\n\tMOV\tr1,_y+2\n\tMOV\tr0,_y\n\tMOV\tr6,r7\n"
         "\tCALL\t?c_dcmp\n\tADD\tr7,#8\n\tCMP.b\tr0l,#01\n\tBG\t?T9\n", nullptr, true},
        {"exchanged floats in place", gen_op::kLess, reg_operand(ot::kFloat, 201), reg_operand(ot::kFloat, 202),
         {}, "\tCALL\t?c_fcmp\n\tCMP.b\tr0l,#01\n\tBG\t?T9\n", nullptr, true},
    };
    for (const RelCase& c : kCases) {
        SCOPED_TRACE(c.what);
        CodegenRun r;
        EXPECT_EQ(compare(c, r), c.text);
        std::vector<std::string> messages = r.texts();
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], c.message);
        } else {
            EXPECT_TRUE(messages.empty()) << messages[0];
        }
    }
}

// Operands the emitter cannot compare are reported and nothing is printed.
TEST(RelEmit, ChecksReportAndPrintNothing)
{
    const RelCase kCases[] = {
        {"sizes differ", gen_op::kLess, reg_operand(ot::kInt, 105), reg_operand(ot::kLong, 201), {}, "",
         " (gen_rel) operands size difference - 2,4\n"},
        {"types differ", gen_op::kLess, reg_operand(ot::kInt, 105), reg_operand(ot::kUnsignedInt, 104), {}, "",
         " (gen_rel) operands type difference - 7,8\n"},
        {"a bit ordered", gen_op::kLess, bit_variable(), absent_bit(), {}, "", " (gen_rel) unsupported bit op - 18\n"},
        {"a bit against a value", gen_op::kEqual, bit_variable(), int_const(ot::kBit, 1), {}, "",
         " (gen_rel) unsupported bit right exp - 2\n"},
        {"a structure", gen_op::kEqual, structure(ak::kLocal, 2), structure(ak::kLocal, 2), {}, "",
         " (gen_rel) unsupported right type - 12\n"},
    };
    for (const RelCase& c : kCases) {
        SCOPED_TRACE(c.what);
        CodegenRun r;
        EXPECT_EQ(compare(c, r), c.text);
        std::vector<std::string> messages = r.texts();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], c.message);
    }
}

}  // namespace
