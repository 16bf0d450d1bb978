// Branch expansion between the passes, and the alignment of code labels: by NOPs, or with
// the option, by longer instruction forms in front of the label.
#include <gtest/gtest.h>

#include "instruction_assembly.h"

namespace {

void expand(AsmFileSetStruct& r)
{
    r.asmFlags |= kBranchExpandFlag;
    r.listingFlags |= 1u << 3;
}

void symbols_only(AsmFileSetStruct& r)
{
    r.listingFlags |= 1u << 3;
}

void nop_align(AsmFileSetStruct& r)
{
    r.asmFlags |= kNopAlignFlag;
    r.listingFlags |= 1u << 3;
}

std::vector<uint8_t> first_bytes(const Assembled& a, std::size_t count)
{
    return {a.code.begin(), a.code.begin() + static_cast<std::ptrdiff_t>(std::min(count, a.code.size()))};
}

TEST(BranchExpansion, BranchOutOfReachBecomesTheOppositeTestOverAJump)
{
    const char* lines = " BEQ t\n DB ? 300\nt: NOP";
    Assembled plain = assemble_code(lines, symbols_only);
    EXPECT_EQ(plain.messages, (Seen{{58, 2}}));
    EXPECT_EQ(listed_label_value(plain.listing, "T"), 302);
    EXPECT_EQ(defined_segment_size(plain.dump, 1), 303);

    // The long form starts at an even address, so a NOP follows its jump: the label and the
    // segment move by 4.
    Assembled widened = assemble_code(lines, expand);
    EXPECT_TRUE(widened.messages.empty());
    EXPECT_EQ(hex_text(first_bytes(widened, 6)), "F2 02 D5 00 97 00");
    EXPECT_EQ(listed_label_value(widened.listing, "T"), 306);
    EXPECT_EQ(defined_segment_size(widened.dump, 1), 307);
    EXPECT_EQ(widened.code.size(), 307u);
}

TEST(BranchExpansion, WidenedBranchBehindNoLabelOfItsSegmentStillCountsItsNop)
{
    // No label of its own segment precedes the widened branch (only one of another
    // segment): the NOP of its long form must move the label behind it all the same.
    Assembled a = assemble_source("S SEGMENT CODE\nx: NOP\n ENDS\n CODESEG\n BEQ t\n DB ? 300\nt: NOP\n ENDS\n END\n",
                                  expand);
    EXPECT_TRUE(a.messages.empty());
    EXPECT_EQ(listed_label_value(a.listing, "T"), 306);
    EXPECT_EQ(defined_segment_size(a.dump, 2), 307);
}

// The XA measures a displacement from the end address with bit 0 cleared, and an odd target
// counts as the even address below it: the expansion widens exactly the branches that the
// short form cannot reach.
TEST(BranchExpansion, ReachLimitsAtTheBoundary)
{
    const struct {
        const char* lines;
        std::size_t size;
    } cases[] = {
        {" BEQ t\n DB ? 254\nt: NOP", 257},         // 254 bytes ahead of the short form's end: short
        {" BEQ t\n DB ? 255\nt: NOP", 258},         // 255 to an odd target, 254 to the even one: short
        {" BEQ t\n DB ? 256\nt: NOP", 263},         // 256: widened, with the NOP of an even start
        {" NOP\n BEQ t\n DB ? 253\nt: NOP", 257},   // 253 from an odd end: short
        {" NOP\n BEQ t\n DB ? 255\nt: NOP", 262},   // 255 from an odd end: widened, no NOP
        {"t: DB ? 254\n BEQ t", 256},                // -256 from an even end: short
        {"t: DB ? 255\n BEQ t", 257},                // -257 from an odd end: short
        {"t: DB ? 256\n BEQ t", 262},                // -258 from an even end: widened, with the NOP
        {"t: DB ? 257\n BEQ t", 262},                // -258 from an odd end: widened, no NOP
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Assembled a = assemble_code(c.lines, expand);
        EXPECT_TRUE(a.messages.empty());
        EXPECT_EQ(a.code.size(), c.size);
    }
    // The short forms at the limits reach exactly.
    EXPECT_EQ(hex_text(first_bytes(assemble_code(" BEQ t\n DB ? 254\nt: NOP", expand), 2)), "F3 7F");
    for (const char* lines : {"t: DB ? 254\n BEQ t", "t: DB ? 255\n BEQ t"}) {
        SCOPED_TRACE(lines);
        Assembled back = assemble_code(lines, expand);
        EXPECT_EQ(hex_text({back.code.end() - 2, back.code.end()}), "F3 80");
    }
    // Without expansion the encoder's reach is the limit.
    EXPECT_EQ(assemble_code(" BEQ t\n DB ? 256\nt: NOP").messages, (Seen{{58, 2}}));
    EXPECT_EQ(assemble_code("t: DB ? 256\n BEQ t").messages, (Seen{{58, 3}}));
    EXPECT_TRUE(assemble_code("t: DB ? 255\n BEQ t").messages.empty());
}

TEST(BranchExpansion, WideningOneBranchCanPushAnotherOutOfReach)
{
    // The BNE reaches Y exactly, until the BEQ behind it (out of reach of X) widens and moves
    // Y; the next walk widens the BNE too, which moves the BEQ's jump once more. Both long
    // forms start even and end with a NOP.
    const char* lines = "X: NOP\n NOP\n BNE Y\n DB ? 252\n BEQ X\nY: NOP";
    Assembled short_forms = assemble_code(lines);
    EXPECT_EQ(short_forms.messages, (Seen{{58, 6}}));

    Assembled a = assemble_code(lines, expand);
    EXPECT_TRUE(a.messages.empty());
    EXPECT_EQ(hex_text(first_bytes(a, 8)), "00 00 F3 02 D5 00 82 00");
    ASSERT_EQ(a.code.size(), 267u);
    EXPECT_EQ(hex_text({a.code.begin() + 260, a.code.begin() + 266}), "F2 02 D5 FF 7C 00");
    EXPECT_EQ(listed_label_value(a.listing, "Y"), 266);
    EXPECT_EQ(defined_segment_size(a.dump, 1), 267);
}

TEST(BranchExpansion, TargetsInOtherSegmentsAreNeverWidened)
{
    Assembled a = assemble_source(" EXTRN CODE(ext)\nS SEGMENT CODE\nfar: NOP\n ENDS\n CODESEG\n BEQ ext\n BEQ far\n ENDS\n END\n",
                                  expand);
    EXPECT_TRUE(a.messages.empty());
    EXPECT_EQ(a.fixups.size(), 2u);
}

TEST(BranchExpansion, CodeBehindAnOrgStaysWhereTheOrgPutsIt)
{
    Assembled a = assemble_code(" BEQ t\n DB ? 300\nt: NOP\n ORG 400h\nu: NOP", expand);
    EXPECT_TRUE(a.messages.empty());
    EXPECT_EQ(listed_label_value(a.listing, "T"), 306);
    EXPECT_EQ(listed_label_value(a.listing, "U"), 0x400);
    EXPECT_EQ(defined_segment_size(a.dump, 1), 0x401);
}

// An ORG that goes back lays later code over earlier code of the segment; the expansion
// orders positions by address, so a widened branch behind the second ORG moves a label that
// stands before it in the source. Pass 2 then meets that label off its pass-1 address: the
// run must say so (message 67 beside the overlap warning), never place the code silently.
TEST(BranchExpansion, CodeLaidOverByAnOrgIsReportedWhenItMoves)
{
    Assembled a = assemble_code("L0: NOP\n ORG 400h\nL1: NOP\n DB ? 20\nL2: RET\n BEQ L0\n ORG 400h\n BEQ L0", expand);
    EXPECT_EQ(a.messages, (Seen{{67, 6}, {414, 8}}));
    EXPECT_EQ(a.result, 2);
}

TEST(BranchExpansion, EveryWidenedKindKeepsBothPassesInStep)
{
    // Each kind behind an odd and an even start, with labels between them: pass 2 must meet
    // every label where the expansion put it (message 67 otherwise).
    std::string lines;
    const char* branches[] = {"BEQ", "JZ", "BR", "JB 20h.1,", "JNB 20h.1,", "DJNZ R3,", "DJNZ R3L,", "DJNZ 20h,",
                              "CJNE R1, 20h,", "CJNE R1, #5,", "CJNE R1L, #5,", "CJNE [R2], #5,",
                              "CJNE.b [R2], #5,"};
    int n = 0;
    for (const char* b : branches) {
        for (int odd = 0; odd < 2; ++odd) {
            std::string label = "L" + std::to_string(n++);
            lines += std::string(odd ? " NOP\n" : "") + " " + b + " " + label + "\n DB ? 260\n" + label + ": NOP\n";
        }
    }
    Assembled a = assemble_source("S SEGMENT CODE\n" + lines + " ENDS\n END\n", expand);
    EXPECT_TRUE(a.messages.empty()) << a.messages.size() << " messages, the first at line "
                                     << (a.messages.empty() ? 0 : a.messages[0].second);
}

TEST(NopAlignment, LabelsOfAnAlign4SegmentArePaddedWithNops)
{
    Assembled a = assemble_source("S SEGMENT CODE ALIGN 4\n NOP\n NOP\n NOP\n NOP\n NOP\nt: NOP\n ENDS\n END\n",
                                  symbols_only);
    EXPECT_TRUE(a.messages.empty());
    EXPECT_EQ(hex_text(a.code), "00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(listed_label_value(a.listing, "T"), 8);
    std::size_t nop_lines = 0;
    for (std::size_t at = a.listing.find("********  **"); at != std::string::npos;
         at = a.listing.find("********  **", at + 1))
        ++nop_lines;
    EXPECT_EQ(nop_lines, 3u);
}

TEST(NopAlignment, LongerFormsTakeThePlaceOfTheNops)
{
    const struct {
        const char* header;
        const char* lines;
        const char* bytes;
    } cases[] = {
        {"S SEGMENT CODE", " NOP\n BR t\nt: NOP", "00 D5 00 00 00"},
        {"S SEGMENT CODE", " CALL t\nt: NOP", "C4 00 00 00 00"},
        {"S SEGMENT CODE", " MOV R0, [R1+2]\nt: NOP", "8D 01 00 02 00"},
        {"S SEGMENT CODE", " LEA R0, R1+2\nt: NOP", "48 01 00 02 00"},
        {"S SEGMENT CODE", " NOP\n MOVS R0L, #-1\nt: NOP", "00 91 08 FF 00"},
        {"S SEGMENT CODE ALIGN 4", " MOVS R0, #1\nt: NOP", "99 08 00 01 00"},
        {"S SEGMENT CODE ALIGN 4", " NOP\n BR t\nt: NOP", "00 D5 00 00 00"},
        {"S SEGMENT CODE ALIGN 4", " BR t\nt: NOP", "D4 00 00 00 00"},  // BR, JMP, FJMP
        // The padding in front of t is one byte: the word MOVS would need two, so only the
        // byte MOVS grows.
        {"S SEGMENT CODE ALIGN 4", " MOVS R0, #1\n MOVS R1L, #1\n NOP\n NOP\n NOP\nt: NOP",
         "B9 01 91 28 01 00 00 00 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.header) + "\n" + c.lines);
        Assembled a = assemble_source(std::string(c.header) + "\n" + c.lines + "\n ENDS\n END\n", nop_align);
        EXPECT_EQ(hex_text(a.code), c.bytes);
        EXPECT_TRUE(a.messages.empty());
    }
}

TEST(NopAlignment, WithoutTheOptionNopsFillTheAlignment)
{
    Assembled a = assemble_source("S SEGMENT CODE\n NOP\n BR t\nt: NOP\n ENDS\n END\n");
    EXPECT_EQ(hex_text(a.code), "00 FE 01 00 00");
}

TEST(NopAlignment, CodeOnlyGrowsTowardsALabelOfItsOwnSegment)
{
    // S holds no label: the odd label of T must not let S's code grow, which would make S
    // larger than its definition record says.
    Assembled a = assemble_source("S SEGMENT CODE\n MOVS R0L, #1\n ENDS\nT SEGMENT CODE\n NOP\nu: NOP\n ENDS\n END\n",
                                  nop_align);
    EXPECT_EQ(hex_text(a.code), "B1 01");
    EXPECT_EQ(defined_segment_size(a.dump, 1), 2);
    EXPECT_TRUE(a.messages.empty());
}

TEST(NopAlignment, NoLengtheningInFrontOfAWidenedBranch)
{
    // The long form's NOP was counted for its place; code in front of it must not move it.
    Assembled a = assemble_source("S SEGMENT CODE\nx: NOP\n MOVS R0L, #1\n BEQ t\n DB ? 300\nt: NOP\n ENDS\n END\n",
                                  [](AsmFileSetStruct& r) {
                                      r.asmFlags |= kNopAlignFlag | kBranchExpandFlag;
                                      r.listingFlags |= 1u << 3;
                                  });
    EXPECT_TRUE(a.messages.empty());
    EXPECT_EQ(hex_text(first_bytes(a, 3)), "00 B1 01");
}

// A short branch back to the very edge of its reach (an odd end 257 bytes behind the
// target), a label behind it that needs one byte of padding, and a MOVS in front of it that
// the fill could lengthen: the fill must not move the branch out of reach, whether the
// expansion measured it or not. The label's padding falls to the code behind the branch
// (BR grows itself into JMP) or to a NOP.
TEST(NopAlignment, NoLengtheningInFrontOfAShortBranch)
{
    const struct {
        const char* lines;
        const char* tail;  // the bytes from the MOVS on
    } cases[] = {
        {"t: DB ? 253\n MOVS R0L, #1\n BEQ t\nu: NOP", "B1 01 F3 80 00 00"},
        {"t: DB ? 253\n MOVS R0L, #1\n JZ t\nu: NOP", "B1 01 EC 80 00 00"},
        {"t: DB ? 253\n MOVS R0L, #1\n BR t\nu: NOP", "B1 01 D5 FF 7F 00"},
        {"t: DB ? 252\n MOVS R0L, #1\n DJNZ R3, t\nu: NOP", "B1 01 8F 38 80 00 00"},
        {"t: DB ? 251\n MOVS R0L, #1\n JB 20h.1, t\nu: NOP", "B1 01 97 81 01 80 00 00"},
        {"t: DB ? 251\n MOVS R0L, #1\n JBC 20h.1, t\nu: NOP", "B1 01 97 C1 01 80 00 00"},
        // Behind the last branch in front of the label the fill is still taken.
        {"t: DB ? 253\n MOVS R0L, #1\n BEQ t\n MOVS R1L, #1\nu: NOP", "B1 01 F3 80 91 28 01 00"},
    };
    const RecordAdjust settings[] = {
        nop_align,
        [](AsmFileSetStruct& r) { r.asmFlags |= kNopAlignFlag | kBranchExpandFlag; },
    };
    for (const auto& c : cases) {
        for (const RecordAdjust& adjust : settings) {
            SCOPED_TRACE(c.lines);
            Assembled a = assemble_source(std::string("S SEGMENT CODE\n") + c.lines + "\n ENDS\n END\n",
                                          adjust);
            EXPECT_TRUE(a.messages.empty());
            std::vector<uint8_t> tail = hex_bytes(c.tail);
            ASSERT_GE(a.code.size(), tail.size());
            EXPECT_EQ(hex_text({a.code.end() - static_cast<std::ptrdiff_t>(tail.size()), a.code.end()}),
                      c.tail);
        }
    }
}

}  // namespace
