// The register and memory forms: every ALU operation in every addressing form, byte and
// word, and the other mnemonics of those patterns, byte for byte.
#include <gtest/gtest.h>

#include "instruction_assembly.h"

namespace {

// A form as written with "%s" for the mnemonic, and its bytes with "o" for the operation's
// nibble (the high nibble of byte 0 in these forms).
const LineBytes kRegisterAndMemoryForms[] = {
    // word
    {"%s R1, R2", "o9 12"},
    {"%s R0, [R1]", "oA 01"},
    {"%s [R1], R0", "oA 09"},
    {"%s R2, [R3+]", "oB 23"},
    {"%s [R3+], R2", "oB 2B"},
    {"%s R4, [R5+12h]", "oC 45 12"},
    {"%s [R5+12h], R4", "oC 4D 12"},
    {"%s R4, [R5+1234h]", "oD 45 12 34"},
    {"%s [R5-2], R4", "oC 4D FE"},
    {"%s R6, 123h", "oE 61 23"},
    {"%s 123h, R6", "oE 69 23"},
    {"%s.w R15, R8", "o9 F8"},
    // byte
    {"%s.b R1L, R2L", "o1 24"},
    {"%s R0H, [R1]", "o2 11"},
    {"%s [R1], R0H", "o2 19"},
    {"%s R1H, [R3+]", "o3 33"},
    {"%s [R3+], R1H", "o3 3B"},
    {"%s R2L, [R5-7Fh]", "o4 45 81"},
    {"%s R2L, [R5-80h]", "o4 45 80"},
    {"%s R2L, [R5-81h]", "o5 45 FF 7F"},
    {"%s [R5+1234h], R2L", "o5 4D 12 34"},
    {"%s R3H, 23h", "o6 70 23"},
    {"%s.b 23h, R3H", "o6 78 23"},
};

// The offset rows sit on the edge between the byte and the word form: -80h still fits a signed
// byte (80), -81h does not and takes two bytes (FF 7F). Byte registers are numbered in pairs, R1L
// as 2 and R1H as 3, so R1L, R2L gives 24. Bit 3 of byte 1 marks a store, which is why R6, 123h
// gives 61 and 123h, R6 gives 69.
TEST(AluEncoders, EveryOperationInEveryRegisterAndMemoryForm)
{
    expect_every_operation_in_forms(kRegisterAndMemoryForms, 'o');
}

// Rows that differ only in suffix or name pin equal encodings: ASL.w and LSL.w share C9, and DIV
// without a suffix is DIV.w. A move between two direct addresses packs the upper bits of both into
// byte 1, destination in the high nibble: 20h, 130h gives 01 and 120h, 30h gives 10.
const LineBytes kOtherMnemonics[] = {
    {" MOVC R0, [R1+]", "88 01"},
    {" MOVC R0L, [R1+]", "80 01"},
    {" MOVX R2, [R3]", "AF 23"},
    {" MOVX.b [R3], R2L", "A7 4B"},
    {" XCH R1, R2", "68 12"},
    {" XCH R1L, R2L", "60 24"},
    {" XCH R1, [R2]", "58 12"},
    {" XCH R1L, 20h", "A0 28 20"},
    {" MOV [R1+], [R2+]", "98 12"},
    {" MOV.b [R1+], [R2+]", "90 12"},
    {" MOV 20h, [R3]", "A8 B0 20"},
    {" MOV.b [R3], 120h", "A0 31 20"},
    {" MOV 20h, 130h", "9F 01 20 30"},
    {" MOV.b 120h, 30h", "97 10 20 30"},
    {" MUL R0, R2", "E6 02"},
    {" MULU R0, R2", "E4 02"},
    {" MULU.b R0L, R1L", "E0 02"},
    {" DIV R2, R1L", "E7 22"},
    {" DIV.w R2, R1L", "E7 22"},
    {" DIV.d R2, R4", "EF 24"},
    {" DIVU.b R1L, R2L", "E1 24"},
    {" DIVU.w R2, R1L", "E5 22"},
    {" DIVU.d R2, R4", "ED 24"},
    {" ASL R1L, R2L", "C1 24"},
    {" ASL.w R1, R2L", "C9 14"},
    {" LSL.w R1, R2L", "C9 14"},
    {" ASL.d R2, R2L", "CD 24"},
    {" LSR.w R1, R0L", "C8 10"},
    {" ASR.b R1H, R0L", "C2 30"},
    {" NORM.d R4, R1L", "CF 42"},
};

TEST(AluEncoders, OtherMnemonicsOfTheRegisterPatterns)
{
    expect_lines_assemble(kOtherMnemonics);
}

// The number depends on the mnemonic as well as on the mistake: an odd destination is 16 for MUL
// R1, R2 but 15 for ASL.d R3, R2L. DIVU R2, R1L is refused without a suffix, although DIV R2, R1L
// assembles as a word division.
TEST(AluEncoders, RegisterSizesAndPointersAreChecked)
{
    const LineMessage cases[] = {
        {" ADD R1, R2L", 14},
        {" ADD.b R1, R2", 14},
        {" MOV R0, [R9]", 16},
        {" MOV R0, [R1L]", 16},
        {" MOV.b R0, [R1]", 16},
        {" MOV.d R0, [R1]", 16},
        {" MUL R1L, R2", 14},
        {" MUL R1, R2", 16},         // the product fills a register pair
        {" MULU R1, R2", 16},
        {" MULU.w R3, R4", 16},
        {" MUL R0, R2L", 15},
        {" DIV R2, R4", 15},
        {" DIVU R2, R1L", 16},
        {" ASL R1, R2L", 15},
        {" ASL.w R1, R2", 16},
        {" ASL.d R3, R2L", 15},
        {" MOV.d [R1+], [R2+]", 15},
        {" MOVX R0, [R1+]", 16},
        {" XCH [R1], R0", 16},
        {" ADD 20h, [R1]", 16},
    };
    expect_line_messages(cases);
}

TEST(AluEncoders, WordAccessToAnSfrIsWarnedUnlessAllowed)
{
    Assembled word = assemble_code(" MOV 421h, R0");
    EXPECT_EQ(hex_text(word.code), "8E 0C 21");
    EXPECT_EQ(word.messages, (Seen{{413, 2}}));
    EXPECT_TRUE(assemble_code(" MOV.b 421h, R0L").messages.empty());
    EXPECT_TRUE(assemble_code(" MOV 421h, R0", [](AsmFileSetStruct& r) { r.asmFlags |= kWordSfrFlag; })
                    .messages.empty());
    // The warning covers a source operand and an exchange too, not just a store.
    EXPECT_EQ(assemble_code(" MOV 20h, 421h").messages, (Seen{{413, 2}}));
    EXPECT_EQ(assemble_code(" XCH R1, 420h").messages, (Seen{{413, 2}}));
}

TEST(AluEncoders, RelocatableDirectAddressesBecomeFixups)
{
    // The first MOV needs two fixups, one for each address. Both start at byte 1, since its two
    // nibbles hold the upper bits of both addresses, and the references 1 and 2 follow the order
    // of the EXTRN names.
    Assembled a = assemble_source(" EXTRN DATA(ext1, ext2)\n CODESEG\n MOV ext1, ext2\n MOV R0, ext1\n ENDS\n END\n");
    EXPECT_EQ(hex_text(a.code), "9F 00 00 00 8E 00 00");
    ASSERT_EQ(a.fixups.size(), 3u);
    EXPECT_EQ(a.fixups[0].type, 6);  // bits 8-10 into bits 4-6 of byte 1
    EXPECT_EQ(a.fixups[0].reference, 1);
    EXPECT_EQ(a.fixups[0].field_offset, 1u);
    EXPECT_EQ(a.fixups[1].type, 7);  // bits 8-10 into byte 1, bits 0-7 two bytes further
    EXPECT_EQ(a.fixups[1].reference, 2);
    EXPECT_EQ(a.fixups[1].field_offset, 1u);
    EXPECT_EQ(a.fixups[2].type, 5);
    // The second MOV starts at offset 4 behind the four-byte first one, so its byte 1 is at 5.
    EXPECT_EQ(a.fixups[2].field_offset, 5u);
    for (const SeenFixup& f : a.fixups) {
        EXPECT_FALSE(f.segment);
        EXPECT_EQ(f.range_mode, 0);
        EXPECT_EQ(f.bias, 0);
    }
}

// The value of k is unknown while assembling, so the encoder cannot tell whether a byte would hold
// it and reserves a word of zeros behind the opcode and register bytes.
TEST(AluEncoders, RelocatableOffsetsTakeTheWordForm)
{
    Assembled a = assemble_source(" EXTRN NUMBER(k)\n CODESEG\n MOV R0, [R1+k]\n MOV [R1-k], R0\n ENDS\n END\n");
    EXPECT_EQ(hex_text(a.code), "8D 01 00 00 8D 09 00 00");
    ASSERT_EQ(a.fixups.size(), 2u);
    EXPECT_EQ(a.fixups[0].type, 4);  // a word, most significant byte first
    EXPECT_EQ(a.fixups[0].range_mode, 3);
    EXPECT_EQ(a.fixups[0].field_offset, 2u);
    EXPECT_EQ(a.fixups[0].steps, "ADD 0, END");
    // The minus sign has to be applied once k is known, hence the NEG step: a k of 5 would become
    // -5, stored as FF FB.
    EXPECT_EQ(a.fixups[1].steps, "ADD 0, NEG, END");  // the offset behind "-"
}

}  // namespace
