// Loads through pointers that C does not reach as such: a pointer on the stack top, held in r6,
// pointing into the frame or given as a far constant, the far address of a local, a far
// pointer to CODE in the small code model (C keeps CODE pointers near there), the pointer
// record after the load and the checks that refuse a load. Loads through pointers that C reaches are compiled from C in
// pointer_load_programs_test.cpp.
#include <gtest/gtest.h>

#include "codegen/emitters.h"
#include "codegen/registers.h"
#include "codegen_fixture.h"
#include "operand_makers.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;
namespace os = operand_space;

char p_name[] = "_p";
char a_name[] = "_a";

struct IndirectCase {
    const char* what;
    OperandDesc pointer;
    OperandDesc destination;
    const char* lines;
    int code_model = 2;
};

// A pointer to `pointee` in `space`, held at `kind`.
OperandDesc ptr(AddrKind kind, OperandType type, OperandType pointee, OperandSpace space, char* name = nullptr,
                int32_t offset = 0)
{
    return pointer_at(pointer_in(0, type, pointee, space), kind, name, offset);
}

OperandDesc far_constant(uint32_t address, OperandType pointee, OperandSpace space)
{
    OperandDesc d = ptr(ak::kConstant, ot::kFarPointer, pointee, space);
    set_const_word(d, address);
    return d;
}

OperandDesc byte_reg() { return reg_operand(ot::kUnsignedChar, 9); }
OperandDesc word_reg() { return reg_operand(ot::kInt, 103); }
OperandDesc long_reg() { return reg_operand(ot::kLong, 201); }
OperandDesc double_reg() { return reg_operand(ot::kDouble, 401); }

const IndirectCase kThroughMemory[] = {
    {"pointer to a frame place", ptr(ak::kLocal, ot::kNearPointer, ot::kInt, ak::kLocal, nullptr, 4), word_reg(),
     "\tMOV\tr6,[r7+4]\n\tMOV\tr2,[r6]\n"},
    {"far constant", far_constant(0x12345, ot::kUnsignedChar, os::kData), byte_reg(),
     "\tMOV.b\t?C_ES,# SEG 74565\n\tMOV\tr6,#9029\n\tSETB\t?C_R6SEG\n\tMOV\tr4l,[r6]\n\tCLR\t?C_R6SEG\n"},
    {"far local pointer to CODE, small model", ptr(ak::kLocal, ot::kFarPointer, ot::kInt, os::kCode, nullptr, 4),
     word_reg(),
     "\tMOV\tr6l,[r7+4+2]\n\tMOV\t?C_CS,r6l\n\tMOV\tr6,[r7+4]\n\tSETB\t?C_R6SEG\n\tMOVC\tr2,[r6+]\n"
     "\tCLR\t?C_R6SEG\n\tMOV.b\t?C_CS,# SEG ?CODE\n"},
    {"far local pointer to CODE, huge model", ptr(ak::kLocal, ot::kFarPointer, ot::kInt, os::kCode, nullptr, 4),
     word_reg(),
     "\tMOV\tr6l,[r7+4+2]\n\tMOV\t?C_CS,r6l\n\tMOV\tr6,[r7+4]\n\tSETB\t?C_R6SEG\n\tMOVC\tr2,[r6+]\n"
     "\tCLR\t?C_R6SEG\n", 5},
    {"far pointer on the stack top", ptr(ak::kStackTop, ot::kFarPointer, ot::kLong, os::kData), long_reg(),
     "\tMOV\tr6l,[r7+2]\n\tMOV\t?C_ES,r6l\n\tMOV\tr6,[r7]\n\tSETB\t?C_R6SEG\n\tMOV\tr0,[r6+]\n\tMOV\tr1,[r6]\n"
     "\tCLR\t?C_R6SEG\n"},
    // C takes the address of a local through another generator.
    {"far address of a local", ptr(ak::kAddressOfLocal, ot::kFarPointer, ot::kInt, os::kData, nullptr, 4),
     word_reg(), "\tLEA\tr6,r7+4\n\tMOV\tr2,[r6]\n"},
};

const IndirectCase kThroughRegister[] = {
    {"DATA double", pointer_in(105, ot::kNearPointer, ot::kDouble, os::kDirectData), double_reg(),
     "\tMOV\tr3,[r4+6]\n\tMOV\tr2,[r4+4]\n\tMOV\tr1,[r4+2]\n\tMOV\tr0,[r4]\n"},
    {"XDATA long through r6", pointer_in(107, ot::kNearPointer, ot::kLong, os::kXdata), long_reg(),
     "\tMOVX\tr0,[r6]\n\tADDS\tr6,#2\n\tMOVX\tr1,[r6]\n"},
    {"far CODE long, small model", pointer_in(203, ot::kFarPointer, ot::kLong, os::kCode), long_reg(),
     "\tMOV.b\t?C_CS,r5l\n\tSETB\t?C_R6SEG\n\tMOV\tr6,r4\n\tMOVC\tr0,[r6+]\n\tMOVC\tr1,[r6+]\n\tCLR\t?C_R6SEG\n"
     "\tMOV.b\t?C_CS,# SEG ?CODE\n"},
};

void expect_loads(const IndirectCase* cases, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const IndirectCase& c = cases[i];
        SCOPED_TRACE(c.what);
        CodegenRun r(2, c.code_model);
        OperandDesc pointer = c.pointer;
        OperandDesc destination = c.destination;
        gen_indirect(r.run, &pointer, &destination);
        EXPECT_EQ(r.run.output.code, c.lines);
        EXPECT_TRUE(r.texts().empty()) << r.texts().front();
    }
}

TEST(GenIndirect, PointerInMemory) { expect_loads(kThroughMemory, std::size(kThroughMemory)); }

TEST(GenIndirect, PointerInRegister) { expect_loads(kThroughRegister, std::size(kThroughRegister)); }

// A pointer read from memory is left as the word that was loaded; a far pointer whose segment
// was selected gets its type and size back.
TEST(GenIndirect, PointerRecordAfterTheLoad)
{
    const struct { OperandDesc pointer; OperandType type; int32_t size; } kCases[] = {
        {ptr(ak::kData, ot::kNearPointer, ot::kInt, os::kData, p_name), ot::kUnsignedInt, 2},
        {ptr(ak::kData, ot::kFarPointer, ot::kInt, os::kData, p_name), ot::kFarPointer, 4},
        {ptr(ak::kData, ot::kFarPointer, ot::kInt, os::kXdata, p_name), ot::kUnsignedInt, 2},
        {pointer_in(203, ot::kFarPointer, ot::kInt, os::kData), ot::kFarPointer, 4},
        {pointer_in(105, ot::kNearPointer, ot::kInt, os::kData), ot::kNearPointer, 2},
    };
    for (const auto& c : kCases) {
        CodegenRun r;
        OperandDesc pointer = c.pointer;
        OperandDesc destination = word_reg();
        gen_indirect(r.run, &pointer, &destination);
        EXPECT_EQ(pointer.typeCode, c.type) << r.run.output.code;
        EXPECT_EQ(pointer.size, c.size);
    }
}

TEST(GenIndirect, RefusedLoadsPrintNothing)
{
    OperandDesc wide = pointer_in(105, ot::kNearPointer, ot::kInt, os::kData);
    wide.size = 3;
    const struct { const char* what; OperandDesc pointer, destination; const char* text; } kCases[] = {
        {"not a pointer", reg_operand(ot::kInt, 105), word_reg(),
         " (gen_indirect) only spaced pointer is allowed - 7\n"},
        {"unspaced", pointer_in(105, ot::kNearPointerNoSpace, ot::kInt, os::kData), word_reg(),
         " (gen_indirect) only spaced pointer is allowed - 17\n"},
        {"bit space", pointer_in(105, ot::kNearPointer, ot::kInt, 1), word_reg(),
         " (gen_indirect) unsupported pointed space - 1\n"},
        {"result in memory", pointer_in(105, ot::kNearPointer, ot::kInt, os::kData),
         named(ak::kData, ot::kInt, a_name), " (gen_indirect) only register is allowed for indirect result - 4\n"},
        {"pointer size", wide, word_reg(), " (gen_indirect) unsupported pointer size - 3\n"},
        {"pointee size", pointer_in(105, ot::kNearPointer, ot::kStruct, os::kData, 6), word_reg(),
         " (gen_indirect) unsupported type size - 6\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        CodegenRun r;
        OperandDesc pointer = c.pointer;
        OperandDesc destination = c.destination;
        gen_indirect(r.run, &pointer, &destination);
        EXPECT_EQ(r.run.output.code, "");
        EXPECT_EQ(r.texts(), std::vector<std::string>{c.text});
    }
}

}  // namespace
