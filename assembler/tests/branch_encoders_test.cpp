// The control transfers: short forms with displacements computed in the segment or left to
// the linker, 24-bit addresses, register-indirect jumps, and the long forms that branch
// expansion chooses.
#include <gtest/gtest.h>

#include <cstdio>

#include "instruction_assembly.h"

namespace {

// Every conditional branch to the label right behind it: a displacement of 0.
TEST(BranchEncoders, EveryConditionHasItsOpcode)
{
    const struct {
        const char* mnemonic;
        const char* opcode;
    } conditions[] = {
        {"BCC", "F0"}, {"BCS", "F1"}, {"BNE", "F2"}, {"BEQ", "F3"}, {"BNV", "F4"}, {"BOV", "F5"},
        {"BPL", "F6"}, {"BMI", "F7"}, {"BG", "F8"},  {"BL", "F9"},  {"BGE", "FA"}, {"BLT", "FB"},
        {"BGT", "FC"}, {"BLE", "FD"}, {"JZ", "EC"},  {"JNZ", "EE"}, {"BR", "FE"},
    };
    for (const auto& c : conditions) {
        std::string line = std::string(" ") + c.mnemonic + " t\nt: NOP";
        SCOPED_TRACE(line);
        EXPECT_EQ(hex_text(assemble_code(line).code), std::string(c.opcode) + " 00 00");
    }
}

const LineBytes kShortForms[] = {
    {" BEQ t\n NOP\n NOP\nt: NOP", "F3 01 00 00 00"},
    {"t: NOP\n BNE t", "00 F2 FF"},
    {" NOP\n BR t\n NOP\n NOP\n NOP\nt: NOP", "00 FE 02 00 00 00 00"},  // the end 3 counts as 2
    {" NOP\n BR t\n NOP\n NOP\nt: NOP", "00 FE 01 00 00 00"},        // the target 5 as 4
    {" JMP t\n NOP\nt: NOP", "D5 00 01 00 00"},
    {"t: NOP\n CALL t", "00 C5 FF FE"},
    {" FJMP 123456h", "D4 34 56 12"},
    {" FCALL 2000h", "C4 20 00 00"},
    {" JMP [R3]", "D6 73"},
    {" CALL [R3]", "C6 03"},
    {" JMP [A+DPTR]", "D6 46"},
    {" JMP [[R5+]]", "D6 65"},
    {" DJNZ R3, t\n NOP\n NOP\n NOP\n NOP\n NOP\n NOP\n NOP\n NOP\nt: NOP",
     "8F 38 04 00 00 00 00 00 00 00 00 00"},
    {" DJNZ R3L, t\nt: NOP", "87 68 00 00"},
    {" DJNZ.b 20h, t\nt: NOP", "E2 08 20 00 00"},
    {" DJNZ 120h, t\nt: NOP", "EA 09 20 00 00"},
    {" CJNE R1, 20h, t\nt: NOP", "EA 10 20 00 00"},
    {" CJNE R1L, 120h, t\nt: NOP", "E2 21 20 00 00"},
    {" CJNE R1, #1234h, t\nt: NOP", "EB 10 00 12 34 00"},
    {" CJNE R1L, #12h, t\nt: NOP", "E3 20 00 12 00"},
    {" CJNE [R2], #1234h, t\nt: NOP", "EB 28 00 12 34 00"},
    {" CJNE.b [R2], #12h, t\n NOP\n NOP\nt: NOP", "E3 28 01 12 00 00 00"},
    {" JB 20h.1, t\nt: NOP", "97 81 01 00 00"},
    {" JNB 20h.1, t\nt: NOP", "97 A1 01 00 00"},
    {" JBC 20h.1, t\nt: NOP", "97 C1 01 00 00"},
    {" JB R1.3, t\nt: NOP", "97 80 13 00 00"},
    {"t: JB 20h.1, t", "97 81 01 FE"},
};

TEST(BranchEncoders, ShortFormsByteForByte)
{
    for (const LineBytes& row : kShortForms) {
        SCOPED_TRACE(row.line);
        Assembled a = assemble_code(row.line);
        EXPECT_EQ(hex_text(a.code), row.bytes);
        EXPECT_TRUE(a.messages.empty());
        EXPECT_TRUE(a.fixups.empty());
    }
}

TEST(BranchEncoders, DisplacementCountsWordsFromTheEnd)
{
    // A BEQ at 10h to a label at 20h: E = 12h, (20h - 12h) / 2 = 7.
    Assembled a = assemble_code(" DB ? 16\n BEQ t\n DB ? 14\nt: NOP");
    ASSERT_EQ(a.code.size(), 0x21u);
    EXPECT_EQ(hex_text({a.code.begin() + 0x10, a.code.begin() + 0x12}), "F3 07");
}

// From an odd end the XA counts from the even address below it, so -128 words reach 257
// bytes back; the forms without a long one (JBC) count alike.
TEST(BranchEncoders, OddEndReachesOneByteFurtherBack)
{
    const struct {
        const char* lines;
        const char* branch_bytes;
    } cases[] = {
        {" DB ? 100h\nL: NOP\n DB ? 0FEh\n BEQ L", "F3 80"},        // BEQ at 1FFh
        {"L: DB ? 0FFh\n BR L", "FE 80"},
        {"L: DB ? 0FDh\n JBC 20h.1, L", "97 C1 01 80"},
        {"L: DB ? 0FEh\n DJNZ R1, L", "8F 18 80"},
        {"L: DB ? 0FCh\n CJNE R1, #5, L", "EB 10 80 00 05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Assembled a = assemble_code(c.lines);
        EXPECT_TRUE(a.messages.empty());
        std::string text = hex_text(a.code);
        EXPECT_EQ(text.substr(text.size() - std::string(c.branch_bytes).size()), c.branch_bytes);
    }
    // One word further is out of reach.
    EXPECT_EQ(assemble_code("L: DB ? 0FFh\n JBC 20h.1, L").messages, (Seen{{58, 3}}));
}

TEST(BranchEncoders, TargetsOutsideTheSegmentAreLeftToTheLinker)
{
    const FixupRow rows[] = {
        {" BR ext", "FE 00", 9, 1, 1, 1},
        {" BEQ ext", "F3 00", 9, 1, 1, 1},
        {" JMP ext", "D5 00 00", 10, 1, 1, 2},
        {" CALL ext", "C5 00 00", 10, 1, 1, 2},
        {" DJNZ R0, ext", "8F 08 00", 9, 1, 2, 1},
        {" CJNE R0, #5, ext", "EB 00 00 00 05", 9, 1, 2, 3},
        {" CJNE R0L, #5, ext", "E3 00 00 05", 9, 1, 2, 2},
        {" JB 20h.1, ext", "97 81 01 00", 9, 1, 3, 1},
    };
    expect_external_fixups(" EXTRN CODE(ext)", rows);
}

TEST(BranchEncoders, FarJumpsPatchA24BitAddress)
{
    Assembled a = assemble_source(" EXTRN CODE(ext)\n CODESEG\n FJMP ext\nt: FCALL t\n ENDS\n END\n");
    EXPECT_EQ(hex_text(a.code), "D4 00 00 00 C4 00 00 00");
    ASSERT_EQ(a.fixups.size(), 2u);
    for (const SeenFixup& f : a.fixups) {
        EXPECT_EQ(f.type, 11);
        EXPECT_EQ(f.range_mode, 0);
        EXPECT_EQ(f.bias, 0);
    }
    EXPECT_FALSE(a.fixups[0].segment);
    EXPECT_EQ(a.fixups[0].field_offset, 1u);
    EXPECT_TRUE(a.fixups[1].segment);  // a label of the segment is still relocatable
    EXPECT_EQ(a.fixups[1].field_offset, 5u);
    EXPECT_EQ(a.fixups[1].steps, "ADD 4, END");
}

TEST(BranchEncoders, CallIntoAnotherSegmentIsLeftToTheLinker)
{
    Assembled a = assemble_source("S SEGMENT CODE\nfar: NOP\n ENDS\n CODESEG\n CALL far\n ENDS\n END\n");
    ASSERT_EQ(a.fixups.size(), 1u);
    EXPECT_EQ(a.fixups[0].type, 10);
    EXPECT_EQ(a.fixups[0].bias, 2);
    EXPECT_TRUE(a.fixups[0].segment);
    EXPECT_EQ(a.fixups[0].reference, 1);  // the segment of the label
}

TEST(BranchEncoders, AbsoluteTargetsAreRelativeToTheFinalAddress)
{
    // The displacement of a known address depends on where the branch ends up: a fixup
    // without a reference carries the address.
    Assembled a = assemble_code(" BR 100h");
    EXPECT_EQ(hex_text(a.code), "FE 00");
    ASSERT_EQ(a.fixups.size(), 1u);
    EXPECT_EQ(a.fixups[0].reference, 0xFFFF);
    EXPECT_EQ(a.fixups[0].steps, "ADD 100, END");
    EXPECT_EQ(a.fixups[0].bias, 1);
}

TEST(BranchEncoders, MessagesAtTheirLines)
{
    const struct {
        const char* lines;
        Seen seen;
    } cases[] = {
        {" BEQ t\n DB ? 300\nt: NOP", {{58, 2}}},
        {"t: DB ? 300\n BEQ t", {{58, 3}}},
        {" FJMP 1235h", {{406, 2}}},
        {" BR.w t\nt: NOP", {{15, 2}}},
        {" JMP.b t\nt: NOP", {{15, 2}}},
        {" FCALL.w t\nt: NOP", {{15, 2}}},
        {" JMP [R9]", {{16, 2}}},
        {" BR [R1]", {{16, 2}}},
        {" CALL [[R1+]]", {{16, 2}}},
        {" FJMP [A+DPTR]", {{16, 2}}},
        {" DJNZ.d 20h, t\nt: NOP", {{15, 2}}},
        {" DJNZ.w R1L, t\nt: NOP", {{16, 2}}},
        {" DJNZ.w 421h, t\nt: NOP", {{413, 2}}},
        {" CJNE R0, 421h, t\nt: NOP", {{413, 2}}},
        {" CJNE R0L, #300, t\nt: NOP", {{403, 2}}},
        {" CJNE.d [R0], #3, t\nt: NOP", {{16, 2}}},
        {" CJNE [R9], #3, t\nt: NOP", {{16, 2}}},
        {" BEQ nowhere", {{7, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        EXPECT_EQ(assemble_code(c.lines).messages, c.seen);
    }
}

TEST(BranchEncoders, CjneTakesOnlyARegisterAliasByName)
{
    Assembled alias = assemble_code("X EQU R3\n CJNE X, #5, t\nt: NOP");
    EXPECT_EQ(hex_text(alias.code), "EB 30 00 00 05 00");
    EXPECT_TRUE(alias.messages.empty());
    EXPECT_EQ(assemble_code("Y EQU 3\n CJNE Y, #5, t\nt: NOP").messages, (Seen{{16, 3}}));
}

// Branch expansion widens the statement: the opposite short test skips the jump to the
// target, and a NOP follows the jump when the short test ends on an even address, so that
// its displacement of two words lands right behind the jump.
const LineBytes kLongForms[] = {
    {" BEQ t", "F2 02 D5 00 97 00"},
    {" NOP\n BEQ t", "00 F2 02 D5 00 96"},
    {" JZ t", "EE 02 D5 00 97 00"},
    {" BR t", "D5 00 96"},
    {" JB 20h.1, t", "97 A1 01 02 D5 00 97 00"},
    {" JNB 20h.1, t", "97 81 01 02 D5 00 97 00"},
    {" DJNZ R3, t", "A9 3F F3 02 D5 00 97 00"},
    {" DJNZ R3L, t", "A1 6F F3 02 D5 00 97 00"},
    {" DJNZ 20h, t", "AE 0F 20 F3 02 D5 00 96"},
    {" NOP\n DJNZ 20h, t", "00 AE 0F 20 F3 02 D5 00 97 00"},
    {" DJNZ.b 20h, t", "A6 0F 20 F3 02 D5 00 96"},
    {" CJNE R1, 20h, t", "4E 10 20 F3 02 D5 00 96"},
    {" CJNE R1L, 20h, t", "46 20 20 F3 02 D5 00 96"},
    {" CJNE R1, #1234h, t", "99 14 12 34 F3 02 D5 00 97 00"},
    {" NOP\n CJNE R1, #1234h, t", "00 99 14 12 34 F3 02 D5 00 96"},
    {" CJNE R1L, #12h, t", "91 24 12 F3 02 D5 00 96"},
    {" CJNE [R2], #1234h, t", "9A 24 12 34 F3 02 D5 00 97 00"},
    {" CJNE.b [R2], #12h, t", "92 24 12 F3 02 D5 00 96"},
};

TEST(BranchEncoders, LongFormsOfWidenedBranches)
{
    for (const LineBytes& row : kLongForms) {
        SCOPED_TRACE(row.line);
        Assembled a = assemble_code(std::string(row.line) + "\n DB ? 300\nt: NOP",
                                    [](AsmFileSetStruct& r) { r.asmFlags |= kBranchExpandFlag; });
        std::vector<uint8_t> expected = hex_bytes(row.bytes);
        ASSERT_GE(a.code.size(), expected.size());
        EXPECT_EQ(hex_text({a.code.begin(), a.code.begin() + static_cast<std::ptrdiff_t>(expected.size())}), row.bytes);
        EXPECT_TRUE(a.messages.empty());
    }
}

TEST(BranchEncoders, LongFormKeepsTheFixupOfItsComparedOperand)
{
    Assembled a = assemble_source(" EXTRN DATA(var), NUMBER(k)\n CODESEG\n DJNZ var, t\n CJNE R1, #k, t\n DB ? 300\nt: NOP\n ENDS\n END\n",
                                  [](AsmFileSetStruct& r) { r.asmFlags |= kBranchExpandFlag; });
    ASSERT_EQ(a.fixups.size(), 2u);
    EXPECT_EQ(a.fixups[0].type, 6);  // ADDS var, #-1: the address bits 8-10 in the high nibble
    EXPECT_EQ(a.fixups[0].field_offset, 1u);
    EXPECT_EQ(a.fixups[1].type, 4);  // CMP R1, #k
    EXPECT_EQ(a.fixups[1].range_mode, 3);
    EXPECT_EQ(a.fixups[1].field_offset, 8u + 2u);
}

}  // namespace
