// Bit variables as operands, compiled from C: & and | of bits combine in the carry flag; a
// bit result that waits while other code is made goes to a register first, since that code
// sets the flags; a bit meets other constants than 0 and 1, and orderings, as the int it
// holds. Every operator, place and model compiles cleanly; the code of the typical forms is
// checked line by line.
#include <gtest/gtest.h>

#include <string>

#include "c_program.h"

namespace {

const char* const kBitObjects =
    "bit x, y, z, r; int n; unsigned char c; long w;\n"
    "bit fixed _at_ 0x21.2; sfr bit port_bit _at_ 0x430.1;\n"
    "struct fields { unsigned low : 3; unsigned high : 1; } s;\n"
    "int g(int v);\n";

const FunctionCodeCase kBitCode[] = {
    {"two bits combined in the carry and stored from it", "void", "r = x & y;",
     "\tMOV\tC,_x\n\tANL\tC,_y\n\tMOV\t_r,C\n"},
    {"a compound assignment combines the bit with itself in the carry", "void", "r |= x;",
     "\tMOV\tC,_r\n\tORL\tC,_x\n\tMOV\t_r,C\n"},
    {"a bit result read as an int: the carry into bit 0 of a cleared register", "void", "n = x | y;",
     "\tMOV\tC,_x\n\tORL\tC,_y\n\tMOVS\tr4,#0\n\tMOV\tr4.0,C\n\tMOV\tr6,# OFFSET _n\n\tMOV\t[r6],r4\n"},
    {"a constant that is neither 0 nor 1 meets the bit as an int", "void", "r = x & 2;",
     "\tMOV\tC,_x\n\tMOVS\tr4l,#0\n\tMOV\tr4l.0,C\n\tAND\tr4l,#2\n\tMOV\tr6l,r4l\n\tMOV\tC,?C_Z\n"
     "\tXOR.b\t?C_PSWL,#80h\n\tMOV\t_r,C\n"},
    {"a bit in an ordering is the int it holds", "void", "n = x < 1;",
     "\tMOV\tC,_x\n\tMOVS\tr4,#0\n\tMOV\tr4.0,C\n\tCMP\tr4,#1\n\tBLT\t?T3\n\tJMP\t?F4\n?T3:\n"
     "\tMOVS\tr4,#1\n\tJMP\t?C5\n?F4:\n\tMOVS\tr4,#0\n?C5:\n\tMOV\tr6,# OFFSET _n\n\tMOV\t[r6],r4\n"},
    {"a bit result waits in a register while the other operand is made; the other joins it there", "void", "r = (x & y) | (z & x);",
     "\tMOV\tC,_x\n\tANL\tC,_y\n\tMOVS\tr4l,#0\n\tMOV\tr4l.0,C\n\tMOV\tC,_z\n\tANL\tC,_x\n"
     "\tMOVS\tr5l,#0\n\tMOV\tr5l.0,C\n\tOR\tr4l,r5l\n\tMOV\tr6l,r4l\n\tMOV\tC,?C_Z\n"
     "\tXOR.b\t?C_PSWL,#80h\n\tMOV\t_r,C\n"},
    {"a bit field's value is read before the bit result is made, whose carry its shift would change", "void",
     "n = s.high & (x | y);",
     "\tMOV\tr6,# OFFSET _s\n\tMOV\tr4,[r6]\n\tAND\tr4,#8\n\tLSR.w\tr4,#3\n\tMOV\tC,_x\n\tORL\tC,_y\n"
     "\tMOVS\tr5l,#0\n\tMOV\tr5l.0,C\n\tMOV\tr5l,r5l\n\tMOVS\tr5h,#0\n\tAND\tr4,r5\n"
     "\tMOV\tr6,# OFFSET _n\n\tMOV\t[r6],r4\n"},
};

TEST(BitOperatorCode, CarryAndRegisterForms) { expect_function_code(kBitObjects, kBitCode); }

// Each statement compiles cleanly in the small and the large models: none reaches an
// emitter with a bit it has no form for.
TEST(BitOperatorCode, EveryFormCompilesInEveryModel)
{
    const char* const kStatements[] = {
        "r = x & y;", "r = x | y;", "r = x & 1;", "r = x & 0;", "r = x | 1;", "r = 1 & x;",
        "r = x & n;", "r = x | c;", "r = x & w;", "r = x ^ 2;", "n = x & y;", "n = x | 2;",
        "w = x | w;", "n = x == 2;", "n = x >= 1;", "r = n == 3;", "r &= y;", "r |= y;",
        "r &= 0;", "r &= 2;", "r ^= 1;", "r ^= n;", "r |= w;", "n &= x;", "c |= y;",
        "if (x & y) n = 1;", "if (x | y) n = 1;", "while (x & y) x = 0;", "n = (x & y) ? 3 : 4;",
        "g(x & y);", "g(x | y);", "n = g(1) & x;", "r = x & g(1);", "n = (x & y) & (x | y);",
        "r = !(x & y);", "r = ~(x & y);", "r = (x | y) & !z;", "r = (x & y) == (y | z);",
        "r = (n < 3) | (x & y);", "n = s.low & (x | y);", "r = s.high == (x & y);",
        "fixed = x & fixed;", "port_bit = x | y;", "r = port_bit & fixed;",
    };
    const struct { int data; int code; } kModels[] = {{1, 2}, {2, 2}, {3, 4}, {5, 4}};
    for (const auto& model : kModels)
        for (const char* statement : kStatements) {
            SCOPED_TRACE(std::string(statement) + " in data model " + std::to_string(model.data));
            std::string unit = std::string(kBitObjects) + "void f(void) { " + statement + " }\n";
            CProgram p = compile_in_model(unit, model.data, model.code);
            EXPECT_EQ(p.result, 0) << testing::PrintToString(p.messages);
            EXPECT_TRUE(p.messages.empty()) << testing::PrintToString(p.messages);
        }
}

}  // namespace
