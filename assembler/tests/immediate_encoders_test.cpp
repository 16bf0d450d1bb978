// The immediate forms: the ALU operations into registers and memory, ADDS and MOVS, the
// rotates and shifts by a count, MUL, MULU, DIV and DIVU with an immediate, byte for byte, and
// the fixups of relocatable immediates.
#include <gtest/gtest.h>

#include "instruction_assembly.h"

namespace {

// "%s" stands for the mnemonic, "p" for the operation's nibble (the low nibble of byte 1 in
// these forms).
const LineBytes kImmediateForms[] = {
    {"%s R3, #1234h", "99 3p 12 34"},
    {"%s R3L, #12h", "91 6p 12"},
    {"%s R12, #-1", "99 Cp FF FF"},
    {"%s [R2], #1234h", "9A 2p 12 34"},
    {"%s.b [R2], #12h", "92 2p 12"},
    {"%s [R2+], #5", "9B 2p 00 05"},
    {"%s.b [R2+], #5", "93 2p 05"},
    {"%s [R2+10h], #5", "9C 2p 10 00 05"},
    {"%s.b [R2+10h], #5", "94 2p 10 05"},
    {"%s.w [R2+100h], #5", "9D 2p 01 00 00 05"},
    {"%s.b [R2-100h], #5", "95 2p FF 00 05"},
    {"%s 30h, #1234h", "9E 0p 30 12 34"},
    {"%s.b 130h, #12h", "96 1p 30 12"},
};

TEST(ImmediateEncoders, EveryOperationInEveryImmediateForm)
{
    expect_every_operation_in_forms(kImmediateForms, 'p');
}

const LineBytes kSpecialImmediates[] = {
    {" ADDS R3, #-1", "A9 3F"},
    {" ADDS R3L, #7", "A1 67"},
    {" ADDS [R2], #1", "AA 21"},
    {" ADDS.b [R2+], #1", "A3 21"},
    {" ADDS [R2+5], #1", "AC 21 05"},
    {" ADDS.b [R2+300], #1", "A5 21 01 2C"},
    {" ADDS 20h, #-2", "AE 0E 20"},
    {" MOVS R3, #-1", "B9 3F"},
    {" MOVS R3L, #7", "B1 67"},
    {" MOVS.w [R2], #1", "BA 21"},
    {" MOVS.b [R2], #-8", "B2 28"},
    {" MOVS [R2+], #2", "BB 22"},
    {" MOVS [R2+5], #3", "BC 23 05"},
    {" MOVS [R2+300], #3", "BD 23 01 2C"},
    {" MOVS 20h, #4", "BE 04 20"},
    {" MOVS.b 120h, #4", "B6 14 20"},
    {" RL R1, #3", "DB 13"},
    {" RL R1L, #3", "D3 23"},
    {" RLC R1, #1", "DF 11"},
    {" RR R1, #2", "B8 12"},
    {" RRC.b R1L, #4", "B7 24"},
    {" ASL.b R1L, #3", "D1 23"},
    {" ASL.w R1, #15", "D9 1F"},
    {" ASL.d R2, #20", "DD 34"},
    {" LSL.d R2, #3", "DD 23"},
    {" ASR.w R1, #1", "DA 11"},
    {" ASR.d R4, #17", "DE 51"},
    {" LSR.b R0H, #7", "D0 17"},
    {" LSR.w R0, #7", "D8 07"},
    {" LSR.d R6, #31", "DC 7F"},
    {" MUL R0, #-2", "E9 08 FF FE"},
    {" MUL.w R2, #1000", "E9 28 03 E8"},
    {" MULU R2, #300", "E9 20 01 2C"},
    {" MULU.b R1L, #200", "E8 20 C8"},
    {" DIV R2, #-3", "E8 2B FD"},
    {" DIV.w R2, #100", "E8 2B 64"},
    {" DIV.d R2, #-300", "E9 29 FE D4"},
    {" DIVU.b R1L, #10", "E8 21 0A"},
    {" DIVU.w R2, #10", "E8 23 0A"},
    {" DIVU.d R2, #1000", "E9 21 03 E8"},
};

TEST(ImmediateEncoders, NarrowImmediatesOfTheSpecialMnemonics)
{
    expect_lines_assemble(kSpecialImmediates);
}

// Double-word shifts by a count are DCh-DEh as they stand; with the size bit added they
// would read as other instructions.
TEST(ImmediateEncoders, DoubleWordShiftsKeepTheirOwnOpcodes)
{
    for (const char* line : {" ASL.d R0, #1", " ASR.d R0, #1", " LSR.d R0, #1"}) {
        SCOPED_TRACE(line);
        Assembled a = assemble_code(line);
        ASSERT_EQ(a.code.size(), 2u);
        EXPECT_GE(a.code[0], 0xDC);
        EXPECT_LE(a.code[0], 0xDE);
    }
}

TEST(ImmediateEncoders, OperandChecksAndTheirMessages)
{
    const LineMessage cases[] = {
        {" ADDS R3, #8", 403},      // four signed bits
        {" MOVS.b R3, #1", 16},
        {" ASL R2, #3", 16},        // a shift needs its size suffix
        {" ASL.w R2, #20", 403},    // four bits without ".d"
        {" ASL.d R3, #2", 16},      // an odd register pair
        {" ASL.d R3L, #2", 16},
        {" RL R1, #16", 403},
        {" MUL R1L, #2", 16},
        {" MUL R1, #2", 16},        // the product fills a register pair
        {" MULU R1, #300", 16},
        {" MULU.w R3, #2", 16},
        {" MULU.b R1, #2", 16},
        {" DIV R1L, #2", 16},
        {" DIV.d R3, #2", 16},
        {" DIVU R1, #2", 16},       // DIVU needs its size suffix
        {" ADD.d [R1], #2", 16},
        {" XCH R1, #2", 16},
        {" MOVC [R1], #2", 16},
        {" ADD.b R1, #2", 16},
        {" MOV [R9], #2", 16},
        {" MOV.b R1L, #300", 403},
        {" MOV.w 421h, #1", 413},
    };
    expect_line_messages(cases);
    // Without an explicit ".w" the direct form is no word access to the SFR.
    EXPECT_TRUE(assemble_code(" MOV 421h, #1").messages.empty());
}

TEST(ImmediateEncoders, RelocatableImmediatesBecomeFixupsOfTheirField)
{
    const FixupRow rows[] = {
        {" MOV R0, #ext", "99 08 00 00", 4, 3, 2},
        {" MOV.b R0L, #ext", "91 08 00", 3, 3, 2},
        {" ADD [R2+4], #ext", "9C 20 04 00 00", 4, 3, 3},
        {" ADDS R0, #ext", "A9 00", 1, 1, 1},
        {" MOVS [R1], #ext", "BA 10", 1, 1, 1},
        {" RL R0, #ext", "DB 00", 1, 0, 1},
        {" ASL.d R0, #ext", "DD 00", 2, 0, 1},
        {" ASL.w R0, #ext", "D9 00", 1, 0, 1},
        {" MUL R0, #ext", "E9 08 00 00", 4, 1, 2},
        {" MULU R0, #ext", "E9 00 00 00", 4, 0, 2},
        {" DIV R0, #ext", "E8 0B 00", 3, 1, 2},
        {" DIVU.w R0, #ext", "E8 03 00", 3, 0, 2},
    };
    expect_external_fixups(" EXTRN NUMBER(ext)", rows);
}

TEST(ImmediateEncoders, DirectDestinationOfAnImmediateIsPatchedInTheHighNibble)
{
    Assembled a = assemble_source(" EXTRN DATA(var)\n CODESEG\n MOV.b var, #5\n ENDS\n END\n");
    EXPECT_EQ(hex_text(a.code), "96 08 00 05");
    ASSERT_EQ(a.fixups.size(), 1u);
    EXPECT_EQ(a.fixups[0].type, 6);
    EXPECT_EQ(a.fixups[0].field_offset, 1u);
}

}  // namespace
