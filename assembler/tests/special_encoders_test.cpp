// The instructions with operands of their own: USP moves, MOVC through A, the one-register
// operations, TRAP, LEA, PUSH and POP, the bit instructions and the operand-less ones.
#include <gtest/gtest.h>

#include "instruction_assembly.h"

namespace {

const LineBytes kRows[] = {
    {" MOV R5, USP", "90 5F"},
    {" MOV USP, R6", "98 6F"},
    {" MOVC A, [A+DPTR]", "90 4E"},
    {" MOVC A, [A+PC]", "90 4C"},
    {" DA R1L", "90 28"},
    {" NEG R1", "98 1B"},
    {" NEG.b R1L", "90 2B"},
    {" SEXT R2", "98 29"},
    {" SEXT R2L", "90 49"},
    {" CPL.w R3", "98 3A"},
    {" CPL R3H", "90 7A"},
    {" TRAP #5", "D6 35"},
    {" TRAP #15", "D6 3F"},
    {" LEA R0, R1+5", "40 01 05"},
    {" LEA R2, R3+1234h", "48 23 12 34"},
    {" LEA R2, R3-1", "40 23 FF"},
    {" PUSH.w 20h", "8F 30 20"},
    {" PUSH.b 120h", "87 31 20"},
    {" PUSHU.w 20h", "8F 20 20"},
    {" POP.w 20h", "8F 10 20"},
    {" POPU.b 20h", "87 00 20"},
    {" PUSH R0, R1, R6", "0F 43"},
    {" PUSH R8, R9", "4F 03"},
    {" PUSH R0L, R1H", "07 09"},
    {" PUSH R4L, R7H", "47 81"},
    {" PUSHU R2", "1F 04"},
    {" POP R0, R1", "2F 03"},
    {" POPU.w R8", "7F 01"},
    {" POP.b R3L", "27 40"},
    {" CLR 20h.1", "08 01 01"},
    {" SETB 21h.3", "08 11 0B"},
    {" MOV C, 22h.0", "08 21 10"},
    {" MOV 22h.0, C", "08 31 10"},
    {" ANL C, 23h.7", "08 41 1F"},
    {" ANL C, /23h.7", "08 51 1F"},
    {" ORL C, 400h.2", "08 62 02"},
    {" ORL C, /R1.5", "08 70 15"},
    {" MOV R2L.1, C", "08 30 21"},
    {" SETB 3FFh", "08 13 FF"},
    {" NOP", "00"},
    {" BKPT", "FF"},
    {" RESET", "D6 10"},
    {" RET", "D6 80"},
    {" RETI", "D6 90"},
};

TEST(SpecialEncoders, EveryFormByteForByte)
{
    expect_lines_assemble(kRows);
}

TEST(SpecialEncoders, OperandChecksAndTheirMessages)
{
    const struct {
        const char* line;
        Seen seen;
    } cases[] = {
        {" MOV R5L, USP", {{16, 2}}},
        {" ADD R5, USP", {{16, 2}}},
        {" MOV.b USP, R6", {{16, 2}}},
        {" MOV A, [A+DPTR]", {{16, 2}}},
        {" DA R1", {{16, 2}}},
        {" NEG.b R1", {{16, 2}}},
        {" NEG.w R1L", {{16, 2}}},
        {" SEXT.d R2", {{16, 2}}},
        {" TRAP #16", {{403, 2}}},
        {" LEA R0L, R1+5", {{16, 2}}},
        {" LEA.b R0, R1+5", {{16, 2}}},
        // Both register fields of LEA are three bits wide, in either offset form.
        {" LEA R8, R1+5", {{16, 2}}},
        {" LEA R8, R1+1234h", {{16, 2}}},
        {" LEA R0, R9+5", {{16, 2}}},
        {" PUSH 20h", {{15, 2}}},
        {" POP.d 20h", {{15, 2}}},
        {" PUSH R0, R1, R0", {{18, 2}}},
        {" PUSH R0, R8", {{17, 2}}},
        {" PUSH.b R0, R1", {{16, 2}}},
        {" PUSH.w R0L", {{16, 2}}},
        {" PUSH.d R0", {{15, 2}}},
        {" SETB.b 20h.1", {{402, 2}}},
        {" SETB 400h", {{403, 2}}},
        {" ADD C, 20h.1", {{100, 2}}},  // only MOV reads C first
        {" ADD 20h.1, C", {{16, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(assemble_code(c.line).messages, c.seen);
    }
}

// A byte has bits 0-7 and a word register 0-15: a number past them would select a bit of the
// next byte or register. It is message 26, and the number is cut to the unit's bits.
TEST(SpecialEncoders, BitNumberPastItsByteOrRegisterIsRefused)
{
    const struct {
        const char* lines;
        const char* bytes;
        Seen seen;
    } cases[] = {
        {" SETB 21h.8", "08 11 08", {{26, 2}}},
        {" SETB 21h.7", "08 11 0F", {}},
        {" CLR 21h.-1", "08 01 0F", {{26, 2}}},
        {" SETB 400h.8", "08 12 00", {{26, 2}}},
        {" CLR R1L.8", "08 00 10", {{26, 2}}},
        {" CLR R1H.7", "08 00 1F", {}},
        {" CLR R1.16", "08 00 10", {{26, 2}}},
        {" CLR R1.15", "08 00 1F", {}},
        {" JB 3Fh.8, t\nt: NOP", "97 81 F8 00 00", {{26, 2}}},
        {"X EQU R1L\n CLR X.8", "08 00 10", {{26, 3}}},
        {"W EQU R1\n SETB W.16", "08 10 10", {{26, 3}}},
        {"F BIT R1L.8\n CLR F", "08 00 10", {{26, 2}}},
        {"G BIT 21h.9\n CLR G", "08 01 09", {{26, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Assembled a = assemble_code(c.lines);
        EXPECT_EQ(hex_text(a.code), c.bytes);
        EXPECT_EQ(a.messages, c.seen);
    }
    // The bit of a relocatable byte is checked the same way.
    Assembled a = assemble_source(" BDATASEG\nflags: DB ?\n ENDS\n CODESEG\n SETB flags.8\n ENDS\n END\n");
    EXPECT_EQ(a.messages, (Seen{{26, 5}}));
    ASSERT_EQ(a.fixups.size(), 1u);
    EXPECT_EQ(a.fixups[0].steps, "ADD 0, BIT_TO_BYTE, BYTE_TO_BIT, ADD 0, END");
}

TEST(SpecialEncoders, RegisterListsKeepTheirLength)
{
    // A register of another set is still entered; one outside the set's eight is not.
    EXPECT_EQ(hex_text(assemble_code(" PUSH R0, R1, R0").code), "0F 03");
    EXPECT_EQ(hex_text(assemble_code(" PUSH R8, R1").code), "4F 01");
    EXPECT_EQ(hex_text(assemble_code(" PUSH R0, R8").code), "0F 01");
}

TEST(SpecialEncoders, RelocatableOperandsBecomeFixups)
{
    const struct {
        const char* line;
        const char* bytes;
        int type;
        int range_mode;
        uint32_t field;
    } rows[] = {
        {" SETB eb", "08 10 00", 8, 0, 1},
        {" MOV C, eb", "08 20 00", 8, 0, 1},
        {" PUSH.w ed", "8F 30 00", 5, 0, 1},
        {" TRAP #en", "D6 30", 1, 0, 1},
        {" LEA R0, R1+en", "48 01 00 00", 4, 1, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        Assembled a = assemble_source(std::string(" EXTRN BIT(eb), DATA(ed), NUMBER(en)\n CODESEG\n") + row.line +
                                      "\n ENDS\n END\n");
        EXPECT_EQ(hex_text(a.code), row.bytes);
        ASSERT_EQ(a.fixups.size(), 1u);
        EXPECT_EQ(a.fixups[0].type, row.type);
        EXPECT_EQ(a.fixups[0].range_mode, row.range_mode);
        EXPECT_EQ(a.fixups[0].field_offset, row.field);
        EXPECT_FALSE(a.fixups[0].segment);
    }
}

TEST(SpecialEncoders, BitOfARelocatableByteCountsInBits)
{
    // A byte of a bit-addressable segment: its bit number is added in bits behind the
    // conversion of the byte address.
    Assembled a = assemble_source(" BDATASEG\nflags: DB ?\n ENDS\n CODESEG\n SETB flags.3\n ENDS\n END\n");
    EXPECT_EQ(hex_text(a.code), "08 10 00");
    ASSERT_EQ(a.fixups.size(), 1u);
    EXPECT_EQ(a.fixups[0].type, 8);
    EXPECT_TRUE(a.fixups[0].segment);
    EXPECT_EQ(a.fixups[0].steps, "ADD 0, BIT_TO_BYTE, BYTE_TO_BIT, ADD 3, END");
}

}  // namespace
