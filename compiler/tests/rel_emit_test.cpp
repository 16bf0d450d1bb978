// The comparison emitter's lines for each operand kind and relation: constants folded, bits and
// the carry branched on, one-word and two-word compares, and the float and double compares
// through the run-time routines with the registers they use.
#include <gtest/gtest.h>

#include "codegen/emitters.h"
#include "codegen/operation_gens.h"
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
};

std::string compare(const RelCase& c, CodegenRun& r)
{
    gen_init(r.run);
    for (RegisterNumber live : c.live)
        reg_set_state(r.run, live, 3);
    for (const OperandDesc* d : {&c.left, &c.right})
        if (d->addrKind == ak::kRegister)
            reg_set_state(r.run, d->reg, 3);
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

TEST(RelEmit, DUMP)
{
    const RelCase kCases[] = {
        {"constants that hold", gen_op::kLess, int_const(ot::kInt, 2), int_const(ot::kInt, 3), {}, ""},
        {"constants that do not", gen_op::kGreater, int_const(ot::kInt, 2), int_const(ot::kInt, 3), {}, ""},
        {"double constants", gen_op::kNotGreater, double_const(-0.0), double_const(0.0), {}, ""},
        {"carry, equal", gen_op::kEqual, carry_operand(), absent_bit(), {}, ""},
        {"bit, not equal", gen_op::kNotEqual, bit_variable(), absent_bit(), {}, ""},
        {"direct unsigned char with 200", gen_op::kGreater, named(ak::kDirectData, ot::kUnsignedChar, g_x), int_const(ot::kUnsignedChar, 200), {}, ""},
        {"data int with -5", gen_op::kNotLess, named(ak::kData, ot::kInt, g_x), int_const(ot::kInt, -5), {}, ""},
        {"local signed char", gen_op::kLessEqual, framed(ak::kLocal, ot::kSignedChar, 3), int_const(ot::kSignedChar, -3), {}, ""},
        {"stack top unsigned int with an address", gen_op::kEqual, framed(ak::kStackTop, ot::kUnsignedInt, 0), named(ak::kAddressOfName, ot::kUnsignedInt, g_y), {}, ""},
        {"memory with a frame address", gen_op::kEqual, named(ak::kDirectData, ot::kUnsignedInt, g_x), framed(ak::kAddressOfLocal, ot::kUnsignedInt, 4), {}, ""},
        {"fixed data left goes through a register", gen_op::kLess, named(ak::kData, ot::kInt, g_x, 1), int_const(ot::kInt, 7), {}, ""},
        {"register with data", gen_op::kGreaterEqual, reg_operand(ot::kUnsignedInt, 105), named(ak::kData, ot::kUnsignedInt, g_y), {}, ""},
        {"register with direct", gen_op::kLess, reg_operand(ot::kInt, 105), named(ak::kDirectData, ot::kInt, g_y), {}, ""},
        {"register byte with xdata", gen_op::kNotEqual, reg_operand(ot::kUnsignedChar, 9), named(ak::kXdata, ot::kUnsignedChar, g_y), {}, ""},
        {"register with xdata", gen_op::kNotEqual, reg_operand(ot::kInt, 105), named(ak::kXdata, ot::kInt, g_y), {}, ""},
        {"register with code", gen_op::kEqual, reg_operand(ot::kInt, 105), named(ak::kCode, ot::kInt, g_y), {}, ""},
        {"register with fixed data", gen_op::kEqual, reg_operand(ot::kInt, 105), named(ak::kData, ot::kInt, g_y, 1), {}, ""},
        {"register with local", gen_op::kGreater, reg_operand(ot::kInt, 105), framed(ak::kLocal, ot::kInt, 2), {}, ""},
        {"register with register", gen_op::kNotGreaterEqual, reg_operand(ot::kUnsignedInt, 105), reg_operand(ot::kUnsignedInt, 104), {}, ""},
        {"register with stack top", gen_op::kLess, reg_operand(ot::kInt, 105), framed(ak::kStackTop, ot::kInt, 0), {}, ""},
        {"register with call result", gen_op::kLess, reg_operand(ot::kInt, 105), framed(ak::kCallResult, ot::kInt, 0), {}, ""},
        {"signed long less", gen_op::kLess, reg_operand(ot::kLong, 203), reg_operand(ot::kLong, 201), {}, ""},
        {"long equal", gen_op::kEqual, reg_operand(ot::kUnsignedLong, 203), int_const(ot::kUnsignedLong, 0x12345), {}, ""},
        {"long not equal", gen_op::kNegatedEqual, reg_operand(ot::kLong, 203), framed(ak::kParameter, ot::kLong, 2), {}, ""},
        {"long with xdata", gen_op::kGreater, reg_operand(ot::kUnsignedLong, 203), named(ak::kXdata, ot::kUnsignedLong, g_y), {}, ""},
        {"long with code", gen_op::kGreater, reg_operand(ot::kUnsignedLong, 203), named(ak::kCode, ot::kUnsignedLong, g_y), {}, ""},
        {"memory long with constant", gen_op::kLessEqual, named(ak::kData, ot::kLong, g_x), int_const(ot::kLong, -2), {}, ""},
        {"memory long with address", gen_op::kNotEqual, framed(ak::kLocal, ot::kUnsignedLong, 4), named(ak::kAddressOfName, ot::kUnsignedLong, g_y), {}, ""},
        {"float in place", gen_op::kLess, reg_operand(ot::kFloat, 202), reg_operand(ot::kFloat, 201), {}, ""},
        {"float exchanged", gen_op::kEqual, reg_operand(ot::kFloat, 201), reg_operand(ot::kFloat, 202), {}, ""},
        {"float pairs elsewhere", gen_op::kGreater, reg_operand(ot::kFloat, 203), reg_operand(ot::kFloat, 201), {}, ""},
        {"float in memory with a constant", gen_op::kNotEqual, framed(ak::kLocal, ot::kFloat, 0), float_const(1.5f), {101}, ""},
        {"double with a frame right", gen_op::kGreaterEqual, reg_operand(ot::kDouble, 401), framed(ak::kLocal, ot::kDouble, 8), {}, ""},
        {"double with a direct right", gen_op::kLess, reg_operand(ot::kDouble, 401), named(ak::kDirectData, ot::kDouble, g_y), {}, ""},
        {"double in memory with a constant", gen_op::kEqual, named(ak::kData, ot::kDouble, g_x), double_const(0.0), {102}, ""},
    };
    for (const RelCase& c : kCases) {
        CodegenRun r;
        std::string text = compare(c, r);
        std::printf("=== %s\n%s", c.what, text.c_str());
        for (auto& t : r.texts()) std::printf("MSG %s", t.c_str());
    }
}

}  // namespace
