// Stores into memory, frame places, pointer targets and the stack top: the lines for every
// source kind, size, destination space and code model, the structure copy with its
// registers, and the checks that refuse a store.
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
char b_name[] = "_b";

struct StoreCase {
    const char* what;
    OperandDesc source;
    OperandDesc destination;
    const char* lines;
    int code_model = 2;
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
        CodegenRun r(2, c.code_model);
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

const StoreCase kFromRegister[] = {
    {"carry into a bit", carry_operand(), named(ak::kBitVariable, ot::kBit, b_name), "\tMOV\t_b,C\n"},
    {"DATA word", reg_operand(ot::kInt, 105), named(ak::kData, ot::kInt, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r4\n"},
    {"DATA long", reg_operand(ot::kLong, 203), named(ak::kData, ot::kLong, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r4\n\tMOV\t[r6+2],r5\n"},
    {"DATA double", reg_operand(ot::kDouble, 401), named(ak::kData, ot::kDouble, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6+],r0\n\tMOV\t[r6+],r1\n\tMOV\t[r6+],r2\n\tMOV\t[r6],r3\n"},
    {"fixed DATA byte", reg_operand(ot::kUnsignedChar, 9), named(ak::kData, ot::kUnsignedChar, x_name, 1),
     "\tMOV.b\t?C_ES,# SEG _x\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r4l\n\tCLR\t?C_R6SEG\n"},
    {"near pointer to DATA", reg_operand(ot::kInt, 103), pointer_in(105, ot::kNearPointer, ot::kInt, os::kData),
     "\tMOV\t[r4],r2\n"},
    {"near pointer to a frame place", reg_operand(ot::kInt, 103),
     pointer_in(105, ot::kNearPointer, ot::kInt, ak::kLocal), "\tMOV\t[r4],r2\n"},
    {"far pointer to DATA", reg_operand(ot::kLong, 202), pointer_in(203, ot::kFarPointer, ot::kLong, os::kData),
     "\tMOV.b\t?C_ES,r5l\n\tSETB\t?C_R4SEG\n\tMOV\t[r4],r2\n\tMOV\t[r4+2],r3\n\tCLR\t?C_R4SEG\n"},
    {"direct word", reg_operand(ot::kInt, 105), named(ak::kDirectData, ot::kInt, x_name), "\tMOV\t_x,r4\n"},
    {"SFR byte", reg_operand(ot::kUnsignedChar, 9), named(ak::kSfr, ot::kUnsignedChar, x_name), "\tMOV\t_x,r4l\n"},
    {"direct long", reg_operand(ot::kLong, 203), named(ak::kDirectData, ot::kLong, x_name),
     "\tMOV\t_x,r4\n\tMOV\t_x+2,r5\n"},
    {"direct double", reg_operand(ot::kDouble, 401), named(ak::kDirectData, ot::kDouble, x_name),
     "\tMOV\t_x,r0\n\tMOV\t_x+2,r1\n\tMOV\t_x+4,r2\n\tMOV\t_x+6,r3\n"},
    {"XDATA word", reg_operand(ot::kInt, 105), named(ak::kXdata, ot::kInt, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOVX\t[r6],r4\n"},
    {"XDATA long", reg_operand(ot::kLong, 203), named(ak::kXdata, ot::kLong, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"},
    {"XDATA double", reg_operand(ot::kDouble, 401), named(ak::kXdata, ot::kDouble, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOVX\t[r6],r0\n\tADDS\tr6,#2\n\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n\tMOVX\t[r6],r2\n"
     "\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n"},
    {"near pointer to XDATA", reg_operand(ot::kInt, 103), pointer_in(105, ot::kNearPointer, ot::kInt, os::kXdata),
     "\tMOVX\t[r4],r2\n"},
    // A pointer register the caller holds keeps its value: offsets in DATA, a copy in r6 for XDATA.
    {"near pointer to a DATA double", reg_operand(ot::kDouble, 401),
     pointer_in(105, ot::kNearPointer, ot::kDouble, os::kData),
     "\tMOV\t[r4],r0\n\tMOV\t[r4+2],r1\n\tMOV\t[r4+4],r2\n\tMOV\t[r4+6],r3\n"},
    {"r6 pointing to a DATA double", reg_operand(ot::kDouble, 401),
     pointer_in(107, ot::kNearPointer, ot::kDouble, os::kData),
     "\tMOV\t[r6+],r0\n\tMOV\t[r6+],r1\n\tMOV\t[r6+],r2\n\tMOV\t[r6],r3\n"},
    {"near pointer to an XDATA long", reg_operand(ot::kLong, 201),
     pointer_in(105, ot::kNearPointer, ot::kLong, os::kXdata),
     "\tMOV\tr6,r4\n\tMOVX\t[r6],r0\n\tADDS\tr6,#2\n\tMOVX\t[r6],r1\n"},
    {"local byte", reg_operand(ot::kUnsignedChar, 9), framed(ak::kLocal, ot::kUnsignedChar, 4), "\tMOV\t[r7+4],r4l\n"},
    {"local long", reg_operand(ot::kLong, 203), framed(ak::kLocal, ot::kLong, 4),
     "\tMOV\t[r7+4],r4\n\tMOV\t[r7+4+2],r5\n"},
    {"parameter double", reg_operand(ot::kDouble, 401), framed(ak::kParameter, ot::kDouble, 0),
     "\tMOV\t[r7+?FS3+4+6],r3\n\tMOV\t[r7+?FS3+4+4],r2\n\tMOV\t[r7+?FS3+4+2],r1\n\tMOV\t[r7+?FS3+4],r0\n"},
    {"double home", reg_operand(ot::kDouble, 401), double_home(),
     "\tMOV\t[r7+8+6],r3\n\tMOV\t[r7+8+4],r2\n\tMOV\t[r7+8+2],r1\n\tMOV\t[r7+8],r0\n"},
    {"push byte", reg_operand(ot::kUnsignedChar, 9), framed(ak::kStackTop, ot::kUnsignedChar, 0), "\tPUSH\tr4l\n"},
    {"push word", reg_operand(ot::kInt, 105), framed(ak::kStackTop, ot::kInt, 0), "\tPUSH\tr4\n"},
    {"push long", reg_operand(ot::kLong, 203), framed(ak::kStackTop, ot::kLong, 0), "\tPUSH\tr5,r4\n"},
    {"push double", reg_operand(ot::kDouble, 401), framed(ak::kStackTop, ot::kDouble, 0), "\tPUSH\tr0,r1,r2,r3\n"},
};

TEST(MoveToMem, FromRegisterOrCarry) { expect_stores(kFromRegister, std::size(kFromRegister)); }

TEST(MoveToMem, PushesCountTheirBytes)
{
    const struct { OperandType type; RegisterNumber reg; long depth; } kPushes[] = {
        {ot::kUnsignedChar, 9, 2}, {ot::kInt, 105, 2}, {ot::kLong, 203, 4}, {ot::kDouble, 401, 8}};
    for (const auto& c : kPushes) {
        CodegenRun r;
        OperandDesc source = reg_operand(c.type, c.reg);
        OperandDesc destination = framed(ak::kStackTop, c.type, 0);
        gen_move_to_mem(r.run, &source, &destination);
        EXPECT_EQ(r.run.codegen.push_depth, c.depth) << c.type;
    }
}

const StoreCase kFromAddress[] = {
    {"low byte into DATA", address_of(ot::kUnsignedChar), named(ak::kData, ot::kUnsignedChar, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV.b\t[r6],# LOW _y\n"},
    {"near into DATA", address_of(ot::kNearPointer), named(ak::kData, ot::kNearPointer, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV.w\t[r6],# OFFSET _y\n"},
    {"far into DATA", address_of(ot::kFarPointer), named(ak::kData, ot::kFarPointer, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV.w\t[r6+],# OFFSET _y\n\tMOV.w\t[r6],# SEG _y\n"},
    {"far through a pointer register", address_of(ot::kFarPointer),
     pointer_in(105, ot::kNearPointer, ot::kFarPointer, os::kData),
     "\tMOV.w\t[r4],# OFFSET _y\n\tMOV.w\t[r4+2],# SEG _y\n"},
    {"low byte into direct", address_of(ot::kUnsignedChar), named(ak::kDirectData, ot::kUnsignedChar, x_name),
     "\tMOV.b\t_x,# LOW _y\n"},
    {"near into direct", address_of(ot::kNearPointer), named(ak::kDirectData, ot::kNearPointer, x_name),
     "\tMOV.w\t_x,# OFFSET _y\n"},
    {"far into direct", address_of(ot::kFarPointer), named(ak::kDirectData, ot::kFarPointer, x_name),
     "\tMOV.w\t_x,# OFFSET _y\n\tMOV.w\t_x+2,# SEG _y\n"},
    {"low byte into a local", address_of(ot::kUnsignedChar), framed(ak::kLocal, ot::kUnsignedChar, 4),
     "\tMOV.b\t[r7+4],# LOW _y\n"},
    {"near into a local", address_of(ot::kNearPointer), framed(ak::kLocal, ot::kNearPointer, 4),
     "\tMOV.w\t[r7+4],# OFFSET _y\n"},
    {"far into a parameter", address_of(ot::kFarPointer), framed(ak::kParameter, ot::kFarPointer, 0),
     "\tMOV.w\t[r7+?FS3+4],# OFFSET _y\n\tMOV.w\t[r7+?FS3+4+2],# SEG _y\n"},
    // MOVX takes no immediate: the address is staged in a register.
    {"near into XDATA", address_of(ot::kNearPointer), named(ak::kXdata, ot::kNearPointer, x_name),
     "\tMOV\tr4,# OFFSET _y\n\tMOV\tr6,# OFFSET _x\n\tMOVX\t[r6],r4\n"},
    {"far into XDATA", address_of(ot::kFarPointer), named(ak::kXdata, ot::kFarPointer, x_name),
     "\tMOV\tr4,# OFFSET _y\n\tMOV\tr5,# SEG _y\n\tMOV\tr6,# OFFSET _x\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r5\n"},
};

TEST(MoveToMem, FromAddressImmediate) { expect_stores(kFromAddress, std::size(kFromAddress)); }

const StoreCase kFromConstant[] = {
    {"bit 0", int_const(ot::kBit, 0), named(ak::kBitVariable, ot::kBit, b_name), "\tCLR\t_b\n"},
    {"bit 1", int_const(ot::kBit, 1), named(ak::kBitVariable, ot::kBit, b_name), "\tSETB\t_b\n"},
    {"DATA signed char -1", int_const(ot::kSignedChar, -1), named(ak::kData, ot::kSignedChar, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOVS.b\t[r6],#-1\n"},
    {"DATA signed char -100", int_const(ot::kSignedChar, -100), named(ak::kData, ot::kSignedChar, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV.b\t[r6],#156\n"},
    {"DATA unsigned char 200", int_const(ot::kUnsignedChar, 200), named(ak::kData, ot::kUnsignedChar, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV.b\t[r6],#200\n"},
    {"DATA int 7", int_const(ot::kInt, 7), named(ak::kData, ot::kInt, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOVS.w\t[r6],#7\n"},
    {"DATA int -9", int_const(ot::kInt, -9), named(ak::kData, ot::kInt, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV.w\t[r6],#65527\n"},
    {"DATA unsigned int 8", int_const(ot::kUnsignedInt, 8), named(ak::kData, ot::kUnsignedInt, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV.w\t[r6],#8\n"},
    {"DATA long", int_const(ot::kLong, 0x12345), named(ak::kData, ot::kLong, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV.w\t[r6+],#9029\n\tMOVS.w\t[r6],#1\n"},
    {"DATA double", double_const(1.0), named(ak::kData, ot::kDouble, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOVS.w\t[r6+],#0\n\tMOVS.w\t[r6+],#0\n\tMOVS.w\t[r6+],#0\n\tMOV.w\t[r6],#16368\n"},
    {"fixed DATA int", int_const(ot::kInt, 300), named(ak::kData, ot::kInt, x_name, 1),
     "\tMOV.b\t?C_ES,# SEG _x\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _x\n\tMOV.w\t[r6],#300\n\tCLR\t?C_R6SEG\n"},
    {"through a near pointer", int_const(ot::kInt, 5), pointer_in(105, ot::kNearPointer, ot::kInt, os::kData),
     "\tMOVS.w\t[r4],#5\n"},
    {"long through a far pointer", int_const(ot::kLong, 0x12345), pointer_in(203, ot::kFarPointer, ot::kLong, os::kData),
     "\tMOV.b\t?C_ES,r5l\n\tSETB\t?C_R4SEG\n\tMOV.w\t[r4],#9029\n\tMOVS.w\t[r4+2],#1\n\tCLR\t?C_R4SEG\n"},
    {"direct signed char", int_const(ot::kSignedChar, -1), named(ak::kDirectData, ot::kSignedChar, x_name),
     "\tMOVS.b\t_x,#-1\n"},
    {"direct int", int_const(ot::kInt, 300), named(ak::kDirectData, ot::kInt, x_name), "\tMOV.w\t_x,#300\n"},
    {"direct long", int_const(ot::kLong, 0x12345), named(ak::kDirectData, ot::kLong, x_name),
     "\tMOV.w\t_x,#9029\n\tMOVS.w\t_x+2,#1\n"},
    {"direct double", double_const(1.0), named(ak::kDirectData, ot::kDouble, x_name),
     "\tMOVS.w\t_x,#0\n\tMOVS.w\t_x+2,#0\n\tMOVS.w\t_x+4,#0\n\tMOV.w\t_x+6,#16368\n"},
    {"XDATA int", int_const(ot::kInt, 300), named(ak::kXdata, ot::kInt, x_name),
     "\tMOV\tr4,#300\n\tMOV\tr6,# OFFSET _x\n\tMOVX\t[r6],r4\n"},
    {"XDATA double", double_const(1.0), named(ak::kXdata, ot::kDouble, x_name),
     "\tMOV\tr3,#16368\n\tMOVS\tr2,#0\n\tMOVS\tr1,#0\n\tMOVS\tr0,#0\n\tMOV\tr6,# OFFSET _x\n\tMOVX\t[r6],r0\n"
     "\tADDS\tr6,#2\n\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n"},
    {"local byte", int_const(ot::kUnsignedChar, 5), framed(ak::kLocal, ot::kUnsignedChar, 4),
     "\tMOV.b\t[r7+4],#5\n"},
    {"local int", int_const(ot::kInt, 3), framed(ak::kLocal, ot::kInt, 4), "\tMOV.w\t[r7+4],#3\n"},
    {"parameter long", int_const(ot::kLong, 0x12345), framed(ak::kParameter, ot::kLong, 0),
     "\tMOV.w\t[r7+?FS3+4],#9029\n\tMOV.w\t[r7+?FS3+4+2],#1\n"},
    {"local double", double_const(1.0), framed(ak::kLocal, ot::kDouble, 4),
     "\tMOV.w\t[r7+4+6],#16368\n\tMOV.w\t[r7+4+4],#0\n\tMOV.w\t[r7+4+2],#0\n\tMOV.w\t[r7+4],#0\n"},
    {"double home", double_const(1.0), double_home(),
     "\tMOV\t[r7+8+6],#16368\n\tMOVS\t[r7+8+4],#0\n\tMOVS\t[r7+8+2],#0\n\tMOVS\t[r7+8+0],#0\n"},
};

TEST(MoveToMem, FromConstant) { expect_stores(kFromConstant, std::size(kFromConstant)); }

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

OperandDesc local_pointer()
{
    OperandDesc d = framed(ak::kAddressOfLocal, ot::kNearPointer, 8);
    d.pointeeType = ot::kInt;
    d.pointeeSize = 2;
    d.space = ak::kLocal;
    return d;
}

const StoreCase kFromMemory[] = {
    {"address of a local", local_pointer(), named(ak::kData, ot::kNearPointer, x_name),
     "\tLEA\tr4,r7+8\n\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r4\n"},
    {"local into itself", framed(ak::kLocal, ot::kInt, 4), framed(ak::kLocal, ot::kInt, 4), ""},
    {"name into itself", named(ak::kDirectData, ot::kInt, x_name), named(ak::kDirectData, ot::kInt, x_name), ""},
    {"bit into bit", named(ak::kBitVariable, ot::kBit, y_name), named(ak::kBitVariable, ot::kBit, b_name),
     "\tMOV\tC,_y\n\tMOV\t_b,C\n"},
    {"direct byte into DATA", named(ak::kDirectData, ot::kUnsignedChar, y_name),
     named(ak::kData, ot::kUnsignedChar, x_name), "\tMOV\tr6,# OFFSET _x\n\tMOV.b\t[r6],_y\n"},
    {"direct word into DATA", named(ak::kDirectData, ot::kInt, y_name), named(ak::kData, ot::kInt, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV.w\t[r6],_y\n"},
    {"direct long into DATA", named(ak::kDirectData, ot::kLong, y_name), named(ak::kData, ot::kLong, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV.w\t[r6],_y\n\tADDS\tr6,#2\n\tMOV.w\t[r6],_y+2\n"},
    {"direct double into fixed DATA", named(ak::kDirectData, ot::kDouble, y_name),
     named(ak::kData, ot::kDouble, x_name, 1),
     "\tMOV.b\t?C_ES,# SEG _x\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _x\n\tMOV.w\t[r6],_y\n\tADDS\tr6,#2\n"
     "\tMOV.w\t[r6],_y+2\n\tADDS\tr6,#2\n\tMOV.w\t[r6],_y+4\n\tADDS\tr6,#2\n\tMOV.w\t[r6],_y+6\n\tCLR\t?C_R6SEG\n"},
    {"XDATA into DATA", named(ak::kXdata, ot::kInt, y_name), named(ak::kData, ot::kInt, x_name),
     "\tMOV\tr6,# OFFSET _y\n\tMOVX\tr4,[r6]\n\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r4\n"},
    {"local into DATA", framed(ak::kLocal, ot::kInt, 4), named(ak::kData, ot::kInt, x_name),
     "\tMOV\tr4,[r7+4]\n\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r4\n"},
    {"stack top into DATA", framed(ak::kStackTop, ot::kInt, 0), named(ak::kData, ot::kInt, x_name),
     "\tMOV\tr4,[r7]\n\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r4\n"},
    {"DATA byte into direct", named(ak::kData, ot::kUnsignedChar, y_name),
     named(ak::kDirectData, ot::kUnsignedChar, x_name), "\tMOV\tr6,# OFFSET _y\n\tMOV.b\t_x,[r6]\n"},
    {"DATA long into direct", named(ak::kData, ot::kLong, y_name), named(ak::kDirectData, ot::kLong, x_name),
     "\tMOV\tr6,# OFFSET _y\n\tMOV.w\t_x,[r6]\n\tADDS\tr6,#2\n\tMOV.w\t_x+2,[r6]\n"},
    {"fixed DATA word into direct", named(ak::kData, ot::kInt, y_name, 1), named(ak::kDirectData, ot::kInt, x_name),
     "\tMOV.b\t?C_ES,# SEG _y\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _y\n\tMOV.w\t_x,[r6]\n\tCLR\t?C_R6SEG\n"},
    {"direct byte into direct", named(ak::kDirectData, ot::kUnsignedChar, y_name),
     named(ak::kDirectData, ot::kUnsignedChar, x_name), "\tMOV.b\t_x,_y\n"},
    {"direct long into direct", named(ak::kDirectData, ot::kLong, y_name), named(ak::kDirectData, ot::kLong, x_name),
     "\tMOV.w\t_x,_y\n\tMOV.w\t_x+2,_y+2\n"},
    {"local byte into direct", framed(ak::kLocal, ot::kUnsignedChar, 4),
     named(ak::kDirectData, ot::kUnsignedChar, x_name), "\tMOV\tr6l,[r7+4]\n\tMOV\t_x,r6l\n"},
    {"parameter long into direct", framed(ak::kParameter, ot::kLong, 0), named(ak::kDirectData, ot::kLong, x_name),
     "\tMOV\tr6,[r7+?FS3+4]\n\tMOV\t_x,r6\n\tMOV\tr6,[r7+?FS3+4+2]\n\tMOV\t_x+2,r6\n"},
    {"stack top word into direct", framed(ak::kStackTop, ot::kInt, 0), named(ak::kDirectData, ot::kInt, x_name),
     "\tMOV\tr6,[r7]\n\tMOV\t_x,r6\n"},
    {"stack top long into direct", framed(ak::kStackTop, ot::kLong, 0), named(ak::kDirectData, ot::kLong, x_name),
     "\tMOV\tr6,[r7]\n\tMOV\t_x,r6\n\tMOV\tr6,[r7+2]\n\tMOV\t_x+2,r6\n"},
    {"CODE into direct", named(ak::kCode, ot::kInt, y_name), named(ak::kDirectData, ot::kInt, x_name),
     "\tMOV\tr6,# OFFSET _y\n\tMOVC\tr4,[r6+]\n\tMOV\t_x,r4\n"},
    {"DATA into XDATA", named(ak::kData, ot::kInt, y_name), named(ak::kXdata, ot::kInt, x_name),
     "\tMOV\tr6,# OFFSET _y\n\tMOV\tr4,[r6]\n\tMOV\tr6,# OFFSET _x\n\tMOVX\t[r6],r4\n"},
    {"direct byte into a local", named(ak::kDirectData, ot::kUnsignedChar, y_name),
     framed(ak::kLocal, ot::kUnsignedChar, 4), "\tMOV\tr6l,_y\n\tMOV\t[r7+4],r6l\n"},
    {"direct long into a local", named(ak::kDirectData, ot::kLong, y_name), framed(ak::kLocal, ot::kLong, 4),
     "\tMOV\tr6,_y\n\tMOV\t[r7+4],r6\n\tMOV\tr6,_y+2\n\tMOV\t[r7+4+2],r6\n"},
    {"local into another local", framed(ak::kLocal, ot::kInt, 8), framed(ak::kLocal, ot::kInt, 4),
     "\tMOV\tr4,[r7+8]\n\tMOV\t[r7+4],r4\n"},
    {"direct long through a pointer register", named(ak::kDirectData, ot::kLong, y_name),
     pointer_in(105, ot::kNearPointer, ot::kLong, os::kData), "\tMOV\tr2,_y\n\tMOV\tr3,_y+2\n\tMOV\t[r4],r2\n\tMOV\t[r4+2],r3\n"},
    {"loaded double to its home", named(ak::kDirectData, ot::kDouble, y_name), double_home(),
     "\tMOV.w\t[r7+8+6],r3\n\tMOV.w\t[r7+8+4],r2\n\tMOV.w\t[r7+8+2],r1\n\tMOV.w\t[r7+8+0],r0\n"},
};

TEST(MoveToMem, FromMemory) { expect_stores(kFromMemory, std::size(kFromMemory)); }

const StoreCase kBlockCopies[] = {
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
    {"CODE to XDATA, large model", structure(ak::kCode, 4, y_name), structure(ak::kXdata, 4, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr0,# OFFSET _y\n\tSETB\t?C_R0SEG\n\tMOVS\tr1,#2\n?C1:\n\tMOVC\tr2,[r0+]\n"
     "\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tDJNZ\tr1,?C1\n\tCLR\t?C_R0SEG\n", 4},
    {"CODE to DATA, huge model", structure(ak::kCode, 4, y_name), structure(ak::kData, 4, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr0,# OFFSET _y\n\tMOV.b\t?C_CS,# SEG _y\n\tSETB\t?C_R0SEG\n\tMOVS\tr1,#2\n"
     "?C1:\n\tMOVC\tr2,[r0+]\n\tMOV\t[r6+],r2\n\tDJNZ\tr1,?C1\n\tCLR\t?C_R0SEG\n", 5},
    {"through a pointer register", structure(ak::kData, 4, y_name),
     pointer_in(105, ot::kNearPointer, ot::kStruct, os::kData, 4),
     "\tMOV\tr0,# OFFSET _y\n\tMOVS\tr1,#2\n?C1:\n\tMOV.w\t[r4+],[r0+]\n\tDJNZ\tr1,?C1\n"},
    // An odd size is an array that starts at an odd address: a word access there would take
    // the byte below it, so the copy goes byte by byte, the last byte on its own.
    {"odd size, DATA to DATA", structure(ak::kData, 3, y_name), structure(ak::kData, 3, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr0,# OFFSET _y\n\tMOVS\tr1,#2\n?C1:\n\tMOV.b\t[r6+],[r0+]\n\tDJNZ\tr1,?C1\n"
     "\tMOV\tr2l,[r0]\n\tMOV\t[r6],r2l\n"},
    {"odd size, CODE image to a local", structure(ak::kCode, 9, y_name), structure(ak::kLocal, 9, nullptr, 17),
     "\tLEA\tr6,r7+17\n\tMOV\tr0,# OFFSET _y\n\tMOV\tr1,#8\n?C1:\n\tMOVC\tr2l,[r0+]\n\tMOV\t[r6+],r2l\n"
     "\tDJNZ\tr1,?C1\n\tMOVC\tr2l,[r0+]\n\tMOV\t[r6],r2l\n"},
    {"odd size, XDATA to XDATA", structure(ak::kXdata, 3, y_name), structure(ak::kXdata, 3, x_name),
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr0,# OFFSET _y\n\tMOVS\tr1,#2\n?C1:\n\tMOVX\tr2l,[r0]\n\tMOVX\t[r6],r2l\n"
     "\tADDS\tr0,#1\n\tADDS\tr6,#1\n\tDJNZ\tr1,?C1\n\tMOVX\tr2l,[r0]\n\tMOVX\t[r6],r2l\n"},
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
