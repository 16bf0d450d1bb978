// C snippets compiled whole, assembled, linked and run on the XA simulator: the program
// prints through the simulator's output SFR, and the bytes it prints are the test's answer.
#include <gtest/gtest.h>

#include <string>

#include "c_unit_assembly.h"
#include "compile_fixture.h"
#include "run_program.h"
#include "simulator.h"

namespace {

// Calls main with a stack and stops; the compiled module brings everything else.
constexpr const char* kStart =
    "        NAME    START\n"
    "        EXTRN   CODE(_main)\n"
    "VECTORS SEGMENT CODE AT 0\n"
    "        DW      8000H, start\n"
    "        ENDS\n"
    "STACK_AREA SEGMENT DATA WORD\n"
    "        DB      ? 256\n"
    "stack_top:\n"
    "        ENDS\n"
    "?BOOT   SEGMENT CODE WORD\n"
    "start:  MOV     R7, #stack_top\n"
    "        CALL    _main\n"
    "        BKPT\n"
    "        ENDS\n"
    "        END\n";

class OperatorSimulation : public ::testing::Test {
protected:
    OperatorSimulation()
    {
        f.record().codeGenFlags |= 1u << 1;   // C names with an underscore
        f.record().objectFlags = 1u << 1;     // with the debug side file that carries them
        f.record().textSegName = "?PR";
        f.record().codeSegName = "?CODE";
        f.record().stackSegName = "?STACK";
    }

    // The bytes the program prints; `source` follows a declaration of the output SFR `out`.
    std::string run(const std::string& source)
    {
        std::string text = "#line 1 \"t.c\"\nsfr unsigned char out _at_ 0x7FF;\n" + source;
        f.compile(text);
        EXPECT_EQ(f.errors, 0u) << messages();
        last_assembly = f.dir.read_text("a.asm");
        f.dir.write_text("start.a51", kStart);
        assemble("a.asm", "a", "a.dbg");
        assemble("start.a51", "start", "");
        ProgramRun link = run_program(std::filesystem::path(XA_BIN_DIR) / "fambry",
                                      {"start.obj", "a.obj", "/Fhex", "TO", "prog"}, f.dir.path());
        EXPECT_EQ(link.exit_code, 0) << link.out << link.err << last_assembly;
        xasim::Simulator sim;
        sim.load_hex_file(f.dir / "prog.hex");
        sim.reset();
        xasim::StopInfo stop = sim.run(100000);
        EXPECT_EQ(stop.reason, xasim::StopReason::Breakpoint) << stop.describe() << last_assembly;
        return sim.output();
    }

    // Assembles `source` into `name`.obj, in C mode when a side file is given.
    void assemble(const std::string& source, const std::string& name, const std::string& side_file)
    {
        int result = assemble_c_unit(f.dir, source, name, side_file, 3);
        EXPECT_EQ(result, 0) << name << ": " << messages() << f.dir.read_text(source);
    }

    std::string messages() const
    {
        std::string all;
        for (const CapturedMessage& m : f.host.messages)
            all += std::to_string(m.number) + " " + m.text + "\n";
        return all;
    }

    CompileFixture f;
    std::string last_assembly;
};

TEST_F(OperatorSimulation, PostfixIncrementAssignsTheOldValue)
{
    EXPECT_EQ(run("int x, y;\n"
                  "void main(void) { x = 5; y = x++; out = y; out = x; }\n"),
              std::string("\x05\x06"))
        << last_assembly;
}

// The argument's increment is done before the callee runs, which sees it.
TEST_F(OperatorSimulation, PostfixIncrementOfAnArgumentPrecedesTheCall)
{
    EXPECT_EQ(run("int x;\n"
                  "void show(int v) { out = v; out = x; }\n"
                  "void main(void) { x = 5; show(x++); out = x; }\n"),
              std::string("\x05\x06\x06"))
        << last_assembly;
}

TEST_F(OperatorSimulation, ArgumentsPassLastFirstAndArriveInOrder)
{
    EXPECT_EQ(run("int a[3];\n"
                  "void show(int x, int y, int z) { out = x; out = y; out = z; }\n"
                  "void main(void) { a[0] = 7; a[1] = 8; a[2] = 9; show(a[0], a[1], a[2]); }\n"),
              std::string("\x07\x08\x09"))
        << last_assembly;
}

// Locals and constants as right operands, which the instruction selection of this stage
// writes for int and char.
TEST_F(OperatorSimulation, IntegerOperatorsComputeOnTheSimulator)
{
    EXPECT_EQ(run("struct pair { int lo; int hi; } pr, *pp;\n"
                  "int v, *ip;\n"
                  "void main(void) { int w; v = 7; w = 3; ip = &v; pp = &pr;\n"
                  "  pr.lo = 1; pp->hi = 2;\n"
                  "  out = v + w; out = v - w; out = *ip << 1; out = v & w; out = v | 8; out = v ^ w;\n"
                  "  out = -w + 20; out = ~v & 15; out = pr.hi + pp->lo; out = sizeof(pr); }\n"),
              std::string("\x0a\x04\x0e\x03\x0f\x04\x11\x08\x03\x04"))
        << last_assembly;
}

// With the integer promotions (the drivers' default) a char shifted left keeps the bits it
// moves out of its byte, and a signed and an unsigned char compare as ints; without them
// (/Cnoansi) the unit works on the bytes.
TEST_F(OperatorSimulation, CharOperandsArePromotedAsTheUnitChooses)
{
    const char* source = "unsigned char uc, u2; signed char sc; int r;\n"
                         "void main(void) { uc = 0x31; u2 = 250; sc = -5;\n"
                         "  r = uc << 8; out = (unsigned char)(r >> 8); out = sc < u2;\n"
                         "  r = ~uc; out = (unsigned char)(r >> 8); }\n";
    f.record().modelFlags |= 1u << 3;
    EXPECT_EQ(run(source), std::string("\x31\x01\xff")) << last_assembly;
    f.record().modelFlags &= ~(1u << 3);
    EXPECT_EQ(run(source), std::string("\x00\x00\x00", 3)) << last_assembly;
}

// With the integer promotions an unsigned field narrower than int is read as an int: against
// -1, less 1 and divided by -2 it is signed; a field as wide as an int stays unsigned int.
// Without them (/Cnoansi) every unsigned field is an unsigned int.
TEST_F(OperatorSimulation, UnsignedFieldsArePromotedAsTheUnitChooses)
{
    const char* source = "struct { unsigned v : 15; unsigned w : 16; } s;\n"
                         "void main(void) { s.v = 0; s.w = 0; out = 'A' + (s.v > -1); out = 'A' + (s.w > -1);\n"
                         "  out = 'A' + (s.v - 1 < 0); out = 'A' + (s.w - 1 < 0); s.v = 9; s.w = 60000u;\n"
                         "  out = (unsigned char)(s.v / -2); out = (unsigned char)(s.w / 1000); }\n";
    f.record().modelFlags |= 1u << 3;
    EXPECT_EQ(run(source), std::string("BABA\xfc\x3c")) << last_assembly;
    f.record().modelFlags &= ~(1u << 3);
    EXPECT_EQ(run(source), std::string("AAAA\x00\x3c", 6)) << last_assembly;
}

// The promotions cost no width where the byte gives the int's value: a char compared with a
// constant it can hold, a right shift of a char and the complement of a signed char stay
// byte instructions.
TEST_F(OperatorSimulation, CharsStayBytesWherePromotionKeepsTheValue)
{
    f.record().modelFlags |= 1u << 3;
    EXPECT_EQ(run("unsigned char uc; signed char sc, r;\n"
                  "void main(void) { uc = 150; sc = -6; out = uc < 200; r = sc >> 1; out = r;\n"
                  "  out = sc == -6; out = ~sc; }\n"),
              std::string("\x01\xfd\x01\x05"))
        << last_assembly;
    for (const char* form : {"\tCMP.b\t[r6],#200\n", "\tASR.b\t", "\tCMP.b\t[r6],#-6\n"})
        EXPECT_NE(last_assembly.find(form), std::string::npos) << form << last_assembly;
}

// A call through a pointer takes its type from the pointer's type.
TEST_F(OperatorSimulation, CallThroughAFunctionPointer)
{
    EXPECT_EQ(run("int twice(int v) { return v + v; }\n"
                  "int (*fp)(int);\n"
                  "void main(void) { fp = twice; out = fp(4); out = (*fp)(5) + 1; }\n"),
              std::string("\x08\x0b"))
        << last_assembly;
}

// sizeof's operand is not run: its increment is not made either.
TEST_F(OperatorSimulation, SizeofOfAPostfixIncrementLeavesTheVariable)
{
    EXPECT_EQ(run("int x, y;\n"
                  "void main(void) { x = 5; y = sizeof(x++); out = x; out = y; y = ++x; out = y; out = x; }\n"),
              std::string("\x05\x02\x06\x06"))
        << last_assembly;
}

// Members and elements are objects of their own: their address can be taken and they can
// be incremented.
TEST_F(OperatorSimulation, MembersAndElementsAreObjects)
{
    EXPECT_EQ(run("struct pair { int lo; int hi; } pr;\n"
                  "int arr[3], *ip;\n"
                  "void main(void) { arr[1] = 4; ip = &arr[1]; out = *ip;\n"
                  "  pr.lo = 7; pr.hi = 2; out = pr.lo++; out = pr.lo; ++pr.hi; out = pr.hi + 1;\n"
                  "  ip = (int *)&pr; out = *ip; }\n"),
              std::string("\x04\x07\x08\x04\x08"))
        << last_assembly;
}

}  // namespace
