// The memory maps of the map file: segment lines with their attributes, and the gap, heap,
// free and reserved lines between them.
#include "write/memory_map.h"

#include <gtest/gtest.h>

#include <functional>

#include "link_fixture.h"
#include "test_modules.h"

namespace {

// An area line has no attributes, so 23 zeros fill the place of the six attribute fields. With the
// blanks between them those take 2+1+7+1+3+1+3+1+1+1+2 = 23 characters, which puts the mark in the
// same column as a segment's name.
const std::string kZeros(23, '0');

// A segment line: base, length, the attribute fields and the name.
std::string seg(const char* start, const char* length, const char* addressing,
                const char* alignment, const char* combine, const char* absolute,
                const char* placement, const char* pagezero, const char* name)
{
    // Nothing is padded here: callers pass each attribute at its full column width, blanks
    // included. The line end comes with the name, because segment_line is compared without one.
    return std::string(" ") + start + "    " + length + "    " + addressing + " " + alignment +
           " " + combine + " " + absolute + " " + placement + " " + pagezero + "    " + name;
}

// The start and length are bytes in hex with a trailing H. Unlike seg, this adds the line end
// itself, so a match also proves that nothing follows the mark.
std::string area(const char* start, const char* length, const char* mark)
{
    return std::string(" ") + start + "    " + length + "    " + kZeros + "    " + mark + "\r\n";
}

// Flags of 0 fix the segment at the given address and give it "ABS" in its line. A spec that
// leaves the flags at their default, like HUGE below, shows blanks there.
SegmentSpec absolute(uint16_t id, const char* name, uint8_t space, uint32_t address,
                     uint32_t size, uint8_t placement = PLACE_NONE)
{
    return {.id = id, .name = name, .space = space, .flags = 0, .address = address,
            .size = size, .placement = placement};
}

struct MapCase {
    const char* what;
    // Runs before the module is added and the link is run, so it may both add segments and
    // override what run_map_case put into the record.
    std::function<void(ModuleBuilder&, LinkFileSetStruct&)> set_up;
    std::vector<std::string> present;  // whole lines that must stand in the map, in order
    std::vector<std::string> absent;
};

// Links a single module M built by the case and searches the map text. Other lines may stand
// between the expected ones, so a case that must rule out a line in between lists it as absent or
// joins its neighbours into one string.
void run_map_case(const MapCase& c)
{
    SCOPED_TRACE(c.what);
    TestLink link;
    std::string path = (link.folder.path() / "out.map").string();
    link.record.mapFile = path.c_str();
    link.record.mapFlags = 0x03;
    // No page length means no page header can fall between the lines looked for.
    link.record.pageLength = 0;
    // Wide enough that no expected line is cut. The line of HUGE takes 50 characters up to the
    // name and 32 from there on, 82 in all, and would be broken at a width of 80.
    link.record.pageWidth = 200;
    ModuleBuilder m("M");
    c.set_up(m, link.record);
    link.add_object("m.obj", m);
    // The exit code is left unchecked: the map text alone decides a case, including the one whose
    // segment cannot be allocated.
    link.run();
    std::string text = text_of(path);
    std::size_t at = 0;
    for (const std::string& line : c.present) {
        // Starting behind the previous match is what enforces the order, and it makes two equal
        // lines in a case need two places in the map.
        std::size_t found = text.find(line, at);
        EXPECT_NE(found, std::string::npos) << line << "\n" << text;
        // After a miss the position stays where it was, so one missing line does not make the
        // following ones fail too.
        if (found != std::string::npos)
            at = found + line.size();
    }
    // Searched from the start of the text, not from the last match, so an absent line may not
    // appear anywhere in the map.
    for (const std::string& line : c.absent)
        EXPECT_EQ(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST(MemoryMaps, LinesOfEachKind)
{
    const MapCase cases[] = {
        {"a gap between two CODE segments",
         [](ModuleBuilder& m, LinkFileSetStruct&) {
             // ONE ends at 0x10 and TWO starts at 0x20, a gap of 0x10 bytes. TWO ends at 0x30,
             // which leaves 0x10000 - 0x30 = 0xFFD0 free.
             m.segment(absolute(1, "ONE", SPACE_CODE, 0, 0x10))
                 .segment(absolute(2, "TWO", SPACE_CODE, 0x20, 0x10));
         },
         {"        * * * *   CODE   * * * *\r\n",
          seg("000000H", "000010H", "  ", "BYTE   ", "PUB", "ABS", " ", "  ", "ONE\r\n"),
          area("000010H", "000010H", "** G A P **"),
          seg("000020H", "000010H", "  ", "BYTE   ", "PUB", "ABS", " ", "  ", "TWO\r\n"),
          area("000030H", "00FFD0H", "** F R E E **")},
         {}},
        {"one byte of alignment is no gap",
         [](ModuleBuilder& m, LinkFileSetStruct&) {
             // ONE fills 0 to 0x10 and TWO starts at 0x12, so the single byte at 0x11 is skipped
             // without a line.
             m.segment(absolute(1, "ONE", SPACE_CODE, 0, 0x11))
                 .segment(absolute(2, "TWO", SPACE_CODE, 0x12, 0x10));
         },
         {},
         {"** G A P **"}},
        {"a heap before the stack",
         [](ModuleBuilder& m, LinkFileSetStruct&) {
             // The space from 0x120 to 0x300, 0x1E0 bytes, is listed as heap instead of gap
             // because the segment after it is placed as the stack.
             m.segment(absolute(1, "VARS", SPACE_DATA, 0x100, 0x20))
                 .segment(absolute(2, "STACK", SPACE_DATA, 0x300, 0x100, PLACE_STACK));
         },
         {"        * * * *   DATA   * * * *\r\n", area("000120H", "0001E0H", "** H E A P **"),
          seg("000300H", "000100H", "  ", "BYTE   ", "PUB", "ABS", "S", "  ", "STACK\r\n")},
         {}},
        {"the closing free line up to codeMax",
         [](ModuleBuilder& m, LinkFileSetStruct&) {
             m.segment(absolute(1, "ONE", SPACE_CODE, 0, 0x8000));
         },
         {area("008000H", "008000H", "** F R E E **")},
         {}},
        {"no closing free line when the space is full",
         [](ModuleBuilder& m, LinkFileSetStruct&) {
             m.segment(absolute(1, "ONE", SPACE_CODE, 0, 0x10000));
         },
         {},
         {"** F R E E **"}},
        {"a BIT segment by byte and bit",
         [](ModuleBuilder& m, LinkFileSetStruct&) {
             // Address and size count bits here. Bit 0x108 is 8 bits past 0x100, which is byte
             // 0x20, so the base is 21H.0; 12 bits are 1 byte and 4 bits.
             m.segment({.id = 1, .name = "BITS", .space = SPACE_DATA, .alignment = ALIGN_BIT,
                        .addressing = ADDRESSING_BIT, .flags = 0, .address = 0x108,
                        .size = 12});
         },
         {" 000021H.0  000001H.4  BA BIT     PUB ABS         BITS\r\n"},
         {}},
        {"a segment without a place after the located ones",
         [](ModuleBuilder& m, LinkFileSetStruct&) {
             // HUGE is larger than the 64K of the space and gets no address, so its line shows
             // base 0. The lone line end expected before it stands for a blank line: the free
             // line's own line end is already consumed by its match.
             m.segment(absolute(1, "ONE", SPACE_CODE, 0, 0x10))
                 .segment({.id = 2, .name = "HUGE", .size = 0x20000});
         },
         {seg("000000H", "000010H", "  ", "BYTE   ", "PUB", "ABS", " ", "  ", "ONE\r\n"),
          area("000010H", "00FFF0H", "** F R E E **"), "\r\n",
          seg("000000H", "020000H", "  ", "BYTE   ", "PUB", "   ", " ", "  ",
              "HUGE *** Cannot be allocated ***\r\n")},
         {}},
        {"reserved areas of the memory map and free space before them",
         [](ModuleBuilder& m, LinkFileSetStruct& record) {
             // Static because the record keeps a bare pointer to the chain, which is read by the
             // link after this function has returned.
             static RecordStorage storage;
             static NodeChain<RangeListNode> ranges;
             // Filled once, so that repeating the test in the same process does not append the
             // ranges again.
             if (!ranges.head()) {
                 storage.append_range(ranges, 0, 0x0FFF);
                 // Range ends are inclusive. The hole from 0x1000 to 0x1FFF becomes the reserved
                 // line of 0x1000 bytes, with 0xFF0 bytes free before it and 0xE000 after it.
                 storage.append_range(ranges, 0x2000, 0xFFFF);
             }
             record.codeRanges = ranges.head();
             m.segment(absolute(1, "ONE", SPACE_CODE, 0, 0x10));
         },
         {seg("000000H", "000010H", "  ", "BYTE   ", "PUB", "ABS", " ", "  ", "ONE\r\n"),
          area("000010H", "000FF0H", "** F R E E **"),
          area("001000H", "001000H", "** R E S E R V E D **"),
          area("002000H", "00E000H", "** F R E E **")},
         {}},
    };
    for (const MapCase& c : cases)
        run_map_case(c);
}

// Address and size are in bits. In the range used here, bit 0x100 is byte 0x20 bit 0, and 0x10B is
// byte 0x21 bit 3.
SegmentSpec absolute_bits(uint16_t id, const char* name, uint32_t bit_address, uint32_t bits)
{
    return {.id = id, .name = name, .space = SPACE_DATA, .alignment = ALIGN_BIT,
            .addressing = ADDRESSING_BIT, .flags = 0, .address = bit_address, .size = bits};
}

// A BIT segment's line: byte and bit of its base, bytes and bits of its length.
std::string bit_seg(const char* start, const char* length, const char* name)
{
    // Two blanks instead of seg's four after base and length, since the ".n" of the bit takes up
    // the other two and the columns stay aligned.
    return std::string(" ") + start + "  " + length + "  BA BIT     PUB ABS         " + name +
           "\r\n";
}

std::string bit_area(const char* start, const char* length, const char* mark)
{
    return std::string(" ") + start + "  " + length + "  " + kZeros + "    " + mark + "\r\n";
}

// Gaps that involve bits are listed from one bit on, with the byte and bit where they start
// and their length in bytes and bits.
TEST(MemoryMaps, GapLinesAroundBitSegments)
{
    const MapCase cases[] = {
        {"bits from the start, between bits, and bytes after bits",
         [](ModuleBuilder& m, LinkFileSetStruct&) {
             // B1 ends at 20H.3, 5 bits before B2 at 21H.0. B2 ends at 21H.4, and from there to
             // 30H it is 0EH bytes and 4 bits. The first gap starts on a plain byte address, so
             // its base has no bit, though its length does.
             m.segment(absolute_bits(1, "B1", 0x100, 3))
                 .segment(absolute_bits(2, "B2", 0x108, 4))
                 .segment(absolute(3, "D", SPACE_DATA, 0x30, 2));
         },
         {"        * * * *   DATA   * * * *\r\n",
          " 000000H    000020H.0  " + kZeros + "    ** G A P **\r\n",
          bit_seg("000020H.0", "000000H.3", "B1"),
          bit_area("000020H.3", "000000H.5", "** G A P **"),
          bit_seg("000021H.0", "000000H.4", "B2"),
          bit_area("000021H.4", "00000EH.4", "** G A P **"),
          seg("000030H", "000002H", "  ", "BYTE   ", "PUB", "ABS", " ", "  ", "D\r\n")},
         {}},
        {"bits after bytes",
         [](ModuleBuilder& m, LinkFileSetStruct&) {
             // D ends at 18H and B starts at 21H.3, so the gap is 9 bytes and 3 bits long.
             m.segment(absolute(1, "D", SPACE_DATA, 0x10, 8))
                 .segment(absolute_bits(2, "B", 0x10B, 2));
         },
         {area("000000H", "000010H", "** G A P **"),
          seg("000010H", "000008H", "  ", "BYTE   ", "PUB", "ABS", " ", "  ", "D\r\n"),
          " 000018H    000009H.3  " + kZeros + "    ** G A P **\r\n",
          bit_seg("000021H.3", "000000H.2", "B")},
         {}},
        {"a PAGEZERO bit and a PAGEZERO bit-addressable word share no bit",
         [](ModuleBuilder& m, LinkFileSetStruct&) {
             uint8_t page_zero = SEGFLAG_RELOCATABLE | SEGFLAG_PAGEZERO;
             // The bit takes 20H.0. The word needs an even byte, and as 20H is partly used it
             // moves to 22H, leaving 15 bits, 1 byte and 7 bits, between them.
             m.segment({.id = 1, .name = "?BIT", .space = SPACE_DATA, .alignment = ALIGN_BIT,
                        .addressing = ADDRESSING_BIT, .flags = page_zero, .size = 1})
                 .segment({.id = 2, .name = "?BDATA", .space = SPACE_DATA,
                           .alignment = ALIGN_WORD, .addressing = ADDRESSING_BIT,
                           .flags = page_zero, .size = 16});
         },
         {" 000020H.0  000000H.1  BA BIT     PUB       PZ    ?BIT\r\n",
          bit_area("000020H.1", "000001H.7", "** G A P **"),
          " 000022H.0  000002H.0  BA WORD    PUB       PZ    ?BDATA\r\n"},
         {}},
        {"bits that follow each other leave no gap",
         [](ModuleBuilder& m, LinkFileSetStruct&) {
             // B2 starts at the very bit where B1 ends. Both lines are expected as one string, so
             // nothing may stand between them.
             m.segment(absolute_bits(1, "B1", 0x100, 3)).segment(absolute_bits(2, "B2", 0x103, 4));
         },
         {bit_seg("000020H.0", "000000H.3", "B1") + bit_seg("000020H.3", "000000H.4", "B2")},
         {}},
    };
    for (const MapCase& c : cases)
        run_map_case(c);
}

// With CODE and DATA overlapping, the two share one map: no free line stands before a reserved
// area, and the closing free line runs to the end of the 24-bit address space.
TEST(MemoryMaps, TheSharedCodeAndDataMapOfTheOverlapMode)
{
    run_map_case(
        {"overlap mode",
         [](ModuleBuilder& m, LinkFileSetStruct& record) {
             static RecordStorage storage;
             static NodeChain<RangeListNode> ranges;
             if (!ranges.head())
                 storage.append_range(ranges, 0, 0x7FFF);
             // The range ends at 0x7FFF, so 0x8000 to 0xFFFF is reserved. The closing free line
             // starts at 0x10000 and runs for 0xFF0000 bytes up to 0x1000000.
             record.codeRanges = ranges.head();
             record.linkFlags = 0x08;
             m.segment(absolute(1, "C", SPACE_CODE, 0x1000, 0x10));
         },
         {"        * * * *   CODE/DATA   * * * *\r\n",
          area("000000H", "001000H", "** G A P **"),
          seg("001000H", "000010H", "  ", "BYTE   ", "PUB", "ABS", " ", "  ", "C\r\n"),
          area("008000H", "008000H", "** R E S E R V E D **"),
          area("010000H", "FF0000H", "** F R E E **")},
         {"        * * * *   CODE   * * * *", area("001010H", "007FF0H", "** F R E E **")}});
}

// With extraFlags bit 4 the CODE map is followed by the list of the CODE class: every CODE
// segment with its address, and the link segment a placement gave it.
TEST(MemoryMaps, TheCodeClassListFollowsTheCodeMap)
{
    auto class_line = [](std::string name, const char* rest) {
        // Pads the name to the 20 characters of its column; a longer name would be cut. The
        // parameter is a copy, so this changes nothing for the caller.
        name.resize(20, ' ');
        return "       " + name + rest + "\r\n";
    };
    run_map_case(
        {"CLASS  CODE",
         [](ModuleBuilder& m, LinkFileSetStruct& record) {
             // Static, like the line pointing to it, because the record still refers to both when
             // the link runs after this function has returned.
             static const PlacementEntry entry{"CODESEG", 0x2000, 0xFFFF, nullptr};
             static const PlacementLine line{&entry, nullptr};
             record.linkCodeSegList = &line;
             record.extraFlags = 0x10;
             // The segment itself stays at 0x1234 in both lists. The placement's start, 0x2000,
             // shows up as the address of the CODESEG?LINK entry, which has the same length of
             // 0x10.
             m.segment(absolute(1, "CODESEG", SPACE_CODE, 0x1234, 0x10));
         },
         {"        * * * *   CODE   * * * *\r\n",
          seg("001234H", "000010H", "  ", "BYTE   ", "PUB", "ABS", " ", "  ", "CODESEG\r\n"),
          "\r\nCLASS  CODE\r\n" + class_line("CODESEG", "   1234   001234   000010") +
              class_line("CODESEG?LINK", "   2000   002000   000010")},
         {}});
}

TEST(MemoryMaps, AttributeCodesOutsideTheTablesAreQuestionMarks)
{
    // Formats a segment directly, without a link, since these codes are set by hand. Base and
    // length keep their initial zeros.
    LinkSegment s;
    s.name = "ODD";
    s.addressing = 7;
    s.alignment = 9;
    s.combine = 5;
    s.placement = 8;
    s.flags = 0x03;
    // Each question mark is padded to its field's width, so the later columns keep their places.
    EXPECT_EQ(segment_line(s), seg("000000H", "000000H", "? ", "?      ", "?  ", "   ", "?", "PZ", "ODD"));
}

}  // namespace
