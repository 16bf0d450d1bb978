// The directives end to end: segment definitions and their attribute bytes, groups,
// externals and publics, data with its fixups, equates, reservations, ORG and ALIGN, each
// checked in the object module through the object dumper.
#include <gtest/gtest.h>

#include "asm_test_support.h"

namespace {

using Seen = std::vector<std::pair<int, long>>;

// The dumper's line of segment 1.
std::string segment_line(const std::string& dump)
{
    // The blank behind the 1 keeps segments 10 and up from matching. The result drops the two
    // blanks of indent and the line end; with no such line it is an empty string, so a caller's
    // comparison fails where substr would have thrown.
    std::size_t at = dump.find("  segment 1 ");
    return at == std::string::npos ? "" : dump.substr(at + 2, dump.find('\n', at) - at - 2);
}

// Whole lines are compared, so attributes that the header leaves out are checked with their
// defaults too: "S SEGMENT DATA BITA COMMON" names neither alignment nor page and must still show
// WORD and INSEGPAGE. The segments stay empty, hence size 0 throughout.
TEST(SegmentDirectives, AttributesReachTheSegmentRecord)
{
    const struct {
        const char* header;
        const char* line;
    } cases[] = {
        {"S SEGMENT CODE", "segment 1 \"S\" space CODE combine PUBLIC align WORD addressing none in_page "
                           "INSEGPAGE flags relocatable,PAGEZERO address 000000 size 0 placement none"},
        {"S SEGMENT CODE ALIGN 16 INHUGEPAGE", "segment 1 \"S\" space CODE combine PUBLIC align PARA addressing none "
                                               "in_page none flags relocatable,PAGEZERO address 000000 size 0 placement none"},
        {"S SEGMENT XDATA PRIVATE BYTE AT 1000H", "segment 1 \"S\" space XDATA combine PRIVATE align BYTE addressing "
                                                  "none in_page INSEGPAGE flags absolute,PAGEZERO address 001000 size 0 "
                                                  "placement none"},
        {"S SEGMENT DATA DIRECTA INPAGE FIRST", "segment 1 \"S\" space DATA combine PUBLIC align WORD addressing direct "
                                                "in_page INPAGE flags relocatable address 000000 size 0 placement FIRST"},
        {"S SEGMENT DATA BITA COMMON", "segment 1 \"S\" space DATA combine COMMON align WORD addressing bit in_page "
                                       "INSEGPAGE flags relocatable address 000000 size 0 placement none"},
        {"S SEGMENT XDATA SEGPAGE LAST", "segment 1 \"S\" space XDATA combine PUBLIC align SEGPAGE addressing none "
                                         "in_page INSEGPAGE flags relocatable,PAGEZERO address 000000 size 0 placement LAST"},
        {"S SEGMENT DATA STACK PAGEZERO INMEMPAGE", "segment 1 \"S\" space DATA combine PUBLIC align WORD addressing none "
                                                    "in_page INMEMPAGE flags relocatable,PAGEZERO address 000000 size 0 "
                                                    "placement STACK"},
        {"BITSEG", "segment 1 \"?BIT\" space DATA combine PUBLIC align BIT addressing bit in_page INSEGPAGE flags "
                   "relocatable address 000000 size 0 placement none"},
        {"CODE0SEG", "segment 1 \"?CODE0\" space CODE combine PUBLIC align WORD addressing none in_page INSEGPAGE "
                     "flags relocatable,PAGEZERO address 000000 size 0 placement none"},
        {"DDATASEG", "segment 1 \"?DDATA\" space DATA combine PUBLIC align WORD addressing direct in_page INSEGPAGE "
                     "flags relocatable address 000000 size 0 placement none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        AsmTestRun test;
        EXPECT_EQ(test.assemble(std::string(c.header) + "\n ENDS\n END\n"), 0);
        EXPECT_EQ(segment_line(test.dump()), c.line);
    }
}

// NOP takes one byte and RET two (D6 80). The second CODESEG must go on at offset 1, which gives
// one segment of size 3; starting again at 0 would lay RET over NOP.
TEST(SegmentDirectives, SegmentsContinueWhereTheyEnded)
{
    AsmTestRun test;
    EXPECT_EQ(test.assemble(" CODESEG\n NOP\n ENDS\n CODESEG\n RET\n ENDS\n END\n"), 0);
    std::string dump = test.dump();
    EXPECT_TRUE(has(dump, "size 3 placement")) << dump;
    // ENDS writes the content held, so the second block starts a record of its own.
    EXPECT_TRUE(has(dump, "segment 1 offset 00000000 bytes 1\n  0000: 00\n")) << dump;
    EXPECT_TRUE(has(dump, "segment 1 offset 00000001 bytes 2\n  0000: D6 80\n")) << dump;
}

TEST(SegmentDirectives, MessagesOfSegmentBlocks)
{
    const struct {
        const char* name;
        const char* source;
        Seen seen;
    } cases[] = {
        {"another space", "S SEGMENT CODE\n ENDS\nS SEGMENT DATA\n ENDS\n END\n", {{31, 3}}},
        {"ENDS with another name", "S SEGMENT CODE\n NOP\n ENDS T\nU SEGMENT CODE\n ENDS\n END\n", {{33, 3}}},
        {"INPAGE outgrown", "S SEGMENT DATA INPAGE\n DB ? 257\n ENDS\n END\n", {{68, 3}}},
        {"ORG below the size", "S SEGMENT CODE\n NOP\n NOP\n ORG 1\n NOP\n ENDS\n END\n", {{414, 4}}},
        {"bad combination", "S SEGMENT XDATA BITA\n ENDS\n END\n", {{32, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AsmTestRun test;
        test.assemble(c.source);
        // Equality of the whole list also proves that one mistake draws no further messages, for
        // instance that U opens normally after the ENDS with the wrong name.
        EXPECT_EQ(test.numbers_and_lines(), c.seen);
    }
}

TEST(SegmentDirectives, InlineSectionOpensNoSegment)
{
    AsmTestRun test;
    std::string source = "@C_GENERATED_FILE\n@INLINE_START\nS SEGMENT CODE\nlab: NOP\n ENDS\n@INLINE_END\n END\n";
    EXPECT_EQ(test.assemble(source), 2);
    // The label's line gets message 113 from pass 1; the instruction's message 24 comes
    // after that line has been listed, so it is handed over with the next one.
    EXPECT_EQ(test.numbers_and_lines(), (Seen{{60, 3}, {113, 4}, {24, 4}}));
    EXPECT_EQ(test.dump().find("SEGMENT_DEF"), std::string::npos);
}

TEST(GroupDirective, WritesOneGroupRecordBehindTheSegments)
{
    AsmTestRun test;
    // G takes both segments first, so H fails on S2 and leaves no group behind: the record below
    // holds one group, with the segment indices 1 and 2 as members.
    EXPECT_EQ(test.assemble("S1 SEGMENT CODE\n ENDS\nS2 SEGMENT CODE\n ENDS\nG GROUP (S1, S2)\n"
                            "H GROUP S2\n END\n"),
              2);
    EXPECT_EQ(test.numbers_and_lines(), (Seen{{64, 6}}));  // S2 belongs to G already
    std::string dump = test.dump();
    EXPECT_TRUE(has(dump, "GROUP_DEF length 15 checksum OK groups 1 (fixed 3/4)\n  group \"G\" length 8 members 1 2\n"))
        << dump;
    EXPECT_LT(dump.find("SEGMENT_DEF"), dump.find("GROUP_DEF"));
    EXPECT_LT(dump.find("GROUP_DEF"), dump.find("SCOPE"));
}

TEST(GroupDirective, MembersMustExistAndShareTheSpace)
{
    AsmTestRun test;
    test.assemble("CS SEGMENT CODE\n ENDS\nDS SEGMENT DATA\n ENDS\nG GROUP CS, DS\nH GROUP X\n END\n");
    EXPECT_EQ(test.numbers_and_lines(), (Seen{{65, 5}, {63, 6}}));
}

TEST(SymbolDirectives, ExternalsAndPublics)
{
    AsmTestRun test;
    std::string source =
        " EXTRN CODE (ea, eb), DATA (ec), NUMBER (unused)\n"
        " PUBLIC start, ten\n"
        "ten EQU 10\n"
        " CODESEG\n"
        "start: NOP\n"
        " DW ea, eb, ec\n"
        " ENDS\n"
        " END\n";
    EXPECT_EQ(test.assemble(source), 0);
    std::string dump = test.dump();
    // Indices follow the order of declaration (ea 1, eb 2, ec 3), while the records may list the
    // names in another order; each line is therefore looked for by itself. An equate such as TEN
    // belongs to no segment and shows segment 0 and space NUMBER.
    const char* lines[] = {
        "  external \"EC\" index 3 space DATA value 00000000 type 0\n",
        "  external \"EB\" index 2 space CODE value 00000000 type 0\n",
        "  external \"EA\" index 1 space CODE value 00000000 type 0\n",
        "  public \"TEN\" segment 0 space NUMBER value 0000000A type 0\n",
        "  public \"START\" segment 1 space CODE value 00000000 type 0\n",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(has(dump, line)) << dump;
    }
    EXPECT_FALSE(has(dump, "UNUSED"));  // never referenced: not written
}

// Addresses are left to the fixups, so the content is all zero: 1 byte of NOP, then 2 + 2 + 2 + 4
// + 1, 12 in all. Each ADD for lab carries its offset 1.
TEST(DataDirectives, WordsOfALabelAndAnExternalCarryFixups)
{
    AsmTestRun test;
    std::string source =
        " EXTRN DATA (ext)\n"
        " CODESEG\n"
        " NOP\n"
        "lab: DW lab\n"
        " DW ext + 2\n"
        " DBW lab\n"
        " DDW lab\n"
        " DB LOW lab\n"
        " ENDS\n"
        " END\n";
    EXPECT_EQ(test.assemble(source), 0);
    std::string dump = test.dump();
    // CODESEG aligns its labels to 2^0: lab is at 1.
    EXPECT_TRUE(has(dump, "CONTENT length 20 checksum OK segment 1 offset 00000000 bytes 12\n"
                          "  0000: 00 00 00 00 00 00 00 00 00 00 00 00\n"
                          "@")) << dump;
    // A patch position counts from the start of the content record, whose bytes begin at 7: DW lab
    // at offset 1 is patched at 8, DW ext + 2 at 3 is patched at 10, and the last byte at 11 is
    // patched at 18. The external has an ADD for its own value and one for the 2.
    const char* fixups[] = {
        "  fixup length 18 segment 1 range 0 type WORD bias 0 patch 8: ADD 00000001, END\n",
        "  fixup length 24 external 1 range 0 type WORD bias 0 patch 10: ADD 00000000, ADD 00000002, END\n",
        "  fixup length 18 segment 1 range 0 type WORD_MSB bias 0 patch 12: ADD 00000001, END\n",
        "  fixup length 18 segment 1 range 0 type DWORD bias 0 patch 14: ADD 00000001, END\n",
        "  fixup length 20 segment 1 range 0 type BYTE bias 0 patch 18: ADD 00000001, LOW, END\n",
    };
    for (const char* line : fixups) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(has(dump, line)) << dump;
    }
}

// ALIGN moves the location from 1 to 2, which ends the first content record. The word is the first
// data of the second one, so its patch position is 7 again although its segment offset is 2; tied
// to the first record, the fixup would patch the wrong place.
TEST(DataDirectives, FixupBehindAnAlignmentGoesWithTheSecondRecord)
{
    AsmTestRun test;
    EXPECT_EQ(test.assemble(" CODESEG\nlab: NOP\n ALIGN 2\n DW lab\n ENDS\n END\n"), 0);
    std::string dump = test.dump();
    EXPECT_TRUE(has(dump, "segment 1 offset 00000000 bytes 1\n  0000: 00\n@")) << dump;
    EXPECT_TRUE(has(dump, "segment 1 offset 00000002 bytes 2\n  0000: 00 00\n"
                          "@0000") && has(dump, "FIXUP length 19 checksum OK\n"
                                                "  fixup length 18 segment 1 range 0 type WORD bias 0 patch 7: ADD 00000000, END\n"))
        << dump;
}

TEST(DataDirectives, ValuesAndStrings)
{
    AsmTestRun test;
    // DW and DDW store the low byte first and DBW the high byte first, so 1234H gives 34 12 and
    // then 12 34. 300 is 12CH: message 403 is given, yet the low byte 2C is still written.
    EXPECT_EQ(test.assemble(" CODESEG\n DB 'AB', 3\n DW 1234H\n DBW 1234H\n DDW 12345678H\n DB 300\n ENDS\n END\n"), 1);
    EXPECT_EQ(test.numbers_and_lines(), (Seen{{403, 6}}));
    EXPECT_TRUE(has(test.dump(), "  0000: 41 42 03 34 12 12 34 78 56 34 12 2C\n")) << test.dump();
}

TEST(DataDirectives, StringsOnlyInByteLists)
{
    AsmTestRun test;
    test.assemble(" CODESEG\n DW 'AB'\n ENDS\n END\n");
    EXPECT_EQ(test.numbers_and_lines(), (Seen{{100, 2}}));
    // The quotes are doubled because the token shown keeps its own quotes inside those of the
    // message.
    EXPECT_EQ(test.messages[0].text, "Syntax error -  near ''AB''");
}

TEST(DataDirectives, DataOutsideCodeSegmentsIsReportedWithTheNextLine)
{
    AsmTestRun test;
    test.assemble(" DATASEG\n DB 1\n ENDS\n END\n");
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].number, 61);
    EXPECT_EQ(test.messages[0].line, 2);
}

// Several values tell one grouping from another: 10 - 3 - 2 would be 9 if grouped from the right,
// and 1 OR 2 AND 0 would be 0 if OR bound first. A bit of a byte address is 8 * address + bit, so
// 21H.3 is 108H + 3; a bit of a register is 16 * register + bit, so R1.3 is 13H.
TEST(Equates, ValuesOfEveryForm)
{
    // Each value is written as a double word, so the bytes show it.
    const struct {
        const char* definition;
        uint32_t value;
    } cases[] = {
        {"X EQU 10 - 3 - 2", 5},
        {"X EQU 1 OR 2 AND 0", 1},
        {"X EQU HIGH 1234H * 2", 0x24},
        {"X EQU -1 SHR 1", 0},           // -(1 SHR 1)
        {"X EQU NOT 1 = 1", 0xFFFFFFFE}, // NOT (1 = 1)
        {"X EQU (1 + 2) * 3", 9},
        {"X EQU 'A'", 0x41},
        {"X EQU 21H.3", 0x10B},
        {"X EQU R1.3", 0x13},
        {"X BIT 21H.3", 0x10B},
        {"X DATA 30H", 0x30},
        {"X CODE 1234H", 0x1234},
        {"X SFR 400H", 0x400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition);
        AsmTestRun test;
        EXPECT_EQ(test.assemble(std::string(c.definition) + "\n CODESEG\n DDW X\n ENDS\n END\n"), 0);
        char bytes[32];
        // DDW stores the low byte first, so the expected dump line is built from the low end of
        // the value up.
        std::snprintf(bytes, sizeof bytes, "  0000: %02X %02X %02X %02X\n", c.value & 0xFF, (c.value >> 8) & 0xFF,
                      (c.value >> 16) & 0xFF, c.value >> 24);
        EXPECT_TRUE(has(test.dump(), bytes)) << test.dump();
    }
}

// If the second pass began with the value left by the first, the first DB would give 02 instead of
// 01.
TEST(Equates, SetTakesTheValueBeforeEachUseInBothPasses)
{
    AsmTestRun test;
    EXPECT_EQ(test.assemble(" CODESEG\nN SET 1\n DB N\nN SET 2\n DB N\n ENDS\n END\n"), 0);
    EXPECT_TRUE(has(test.dump(), "  0000: 01 02\n")) << test.dump();
}

TEST(Equates, MessagesOfDefinitions)
{
    const struct {
        const char* name;
        const char* source;
        Seen seen;
    } cases[] = {
        {"SET over EQU", "E EQU 1\nE SET 2\n END\n", {{2, 2}}},
        {"SFR out of range", "X SFR 3FFH\n END\n", {{403, 1}}},
        {"forward EQU", "X EQU Y\nY EQU 1\n END\n", {{19, 1}}},
        {"external base", " EXTRN CODE (e)\nX EQU e\n END\n", {{9, 2}}},
        {"duplicate label", " CODESEG\nl: NOP\nl: NOP\n ENDS\n END\n", {{2, 3}}},
        {"PUBLIC twice", " PUBLIC p\n PUBLIC p\n CODESEG\np: NOP\n ENDS\n END\n", {{4, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AsmTestRun test;
        test.assemble(c.source);
        EXPECT_EQ(test.numbers_and_lines(), c.seen);
    }
}

// The wrap is that of 40000000H * 4 = 100000000H, which leaves 0 in 32 bits and would pass as an
// empty reservation. A refused count adds nothing, so the size stays at the 4 bytes reserved
// before it.
TEST(Reservations, SizesAndTheirLimits)
{
    const struct {
        const char* name;
        const char* lines;
        // The closing blank is part of the check: without it "size 2" would also match a size of
        // 24.
        const char* size;  // the segment size in the record
        Seen seen;
    } cases[] = {
        {"DW without count", " DW ?\n", "size 2 ", {}},
        {"DB count 0", " DB ? 0\n", "size 0 ", {{403, 2}}},
        {"DDW count", " DDW ? 3\n", "size 12 ", {}},
        // The size would wrap in 32 bits; it is refused instead.
        {"DDW beyond the address space", " DB ? 4\n DDW ? 40000000H\n", "size 4 ", {{13, 3}}},
        {"negative count", " DB ? 4\n DB ? -2\n", "size 4 ", {{403, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AsmTestRun test;
        test.assemble(std::string(" DATASEG\n") + c.lines + " ENDS\n END\n");
        EXPECT_TRUE(has(test.dump(), c.size)) << test.dump();
        EXPECT_EQ(test.numbers_and_lines(), c.seen);
    }
}

// DBIT without a count reserves one bit, so 5 + 1 gives 6. A negative count must not shrink the
// segment: the size stays 5.
TEST(Reservations, BitSegmentsCountInBits)
{
    const struct {
        const char* name;
        const char* lines;
        const char* size;
        Seen seen;
    } cases[] = {
        {"DB in bits", " DBIT ? 3\n DB ? 2\n", "size 24 ", {}},  // 3 bits, 5 of fill, 16
        {"DBIT", " DBIT ? 5\n DBIT ?\n", "size 6 ", {}},
        {"negative DBIT", " DBIT ? 5\n DBIT ? -3\n", "size 5 ", {{403, 3}}},
        {"DBIT outside bit segments", "", "size 0 ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AsmTestRun test;
        test.assemble(std::string(" BITSEG\n") + c.lines + " ENDS\n END\n");
        EXPECT_TRUE(has(test.dump(), c.size)) << test.dump();
        EXPECT_EQ(test.numbers_and_lines(), c.seen);
    }
    // The loop opens a bit segment for every case, so DBIT in a byte segment needs a run of its
    // own; it gets message 20.
    AsmTestRun data;
    data.assemble(" DATASEG\n DBIT ? 1\n ENDS\n END\n");
    EXPECT_EQ(data.numbers_and_lines(), (Seen{{20, 2}}));
}

// Message 408 does not stop the alignment: ALIGN 16 still takes the size from 1 to 16. In a bit
// segment the operand counts bytes, so ALIGN 2 goes from bit 3 to bit 16, and 40000000H would need
// 2^33 bits. That one is refused and the size stays 3. A refused ALIGN attribute leaves the label
// unpadded, so only the NOP's byte counts.
TEST(AlignDirective, AlignsAndRefusesExponentsBeyondTheAddressSpace)
{
    const struct {
        const char* name;
        const char* source;
        const char* size;
        Seen seen;
    } cases[] = {
        {"bytes", " DATASEG\n DB ? 3\n ALIGN 2\n ENDS\n END\n", "size 4 ", {}},
        {"not a power of two", " DATASEG\n DB ? 3\n ALIGN 3\n ENDS\n END\n", "size 4 ", {{409, 3}}},
        {"beyond the segment alignment", " DATASEG\n DB ? 1\n ALIGN 16\n ENDS\n END\n", "size 16 ", {{408, 3}}},
        // Bit alignment allows labels no alignment at all: warning 408 all the same.
        {"bits", "B SEGMENT DATA BITA BIT ALIGN 2\n DBIT ? 3\n ALIGN 2\n ENDS\n END\n", "size 16 ", {{408, 3}}},
        {"huge in bits", " BITSEG\n DBIT ? 3\n ALIGN 40000000H\n ENDS\n END\n", "size 3 ", {{403, 3}}},
        {"huge attribute", "CS SEGMENT CODE ALIGN 40000000H\nl: NOP\n ENDS\n END\n", "size 1 ", {{403, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AsmTestRun test;
        test.assemble(c.source);
        EXPECT_TRUE(has(test.dump(), c.size)) << test.dump();
        EXPECT_EQ(test.numbers_and_lines(), c.seen);
    }
}

// Five NOPs end at offset 5 and the label must stand on a multiple of 4, so three more are put in
// and RET lands at 8.
TEST(Labels, CodeLabelsAreAlignedWithNops)
{
    AsmTestRun test;
    // The request takes a bare pointer into this string, so the string has to outlive the assemble
    // call.
    std::string listing = test.path("a.lst");
    int result = test.assemble("CS SEGMENT CODE ALIGN 4\n NOP\n NOP\n NOP\n NOP\n NOP\nlab: RET\n ENDS\n END\n",
                               [&](AsmFileSetStruct& r) {
                                   r.listFile = listing.c_str();
                                   r.listingFlags = 1u << 2;
                               });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(has(test.dump(), "  0000: 00 00 00 00 00 00 00 00 D6 80\n")) << test.dump();
    // An inserted NOP is listed with stars in place of address and code and without a source line
    // number. Three such lines must stand directly before the label's line, which keeps its own
    // number 7.
    std::string nop = "********  **                        NOP\n";
    EXPECT_TRUE(has(test.read_text("a.lst"), nop + nop + nop + "00000008  D680                7     lab: RET\n"))
        << test.read_text("a.lst");
}

}  // namespace
