// The load entry where C does not reach it as such: moves between registers, the carry's
// sources and the stack top, forms C loads through other generators, the checks that refuse a
// load, and addresses of objects with the kind of place they leave. Loads of constants, addresses and places are compiled from C in
// load_programs_test.cpp.
#include <gtest/gtest.h>

#include "codegen/emitters.h"
#include "codegen_fixture.h"
#include "operand_makers.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

// The name goes into the expected text as it stands, with no prefix added at this level: a direct
// load prints _x, and a load from a fixed place prints # OFFSET _x.
char reg_x_name[] = "_x";

struct LoadCase {
    const char* what;
    OperandDesc source;
    OperandDesc destination;
    // The whole text the load must print, compared for equality, so an extra or reordered
    // instruction fails the row. An empty string means that no code is due.
    const char* lines;
    // Rows that leave this out run in code model 2. The large-model row sets 4, where a CODE read
    // first sets ?C_CS to the object's segment and afterwards puts SEG ?CODE back.
    int code_model = 2;
};

// A word register is its number less 101, so 105 is r4 and 103 is r2. Pair 203 is r4 with r5, quad
// 402 is r4 to r7, and byte register 9 is r4l. The order of the moves is part of the expectation:
// the pair goes from its low word up, the quad from its high word down.
const LoadCase kLoads[] = {
    {"same register", reg_operand(ot::kInt, 105), reg_operand(ot::kInt, 105), ""},
    {"word register", reg_operand(ot::kInt, 105), reg_operand(ot::kInt, 103), "\tMOV\tr2,r4\n"},
    {"pair", reg_operand(ot::kLong, 203), reg_operand(ot::kLong, 202), "\tMOV\tr2,r4\n\tMOV\tr3,r5\n"},
    {"quad", reg_operand(ot::kDouble, 402), reg_operand(ot::kDouble, 401),
     "\tMOV\tr3,r7\n\tMOV\tr2,r6\n\tMOV\tr1,r5\n\tMOV\tr0,r4\n"},
    {"register into carry", reg_operand(ot::kBit, 105), carry_operand(), "\tCMP\tr4,#1\n\tXOR.b\t?C_PSWL,#80h\n"},
    {"constant 0 into carry", int_const(ot::kBit, 0), carry_operand(), "\tCLR\t?C_CY\n"},
    {"constant 1 into carry", int_const(ot::kBit, 1), carry_operand(), "\tSETB\t?C_CY\n"},
    {"stack top long", framed(ak::kStackTop, ot::kLong, 0), reg_operand(ot::kLong, 203),
     "\tMOV\tr4,[r7]\n\tMOV\tr5,[r7+2]\n"},
    {"direct bit into carry", named(ak::kDirectData, ot::kBit, reg_x_name), carry_operand(), "\tMOV\tC,_x\n"},
    // C reaches these forms through other generators, not through this entry; they keep its own
    // dispatch covered.
    {"near pointer 6", int_const(ot::kUnsignedInt, 6), reg_operand(ot::kNearPointer, 105), "\tMOVS\tr4,#6\n"},
    {"fixed DATA byte", named(ak::kData, ot::kUnsignedChar, reg_x_name, 1), reg_operand(ot::kUnsignedChar, 9),
     "\tMOV.b\t?C_ES,# SEG _x\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _x\n\tMOV\tr4l,[r6]\n\tCLR\t?C_R6SEG\n"},
    {"SFR byte as direct", named(ak::kSfr, ot::kUnsignedChar, reg_x_name), reg_operand(ot::kUnsignedChar, 9),
     "\tMOV\tr4l,_x\n"},
    {"direct long", named(ak::kBitData, ot::kLong, reg_x_name), reg_operand(ot::kLong, 203),
     "\tMOV\tr4,_x\n\tMOV\tr5,_x+2\n"},
    {"fixed CODE word, small model", named(ak::kCode, ot::kInt, reg_x_name, 1), reg_operand(ot::kInt, 105),
     "\tMOV\tr6,# OFFSET _x\n\tMOVC\tr4,[r6+]\n"},
    {"fixed CODE word, large model", named(ak::kCode, ot::kInt, reg_x_name, 1), reg_operand(ot::kInt, 105),
     "\tMOV.b\t?C_CS,# SEG _x\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _x\n\tMOVC\tr4,[r6+]\n"
     "\tMOV.b\t?C_CS,# SEG ?CODE\n\tCLR\t?C_R6SEG\n", 4},
    {"address of a local", framed(ak::kAddressOfLocal, ot::kNearPointer, 4), reg_operand(ot::kNearPointer, 105),
     "\tLEA\tr4,r7+6\n"},
};

TEST(MoveToReg, RegistersCarryAndStackTop)
{
    for (const LoadCase& c : kLoads) {
        SCOPED_TRACE(c.what);
        CodegenRun r(2, c.code_model);
        // With values other than zero here, a wrongly added one shows in the text. The local at
        // frame offset 4 must print r7+6, the push depth 2 being added, while the stack top long
        // must still be read at [r7].
        r.run.codegen.push_depth = 2;
        r.run.codegen.entry_offset = 4;
        r.run.codegen.frame_size_label = 3;
        // The table is constant and shared, while the entry takes pointers to descriptors it may
        // change, so each load gets its own copies.
        OperandDesc source = c.source;
        OperandDesc destination = c.destination;
        gen_move_to_reg(r.run, &source, &destination);
        EXPECT_EQ(r.run.output.code, c.lines);
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(r.texts().empty()) << r.texts().front();
    }
}

TEST(MoveToReg, RefusedLoadsPrintNothing)
{
    // The size message gives the result's size first: a double of 8 bytes into a long of 4 prints
    // 4,8. The carry row ends with the kind of the destination, the call result row with the kind
    // of the source.
    const struct { const char* what; OperandDesc source, destination; const char* text; } kCases[] = {
        {"size difference", reg_operand(ot::kDouble, 401), reg_operand(ot::kLong, 203),
         " (gen_move_to_reg) size difference - 4,8\n"},
        {"unsupported size", framed(ak::kLocal, ot::kStruct, 0), framed(ak::kRegister, ot::kStruct, 0),
         " (gen_move_to_reg) unsupported size - 12\n"},
        {"carry into a register", carry_operand(), reg_operand(ot::kUnsignedChar, 9),
         " (gen_move_to_reg) unsupported result space for Carry - 16\n"},
        {"unspaced pointer", int_const(ot::kUnsignedInt, 1), reg_operand(ot::kNearPointerNoSpace, 105),
         " (gen_move_to_reg) Unspaced pointer not handled\n"},
        {"call result", framed(ak::kCallResult, ot::kInt, 0), reg_operand(ot::kInt, 105),
         " (gen_move_to_reg) unsupported op space - 14\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        CodegenRun r;
        OperandDesc source = c.source;
        OperandDesc destination = c.destination;
        gen_move_to_reg(r.run, &source, &destination);
        EXPECT_EQ(r.run.output.code, "");
        // The list must hold this one message and no other, so a refused load has to stop there
        // and not run on into further checks.
        EXPECT_EQ(r.texts(), std::vector<std::string>{c.text});
    }
}

TEST(MoveToReg, WrongResultSpaceIsReportedAndTheLoadGoesOn)
{
    CodegenRun r;
    OperandDesc source = reg_operand(ot::kInt, 105);
    OperandDesc destination = framed(ak::kLocal, ot::kInt, 0);
    // A framed operand names no register, so one is set by hand. The message complains of the
    // local kind, yet the load still goes to register 103, which is r2.
    destination.reg = 103;
    gen_move_to_reg(r.run, &source, &destination);
    EXPECT_EQ(r.texts(), std::vector<std::string>{" (gen_move_to_reg) incorrect result space - 12\n"});
    EXPECT_EQ(r.run.output.code, "\tMOV\tr2,r4\n");
}

TEST(GenAddress, AddressesByObject)
{
    // A far pointer to a frame object gets 0 as its second word. The address of the double local
    // comes in r6 although r4 (105) is asked for. A named object needs no code: its result turns
    // into the address of a name, so callers have to look at the result's kind before they use its
    // register.
    const struct { const char* what; OperandDesc object, result; const char* lines; AddrKind result_kind; } kCases[] = {
        {"local as near pointer", framed(ak::kLocal, ot::kInt, 4), reg_operand(ot::kNearPointer, 105),
         "\tLEA\tr4,r7+4\n", ak::kRegister},
        {"parameter as far pointer", framed(ak::kAddressOfParameter, ot::kInt, 2), reg_operand(ot::kFarPointer, 203),
         "\tLEA\tr4,r7+?FS1+2\n\tMOVS\tr5,#0\n", ak::kRegister},
        {"double local", framed(ak::kLocal, ot::kDouble, 8), reg_operand(ot::kNearPointer, 105),
         "\tLEA\tr6,r7+8\n", ak::kRegister},
        {"named object", named(ak::kXdata, ot::kInt, reg_x_name), reg_operand(ot::kNearPointer, 105), "",
         ak::kAddressOfName},
        {"pointer in a register", reg_operand(ot::kNearPointer, 103), reg_operand(ot::kNearPointer, 105),
         "\tMOV\tr4,r2\n", ak::kRegister},
        {"double at the stack top", framed(ak::kRegister, ot::kDouble, 0), reg_operand(ot::kNearPointer, 107),
         "\tMOV\tr6,r7\n", ak::kRegister},
        {"double constant", framed(ak::kConstant, ot::kDouble, 16), reg_operand(ot::kNearPointer, 107),
         "\tLEA\tr6,r7+16\n", ak::kRegister},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        CodegenRun r;
        // The label number becomes part of the text: 1 gives ?FS1, which is added to a parameter's
        // address but not to a local's.
        r.run.codegen.frame_size_label = 1;
        OperandDesc object = c.object;
        OperandDesc result = c.result;
        gen_address(r.run, &object, &result);
        EXPECT_EQ(r.run.output.code, c.lines);
        EXPECT_EQ(result.addrKind, c.result_kind);
        EXPECT_TRUE(r.texts().empty());
    }
}

TEST(GenAddress, RefusedAddresses)
{
    // The first message carries the kind of the result, the other two the kind and type of the
    // object. A register is accepted as an object when it holds a pointer, as in the test above,
    // but not when it holds an int.
    const struct { OperandDesc object, result; const char* text; } kCases[] = {
        {framed(ak::kLocal, ot::kInt, 0), framed(ak::kLocal, ot::kInt, 0), " (gen_address) illegal result space - 12\n"},
        {framed(ak::kCallResult, ot::kInt, 0), reg_operand(ot::kNearPointer, 105),
         " (gen_address) illegal exp space and type - 14,7\n"},
        {reg_operand(ot::kInt, 103), reg_operand(ot::kNearPointer, 105),
         " (gen_address) illegal exp space and type - 16,7\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        CodegenRun r;
        OperandDesc object = c.object;
        OperandDesc result = c.result;
        gen_address(r.run, &object, &result);
        EXPECT_EQ(r.texts(), std::vector<std::string>{c.text});
        EXPECT_EQ(r.run.output.code, "");
    }
}

}  // namespace
