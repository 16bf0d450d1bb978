// The store entry where C does not reach it as such: places only the generator's callers
// make, forms C stores through other generators, odd-sized block copies, the block copy's
// choice of registers around live ones, and the checks that refuse a store. Stores compiled
// from C are checked in store_programs_test.cpp.
#include <gtest/gtest.h>

#include "codegen/emitters.h"
#include "codegen/registers.h"
#include "codegen_fixture.h"
#include "operand_makers.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;
namespace os = operand_space;

char x_name[] = "_x";
char y_name[] = "_y";

struct StoreCase {
    const char* what;
    OperandDesc source;
    OperandDesc destination;
    const char* lines;
};

// A double held in R0-R3 whose home is the frame slot at offset 8.
OperandDesc double_home()
{
    OperandDesc d = reg_operand(ot::kDouble, 401);
    d.frameOffset = 8;
    return d;
}

OperandDesc address_of(OperandType type) { return named(ak::kAddressOfName, type, y_name); }

// Runs each store in a fresh run: frame offsets read as 4 for the local, ?FS3+4 for the
// parameter (entry offset 4), with nothing pushed yet.
void expect_stores(const StoreCase* cases, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const StoreCase& c = cases[i];
        SCOPED_TRACE(c.what);
        CodegenRun r;
        gen_reset_regs(r.run);
        r.run.codegen.entry_offset = 4;
        r.run.codegen.frame_size_label = 3;
        OperandDesc source = c.source;
        OperandDesc destination = c.destination;
        gen_move_to_mem(r.run, &source, &destination);
        EXPECT_EQ(r.run.output.code, c.lines);
        EXPECT_TRUE(r.texts().empty()) << r.texts().front();
    }
}

OperandDesc local_pointer()
{
    OperandDesc d = framed(ak::kAddressOfLocal, ot::kNearPointer, 8);
    d.pointeeType = ot::kInt;
    d.pointeeSize = 2;
    d.space = ak::kLocal;
    return d;
}

// Places that only the generator's own callers hand over: a double held in R0-R3 with a frame
// home, a value popped from the stack top, a pointer the caller keeps in r6 or one known to
// point into the frame. Stores that C reaches are compiled from C in store_programs_test.cpp.
const StoreCase kCallerPlaces[] = {
    {"near pointer to a frame place", reg_operand(ot::kInt, 103),
     pointer_in(105, ot::kNearPointer, ot::kInt, ak::kLocal), "\tMOV\t[r4],r2\n"},
    // A pointer register the caller holds keeps its value: r6 steps through the double.
    {"r6 pointing to a DATA double", reg_operand(ot::kDouble, 401),
     pointer_in(107, ot::kNearPointer, ot::kDouble, os::kData),
     "\tMOV\t[r6+],r0\n\tMOV\t[r6+],r1\n\tMOV\t[r6+],r2\n\tMOV\t[r6],r3\n"},
    {"double home", reg_operand(ot::kDouble, 401), double_home(),
     "\tMOV\t[r7+8+6],r3\n\tMOV\t[r7+8+4],r2\n\tMOV\t[r7+8+2],r1\n\tMOV\t[r7+8],r0\n"},
    {"constant double home", double_const(1.0), double_home(),
     "\tMOV\t[r7+8+6],#16368\n\tMOVS\t[r7+8+4],#0\n\tMOVS\t[r7+8+2],#0\n\tMOVS\t[r7+8+0],#0\n"},
    {"loaded double to its home", named(ak::kDirectData, ot::kDouble, y_name), double_home(),
     "\tMOV.w\t[r7+8+6],r3\n\tMOV.w\t[r7+8+4],r2\n\tMOV.w\t[r7+8+2],r1\n\tMOV.w\t[r7+8+0],r0\n"},
    {"stack top into DATA", framed(ak::kStackTop, ot::kInt, 0), named(ak::kData, ot::kInt, x_name),
     "\tMOV\tr4,[r7]\n\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r4\n"},
    {"stack top word into direct", framed(ak::kStackTop, ot::kInt, 0), named(ak::kDirectData, ot::kInt, x_name),
     "\tMOV\tr6,[r7]\n\tMOV\t_x,r6\n"},
    {"stack top long into direct", framed(ak::kStackTop, ot::kLong, 0), named(ak::kDirectData, ot::kLong, x_name),
     "\tMOV\tr6,[r7]\n\tMOV\t_x,r6\n\tMOV\tr6,[r7+2]\n\tMOV\t_x+2,r6\n"},
    // C reaches these forms through other generators, not through this entry; they keep its own
    // dispatch covered.
    {"SFR byte", reg_operand(ot::kUnsignedChar, 9), named(ak::kSfr, ot::kUnsignedChar, x_name), "\tMOV\t_x,r4l\n"},
    {"address of a local", local_pointer(), named(ak::kData, ot::kNearPointer, x_name),
     "\tLEA\tr4,r7+8\n\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r4\n"},
};

TEST(MoveToMem, PlacesTheCallersMake) { expect_stores(kCallerPlaces, std::size(kCallerPlaces)); }

TEST(MoveToMem, ConstantIntoXdataReleasesItsRegister)
{
    CodegenRun r;
    gen_reset_regs(r.run);
    OperandDesc source = int_const(ot::kLong, 1);
    OperandDesc destination = named(ak::kXdata, ot::kLong, x_name);
    gen_move_to_mem(r.run, &source, &destination);
    EXPECT_TRUE(reg_is_free(r.run, 203));
    EXPECT_NE(r.run.output.code.find("MOVX\t[r6],r5"), std::string::npos) << r.run.output.code;
}

// An odd size is an array that starts at an odd address: a word access there would take the
// byte below it, so the copy goes byte by byte, the last byte on its own. C assigns no arrays;
// only an initializer's image reaches this copy, and only from CODE.
const StoreCase kBlockCopies[] = {
    {"odd size, DATA to DATA", structure(ak::kData, 3, y_name), structure(ak::kData, 3, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr0,# OFFSET _y\n\tMOVS\tr1,#2\n?C1:\n\tMOV.b\t[r6+],[r0+]\n\tDJNZ\tr1,?C1\n"
     "\tMOV\tr2l,[r0]\n\tMOV\t[r6],r2l\n"},
    {"odd size, XDATA to XDATA", structure(ak::kXdata, 3, y_name), structure(ak::kXdata, 3, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr0,# OFFSET _y\n\tMOVS\tr1,#2\n?C1:\n\tMOVX\tr2l,[r0]\n\tMOVX\t[r6],r2l\n"
     "\tADDS\tr0,#1\n\tADDS\tr6,#1\n\tDJNZ\tr1,?C1\n\tMOVX\tr2l,[r0]\n\tMOVX\t[r6],r2l\n"},
    // C copies structures through the block copy directly; these keep this entry's way to it
    // covered.
    {"16 bytes, DATA to DATA", structure(ak::kData, 16, y_name), structure(ak::kData, 16, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr0,# OFFSET _y\n\tMOV\tr1,#8\n?C1:\n\tMOV.w\t[r6+],[r0+]\n\tDJNZ\tr1,?C1\n"},
    {"14 bytes, local to parameter", structure(ak::kLocal, 14, nullptr, 8), structure(ak::kParameter, 14),
     "\tLEA\tr6,r7+?FS3+4\n\tLEA\tr0,r7+8\n\tMOVS\tr1,#7\n?C1:\n\tMOV.w\t[r6+],[r0+]\n\tDJNZ\tr1,?C1\n"},
    {"XDATA to DATA", structure(ak::kXdata, 4, y_name), structure(ak::kDirectData, 4, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr0,# OFFSET _y\n\tMOVS\tr1,#2\n?C1:\n\tMOVX\tr2,[r0]\n\tMOV\t[r6+],r2\n"
     "\tADDS\tr0,#2\n\tDJNZ\tr1,?C1\n"},
    {"DATA to XDATA", structure(ak::kData, 4, y_name), structure(ak::kXdata, 4, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr0,# OFFSET _y\n\tMOVS\tr1,#2\n?C1:\n\tMOV\tr2,[r0+]\n\tMOVX\t[r6],r2\n"
     "\tADDS\tr6,#2\n\tDJNZ\tr1,?C1\n"},
    {"XDATA to XDATA", structure(ak::kXdata, 4, y_name), structure(ak::kXdata, 4, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr0,# OFFSET _y\n\tMOVS\tr1,#2\n?C1:\n\tMOVX\tr2,[r0]\n\tMOVX\t[r6],r2\n"
     "\tADDS\tr0,#2\n\tADDS\tr6,#2\n\tDJNZ\tr1,?C1\n"},
    {"CODE to DATA, small model", structure(ak::kCode, 4, y_name), structure(ak::kData, 4, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr0,# OFFSET _y\n\tMOVS\tr1,#2\n?C1:\n\tMOVC\tr2,[r0+]\n\tMOV\t[r6+],r2\n"
     "\tDJNZ\tr1,?C1\n"},
    {"through a pointer register", structure(ak::kData, 4, y_name),
     pointer_in(105, ot::kNearPointer, ot::kStruct, os::kData, 4),
     "\tMOV\tr0,# OFFSET _y\n\tMOVS\tr1,#2\n?C1:\n\tMOV.w\t[r4+],[r0+]\n\tDJNZ\tr1,?C1\n"},
};

TEST(MoveToMem, BlockCopies) { expect_stores(kBlockCopies, std::size(kBlockCopies)); }

// The copy's pointers and counter never land on a register that holds a pointer or a live
// value; with every candidate busy the ones it takes are pushed around the copy, and frame
// texts count the pushes.
TEST(MoveToMem, BlockCopyKeepsLiveRegisters)
{
    {
        SCOPED_TRACE("destination pointer in r0");
        CodegenRun r;
        OperandDesc source = structure(ak::kData, 4, y_name);
        OperandDesc destination = structure(ak::kRegister, 4);
        destination.reg = 101;
        destination.space = os::kData;
        reg_set_state(r.run, 101, RegisterState::kTaken);
        gen_move_to_mem(r.run, &source, &destination);
        EXPECT_EQ(r.run.output.code,
                  "\tMOV\tr1,# OFFSET _y\n\tMOVS\tr2,#2\n?C1:\n\tMOV.w\t[r0+],[r1+]\n\tDJNZ\tr2,?C1\n");
    }
    {
        SCOPED_TRACE("source pointer in r1, r0 in use");
        CodegenRun r;
        OperandDesc source = structure(ak::kRegister, 4);
        source.reg = 102;
        source.space = os::kData;
        reg_set_state(r.run, 101, RegisterState::kTaken);
        reg_set_state(r.run, 102, RegisterState::kTaken);
        OperandDesc destination = structure(ak::kData, 4, x_name);
        gen_move_to_mem(r.run, &source, &destination);
        EXPECT_EQ(r.run.output.code,
                  "\tMOV\tr6,# OFFSET _x\n\tMOVS\tr2,#2\n?C1:\n\tMOV.w\t[r6+],[r1+]\n\tDJNZ\tr2,?C1\n");
    }
    {
        SCOPED_TRACE("every register in use");
        CodegenRun r;
        for (RegisterNumber w = 101; w <= 106; ++w)
            reg_set_state(r.run, w, RegisterState::kTaken);
        OperandDesc source = structure(ak::kXdata, 4, y_name);
        OperandDesc destination = structure(ak::kLocal, 4, nullptr, 4);
        gen_move_to_mem(r.run, &source, &destination);
        EXPECT_EQ(r.run.output.code,
                  "\tPUSH\tr0\n\tPUSH\tr1\n\tPUSH\tr2\n\tLEA\tr6,r7+10\n\tMOV\tr0,# OFFSET _y\n\tMOVS\tr1,#2\n"
                  "?C1:\n\tMOVX\tr2,[r0]\n\tMOV\t[r6+],r2\n\tADDS\tr0,#2\n\tDJNZ\tr1,?C1\n"
                  "\tPOP\tr2\n\tPOP\tr1\n\tPOP\tr0\n");
        EXPECT_EQ(r.run.codegen.push_depth, 0);
    }
}

TEST(MoveToMem, RefusedStoresPrintNothing)
{
    OperandDesc unspaced = int_const(ot::kUnsignedInt, 1);
    unspaced.typeCode = ot::kNearPointerNoSpace;
    OperandDesc named_type = named(ak::kDirectData, ot::kNamed, x_name);
    named_type.size = 2;
    OperandDesc six = named(ak::kDirectData, ot::kInt, y_name);
    six.size = 6;
    OperandDesc six_dest = named(ak::kDirectData, ot::kInt, x_name);
    six_dest.size = 6;
    const struct { const char* what; OperandDesc source, destination; const char* text; } kCases[] = {
        {"size", reg_operand(ot::kInt, 105), named(ak::kData, ot::kLong, x_name),
         " (gen_move_to_mem) size difference - 4,2\n"},
        {"source type", unspaced, named(ak::kData, ot::kUnsignedInt, x_name),
         " (gen_move_to_mem) unsupported exp type assignment - 17\n"},
        {"result type", reg_operand(ot::kInt, 105), named_type,
         " (gen_move_to_mem) unsupported result type assignment - 13\n"},
        {"types", reg_operand(ot::kInt, 105), named(ak::kData, ot::kUnsignedInt, x_name),
         " (gen_move_to_mem) type difference - 7,8\n"},
        {"odd size", six, six_dest, " (gen_move_to_mem) unsupported size - 6\n"},
        {"structure into an address", structure(ak::kData, 4, y_name), structure(ak::kAddressOfName, 4, x_name),
         " (gen_move_to_mem) cannot assign structure to space - 9\n"},
        {"structure from a constant", structure(ak::kConstant, 4), structure(ak::kData, 4, x_name),
         " (gen_move_to_mem) cannot assign space to structure - 8\n"},
        {"structure into CODE", structure(ak::kData, 4, y_name), structure(ak::kCode, 4, x_name),
         " (gen_move_to_mem) unsupported result space - 7\n"},
        {"structure from the stack top", structure(ak::kStackTop, 4), structure(ak::kData, 4, x_name),
         " (gen_move_to_mem) unsupported op space - 19\n"},
        {"register into a register", reg_operand(ot::kInt, 105), reg_operand(ot::kInt, 103),
         " (gen_move_to_mem) unsupported result space - 16\n"},
        {"carry into DATA", carry_operand(), named(ak::kData, ot::kBit, x_name),
         " (gen_move_to_mem) unsupported result space - 4\n"},
        {"register into CODE", reg_operand(ot::kInt, 105), named(ak::kCode, ot::kInt, x_name),
         " (gen_move_to_mem) unsupported result space - 7\n"},
        {"address into CODE", address_of(ot::kNearPointer), named(ak::kCode, ot::kNearPointer, x_name),
         " (gen_move_to_mem) unsupported space - 7\n"},
        {"double address", address_of(ot::kDouble), named(ak::kData, ot::kDouble, x_name),
         " (gen_move_to_mem) unsupported size - 8\n"},
        {"constant pushed", int_const(ot::kInt, 1), framed(ak::kStackTop, ot::kInt, 0),
         " (gen_move_to_mem) unsupported op space - 19\n"},
        {"constant into CODE", int_const(ot::kInt, 1), named(ak::kCode, ot::kInt, x_name),
         " (gen_move_to_mem) unsupported op space - 7\n"},
        {"bit constant into DATA", int_const(ot::kBit, 1), named(ak::kData, ot::kBit, x_name),
         " (gen_move_to_mem) unsupported exp type assignment - 2\n"},
        {"memory pushed", named(ak::kDirectData, ot::kInt, y_name), framed(ak::kStackTop, ot::kInt, 0),
         " (gen_move_to_mem) unsupported result space - 19\n"},
        {"call result", framed(ak::kCallResult, ot::kInt, 0), named(ak::kData, ot::kInt, x_name),
         " (gen_move_to_mem) unsupported op space - 14\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        CodegenRun r;
        OperandDesc source = c.source;
        OperandDesc destination = c.destination;
        gen_move_to_mem(r.run, &source, &destination);
        EXPECT_EQ(r.run.output.code, "");
        EXPECT_EQ(r.texts(), std::vector<std::string>{c.text});
    }
}

}  // namespace
