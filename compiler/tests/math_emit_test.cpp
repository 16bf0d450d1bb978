// The arithmetic emitter where C does not reach it as such: right operands on the stack top,
// forms C computes through other generators, results worked in memory, bits and the carry, live registers around the run-time routines,
// the double operations through their temporary, the records of addresses and pointers, and
// the checks that refuse an operation. Arithmetic compiled from C is checked in
// arithmetic_programs_test.cpp.
#include <gtest/gtest.h>

#include "codegen/emitters.h"
#include "codegen/gen_op.h"
#include "codegen/registers.h"
#include "codegen_fixture.h"
#include "operand_makers.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;
namespace op = gen_op;

// Writable arrays rather than string literals, because address_of takes a plain char* and a
// literal does not convert to one.
char kX[] = "_x";
char kY[] = "_y";
char kZ[] = "_z";

// Sets the size from the type after building the record, since gen_math compares operand sizes: an
// int constant has to count as 2 bytes to match a word register.
OperandDesc constant(OperandType type, int32_t value)
{
    OperandDesc d = int_const(type, value);
    d.size = operand_type_size(type);
    return d;
}

// Takes the value unsigned so that a pattern with its top bit set, such as 0xFFFF0000, is passed
// on as it stands. The record starts zeroed, so fields that the calls below leave alone are 0.
OperandDesc long_constant(OperandType type, uint32_t value)
{
    OperandDesc d{};
    operand_of_type(d, type);
    d.addrKind = ak::kConstant;
    set_const_word(d, value);
    return d;
}

// Fills the right-hand place of a one-operand operation such as kNeg. The record still carries a
// type, and only its kind says that there is no operand.
OperandDesc absent(OperandType type)
{
    OperandDesc d{};
    operand_of_type(d, type);
    d.addrKind = ak::kNoOperand;
    return d;
}

// Stands for the address of the object, not its contents: it prints as # OFFSET _x and, for a
// long, also as # SEG _x for the high word.
OperandDesc address_of(char* name, OperandType as)
{
    OperandDesc d = named(ak::kAddressOfName, as, name);
    return d;
}

struct Emitted {
    std::string code;
    std::vector<std::string> messages;
};

// One operation in a fresh run; the registers in `busy` and the result's are in use.
Emitted emit(GenOp o, OperandDesc left, OperandDesc right, OperandDesc result, int code_model = 2,
             std::vector<RegisterNumber> busy = {})
{
    CodegenRun r(2, code_model);
    r.run.params.codeSegName = "?CO";
    // The reset comes before the marks below, so that gen_math starts from just the registers this
    // case declares in use.
    gen_reset_regs(r.run);
    // A result in memory, in a bit or in the carry claims no register, so only the kRegister kind
    // is marked.
    if (result.addrKind == ak::kRegister)
        reg_set_state(r.run, result.reg, RegisterState::kTaken);
    for (RegisterNumber b : busy)
        reg_set_state(r.run, b, RegisterState::kTaken);
    // The operands are this function's own copies, so anything gen_math writes into the records
    // cannot reach the shared constants or the next case.
    gen_math(r.run, o, &left, &right, &result);
    return {r.run.output.code, r.texts()};
}

// One row of a table test: the operation, its three operands and the exact text expected for them.
// A row that stops at the text gets code model 2.
struct TextCase {
    const char* what;
    GenOp op;
    OperandDesc left;
    OperandDesc right;
    OperandDesc result;
    const char* lines;
    int code_model = 2;
};

void expect_lines(const std::vector<TextCase>& cases)
{
    // Every row gets its own run through emit, so neither register state nor output carries over
    // from one row to the next.
    for (const TextCase& c : cases) {
        Emitted e = emit(c.op, c.left, c.right, c.result, c.code_model);
        // The streamed part is evaluated only when the check fails, so messages[0] is not touched
        // while the list is empty.
        EXPECT_TRUE(e.messages.empty()) << c.what << ": " << e.messages[0];
        EXPECT_EQ(e.code, c.lines) << c.what;
    }
}

// The register numbers can be read off the expected text: 103 prints as r2 and 105 as r4, both
// single words, while 201, 202 and 203 are the pairs r0:r1, r2:r3 and r4:r5 with the low word in
// the first register.
const OperandDesc kIntR4 = reg_operand(ot::kInt, 105);
const OperandDesc kUintR4 = reg_operand(ot::kUnsignedInt, 105);
const OperandDesc kLongR4 = reg_operand(ot::kLong, 203);

// The operands that C does not hand over to this entry as such: a value on the stack top, an
// address added to a long, a long negated, and forms C reaches through other generators.
TEST(MathText, OperandsCDoesNotHandOver)
{
    // A long is worked low word first, with the carry taken into the high word by ADDC, so the
    // stack top is read at [r7] and then at [r7+2]. ANDing with FFFF0000h needs one instruction:
    // the high word ANDed with FFFFh stays as it is. For the signed remainder, the copy in r5
    // shifted right by 15 extends the sign of r4 into a double-word dividend; -7 (FFF9h) gives
    // FFFFh in r5. A shift count in a register is read from its low byte, r2l.
    expect_lines({
        {"stack top word", op::kOr, kIntR4, framed(ak::kStackTop, ot::kInt, 0), kIntR4, "\tOR\tr4,[r7]\n"},
        {"stack top long", op::kAdd, kLongR4, framed(ak::kStackTop, ot::kLong, 0), kLongR4,
         "\tADD\tr4,[r7]\n\tADDC\tr5,[r7+2]\n"},
        // C negates a long as its complement plus one; negating word by word would lose the
        // borrow from the low word.
        {"long negated", op::kNeg, kLongR4, absent(ot::kLong), kLongR4,
         "\tCPL\tr4\n\tCPL\tr5\n\tADD\tr4,#1\n\tADDC\tr5,#0\n"},
        {"address added to a long", op::kAdd, reg_operand(ot::kUnsignedLong, 203), address_of(kX, ot::kUnsignedLong),
         reg_operand(ot::kUnsignedLong, 203), "\tADD\tr4,# OFFSET _x\n\tADDC\tr5,# SEG _x\n"},
        // C reaches these forms through other generators, not through this entry; they keep
        // its own dispatch covered.
        {"long and FFFF0000h", op::kAnd, kLongR4, long_constant(ot::kLong, 0xFFFF0000u), kLongR4, "\tAND\tr4,#0\n"},
        {"long shifted by 3", op::kShiftRight, kLongR4, constant(ot::kInt, 3), kLongR4, "\tASR.d\tr4,#3\n"},
        {"signed remainder by a register", op::kMod, reg_operand(ot::kInt, 203), reg_operand(ot::kInt, 103),
         reg_operand(ot::kInt, 203), "\tMOV\tr5,r4\n\tASR.w\tr5,#15\n\tDIV.d\tr4,r2\n"},
        {"long shifted by a register", op::kShiftLeft, kLongR4, reg_operand(ot::kInt, 103), kLongR4,
         "\tASL.d\tr4,r2l\n"},
    });
}

// Compound assignments compute in a register and store back, so these in-place forms are
// reached only by the generator's own callers.
TEST(MathText, MemoryResultsInPlace)
{
    // The same record serves as left operand and result in most rows below, which is what makes
    // the operation run in place.
    OperandDesc x_int = named(ak::kDirectData, ot::kInt, kX);
    OperandDesc x_long = named(ak::kDirectData, ot::kLong, kX);
    OperandDesc local_int = framed(ak::kLocal, ot::kInt, 4);
    OperandDesc local_long = framed(ak::kLocal, ot::kLong, 4);
    // Constants choose the form: subtracting 2 becomes the short ADDS with -2, while 100 takes a
    // full ADD. 65536 is 0001:0000h, so only the high word at _x+2 changes. Subtracting 5 still
    // needs SUBB with 0, because the low word may borrow. A DATA object is reached through r6, and
    // [r6+] steps from the low word to the high one. With a segment in place, ?C_R6SEG is set just
    // around each access, so the load and the store both repeat the set-up.
    expect_lines({
        {"direct plus constant", op::kAdd, x_int, constant(ot::kInt, 100), x_int, "\tADD.w\t_x,#100\n"},
        {"direct byte minus 2", op::kSub, named(ak::kDirectData, ot::kSignedChar, kX), constant(ot::kSignedChar, 2),
         named(ak::kDirectData, ot::kSignedChar, kX), "\tADDS.b\t_x,#-2\n"},
        {"DATA or a register", op::kOr, named(ak::kData, ot::kInt, kX), reg_operand(ot::kInt, 103),
         named(ak::kData, ot::kInt, kX), "\tMOV\tr6,# OFFSET _x\n\tOR\t[r6],r2\n"},
        {"local plus an address", op::kAdd, framed(ak::kLocal, ot::kUnsignedInt, 4), address_of(kY, ot::kUnsignedInt),
         framed(ak::kLocal, ot::kUnsignedInt, 4), "\tADD.w\t[r7+4],# OFFSET _y\n"},
        {"left stored first", op::kAnd, named(ak::kDirectData, ot::kInt, kY), constant(ot::kInt, 12), x_int,
         "\tMOV.w\t_x,_y\n\tAND.w\t_x,#12\n"},
        {"long plus 65536", op::kAdd, x_long, long_constant(ot::kLong, 0x10000), x_long, "\tADD.w\t_x+2,#1\n"},
        {"long minus 5", op::kSub, local_long, long_constant(ot::kLong, 5), local_long,
         "\tSUB.w\t[r7+4],#5\n\tSUBB.w\t[r7+4+2],#0\n"},
        {"DATA long plus 65536", op::kAdd, named(ak::kData, ot::kLong, kX), long_constant(ot::kLong, 0x10000),
         named(ak::kData, ot::kLong, kX), "\tMOV\tr6,# OFFSET _x\n\tADD.w\t[r6+2],#1\n"},
        {"DATA long and a register", op::kAnd, named(ak::kData, ot::kLong, kX), reg_operand(ot::kLong, 202),
         named(ak::kData, ot::kLong, kX), "\tMOV\tr6,# OFFSET _x\n\tAND\t[r6+],r2\n\tAND\t[r6],r3\n"},
        {"long plus an address", op::kAdd, x_long, address_of(kY, ot::kLong), x_long,
         "\tADD.w\t_x,# OFFSET _y\n\tADDC.w\t_x+2,# SEG _y\n"},
        // No instruction multiplies memory, or reaches an object with its segment in place.
        {"product in memory", op::kMul, local_int, constant(ot::kInt, 3), local_int,
         "\tMOV\tr4,[r7+4]\n\tMUL\tr4,#3\n\tMOV\t[r7+4],r4\n"},
        {"XDATA", op::kXor, named(ak::kXdata, ot::kInt, kX), constant(ot::kInt, 9), named(ak::kXdata, ot::kInt, kX),
         "\tMOV\tr6,# OFFSET _x\n\tMOVX\tr4,[r6]\n\tXOR\tr4,#9\n\tMOV\tr6,# OFFSET _x\n\tMOVX\t[r6],r4\n"},
        {"DATA with its segment", op::kAdd, named(ak::kData, ot::kInt, kX, 1), constant(ot::kInt, 100),
         named(ak::kData, ot::kInt, kX, 1),
         "\tMOV.b\t?C_ES,# SEG _x\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tCLR\t?C_R6SEG\n"
         "\tADD\tr4,#100\n\tMOV.b\t?C_ES,# SEG _x\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r4\n"
         "\tCLR\t?C_R6SEG\n"},
    });
}

// The carry serves as the accumulator for bits. An operand already in the carry must not be
// overwritten, so the other bit is combined into it, which AND and OR allow because their operands
// can change places.
TEST(MathText, BitsAndTheCarryCombineInTheCarry)
{
    OperandDesc bx = named(ak::kBitVariable, ot::kBit, kX);
    OperandDesc by = named(ak::kBitVariable, ot::kBit, kY);
    OperandDesc bz = named(ak::kBitVariable, ot::kBit, kZ);
    OperandDesc one = constant(ot::kBit, 1);
    OperandDesc zero = constant(ot::kBit, 0);
    // A constant needs no bit operand: AND with 1 and OR with 0 add no instruction, OR with 1 ends
    // in SETB and AND with 0 in CLR. When the result is itself the carry, the closing MOV to a bit
    // falls away and the constant acts on ?C_CY instead.
    expect_lines({
        {"bit and bit", op::kAnd, by, bz, bx, "\tMOV\tC,_y\n\tANL\tC,_z\n\tMOV\t_x,C\n"},
        {"1 or bit", op::kOr, one, bz, bx, "\tSETB\t?C_CY\n\tORL\tC,_z\n\tMOV\t_x,C\n"},
        {"bit or the carry", op::kOr, by, carry_operand(), bx, "\tORL\tC,_y\n\tMOV\t_x,C\n"},
        {"bit or 1", op::kOr, by, one, bx, "\tMOV\tC,_y\n\tMOV\t_x,C\n\tSETB\t_x\n"},
        {"bit and 1", op::kAnd, by, one, bx, "\tMOV\tC,_y\n\tMOV\t_x,C\n"},
        {"1 and the carry", op::kAnd, one, carry_operand(), bx, "\tMOV\t_x,C\n"},
        {"0 and the carry", op::kAnd, zero, carry_operand(), bx, "\tCLR\t_x\n"},
        {"carry and bit", op::kAnd, carry_operand(), bz, carry_operand(), "\tANL\tC,_z\n"},
        {"bit into the carry, or 0", op::kOr, by, zero, carry_operand(), "\tMOV\tC,_y\n"},
        {"bit into the carry, and 0", op::kAnd, by, zero, carry_operand(), "\tMOV\tC,_y\n\tCLR\t?C_CY\n"},
    });
}

// The long and float routines called here take the left operand in r2:r3 and the right in r0:r1.
// Products, sums and quotients come back in r2:r3, the remainder of ?c_ldiv in r0:r1. The rows
// differ in how operands get there and how the result leaves.
TEST(MathText, RoutineCallsKeepLiveRegisters)
{
    // Unlike TextCase, a row names its result by register number alone and lists the further
    // registers that are in use around the call.
    struct Case {
        const char* what;
        GenOp op;
        OperandDesc left;
        OperandDesc right;
        RegisterNumber result;
        std::vector<RegisterNumber> busy;
        const char* lines;
    };
    OperandDesc local = framed(ak::kLocal, ot::kLong, 4);
    // Where the operands stand in each other's way, XCH swaps them without a spare register. For
    // the unsigned quotient, the first two exchanges bring the left operand to r2:r3 and park the
    // old r2:r3 in r0:r1; the next two bring the divisor to r0:r1 and park that value in r4:r5.
    // Afterwards the pairs are exchanged in reverse order, which leaves the quotient in r0:r1 and
    // the parked value back in r2:r3. The remainder already stands in r0:r1, so there one pair of
    // exchanges with r4:r5 is enough.
    const Case cases[] = {
        {"product into r2:r3, r0:r1 free", op::kMul, local, named(ak::kDirectData, ot::kLong, kX), 202, {},
         "\tMOV\tr2,[r7+4]\n\tMOV\tr3,[r7+4+2]\n\tMOV\tr0,_x\n\tMOV\tr1,_x+2\n\tCALL\t?c_lmul\n"},
        // The push moves the frame four bytes further from r7.
        {"remainder into r2:r3, r0:r1 in use", op::kMod, reg_operand(ot::kLong, 202), local, 202, {201},
         "\tPUSH\tr0,r1\n\tMOV\tr0,[r7+8]\n\tMOV\tr1,[r7+8+2]\n\tCALL\t?c_ldiv\n\tMOV\tr2,r0\n\tMOV\tr3,r1\n"
         "\tPOP\tr0,r1\n"},
        {"float sum into r0:r1, right in r2:r3", op::kAdd, reg_operand(ot::kFloat, 201), reg_operand(ot::kFloat, 202),
         201, {202}, "\tXCH\tr2,r0\n\tXCH\tr3,r1\n\tCALL\t?c_fadd\n\tXCH\tr2,r0\n\tXCH\tr3,r1\n"},
        {"unsigned quotient into r0:r1, right in r4:r5", op::kDiv, reg_operand(ot::kUnsignedLong, 201),
         reg_operand(ot::kUnsignedLong, 203), 201, {203},
         "\tXCH\tr2,r0\n\tXCH\tr3,r1\n\tXCH\tr0,r4\n\tXCH\tr1,r5\n\tCALL\t?c_uldiv\n\tXCH\tr0,r4\n\tXCH\tr1,r5\n"
         "\tXCH\tr2,r0\n\tXCH\tr3,r1\n"},
        {"remainder into r0:r1, right in r4:r5", op::kMod, reg_operand(ot::kLong, 201), reg_operand(ot::kLong, 203),
         201, {203}, "\tXCH\tr2,r0\n\tXCH\tr3,r1\n\tXCH\tr0,r4\n\tXCH\tr1,r5\n\tCALL\t?c_ldiv\n\tXCH\tr2,r4\n\tXCH\tr3,r5\n"},
        {"float quotient into r0:r1, r2:r3 in use", op::kDiv, reg_operand(ot::kFloat, 201),
         named(ak::kDirectData, ot::kFloat, kX), 201, {202},
         "\tPUSH\tr2,r3\n\tMOV\tr2,r0\n\tMOV\tr3,r1\n\tMOV\tr0,_x\n\tMOV\tr1,_x+2\n\tCALL\t?c_fdiv\n\tMOV\tr0,r2\n"
         "\tMOV\tr1,r3\n\tPOP\tr2,r3\n"},
        {"remainder into r4:r5, r0:r1 in use", op::kMod, reg_operand(ot::kLong, 203),
         named(ak::kDirectData, ot::kLong, kX), 203, {201},
         "\tPUSH\tr0,r1\n\tMOV\tr0,_x\n\tMOV\tr1,_x+2\n\tXCH\tr2,r4\n\tXCH\tr3,r5\n\tCALL\t?c_ldiv\n\tXCH\tr2,r4\n"
         "\tXCH\tr3,r5\n\tMOV\tr4,r0\n\tMOV\tr5,r1\n\tPOP\tr0,r1\n"},
    };
    for (const Case& c : cases) {
        // The result takes the left operand's type, so sizes and types agree and the case gets
        // past the checks of gen_math.
        OperandDesc result = reg_operand(c.left.typeCode, c.result);
        Emitted e = emit(c.op, c.left, c.right, result, 2, c.busy);
        EXPECT_TRUE(e.messages.empty()) << c.what << ": " << e.messages[0];
        EXPECT_EQ(e.code, c.lines) << c.what;
    }
}

OperandDesc double_const(double v)
{
    // The leading :: picks the global maker. Without it the name would find this function first
    // and call itself without end.
    OperandDesc d = ::double_const(v);
    // The expected lines address the temporary at r7+8, so a use of this offset in its place would
    // show up as a difference in the text.
    d.frameOffset = 200;   // the slot the front end records, outside the frame
    return d;
}

TEST(MathText, DoublesReachTheirRoutineThroughTheTemporary)
{
    // Number 401 is the four registers r0 to r3, with the low word in r0 and the sign and exponent
    // in r3.
    OperandDesc quad = reg_operand(ot::kDouble, 401);
    OperandDesc local = framed(ak::kLocal, ot::kDouble, 16);
    OperandDesc param = framed(ak::kParameter, ot::kDouble, 0);
    // One operand sits in r0 to r3 and the other is passed by its address in r6. If the registers
    // hold the right operand, the reversed routine is called: ?c_dsubr or ?c_divr. Only a constant
    // has to be written to the temporary; a local or a parameter is addressed where it lies. The
    // double 1.0 is 3FF0000000000000h, so its top word is 3FF0h, or 16368, and the three lower
    // words are 0.
    expect_lines({
        {"constant minus a local", op::kSub, double_const(1.0), local, quad,
         "\tMOV\tr3,[r7+16+6]\n\tMOV\tr2,[r7+16+4]\n\tMOV\tr1,[r7+16+2]\n\tMOV\tr0,[r7+16]\n"
         "\tMOV\t[r7+8+6],#16368\n\tMOVS\t[r7+8+4],#0\n\tMOVS\t[r7+8+2],#0\n\tMOVS\t[r7+8+0],#0\n"
         "\tLEA\tr6,r7+8\n\tCALL\t?c_dsubr\n"},
        {"a local minus a constant", op::kSub, local, double_const(1.0), quad,
         "\tMOV\tr3,[r7+16+6]\n\tMOV\tr2,[r7+16+4]\n\tMOV\tr1,[r7+16+2]\n\tMOV\tr0,[r7+16]\n"
         "\tMOV\t[r7+8+6],#16368\n\tMOVS\t[r7+8+4],#0\n\tMOVS\t[r7+8+2],#0\n\tMOVS\t[r7+8+0],#0\n"
         "\tLEA\tr6,r7+8\n\tCALL\t?c_dsub\n"},
        {"a parameter minus a local", op::kSub, param, local, quad,
         "\tMOV\tr3,[r7+16+6]\n\tMOV\tr2,[r7+16+4]\n\tMOV\tr1,[r7+16+2]\n\tMOV\tr0,[r7+16]\n"
         "\tLEA\tr6,r7+?FS0\n\tCALL\t?c_dsubr\n"},
        {"a constant over the registers", op::kDiv, double_const(1.0), quad, quad,
         "\tMOV\t[r7+8+6],#16368\n\tMOVS\t[r7+8+4],#0\n\tMOVS\t[r7+8+2],#0\n\tMOVS\t[r7+8+0],#0\n"
         "\tLEA\tr6,r7+8\n\tCALL\t?c_divr\n"},
        {"the registers times a local", op::kMul, quad, local, quad, "\tLEA\tr6,r7+16\n\tCALL\t?c_dmul\n"},
    });
}

// An address plus or minus a constant is still an address known without running code, so the sum
// goes into the result's record and no instruction is printed.
TEST(MathText, AddressResultsMoveTheirDisplacement)
{
    for (GenOp o : {op::kAdd, op::kSub}) {
        CodegenRun r;
        OperandDesc base = address_of(kX, ot::kUnsignedInt);
        OperandDesc result = base;
        OperandDesc four = constant(ot::kUnsignedInt, 4);
        gen_math(r.run, o, &base, &four, &result);
        // The displacement is signed although the operands are unsigned: taking 4 away gives -4,
        // not a wrapped word.
        EXPECT_EQ(result.displacement, o == op::kAdd ? 4 : -4);
        EXPECT_EQ(r.run.output.code, "");
    }
}

TEST(MathText, PointersAreWorkedAsUnsignedIntegersOfTheirWidth)
{
    // Both operations share one run, so their lines follow each other in a single output text.
    CodegenRun r;
    gen_reset_regs(r.run);
    OperandDesc near = reg_operand(ot::kNearPointer, 105);
    OperandDesc result = near;
    OperandDesc twelve = constant(ot::kUnsignedInt, 12);
    gen_math(r.run, op::kAdd, &near, &twelve, &result);
    OperandDesc far = reg_operand(ot::kFarPointer, 203);
    OperandDesc far_result = far;
    // 0x10004 splits into a low word of 4 and a high word of 1, which gives SUB with #4 and then
    // SUBB with #1 for the far pointer.
    OperandDesc offset = long_constant(ot::kUnsignedLong, 0x10004);
    gen_math(r.run, op::kSub, &far, &offset, &far_result);
    EXPECT_TRUE(r.texts().empty());
    EXPECT_EQ(r.run.output.code, "\tADD\tr4,#12\n\tSUB\tr4,#4\n\tSUBB\tr5,#1\n");
    EXPECT_EQ(result.typeCode, ot::kNearPointer);   // the records keep their types
    EXPECT_EQ(far_result.typeCode, ot::kFarPointer);
}

TEST(MathText, ChecksRefuseAndPrintNothing)
{
    // A byte register against a word makes sizes differ as well as types; the table shows that the
    // size is what gets reported.
    OperandDesc byte_r4l = reg_operand(ot::kSignedChar, 9);
    OperandDesc pointer_r4 = reg_operand(ot::kNearPointerNoSpace, 105);
    OperandDesc bx = named(ak::kBitVariable, ot::kBit, kX);
    struct Case {
        GenOp op;
        OperandDesc left;
        OperandDesc right;
        OperandDesc result;
        const char* message;
    };
    // The three numbers in a size or type message stand for left, right and result. Int and
    // unsigned int are both 2 bytes, so that pair gets as far as the type check. The right operand
    // must not be the result's own memory: for _y - _x into _x, storing the left operand first
    // would destroy _x before it is subtracted. Two doubles that are both in registers are
    // refused, since one of them has to be reached through an address.
    const Case cases[] = {
        {op::kAdd, kIntR4, pointer_r4, kIntR4, " (gen_math) unsupported right type - 17\n"},
        {op::kAdd, kIntR4, byte_r4l, kIntR4, " (gen_math) size difference - 2,1,2\n"},
        {op::kAdd, kIntR4, kUintR4, kIntR4, " (gen_math) type difference - 7,8,7\n"},
        {op::kXor, bx, bx, bx, " (gen_math) unsupported operation for bit type - 10\n"},
        {op::kSub, named(ak::kDirectData, ot::kInt, kY), named(ak::kDirectData, ot::kInt, kX),
         named(ak::kDirectData, ot::kInt, kX), " (gen_math) right mem must differ from result mem - _y,_x,_x\n"},
        {op::kSub, framed(ak::kLocal, ot::kInt, 2), framed(ak::kLocal, ot::kInt, 4), framed(ak::kLocal, ot::kInt, 4),
         " (gen_math) right stack must differ from result stack - 2,4,4\n"},
        {op::kAdd, kIntR4, framed(ak::kAddressOfLocal, ot::kInt, 2), kIntR4, " (gen_math) Stack Symbol Space not handled\n"},
        {op::kAdd, kIntR4, kIntR4, carry_operand(), " (gen_math) size difference - 2,2,1\n"},
        {op::kAdd, kIntR4, framed(ak::kCallResult, ot::kInt, 0), kIntR4, " (gen_math) unsupported right space - 14\n"},
        {op::kAdd, reg_operand(ot::kDouble, 401), reg_operand(ot::kDouble, 401), reg_operand(ot::kDouble, 401),
         " (gen_math) unsupported right space -16\n"},
        {op::kAdd, kIntR4, kIntR4, framed(ak::kCallResult, ot::kInt, 0), " (gen_math) unsupported result space - 14\n"},
    };
    for (const Case& c : cases) {
        Emitted e = emit(c.op, c.left, c.right, c.result);
        // An ASSERT, because the next line indexes the first message. A wrong count ends the whole
        // test, so the rows after it are not run.
        ASSERT_EQ(e.messages.size(), 1u) << c.message << e.code;
        EXPECT_EQ(e.messages[0], c.message);
    }
}

}  // namespace
