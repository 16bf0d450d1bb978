// The comparison emitter's lines for each operand kind and relation: constants folded, bits and
// the carry branched on, one-word and two-word compares, and the float and double compares
// through the run-time routines with the registers they use.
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
    gen_rel(r.run, c.relation, &l, &rr, "?T9");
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

TEST(RelEmit, LinesForEveryOperandKindAndType)
{
    const RelCase kCases[] = {
        {"constants that hold", gen_op::kLess, int_const(ot::kInt, 2), int_const(ot::kInt, 3), {}, "\tBR\t?T9\n"},
        {"constants that do not", gen_op::kGreater, int_const(ot::kInt, 2), int_const(ot::kInt, 3), {}, ""},
        {"double constants", gen_op::kNotGreater, double_const(-0.0), double_const(0.0), {}, "\tBR\t?T9\n"},
        {"carry, equal", gen_op::kEqual, carry_operand(), absent_bit(), {}, "\tBCC\t?T9\n"},
        {"bit, not equal", gen_op::kNotEqual, bit_variable(), absent_bit(), {}, "\tJB\t_x,?T9\n"},
        {"direct unsigned char with 200", gen_op::kGreater,
         named(ak::kDirectData, ot::kUnsignedChar, g_x), int_const(ot::kUnsignedChar, 200),
         {}, "\tCMP.b\t_x,#200\n\tBG\t?T9\n"},
        {"data int with -5", gen_op::kNotLess, named(ak::kData, ot::kInt, g_x), int_const(ot::kInt, -5),
         {}, "\tMOV\tr6,# OFFSET _x\n\tCMP.w\t[r6],#-5\n\tBGE\t?T9\n"},
        {"local signed char", gen_op::kLessEqual,
         framed(ak::kLocal, ot::kSignedChar, 3), int_const(ot::kSignedChar, -3),
         {}, "\tCMP.b\t[r7+3],#-3\n\tBLE\t?T9\n"},
        {"stack top unsigned int with an address", gen_op::kEqual,
         framed(ak::kStackTop, ot::kUnsignedInt, 0), named(ak::kAddressOfName, ot::kUnsignedInt, g_y),
         {}, "\tCMP.w\t[r7],# OFFSET _y\n\tBEQ\t?T9\n"},
        {"memory with a frame address", gen_op::kEqual,
         named(ak::kDirectData, ot::kUnsignedInt, g_x), framed(ak::kAddressOfLocal, ot::kUnsignedInt, 4),
         {}, "\tBEQ\t?T9\n", " (gen_rel) Stack Symbol Space not handled\n"},
        {"fixed data left goes through a register", gen_op::kLess,
         named(ak::kData, ot::kInt, g_x, 1), int_const(ot::kInt, 7),
         {}, "\tMOV.b\t?C_ES,# SEG _x\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tCLR\t?C_R6SEG\n"
         "\tCMP\tr4,#7\n\tBLT\t?T9\n"},
        {"register with data", gen_op::kGreaterEqual,
         reg_operand(ot::kUnsignedInt, 105), named(ak::kData, ot::kUnsignedInt, g_y),
         {}, "\tMOV\tr6,# OFFSET _y\n\tCMP\tr4,[r6]\n\tBCC\t?T9\n"},
        {"register with direct", gen_op::kLess, reg_operand(ot::kInt, 105), named(ak::kDirectData, ot::kInt, g_y),
         {}, "\tCMP\tr4,_y\n\tBLT\t?T9\n"},
        {"register byte with xdata", gen_op::kNotEqual,
         reg_operand(ot::kUnsignedChar, 9), named(ak::kXdata, ot::kUnsignedChar, g_y),
         {}, "\tMOV\tr6,# OFFSET _y\n\tMOVX\tr6l,[r6]\n\tCMP\tr4l,r6l\n\tBNE\t?T9\n"},
        {"register with xdata", gen_op::kNotEqual, reg_operand(ot::kInt, 105), named(ak::kXdata, ot::kInt, g_y),
         {}, "\tMOV\tr6,# OFFSET _y\n\tMOVX\tr6,[r6]\n\tCMP\tr4,r6\n\tBNE\t?T9\n"},
        {"register with code", gen_op::kEqual, reg_operand(ot::kInt, 105), named(ak::kCode, ot::kInt, g_y),
         {}, "\tMOV\tr6,# OFFSET _y\n\tMOVC\tr2,[r6+]\n\tCMP\tr4,r2\n\tBEQ\t?T9\n"},
        {"register with fixed data", gen_op::kEqual, reg_operand(ot::kInt, 105), named(ak::kData, ot::kInt, g_y, 1),
         {}, "\tMOV.b\t?C_ES,# SEG _y\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _y\n\tMOV\tr2,[r6]\n\tCLR\t?C_R6SEG\n"
         "\tCMP\tr4,r2\n\tBEQ\t?T9\n"},
        {"register with local", gen_op::kGreater, reg_operand(ot::kInt, 105), framed(ak::kLocal, ot::kInt, 2),
         {}, "\tCMP\tr4,[r7+2]\n\tBGT\t?T9\n"},
        {"register with register", gen_op::kNotGreaterEqual,
         reg_operand(ot::kUnsignedInt, 105), reg_operand(ot::kUnsignedInt, 104),
         {}, "\tCMP\tr4,r3\n\tBCS\t?T9\n"},
        {"register with stack top", gen_op::kLess, reg_operand(ot::kInt, 105), framed(ak::kStackTop, ot::kInt, 0),
         {}, "\tCMP\tr4,[r7]\n\tBLT\t?T9\n"},
        {"register with call result", gen_op::kLess, reg_operand(ot::kInt, 105), framed(ak::kCallResult, ot::kInt, 0),
         {}, "\tBLT\t?T9\n", " (gen_rel) unsupported right space - 14\n"},
        {"signed long less", gen_op::kLess, reg_operand(ot::kLong, 203), reg_operand(ot::kLong, 201),
         {}, "\tCMP\tr5,r1\n\tBEQ\t?C1\n\tBLT\t?T9\n\tBR\t?C2\n?C1:\n\tCMP\tr4,r0\n\tBCS\t?T9\n?C2:\n"},
        {"long equal", gen_op::kEqual, reg_operand(ot::kUnsignedLong, 203), int_const(ot::kUnsignedLong, 0x12345),
         {}, "\tCMP\tr5,#1\n\tBNE\t?C2\n?C1:\n\tCMP\tr4,#9029\n\tBEQ\t?T9\n?C2:\n"},
        {"long not equal", gen_op::kNegatedEqual, reg_operand(ot::kLong, 203), framed(ak::kParameter, ot::kLong, 2),
         {}, "\tCMP\tr5,[r7+?FS0+2+2]\n\tBNE\t?T9\n?C1:\n\tCMP\tr4,[r7+?FS0+2]\n\tBNE\t?T9\n?C2:\n"},
        {"long with xdata", gen_op::kGreater,
         reg_operand(ot::kUnsignedLong, 203), named(ak::kXdata, ot::kUnsignedLong, g_y),
         {}, "\tMOV\tr6,# OFFSET _y+2\n\tMOVX\tr6,[r6]\n\tCMP\tr5,r6\n\tBEQ\t?C1\n\tBG\t?T9\n\tBR\t?C2\n?C1:\n"
         "\tMOV\tr6,# OFFSET _y\n\tMOVX\tr6,[r6]\n\tCMP\tr4,r6\n\tBG\t?T9\n?C2:\n"},
        {"long with code", gen_op::kGreater,
         reg_operand(ot::kUnsignedLong, 203), named(ak::kCode, ot::kUnsignedLong, g_y),
         {}, "\tMOV\tr6,# OFFSET _y\n\tMOVC\tr2,[r6+]\n\tMOVC\tr3,[r6+]\n\tCMP\tr5,r3\n\tBEQ\t?C1\n\tBG\t?T9\n"
         "\tBR\t?C2\n?C1:\n\tCMP\tr4,r2\n\tBG\t?T9\n?C2:\n"},
        {"memory long with constant", gen_op::kLessEqual, named(ak::kData, ot::kLong, g_x), int_const(ot::kLong, -2),
         {}, "\tMOV\tr6,# OFFSET _x\n\tCMP.w\t[r6+2],#65535\n\tBEQ\t?C1\n\tBLE\t?T9\n\tBR\t?C2\n?C1:\n"
         "\tCMP.w\t[r6],#65534\n\tBL\t?T9\n?C2:\n"},
        // Against a low word of 0 the high words decide >= and <; > and <= still need the low.
        {"long at least 0", gen_op::kGreaterEqual, reg_operand(ot::kLong, 203), int_const(ot::kLong, 0),
         {}, "\tCMP\tr5,#0\n\tBGE\t?T9\n"},
        {"memory long below 0x30000", gen_op::kNotGreaterEqual, framed(ak::kLocal, ot::kUnsignedLong, 4),
         int_const(ot::kUnsignedLong, 0x30000), {}, "\tCMP.w\t[r7+4+2],#3\n\tBCS\t?T9\n"},
        {"memory long not below -65536", gen_op::kNotLess, named(ak::kData, ot::kLong, g_x),
         int_const(ot::kLong, -65536), {}, "\tMOV\tr6,# OFFSET _x\n\tCMP.w\t[r6+2],#65535\n\tBGE\t?T9\n"},
        {"long above 0", gen_op::kGreater, reg_operand(ot::kLong, 203), int_const(ot::kLong, 0),
         {}, "\tCMP\tr5,#0\n\tBEQ\t?C1\n\tBGT\t?T9\n\tBR\t?C2\n?C1:\n\tCMP\tr4,#0\n\tBG\t?T9\n?C2:\n"},
        {"memory long with address", gen_op::kNotEqual,
         framed(ak::kLocal, ot::kUnsignedLong, 4), named(ak::kAddressOfName, ot::kUnsignedLong, g_y),
         {}, "\tCMP.w\t[r7+4+2],# SEG _y\n\tBNE\t?T9\n?C1:\n\tCMP.w\t[r7+4],# OFFSET _y\n\tBNE\t?T9\n?C2:\n"},
        {"float in place", gen_op::kLess, reg_operand(ot::kFloat, 202), reg_operand(ot::kFloat, 201),
         {}, "\tCALL\t?c_fcmp\n\tCMP.b\tr0l,#01\n\tBCS\t?T9\n"},
        {"float exchanged", gen_op::kEqual, reg_operand(ot::kFloat, 201), reg_operand(ot::kFloat, 202),
         {}, "\tXCH\tr0,r2\n\tXCH\tr1,r3\n\tCALL\t?c_fcmp\n\tCMP.b\tr0l,#01\n\tBEQ\t?T9\n"},
        {"float pairs elsewhere", gen_op::kGreater, reg_operand(ot::kFloat, 203), reg_operand(ot::kFloat, 201),
         {}, "\tPUSH\tr1\n\tPUSH\tr0\n\tPUSH\tr5\n\tPUSH\tr4\n\tPOP\tr2\n\tPOP\tr3\n\tPOP\tr0\n\tPOP\tr1\n"
         "\tCALL\t?c_fcmp\n\tCMP.b\tr0l,#01\n\tBG\t?T9\n"},
        {"float in memory with a constant", gen_op::kNotEqual, framed(ak::kLocal, ot::kFloat, 0), float_const(1.5f),
         {101}, "\tPUSH\tr0\n\tMOV\tr2,[r7+2]\n\tMOV\tr3,[r7+2+2]\n\tMOVS\tr0,#0\n\tMOV\tr1,#16320\n\tCALL\t?c_fcmp\n"
         "\tMOV.b\tr6l,r0l\n\tPOP\tr0\n\tCMP.b\tr6l,#01\n\tBNE\t?T9\n"},
        {"double with a frame right", gen_op::kGreaterEqual,
         reg_operand(ot::kDouble, 401), framed(ak::kLocal, ot::kDouble, 8),
         {}, "\tLEA\tr6,r7+8\n\tCALL\t?c_dcmp\n\tCMP.b\tr0l,#01\n\tBCC\t?T9\n"},
        {"double with a direct right", gen_op::kLess,
         reg_operand(ot::kDouble, 401), named(ak::kDirectData, ot::kDouble, g_y),
         {}, "\tPUSH\tr0,r1,r2,r3\n\tMOV\tr3,_y+6\n\tMOV\tr2,_y+4\n\tMOV\tr1,_y+2\n\tMOV\tr0,_y\n\tMOV\tr6,r7\n"
         "\tCALL\t?c_dcmp\n\tADD\tr7,#8\n\tCMP.b\tr0l,#01\n\tBG\t?T9\n"},
        {"double in memory with a constant", gen_op::kEqual, named(ak::kData, ot::kDouble, g_x), double_const(0.0),
         {102}, "\tPUSH\tr1\n\tMOV\tr6,# OFFSET _x\n\tMOV\tr0,[r6+]\n\tMOV\tr1,[r6+]\n\tMOV\tr2,[r6+]\n"
         "\tMOV\tr3,[r6]\n\tPUSH\tr0,r1,r2,r3\n\tMOVS\tr3,#0\n\tMOVS\tr2,#0\n\tMOVS\tr1,#0\n\tMOVS\tr0,#0\n"
         "\tMOV\tr6,r7\n\tCALL\t?c_dcmp\n\tADD\tr7,#8\n\tPOP\tr1\n\tCMP.b\tr0l,#01\n\tBEQ\t?T9\n"},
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

// Objects with a fixed place are reached through the load paths, which load their segment:
// CODE in the large model through CS, an SFR directly.
TEST(RelEmit, FixedPlacesKeepTheirSegments)
{
    CodegenRun r(2, 4);
    gen_init(r.run);
    OperandDesc left = reg_operand(ot::kInt, 105);
    reg_set_state(r.run, left.reg, RegisterState::kTaken);
    OperandDesc right = named(ak::kCode, ot::kInt, g_y, 1);
    gen_rel(r.run, gen_op::kEqual, &left, &right, "?T9");
    EXPECT_EQ(r.run.output.code, "\tMOV.b\t?C_CS,# SEG _y\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _y\n"
                                 "\tMOVC\tr2,[r6+]\n\tMOV.b\t?C_CS,# SEG ?CODE\n\tCLR\t?C_R6SEG\n"
                                 "\tCMP\tr4,r2\n\tBEQ\t?T9\n");
    r.run.output.code.clear();
    OperandDesc sfr = named(ak::kSfr, ot::kUnsignedChar, g_x, 1);
    OperandDesc value = int_const(ot::kUnsignedChar, 3);
    gen_rel(r.run, gen_op::kNotEqual, &sfr, &value, "?T9");
    EXPECT_EQ(r.run.output.code, "\tCMP.b\t_x,#3\n\tBNE\t?T9\n");
    EXPECT_TRUE(r.texts().empty()) << r.texts()[0];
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
