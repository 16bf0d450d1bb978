// The conversion emitter where C does not reach it as such: registers converted in place or
// from another register, live registers kept around the routine calls, the stack top, a far
// address made from an address immediate, forms C converts through other generators, constants
// folded, and the checks that refuse a pair. Conversions compiled from C are checked in
// conversion_programs_test.cpp.
#include <gtest/gtest.h>

#include "codegen/emitters.h"
#include "codegen/operation_generators.h"
#include "codegen_fixture.h"
#include "operand_makers.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

char cast_x_name[] = "_x";

struct CastCase {
    const char* what;
    OperandDesc source;
    OperandDesc result;
    std::vector<RegisterNumber> live;   // registers in use besides the operands
    const char* text;
    RegisterNumber result_reg = 0;       // where the value ends, when it is checked
};

std::string convert(const CastCase& c, CodegenRun& r, OperandDesc& result)
{
    gen_init(r.run);
    for (RegisterNumber live : c.live)
        reg_set_state(r.run, live, RegisterState::kTaken);
    OperandDesc s = c.source;
    result = c.result;
    for (const OperandDesc* d : {&s, &result})
        if (d->addrKind == ak::kRegister)
            reg_set_state(r.run, d->reg, RegisterState::kTaken);
    gen_cast(r.run, &s, &result);
    return r.run.output.code;
}

OperandDesc typed_as(OperandDesc d, OperandType type)
{
    d.typeCode = type;
    d.size = operand_type_size(type);
    return d;
}

OperandDesc carry_result() { return carry_operand(); }

OperandDesc near_pointer(AddrKind kind, OperandSpace space)
{
    OperandDesc d = kind == ak::kAddressOfName ? named(kind, ot::kNearPointer, cast_x_name) : framed(kind, ot::kNearPointer, 2);
    d.space = space;
    d.pointeeType = ot::kUnsignedChar;
    d.pointeeSize = 1;
    return d;
}

// Conversions compiled from C are checked in conversion_programs_test.cpp; these are the
// register placements C does not choose as such: a value converted in place or from another
// register, registers in use kept around a routine call, and a value on the stack top.
TEST(CastEmit, RegistersInPlaceLiveAndStackTop)
{
    const CastCase kCases[] = {
        {"int to long in place", reg_operand(ot::kInt, 105), reg_operand(ot::kLong, 203),
         {}, "\tMOV\tr4,r4\n\tSEXT\tr5\n"},
        {"unsigned int to unsigned long elsewhere",
         reg_operand(ot::kUnsignedInt, 104), reg_operand(ot::kUnsignedLong, 203),
         {}, "\tMOV\tr4,r3\n\tMOVS\tr5,#0\n"},
        {"long on the stack top to bit", framed(ak::kStackTop, ot::kUnsignedLong, 0), carry_result(),
         {}, "\tCMP.w\t[r7],#0\n\tBNE\t?C1\n\tCMP.w\t[r7+2],#0\n?C1:\n\tMOV\tC,?C_Z\n\tXOR.b\t?C_PSWL,#80h\n"},
        {"unsigned int to float", reg_operand(ot::kUnsignedInt, 105), reg_operand(ot::kFloat, 203),
         {101}, "\tPUSH\tr0\n\tXCH\tr2,r4\n\tXCH\tr3,r5\n\tCALL\t?c_uitof\n\tXCH\tr2,r4\n\tXCH\tr3,r5\n\tPOP\tr0\n"},
        {"long to float", reg_operand(ot::kLong, 201), reg_operand(ot::kFloat, 201),
         {202}, "\tPUSH\tr2\n\tPUSH\tr3\n\tXCH\tr2,r0\n\tXCH\tr3,r1\n\tCALL\t?c_sltof\n\tXCH\tr2,r0\n\tXCH\tr3,r1\n"
         "\tPOP\tr3\n\tPOP\tr2\n"},
        {"int to double from elsewhere", reg_operand(ot::kInt, 105), reg_operand(ot::kDouble, 401),
         {}, "\tMOV\tr0,r4\n\tCALL\t?c_sitod\n"},
        {"float to long elsewhere", reg_operand(ot::kFloat, 203), reg_operand(ot::kLong, 203),
         {101}, "\tPUSH\tr0\n\tXCH\tr2,r4\n\tXCH\tr3,r5\n\tCALL\t?c_ftol\n\tXCH\tr2,r4\n\tXCH\tr3,r5\n\tPOP\tr0\n"},
        {"address to far pointer",
         near_pointer(ak::kAddressOfName, operand_space::kData), reg_operand(ot::kFarPointer, 203),
         {}, "\tMOV\tr4,# OFFSET _x\n\tMOV.b\tr5l,# SEG _x\n\tMOVS.b\tr5h,#0\n"},
        // C reaches these forms through other generators, not through this entry as such; they
        // keep its own dispatch covered.
        {"unsigned char to unsigned int", reg_operand(ot::kUnsignedChar, 9), reg_operand(ot::kUnsignedInt, 105),
         {}, "\tMOV\tr4l,r4l\n\tMOVS\tr4h,#0\n"},
        {"int to char keeps the low byte",
         reg_operand(ot::kInt, 105), typed_as(reg_operand(ot::kInt, 105), ot::kSignedChar),
         {}, "", 9},
        {"long to int keeps the low word", reg_operand(ot::kLong, 203), typed_as(reg_operand(ot::kLong, 203), ot::kInt),
         {}, "", 105},
        {"int in memory to char",
         framed(ak::kLocal, ot::kInt, 2), typed_as(framed(ak::kLocal, ot::kInt, 2), ot::kUnsignedChar),
         {}, ""},
        {"carry to int", carry_operand(), reg_operand(ot::kInt, 105), {}, "\tMOVS\tr4,#0\n\tMOV\tr4.0,C\n"},
        {"bit to float", carry_operand(), reg_operand(ot::kFloat, 203),
         {}, "\tMOVS\tr4,#0\n\tMOVS\tr5,#0\n\tBCC\t?C1\n\tMOV\tr5,#3F80h\n?C1:\n"},
        {"bit to double", carry_operand(), reg_operand(ot::kDouble, 401),
         {}, "\tMOVS\tr0,#0\n\tMOVS\tr1,#0\n\tMOVS\tr2,#0\n\tMOVS\tr3,#0\n\tBCC\t?C1\n\tMOV\tr3,#3FF0h\n?C1:\n"},
        {"float in a register to bit", reg_operand(ot::kFloat, 203), carry_result(),
         {}, "\tCMP\tr4,#0\n\tBNE\t?C1\n\tMOV\tr6,r5\n\tAND\tr6,#7FFFh\n?C1:\n\tMOV\tC,?C_Z\n\tXOR.b\t?C_PSWL,#80h\n"},
        {"unsigned char to double", framed(ak::kLocal, ot::kUnsignedChar, 0), reg_operand(ot::kDouble, 401),
         {}, "\tMOV\tr0l,[r7+0]\n\tMOVS.b\tr0h,#0\n\tCALL\t?c_uitod\n"},
    };
    for (const CastCase& c : kCases) {
        SCOPED_TRACE(c.what);
        CodegenRun r;
        OperandDesc result{};
        EXPECT_EQ(convert(c, r, result), c.text);
        EXPECT_TRUE(r.texts().empty()) << r.texts()[0];
        if (c.result_reg != 0) {
            EXPECT_EQ(result.reg, c.result_reg);
        }
    }
}

// Constants fold into the result record: a bit is 1 for any value but 0, integers take the
// value modulo their width (so a wider type takes it over with the right sign), and reals
// truncate toward zero.
TEST(CastEmit, ConstantsFold)
{
    struct Fold {
        OperandDesc source;
        OperandType to;
        double value;
    };
    const Fold kFolds[] = {
        {int_const(ot::kInt, 300), ot::kUnsignedChar, 44},
        {int_const(ot::kSignedChar, -1), ot::kUnsignedInt, 65535},
        {int_const(ot::kUnsignedInt, 0xFF00), ot::kInt, -256},
        {int_const(ot::kLong, 0x12345), ot::kUnsignedInt, 0x2345},
        {int_const(ot::kLong, 0x18000), ot::kInt, -32768},
        {int_const(ot::kUnsignedChar, 200), ot::kLong, 200},
        {int_const(ot::kLong, -7), ot::kDouble, -7},
        {int_const(ot::kUnsignedLong, 0xFFFFFFFF), ot::kFloat, 4294967296.0},
        {double_const(-2.7), ot::kInt, -2},
        {float_const(300.9f), ot::kUnsignedChar, 44},
        {float_const(0.5f), ot::kBit, 1},
        {double_const(-0.0), ot::kBit, 0},
        {int_const(ot::kBit, 1), ot::kFloat, 1.0},
        {double_const(0.1), ot::kFloat, static_cast<float>(0.1)},
    };
    for (const Fold& f : kFolds) {
        SCOPED_TRACE(f.to);
        CodegenRun r;
        OperandDesc s = f.source;
        OperandDesc result = s;
        result.typeCode = f.to;
        result.size = operand_type_size(f.to);
        gen_cast(r.run, &s, &result);
        EXPECT_EQ(operand_const_value(r.run, result), f.value);
        EXPECT_EQ(r.run.output.code, "");
    }
}

// Pairs the emitter does not convert are reported and nothing is printed.
TEST(CastEmit, ChecksReportAndPrintNothing)
{
    struct Refused {
        OperandDesc source;
        OperandDesc result;
        const char* message;
    };
    const Refused kRefused[] = {
        {structure(ak::kLocal, 2), reg_operand(ot::kInt, 105), " (gen_cast) unsupported exp type casting - 12\n"},
        {reg_operand(ot::kInt, 105), typed_as(reg_operand(ot::kInt, 105), ot::kNearPointer),
         " (gen_cast) unsupported cast type casting - 15\n"},
        {near_pointer(ak::kLocal, operand_space::kData), reg_operand(ot::kInt, 105),
         " (gen_cast) unsupported pointer casting - 15,7\n"},
        {near_pointer(ak::kLocal, operand_space::kNone), reg_operand(ot::kFarPointer, 203),
         " (gen_cast) unsupported space for casting - 12,15,16\n"},
        {reg_operand(ot::kInt, 105), typed_as(framed(ak::kCallResult, ot::kInt, 0), ot::kLong),
         " (gen_cast) unsupported space for casting result - 14,7,9\n"},
    };
    for (const Refused& c : kRefused) {
        SCOPED_TRACE(c.message);
        CodegenRun r;
        OperandDesc s = c.source;
        OperandDesc result = c.result;
        gen_cast(r.run, &s, &result);
        ASSERT_EQ(r.texts().size(), 1u);
        EXPECT_EQ(r.texts()[0], c.message);
    }
}

}  // namespace
