// Stores, fetches, register loads and addresses on operands built here: each place a store or
// fetch reaches, the registers results take and free, values and pointers on the stack top
// (which C text reaches only when the registers run out), and the reports of missing operands.
// Conversions, bit fields, increments and compound assignments are checked on C text in
// assignment_programs_test.cpp.
#include <gtest/gtest.h>

#include "codegen/assignments.h"
#include "codegen/registers.h"
#include "codegen_fixture.h"
#include "operand_makers.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;
namespace os = operand_space;

// Operands are built by hand and passed to single code generation functions, and each test checks
// the emitted lines, the operand returned and which registers are free afterwards. Every case has
// its own Gen, because register states, the push depth and the emitted code all live in the run
// and would carry over. Registers are given as numbers that the expected code makes clear: 101 is
// r0, 103 is r2, 105 is r4, 203 is the pair r4 and r5, and 9 is r4l. The arrays here are writable
// names that the operands refer to.
char x_name[] = "_x";
char p_name[] = "_p";
char b_name[] = "_b";

// One generator in a known state. The register reset in the constructor is needed before any
// generating call, since the expected code counts on r4 being the first register chosen.
struct Gen {
    // The data model comes first and the code model second; exchanging them still compiles, so
    // calls with two numbers need care.
    explicit Gen(int data_model = 2, int code_model = 2) : r(data_model, code_model) { gen_reset_regs(r.run); }
    CompileRun& run() { return r.run; }
    const std::string& code() const { return r.run.output.code; }
    CodegenRun r;
};

// The blocks go through the store's directions: register to memory, memory to register, and stack
// top to memory.
TEST(GenStore, MovesByDestination)
{
    {
        SCOPED_TRACE("register into memory, register released");
        Gen g;
        OperandDesc s = reg_operand(ot::kInt, 105);
        // The register is marked as taken by hand, as if an earlier operation had put the value
        // there. Without this the check that it is free afterwards would pass whatever the store
        // did.
        reg_set_state(g.run(), 105, RegisterState::kTaken);
        OperandDesc d = named(ak::kData, ot::kInt, x_name);
        gen_store(g.run(), &s, &d);
        EXPECT_EQ(g.code(), "\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r4\n");
        EXPECT_TRUE(reg_is_free(g.run(), 105));
    }
    {
        SCOPED_TRACE("memory into a register");
        Gen g;
        OperandDesc s = named(ak::kDirectData, ot::kInt, x_name);
        OperandDesc d = reg_operand(ot::kInt, 103);
        gen_store(g.run(), &s, &d);
        // Storing into a register is a single move, as direct data can be read by name without
        // loading its address into r6.
        EXPECT_EQ(g.code(), "\tMOV\tr2,_x\n");
    }
    {
        SCOPED_TRACE("stack-top value popped");
        Gen g;
        // A depth of 2 stands for one word already pushed. It has to agree with the stack-top
        // operand, because the pop reduces the depth by the two bytes it adds to r7.
        g.run().codegen.push_depth = 2;
        OperandDesc s = framed(ak::kStackTop, ot::kInt, 0);
        OperandDesc d = named(ak::kDirectData, ot::kInt, x_name);
        gen_store(g.run(), &s, &d);
        // There is no pop instruction in the expected text: the word is read from [r7], r7 is
        // raised by 2, and only then is the value stored.
        EXPECT_EQ(g.code(), "\tMOV\tr4,[r7]\n\tADD\tr7,#2\n\tMOV\t_x,r4\n");
        EXPECT_EQ(g.run().codegen.push_depth, 0);
    }
}

// The destination is what the pointer operand points to, so the cases vary where the pointer
// itself is found.
TEST(GenStoreIndirect, PlacesOfTheStore)
{
    OperandDesc absolute = pointer_at(pointer_in(0, ot::kNearPointer, ot::kUnsignedChar, os::kData), ak::kConstant);
    set_const_word(absolute, 0x400);
    // The far pointer is a copy with another type and size, so the two constant cases differ in
    // nothing but the segment handling.
    OperandDesc far_absolute = absolute;
    far_absolute.typeCode = ot::kFarPointer;
    far_absolute.size = 4;
    OperandDesc bit_address = pointer_at(pointer_in(0, ot::kNearPointer, ot::kBit, 1), ak::kAddressOfName, b_name);
    // The operand is an int and carries no pointee information; the store still goes through its
    // value as an address.
    OperandDesc not_a_pointer = named(ak::kDirectData, ot::kInt, p_name);
    // A small constant goes straight through a DATA pointer with MOVS.w, but for XDATA it is first
    // loaded into r4, because MOVX moves between memory and a register. The far constant address
    // sets ?C_R6SEG before the store and clears it after, so later accesses through r6 are not
    // affected. For the address of a bit no pointer is formed at all, and the carry is moved into
    // the bit by name.
    const struct { const char* what; OperandDesc value, pointer; const char* lines; } kCases[] = {
        {"constant address", reg_operand(ot::kUnsignedChar, 9), absolute,
         "\tMOV\tr6,# OFFSET 1024\n\tMOV\t[r6],r4l\n"},
        {"far constant address", reg_operand(ot::kUnsignedChar, 9), far_absolute,
         "\tMOV.b\t?C_ES,# SEG 1024\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET 1024\n\tMOV\t[r6],r4l\n\tCLR\t?C_R6SEG\n"},
        {"address of a bit", carry_operand(), bit_address, "\tMOV\t_b,C\n"},
        {"pointer in DATA", int_const(ot::kInt, 5),
         pointer_at(pointer_in(0, ot::kNearPointer, ot::kInt, os::kData), ak::kData, p_name),
         "\tMOV\tr6,# OFFSET _p\n\tMOV\tr4,[r6]\n\tMOVS.w\t[r4],#5\n"},
        {"pointer in a register", int_const(ot::kInt, 5), pointer_in(103, ot::kNearPointer, ot::kInt, os::kXdata),
         "\tMOVS\tr4,#5\n\tMOVX\t[r2],r4\n"},
        {"a plain int used as a pointer", int_const(ot::kInt, 5), not_a_pointer, "\tMOV\tr4,_p\n\tMOVS.w\t[r4],#5\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Gen g;
        OperandDesc s = c.value;
        OperandDesc p = c.pointer;
        // A pointer held in a register must be marked as taken, otherwise the generator would be
        // free to load the value 5 into r2 and destroy the address.
        if (p.addrKind == ak::kRegister)
            reg_set_state(g.run(), p.reg, RegisterState::kTaken);
        gen_store_indirect(g.run(), &s, &p);
        EXPECT_EQ(g.code(), c.lines);
        // The message after << is evaluated just when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(g.r.texts().empty()) << g.r.texts().front();
        // Whether r4 held the value or served as a temporary for the pointer, it must not stay
        // reserved after the store.
        EXPECT_TRUE(reg_is_free(g.run(), 105));
    }
}

// What a fetch yields depends on the pointee: some types need a load, others just a new
// description of the same place.
TEST(GenFetch, ResultsByPointee)
{
    {
        SCOPED_TRACE("a structure is named by the register holding its address");
        Gen g;
        // A structure of 12 bytes does not fit in a register, so no load is expected. The result
        // has the structure's type and size while its register, 103, still holds the address.
        OperandDesc p = pointer_in(103, ot::kNearPointer, ot::kStruct, os::kXdata, 12);
        OperandDesc r = gen_fetch(g.run(), &p, 0);
        EXPECT_EQ(g.code(), "");
        EXPECT_EQ(r.typeCode, ot::kStruct);
        EXPECT_EQ(r.addrKind, ak::kRegister);
        EXPECT_EQ(r.reg, 103);
        EXPECT_EQ(r.size, 12);
        EXPECT_EQ(r.space, os::kXdata);
    }
    {
        SCOPED_TRACE("a value comes in a new register; keep 0 releases the pointer");
        Gen g;
        OperandDesc p = pointer_in(103, ot::kNearPointer, ot::kLong, os::kData);
        // The pointer's register is in use before the fetch, so that the two checks at the end
        // show a real change: the pointer's is released and the result's is taken.
        reg_set_state(g.run(), 103, RegisterState::kTaken);
        OperandDesc r = gen_fetch_value(g.run(), &p);
        // The low word is read from the address itself and the high word two bytes further on,
        // into the pair numbered 203.
        EXPECT_EQ(g.code(), "\tMOV\tr4,[r2]\n\tMOV\tr5,[r2+2]\n");
        EXPECT_EQ(r.reg, 203);
        EXPECT_TRUE(reg_is_free(g.run(), 103));
        EXPECT_FALSE(reg_is_free(g.run(), 203));
    }
    {
        SCOPED_TRACE("keep 1 keeps the pointer's register");
        Gen g;
        OperandDesc p = pointer_in(103, ot::kNearPointer, ot::kInt, os::kData);
        reg_set_state(g.run(), 103, RegisterState::kTaken);
        // The result is ignored, as this block is about the pointer. Keeping it lets a caller
        // write back through the same address, as an increment through a pointer must.
        gen_fetch(g.run(), &p, 1);
        EXPECT_FALSE(reg_is_free(g.run(), 103));
    }
    {
        SCOPED_TRACE("a stack-top pointer is popped into R0");
        Gen g;
        g.run().codegen.push_depth = 2;
        // The pointer was pushed earlier, so it must be popped into a register before it can
        // address anything. R0 is used for that and is free again once the value is in r4.
        OperandDesc p = pointer_at(pointer_in(0, ot::kNearPointer, ot::kInt, os::kData), ak::kStackTop);
        OperandDesc r = gen_fetch(g.run(), &p, 0);
        EXPECT_EQ(g.code(), "\tMOV\tr0,[r7]\n\tADD\tr7,#2\n\tMOV\tr4,[r0]\n");
        EXPECT_EQ(r.reg, 105);
        EXPECT_TRUE(reg_is_free(g.run(), 101));
    }
    {
        SCOPED_TRACE("the address of a bit gives the bit");
        Gen g;
        // Bits have no address that a register could hold, so the fetch turns the address-of-name
        // operand back into the bit variable and emits nothing.
        OperandDesc p = pointer_at(pointer_in(0, ot::kNearPointer, ot::kBit, 1), ak::kAddressOfName, b_name);
        OperandDesc r = gen_fetch(g.run(), &p, 0);
        EXPECT_EQ(g.code(), "");
        EXPECT_EQ(r.addrKind, ak::kBitVariable);
        EXPECT_EQ(r.typeCode, ot::kBit);
    }
    {
        SCOPED_TRACE("a bit field keeps its type");
        Gen g;
        OperandDesc p = pointer_in(103, ot::kNearPointer, ot::kSignedField, os::kData, 2);
        OperandDesc r = gen_fetch(g.run(), &p, 0);
        // The whole unit is loaded as a word and nothing is shifted or masked here. The field type
        // on the result tells later steps that this is still to be done.
        EXPECT_EQ(g.code(), "\tMOV\tr4,[r2]\n");
        EXPECT_EQ(r.typeCode, ot::kSignedField);
    }
    {
        SCOPED_TRACE("a function pointer is returned as it is");
        Gen g;
        // A function has no value to load, so the pointer stays in its register and can serve as
        // the call target.
        OperandDesc p = pointer_in(103, ot::kNearPointer, ot::kFunction, os::kCode, 0);
        OperandDesc r = gen_fetch(g.run(), &p, 0);
        EXPECT_EQ(g.code(), "");
        EXPECT_EQ(r.reg, 103);
    }
}

// The last block matters as much as the first two: it lists operands for which no code may be
// emitted.
TEST(GenLoadReg, MemoryValuesComeIntoRegisters)
{
    {
        Gen g;
        OperandDesc v = named(ak::kData, ot::kInt, x_name);
        OperandDesc r = gen_load_reg(g.run(), &v);
        EXPECT_EQ(g.code(), "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n");
        EXPECT_EQ(r.addrKind, ak::kRegister);
    }
    {
        SCOPED_TRACE("a call result leaves the return registers");
        Gen g;
        // The value is moved out of r0 at once, since r0 is where a call leaves its result and the
        // next call would overwrite it. The checks confirm that r4 holds the value and that r0 is
        // free.
        OperandDesc v = framed(ak::kCallResult, ot::kInt, 0);
        OperandDesc r = gen_load_reg(g.run(), &v);
        EXPECT_EQ(g.code(), "\tMOV\tr4,r0\n");
        EXPECT_EQ(r.reg, 105);
        EXPECT_TRUE(reg_is_free(g.run(), 101));
    }
    {
        SCOPED_TRACE("constants, bits and pointers stay where they are");
        // The loop variable is a copy, so the call may change its operand without touching the
        // list.
        for (OperandDesc v : {int_const(ot::kInt, 3), named(ak::kBitVariable, ot::kBit, b_name),
                              pointer_at(pointer_in(0, ot::kNearPointer, ot::kInt, os::kData), ak::kData, p_name)}) {
            Gen g;
            OperandDesc r = gen_load_reg(g.run(), &v);
            EXPECT_EQ(g.code(), "");
            EXPECT_EQ(r.addrKind, v.addrKind);
        }
    }
}

// The result is either a register computed with LEA, for objects in the frame, or a symbolic
// address that needs no code yet.
TEST(GenAddressOp, PointerByModelAndPlace)
{
    // This name is local because just one row of the table uses it; it must outlive the operand
    // that refers to it.
    char c_name[] = "_c";
    // With the large data model a local's pointer becomes far, so a second word of 0 is put into
    // r5 for its segment. XDATA stays near in that model, and CODE becomes far in the huge code
    // model. An object at a fixed address gets a far pointer even with both models small.
    const struct { const char* what; OperandDesc object; int data_model, code_model; const char* lines;
                   OperandType type; AddrKind kind; OperandSpace space; } kCases[] = {
        {"local, small data model", framed(ak::kLocal, ot::kInt, 4), 2, 2, "\tLEA\tr4,r7+4\n", ot::kNearPointer,
         ak::kRegister, os::kData},
        {"local, large data model", framed(ak::kLocal, ot::kInt, 4), 4, 2, "\tLEA\tr4,r7+4\n\tMOVS\tr5,#0\n",
         ot::kFarPointer, ak::kRegister, os::kData},
        {"DATA object", named(ak::kData, ot::kInt, x_name), 2, 2, "", ot::kNearPointer, ak::kAddressOfName, os::kData},
        {"direct object", named(ak::kDirectData, ot::kInt, x_name), 2, 2, "", ot::kNearPointer, ak::kAddressOfName,
         os::kData},
        {"XDATA object, large data model", named(ak::kXdata, ot::kInt, x_name), 4, 2, "", ot::kNearPointer,
         ak::kAddressOfName, os::kXdata},
        {"CODE object, huge code model", named(ak::kCode, ot::kInt, c_name), 2, 5, "", ot::kFarPointer,
         ak::kAddressOfName, os::kCode},
        {"fixed object", named(ak::kData, ot::kInt, x_name, 1), 2, 2, "", ot::kFarPointer, ak::kAddressOfName,
         os::kData},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Gen g(c.data_model, c.code_model);
        OperandDesc x = c.object;
        OperandDesc r = gen_address_op(g.run(), &x);
        EXPECT_EQ(g.code(), c.lines);
        EXPECT_EQ(r.typeCode, c.type);
        EXPECT_EQ(r.addrKind, c.kind);
        EXPECT_EQ(r.space, c.space);
        // The pointee must describe the object itself, an int of 2 bytes, whatever the size of the
        // pointer, because a later fetch or store picks its instructions from it.
        EXPECT_EQ(r.pointeeType, ot::kInt);
        EXPECT_EQ(r.pointeeSize, 2);
    }
}

// The emitter puts a double's frame place into r6 for the double routines; &d of a local
// double used it while the pointer was read from another register.
TEST(GenAddressOp, DoubleInTheFrameComesIntoTheResultRegister)
{
    // The row for a local int above needs one LEA into r4. Here a second move must follow, and
    // without it the returned operand would name a register that was not set.
    Gen g;
    OperandDesc x = framed(ak::kLocal, ot::kDouble, 8);
    OperandDesc r = gen_address_op(g.run(), &x);
    EXPECT_EQ(g.code(), "\tLEA\tr6,r7+8\n\tMOV\tr4,r6\n");
    EXPECT_EQ(r.addrKind, ak::kRegister);
    // 105 is r4. The pointer could not simply stay in r6, because loading the address of a DATA
    // object overwrites r6.
    EXPECT_EQ(r.reg, 105);
    EXPECT_EQ(r.pointeeType, ot::kDouble);
}

// Taking the address of something that is already an address must neither emit code nor add a
// level of indirection.
TEST(GenAddressOp, AddressesAndPointerValuesStay)
{
    // This operand already stands for a frame address, as an array does when its name is used as a
    // pointer.
    OperandDesc local_array = framed(ak::kAddressOfLocal, ot::kNearPointer, 4);
    OperandDesc in_register = pointer_in(103, ot::kNearPointer, ot::kInt, os::kData);
    for (OperandDesc x : {local_array, in_register}) {
        Gen g;
        OperandDesc r = gen_address_op(g.run(), &x);
        EXPECT_EQ(g.code(), "");
        // The kind must be unchanged: a frame address turned into a register here would have
        // needed an LEA.
        EXPECT_EQ(r.addrKind, x.addrKind);
    }
}

// A missing operand must give a report and no code, and the call must return normally so that
// compilation can go on.
TEST(Assignments, NullOperandsAreReported)
{
    // The lambdas capture nothing, so they convert to plain function pointers. The two store
    // functions receive null for both operands and are still expected to report once.
    const struct { const char* text; void (*call)(CompileRun&); } kCases[] = {
        {" src/dest exp must not be NULL\n", [](CompileRun& run) { gen_store(run, nullptr, nullptr); }},
        {" src/dest exp must not be NULL\n", [](CompileRun& run) { gen_store_indirect(run, nullptr, nullptr); }},
        {" exp must not be NULL\n", [](CompileRun& run) { gen_fetch(run, nullptr, 0); }},
        {" src exp must not be NULL\n", [](CompileRun& run) { gen_load_reg(run, nullptr); }},
        {" exp must not be NULL\n", [](CompileRun& run) { gen_address_op(run, nullptr); }},
    };
    for (const auto& c : kCases) {
        Gen g;
        c.call(g.run());
        // Comparing with a list of one text checks the wording and also that the message is not
        // reported a second time by an inner call.
        EXPECT_EQ(g.r.texts(), std::vector<std::string>{c.text});
        EXPECT_EQ(g.code(), "");
    }
}

}  // namespace
