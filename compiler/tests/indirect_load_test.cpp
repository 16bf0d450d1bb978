// Loads through pointers: pointers in memory, in a frame, on the stack top, as constants and
// address immediates, and in registers; near and far; to DATA, XDATA and CODE in every code
// model; pointees of one to eight bytes, read lowest word first.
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
    {"DATA pointer to DATA", ptr(ak::kData, ot::kNearPointer, ot::kInt, os::kData, p_name), word_reg(),
     "\tMOV\tr6,# OFFSET _p\n\tMOV\tr6,[r6]\n\tMOV\tr2,[r6]\n"},
    {"direct pointer to a DATA long", ptr(ak::kDirectData, ot::kNearPointer, ot::kLong, os::kData, p_name),
     long_reg(), "\tMOV\tr6,_p\n\tMOV\tr0,[r6+]\n\tMOV\tr1,[r6]\n"},
    {"direct pointer to a DATA double", ptr(ak::kDirectData, ot::kNearPointer, ot::kDouble, os::kDirectData, p_name),
     double_reg(), "\tMOV\tr6,_p\n\tMOV\tr0,[r6+]\n\tMOV\tr1,[r6+]\n\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n"},
    {"pointer to a frame place", ptr(ak::kLocal, ot::kNearPointer, ot::kInt, ak::kLocal, nullptr, 4), word_reg(),
     "\tMOV\tr6,[r7+4]\n\tMOV\tr2,[r6]\n"},
    {"local pointer to an XDATA byte", ptr(ak::kLocal, ot::kNearPointer, ot::kUnsignedChar, os::kXdata, nullptr, 4),
     byte_reg(), "\tMOV\tr6,[r7+4]\n\tMOVX\tr4l,[r6]\n"},
    {"local pointer to an XDATA long", ptr(ak::kLocal, ot::kNearPointer, ot::kLong, os::kXdata, nullptr, 4),
     long_reg(), "\tMOV\tr6,[r7+4]\n\tMOVX\tr0,[r6]\n\tADDS\tr6,#2\n\tMOVX\tr1,[r6]\n"},
    {"local pointer to an XDATA double", ptr(ak::kLocal, ot::kNearPointer, ot::kDouble, os::kXdata, nullptr, 4),
     double_reg(),
     "\tMOV\tr6,[r7+4]\n\tMOVX\tr0,[r6]\n\tADDS\tr6,#2\n\tMOVX\tr1,[r6]\n\tADDS\tr6,#2\n\tMOVX\tr2,[r6]\n"
     "\tADDS\tr6,#2\n\tMOVX\tr3,[r6]\n"},
    {"CODE int, small model", ptr(ak::kLocal, ot::kNearPointer, ot::kInt, os::kCode, nullptr, 4), word_reg(),
     "\tMOV\tr6,[r7+4]\n\tMOVC\tr2,[r6+]\n"},
    {"CODE int, large model", ptr(ak::kLocal, ot::kNearPointer, ot::kInt, os::kCode, nullptr, 4), word_reg(),
     "\tMOV\tr6,[r7+4]\n\tSETB\t?C_R6SEG\n\tMOVC\tr2,[r6+]\n\tCLR\t?C_R6SEG\n", 4},
    {"CODE double", ptr(ak::kDirectData, ot::kNearPointer, ot::kDouble, os::kCode, p_name), double_reg(),
     "\tMOV\tr6,_p\n\tMOVC\tr0,[r6+]\n\tMOVC\tr1,[r6+]\n\tMOVC\tr2,[r6+]\n\tMOVC\tr3,[r6+]\n"},
    {"near address immediate", ptr(ak::kAddressOfName, ot::kNearPointer, ot::kInt, os::kData, a_name), word_reg(),
     "\tMOV\tr6,# OFFSET _a\n\tMOV\tr2,[r6]\n"},
    {"far address immediate", ptr(ak::kAddressOfName, ot::kFarPointer, ot::kInt, os::kData, a_name), word_reg(),
     "\tMOV.b\t?C_ES,# SEG _a\n\tMOV\tr6,# OFFSET _a\n\tSETB\t?C_R6SEG\n\tMOV\tr2,[r6]\n\tCLR\t?C_R6SEG\n"},
    {"far constant", far_constant(0x12345, ot::kUnsignedChar, os::kData), byte_reg(),
     "\tMOV.b\t?C_ES,# SEG 74565\n\tMOV\tr6,#9029\n\tSETB\t?C_R6SEG\n\tMOV\tr4l,[r6]\n\tCLR\t?C_R6SEG\n"},
    {"far DATA pointer to DATA", ptr(ak::kData, ot::kFarPointer, ot::kInt, os::kData, p_name), word_reg(),
     "\tMOV\tr6,# OFFSET (_p+2)\n\tMOV.b\t?C_ES,[r6]\n\tMOV\tr6,# OFFSET _p\n\tMOV\tr6,[r6]\n\tSETB\t?C_R6SEG\n"
     "\tMOV\tr2,[r6]\n\tCLR\t?C_R6SEG\n"},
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
    {"far pointer to XDATA", ptr(ak::kData, ot::kFarPointer, ot::kInt, os::kXdata, p_name), word_reg(),
     "\tMOV\tr6,# OFFSET _p\n\tMOV\tr6,[r6]\n\tMOVX\tr2,[r6]\n"},
    {"far address of a local", ptr(ak::kAddressOfLocal, ot::kFarPointer, ot::kInt, os::kData, nullptr, 4),
     word_reg(), "\tLEA\tr6,r7+4\n\tMOV\tr2,[r6]\n"},
};

const IndirectCase kThroughRegister[] = {
    {"DATA int", pointer_in(105, ot::kNearPointer, ot::kInt, os::kData), word_reg(), "\tMOV\tr2,[r4]\n"},
    {"DATA long", pointer_in(105, ot::kNearPointer, ot::kLong, os::kData), long_reg(),
     "\tMOV\tr0,[r4]\n\tMOV\tr1,[r4+2]\n"},
    {"DATA double", pointer_in(105, ot::kNearPointer, ot::kDouble, os::kDirectData), double_reg(),
     "\tMOV\tr3,[r4+6]\n\tMOV\tr2,[r4+4]\n\tMOV\tr1,[r4+2]\n\tMOV\tr0,[r4]\n"},
    {"far DATA int", pointer_in(203, ot::kFarPointer, ot::kInt, os::kData), word_reg(),
     "\tMOV.b\t?C_ES,r5l\n\tSETB\t?C_R4SEG\n\tMOV\tr2,[r4]\n\tCLR\t?C_R4SEG\n"},
    // A destination that takes in the pointer's own register reads that word last: the value
    // of *p = v, reloaded through p's register once the store released it, lost the pointer.
    {"DATA long into the pointer's pair", pointer_in(105, ot::kNearPointer, ot::kLong, os::kData),
     reg_operand(ot::kLong, 203), "\tMOV\tr5,[r4+2]\n\tMOV\tr4,[r4]\n"},
    {"far DATA long into the pointer's pair", pointer_in(203, ot::kFarPointer, ot::kLong, os::kData),
     reg_operand(ot::kLong, 203),
     "\tMOV.b\t?C_ES,r5l\n\tSETB\t?C_R4SEG\n\tMOV\tr5,[r4+2]\n\tMOV\tr4,[r4]\n\tCLR\t?C_R4SEG\n"},
    {"DATA double over the pointer", pointer_in(103, ot::kNearPointer, ot::kDouble, os::kData), double_reg(),
     "\tMOV\tr3,[r2+6]\n\tMOV\tr1,[r2+2]\n\tMOV\tr0,[r2]\n\tMOV\tr2,[r2+4]\n"},
    {"XDATA byte", pointer_in(105, ot::kNearPointer, ot::kUnsignedChar, os::kXdata), byte_reg(),
     "\tMOVX\tr4l,[r4]\n"},
    {"XDATA long", pointer_in(105, ot::kNearPointer, ot::kLong, os::kXdata), long_reg(),
     "\tMOV\tr6,r4\n\tMOVX\tr0,[r6]\n\tADDS\tr6,#2\n\tMOVX\tr1,[r6]\n"},
    {"XDATA long through r6", pointer_in(107, ot::kNearPointer, ot::kLong, os::kXdata), long_reg(),
     "\tMOVX\tr0,[r6]\n\tADDS\tr6,#2\n\tMOVX\tr1,[r6]\n"},
    {"XDATA double", pointer_in(105, ot::kNearPointer, ot::kDouble, os::kXdata), double_reg(),
     "\tMOV\tr6,r4\n\tMOVX\tr0,[r6]\n\tADDS\tr6,#2\n\tMOVX\tr1,[r6]\n\tADDS\tr6,#2\n\tMOVX\tr2,[r6]\n"
     "\tADDS\tr6,#2\n\tMOVX\tr3,[r6]\n"},
    {"far XDATA int", pointer_in(203, ot::kFarPointer, ot::kInt, os::kXdata), word_reg(), "\tMOVX\tr2,[r4]\n"},
    {"CODE int, small model", pointer_in(105, ot::kNearPointer, ot::kInt, os::kCode), word_reg(),
     "\tMOV\tr6,r4\n\tMOVC\tr2,[r6+]\n"},
    {"CODE int, large model", pointer_in(105, ot::kNearPointer, ot::kInt, os::kCode), word_reg(),
     "\tSETB\t?C_R6SEG\n\tMOV\tr6,r4\n\tMOVC\tr2,[r6+]\n\tCLR\t?C_R6SEG\n", 4},
    {"far CODE long, small model", pointer_in(203, ot::kFarPointer, ot::kLong, os::kCode), long_reg(),
     "\tMOV.b\t?C_CS,r5l\n\tSETB\t?C_R6SEG\n\tMOV\tr6,r4\n\tMOVC\tr0,[r6+]\n\tMOVC\tr1,[r6+]\n\tCLR\t?C_R6SEG\n"
     "\tMOV.b\t?C_CS,# SEG ?CODE\n"},
    {"far CODE double, large model", pointer_in(203, ot::kFarPointer, ot::kDouble, os::kCode), double_reg(),
     "\tMOV.b\t?C_CS,r5l\n\tSETB\t?C_R6SEG\n\tMOV\tr6,r4\n\tMOVC\tr0,[r6+]\n\tMOVC\tr1,[r6+]\n\tMOVC\tr2,[r6+]\n"
     "\tMOVC\tr3,[r6+]\n\tCLR\t?C_R6SEG\n\tMOV.b\t?C_CS,# SEG ?CODE\n", 4},
    {"far CODE int, huge model", pointer_in(203, ot::kFarPointer, ot::kInt, os::kCode), word_reg(),
     "\tMOV.b\t?C_CS,r5l\n\tSETB\t?C_R6SEG\n\tMOV\tr6,r4\n\tMOVC\tr2,[r6+]\n\tCLR\t?C_R6SEG\n", 5},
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
