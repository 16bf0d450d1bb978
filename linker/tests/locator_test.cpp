// Location: where segments go for every rule of alignment, boundaries, placement, banks,
// reserved areas and placement lists, and what is reported where they cannot go.
#include "locate/locator.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "location_fixture.h"
#include "locate/memory_ranges.h"

namespace {

// In a placement entry this means that no address was given. It has to differ from 0, which is an
// address of its own: as the first entry of a line, 0 puts a segment at 0.
constexpr uint32_t kNone = 0xFFFFFFFF;
constexpr uint16_t kNoOffset = 0xFFFF;

// The nth field picks among segments of the same name in list order, 0 being the first.
struct Expected {
    const char* name;
    std::optional<uint32_t> address;  // nothing: not located
    int nth = 0;
};

// One row of a table. The kept list is compared whole and in order, so an empty one also asserts
// that locating reported nothing.
struct LocationCase {
    const char* what;
    std::function<void(LayoutLink&)> set_up;
    std::vector<Expected> expected;
    std::vector<std::string> kept;
};

// The flags are left at the default of the spec, so the locator chooses the address. The id is
// what group() later uses to name the segment.
SegmentSpec code(uint16_t id, const char* name, uint32_t size)
{
    return {.id = id, .name = name, .size = size};
}

// Flags of 0 leave out SEGFLAG_RELOCATABLE, which is what ties the segment to the given address.
SegmentSpec absolute_code(uint16_t id, const char* name, uint32_t address, uint32_t size)
{
    return {.id = id, .name = name, .flags = 0, .address = address, .size = size};
}

// Every case gets a link of its own, so no segment, message or maximum carries over to the next
// row. A name that the link does not hold throws out of segment() and ends the test, rather than
// failing one check.
void run_case(const LocationCase& c)
{
    SCOPED_TRACE(c.what);
    LayoutLink link;
    c.set_up(link);
    link.locate();
    for (const Expected& e : c.expected) {
        SCOPED_TRACE(e.name);
        const LinkSegment& s = link.segment(e.name, e.nth);
        EXPECT_EQ(s.located, e.address.has_value());
        // The address is compared only where one is expected and the segment has one. A segment
        // wrongly left out then fails once, on the located flag, and not again on a meaningless
        // address.
        if (e.address && s.located) {
            EXPECT_EQ(s.address, *e.address);
        }
    }
    EXPECT_EQ(link.kept(), c.kept);
}

TEST(Location, AlignmentBoundariesAndFit)
{
    const LocationCase cases[] = {
        {"WORD then PAGE alignment at 0 and 100h",
         [](LayoutLink& l) {
             // W takes 0 to 0Fh. P could start at 10h by room alone, but page alignment raises
             // that to 100h.
             l.segments(l.module("M"), {{.id = 1, .name = "W", .alignment = ALIGN_WORD, .size = 0x10},
                                        {.id = 2, .name = "P", .alignment = ALIGN_PAGE, .size = 0x10}});
         },
         {{"W", 0}, {"P", 0x100}}, {}},
        {"combined WORD parts are placed as one",
         [](LayoutLink& l) {
             // The second part starts on a word boundary too: 3 bytes, 1 byte of padding and 4
             // bytes make 8, which is where NEXT begins. Without the padding NEXT would be at 7.
             l.segments(l.module("A"), {{.id = 1, .name = "C", .alignment = ALIGN_WORD, .size = 3}});
             l.segments(l.module("B"), {{.id = 1, .name = "C", .alignment = ALIGN_WORD, .size = 4},
                                        code(2, "NEXT", 1)});
         },
         {{"C", 0}, {"NEXT", 8}}, {}},
        {"COMMON parts take the size of the larger",
         [](LayoutLink& l) {
             // COMMON parts lie over each other, so the size is the larger of 6 and 10, not their
             // sum of 16, and NEXT follows at 10.
             l.segments(l.module("A"), {{.id = 1, .name = "C", .combine = COMBINE_COMMON, .size = 6}});
             l.segments(l.module("B"), {{.id = 1, .name = "C", .combine = COMBINE_COMMON, .size = 10},
                                        code(2, "NEXT", 1)});
         },
         {{"C", 0}, {"NEXT", 10}}, {}},
        {"an INPAGE segment of a page goes to the next page start, not one further",
         [](LayoutLink& l) {
             // From 10h the segment would run over the boundary at 100h. Starting at 100h it ends
             // at 1FFh, the last byte of that page, which must not count as a crossing.
             l.segments(l.module("M"), {code(1, "LOW", 0x10),
                                        {.id = 2, .name = "PG", .in_page = INPAGE_PAGE, .size = 0x100}});
         },
         {{"LOW", 0}, {"PG", 0x100}}, {}},
        {"INPAGE moves a segment that would cross a page",
         [](LayoutLink& l) {
             // LOW ends at F7h. From F8h the 10h bytes of PG would reach 107h, so it moves up to
             // 100h and leaves 8 bytes free.
             l.segments(l.module("M"), {code(1, "LOW", 0xF8),
                                        {.id = 2, .name = "PG", .in_page = INPAGE_PAGE, .size = 0x10}});
         },
         {{"LOW", 0}, {"PG", 0x100}}, {}},
        {"a segment that fills the rest of its window exactly",
         [](LayoutLink& l) {
             // REST runs from 8000h to FFFFh, and its last byte is the CODE maximum itself, which
             // still belongs to the window.
             l.segments(l.module("M"), {absolute_code(1, "LOW", 0, 0x8000), code(2, "REST", 0x8000)});
         },
         {{"REST", 0x8000}}, {}},
        {"a segment one byte too large",
         [](LayoutLink& l) {
             // One byte more than the room left: from 8000h it would end at 10000h. A relocatable
             // segment is reported as one that cannot be allocated, an absolute one as one that
             // does not fit.
             l.segments(l.module("M"), {absolute_code(1, "LOW", 0, 0x8000), code(2, "BIG", 0x8001)});
         },
         {{"BIG", std::nullopt}}, {"  ERROR 7: Segment BIG cannot be allocated"}},
        {"an absolute segment past the maximum",
         [](LayoutLink& l) { l.segments(l.module("M"), {absolute_code(1, "HIGH", 0xFFF0, 0x20)}); },
         {{"HIGH", std::nullopt}}, {"  ERROR 7: Segment HIGH does not fit"}},
        {"a long name is cut to 30 characters in error 7",
         [](LayoutLink& l) {
             // The 26 letters and the digits 0 to 3 make the 30 characters of the message. The
             // segment itself keeps its full name, by which the case looks it up. Its address lies
             // above the maximum of FFFFh, which causes the error.
             l.segments(l.module("M"), {absolute_code(1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
                                                      0x10000, 2)});
         },
         {{"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", std::nullopt}},
         {"  ERROR 7: Segment ABCDEFGHIJKLMNOPQRSTUVWXYZ0123 does not fit"}},
        {"maxima beyond the address space are clamped to 24 bits",
         [](LayoutLink& l) {
             // TOP ends at FFFFFFh, the last 24-bit address, and is placed. PAST would end at
             // 1000007h, below the maximum asked for but above the clamped one, so it is refused.
             l.record.codeMax = 0xFFFFFFFF;
             l.segments(l.module("M"), {absolute_code(1, "TOP", 0xFFFFF0, 0x10),
                                        absolute_code(2, "PAST", 0xFFFFF8, 0x10)});
         },
         {{"TOP", 0xFFFFF0}, {"PAST", std::nullopt}},
         {"  ERROR 7: Segment PAST does not fit"}},
        {"an absolute segment off its alignment",
         [](LayoutLink& l) {
             // An absolute address wins over the alignment: the segment stays at 101h and the
             // mismatch brings only a warning.
             l.segments(l.module("M"), {{.id = 1, .name = "ODD", .alignment = ALIGN_WORD, .flags = 0,
                                         .address = 0x101, .size = 2}});
         },
         {{"ODD", 0x101}},
         {"  WARNING 14: Aligned address not compatible with alignment in segment 'ODD'\n"}},
        {"an INPAGE segment larger than a page",
         [](LayoutLink& l) {
             // No page can hold 110h bytes, so moving the segment would not help. It is placed at
             // the first free address with a warning instead of being left out.
             l.segments(l.module("M"), {{.id = 1, .name = "WIDE", .in_page = INPAGE_PAGE, .size = 0x110}});
         },
         {{"WIDE", 0}},
         {"  WARNING 14: Segment WIDE overflow: size not compatible with boundary ''\n"}},
    };
    for (const LocationCase& c : cases)
        run_case(c);
}

TEST(Location, FitStrategiesAndPlacements)
{
    // Holes of 0x40 bytes at 10h and of 0x10 bytes at 60h.
    auto holes = [](LayoutLink& l) {
        // S fits both holes, and also the free room above C, so its address alone tells which
        // strategy chose it.
        l.segments(l.module("M"), {absolute_code(1, "A", 0, 0x10), absolute_code(2, "B", 0x50, 0x10),
                                   absolute_code(3, "C", 0x70, 0x10), code(4, "S", 0x10)});
    };
    const LocationCase cases[] = {
        {"first fit takes the first hole", holes, {{"S", 0x10}}, {}},
        {"best fit takes the tightest hole",
         [&](LayoutLink& l) {
             // The flag has to be set before holes(), because reading the segments makes the run.
             l.record.linkFlags = 0x04;
             holes(l);
         },
         {{"S", 0x60}}, {}},
        {"LAST goes right after the highest placed segment",
         [](LayoutLink& l) {
             // L would fit in the 100h free bytes below A, yet goes to 110h, just above A's end.
             // N, an ordinary segment, takes address 0.
             l.segments(l.module("M"), {absolute_code(1, "A", 0x100, 0x10),
                                        {.id = 2, .name = "L", .size = 0x10, .placement = PLACE_LAST},
                                        code(3, "N", 0x10)});
         },
         {{"N", 0}, {"L", 0x110}}, {}},
        {"STACK ends at the window's last address",
         [](LayoutLink& l) {
             // The highest start that keeps 101h bytes within FFFFh is FEFFh. WORD alignment
             // lowers it to FEFEh, so the last byte used is FFFEh. Rounding up would push the
             // segment past the maximum.
             l.segments(l.module("M"), {{.id = 1, .name = "STK", .space = SPACE_XDATA,
                                         .alignment = ALIGN_WORD, .size = 0x101,
                                         .placement = PLACE_STACK},
                                        {.id = 2, .name = "X", .space = SPACE_XDATA, .size = 0x10}});
         },
         {{"X", 0}, {"STK", 0xFEFE}}, {}},
        {"FIRST goes before the others of its space",
         [](LayoutLink& l) {
             // F comes second in the module, so address 0 shows that its placement outranks the
             // order of definition.
             l.segments(l.module("M"), {code(1, "N", 0x10),
                                        {.id = 2, .name = "F", .size = 0x10, .placement = PLACE_FIRST}});
         },
         {{"F", 0}, {"N", 0x10}}, {}},
        {"a PAGEZERO segment goes into bank 0",
         [](LayoutLink& l) {
             // The maximum opens banks 0 to 2. Z is placed ahead of X although X is defined first,
             // and X then follows it at 10h.
             l.record.xdataMax = 0x2FFFF;
             l.segments(l.module("M"), {{.id = 1, .name = "X", .space = SPACE_XDATA, .size = 0x100},
                                        {.id = 2, .name = "Z", .space = SPACE_XDATA,
                                         .flags = SEGFLAG_RELOCATABLE | SEGFLAG_PAGEZERO, .size = 0x10}});
         },
         {{"Z", 0}, {"X", 0x10}}, {}},
        {"a PAGEZERO segment without room in bank 0 is not placed",
         [](LayoutLink& l) {
             // X leaves the 8 bytes from FFF8h to FFFFh in bank 0, too few for the 16 of Z. Banks
             // 1 and 2 are empty, but a PAGEZERO segment must not fall back on them.
             l.record.xdataMax = 0x2FFFF;
             l.segments(l.module("M"), {{.id = 1, .name = "X", .space = SPACE_XDATA, .flags = 0,
                                         .address = 0, .size = 0xFFF8},
                                        {.id = 2, .name = "Z", .space = SPACE_XDATA,
                                         .flags = SEGFLAG_RELOCATABLE | SEGFLAG_PAGEZERO, .size = 0x10}});
         },
         {{"Z", std::nullopt}},
         {"  ERROR 7: Segment Z cannot be allocated"}},
        {"direct DATA that would cross 1024 moves to the next bank's window",
         [](LayoutLink& l) {
             // LOW ends at 3EFh. From 3F0h, D would end at 40Fh, beyond the 400h bytes that direct
             // addressing reaches in a bank, so it starts at the bottom of bank 1.
             l.record.dataMax = 0x1FFFF;
             l.segments(l.module("M"), {{.id = 1, .name = "LOW", .space = SPACE_DATA,
                                         .addressing = ADDRESSING_DIRECT, .flags = 0, .address = 0,
                                         .size = 0x3F0},
                                        {.id = 2, .name = "D", .space = SPACE_DATA,
                                         .addressing = ADDRESSING_DIRECT, .size = 0x20}});
         },
         {{"D", 0x10000}}, {}},
        {"direct DATA goes below indirect DATA",
         [](LayoutLink& l) {
             l.segments(l.module("M"), {{.id = 1, .name = "I", .space = SPACE_DATA, .size = 0x10},
                                        {.id = 2, .name = "D", .space = SPACE_DATA,
                                         .addressing = ADDRESSING_DIRECT, .size = 0x10}});
         },
         {{"D", 0}, {"I", 0x10}}, {}},
        {"BIT segments go to the bit area, in bits",
         [](LayoutLink& l) {
             // The 12 bits run from bit 100h to 10Bh, which touches bytes 20h and 21h. D needs 30h
             // bytes, more than the 20h below the bit area, so it starts at 22h, the first byte
             // without a used bit.
             l.segments(l.module("M"), {{.id = 1, .name = "B", .space = SPACE_DATA, .alignment = ALIGN_BIT,
                                         .addressing = ADDRESSING_BIT, .size = 12},
                                        {.id = 2, .name = "D", .space = SPACE_DATA,
                                         .addressing = ADDRESSING_DIRECT, .size = 0x30}});
         },
         // The direct DATA goes past the bytes the bits use.
         {{"B", 0x100}, {"D", 0x22}}, {}},
    };
    for (const LocationCase& c : cases)
        run_case(c);
}

TEST(Location, OverlapsAndReservedAreas)
{
    const LocationCase cases[] = {
        {"overlapping absolute segments",
         [](LayoutLink& l) {
             // A covers 100h to 13Fh and B covers 120h to 15Fh. Both keep their addresses, and the
             // warning names the first shared byte.
             l.segments(l.module("M"), {absolute_code(1, "A", 0x100, 0x40), absolute_code(2, "B", 0x120, 0x40)});
         },
         {{"A", 0x100}, {"B", 0x120}}, {"  WARNING 2: Memory space overlap from 000120H\n"}},
        {"a segment inside another is taken out",
         [](LayoutLink& l) {
             // B covers 110h to 11Fh, wholly within A. It still counts as located at its own
             // address, and the warning names its start.
             l.segments(l.module("M"), {absolute_code(1, "A", 0x100, 0x40), absolute_code(2, "B", 0x110, 0x10)});
         },
         {{"A", 0x100}, {"B", 0x110}}, {"  WARNING 2: Memory space overlap from 000110H\n"}},
        {"a CODE map of 0 to 7FFFh reserves the rest",
         [](LayoutLink& l) {
             // The reserved area covers 8000h to FFFFh. BIG leaves 1000h bytes below it, so the
             // 2000h bytes of MORE find no room although half the space holds no real segment.
             l.range(0, 0, 0x7FFF);
             l.segments(l.module("M"), {code(1, "BIG", 0x7000), code(2, "MORE", 0x2000)});
         },
         {{"@RESERVED_AREA", 0x8000}, {"BIG", 0}, {"MORE", std::nullopt}},
         {"  ERROR 7: Segment MORE cannot be allocated"}},
        {"a map from 100h reserves the bytes below",
         [](LayoutLink& l) {
             l.range(0, 0x100, 0xFFFF);
             l.segments(l.module("M"), {code(1, "C", 0x10)});
         },
         {{"@RESERVED_AREA", 0}, {"C", 0x100}}, {}},
        {"an unsorted map is sorted before it is reserved",
         [](LayoutLink& l) {
             // The ranges go in with the higher first. The hole between them, 4000h to 7FFFh, is
             // reserved, and C with 5000h bytes is too large for the 4000h below it, so it goes to
             // 8000h.
             l.range(0, 0x8000, 0xFFFF);
             l.range(0, 0x0000, 0x3FFF);
             l.segments(l.module("M"), {code(1, "C", 0x5000)});
         },
         {{"@RESERVED_AREA", 0x4000}, {"C", 0x8000}}, {}},
        {"an absolute segment over a reserved area",
         [](LayoutLink& l) {
             // The segment covers 7FF0h to 800Fh and so runs into the area reserved from 8000h. As
             // an absolute one it is kept in place, with a warning.
             l.range(0, 0, 0x7FFF);
             l.segments(l.module("M"), {absolute_code(1, "HI", 0x7FF0, 0x20)});
         },
         {{"HI", 0x7FF0}}, {"  WARNING 7: Segment 'HI' overlap with reserved memory space\n"}},
    };
    for (const LocationCase& c : cases)
        run_case(c);
}

TEST(Location, PlacementListsAndAttributes)
{
    const LocationCase cases[] = {
        {"addresses 0 and odd ones in a placement line",
         [](LayoutLink& l) {
             // The given address 101h is raised to the even 102h, and A's 3 bytes end before 105h.
             // C has no address and starts right at B's end, 10Bh, without being raised to an even
             // one.
             l.placement_line(0, {{"A", 0x101, kNoOffset, nullptr}, {"B", 0, kNoOffset, nullptr},
                                  {"C", kNone, kNoOffset, nullptr}});
             l.placement_line(0, {{"D", 0, kNoOffset, nullptr}});
             l.segments(l.module("M"), {code(1, "A", 3), code(2, "B", 5), code(3, "C", 4),
                                        code(4, "D", 2), code(5, "E", 1)});
         },
         // B follows A's end (105h) raised to even; C follows B in its line; D starts its line
         // at 0; E takes the first gap after them.
         {{"A", 0x102}, {"B", 0x106}, {"C", 0x10B}, {"D", 0}, {"E", 2}}, {}},
        {"a placement line orders segments without addresses",
         [](LayoutLink& l) {
             // With no addresses in the line, only its order counts: Y is placed before X although
             // the module defines X first.
             l.placement_line(0, {{"Y", kNone, kNoOffset, nullptr}, {"X", kNone, kNoOffset, nullptr}});
             l.segments(l.module("M"), {code(1, "X", 4), code(2, "Y", 4)});
         },
         {{"Y", 0}, {"X", 4}}, {}},
        {"a placement list naming no segment",
         [](LayoutLink& l) {
             // A name that matches no segment brings a warning and nothing else; C is located as
             // if the line were absent.
             l.placement_line(1, {{"NONE", 0x10, kNoOffset, nullptr}});
             l.segments(l.module("M"), {code(1, "C", 4)});
         },
         {{"C", 0}},
         {"  WARNING 13: Cannot find specified in command line non PRIVATE segment 'NONE'\n"}},
        {"a BIT segment placed by byte and bit",
         [](LayoutLink& l) {
             // The byte and bit become one bit address: 100h + (21h - 20h) * 8 + 2 = 10Ah. C is no
             // BIT segment, so its bit offset of 3 is dropped with a warning and the byte address
             // 100h is used as it stands.
             l.placement_line(1, {{"B", 0x21, 2, nullptr}, {"C", 0x100, 3, nullptr}});
             l.segments(l.module("M"), {{.id = 1, .name = "B", .space = SPACE_DATA,
                                         .alignment = ALIGN_BIT, .addressing = ADDRESSING_BIT,
                                         .size = 4},
                                        {.id = 2, .name = "C", .space = SPACE_DATA, .size = 4}});
         },
         {{"B", 0x10A}, {"C", 0x100}},
         {"  WARNING 14: Segment 'C' specified in command line is not bit addressable ''\n"}},
        {"a link address makes a ?LINK segment in DATA",
         [](LayoutLink& l) {
             // The link address goes to the extra segment, not to the named one: CODE itself is
             // located at 0 as usual, and CODE?LINK gets 2000h. REL gives no link address, so
             // REL?LINK takes the first free place in DATA. XD lies in XDATA and gets a warning
             // instead.
             l.placement_line(3, {{"CODE", 0x2000, kNoOffset, nullptr}});
             l.placement_line(3, {{"REL", kNone, kNoOffset, nullptr}});
             l.placement_line(3, {{"XD", 0x10, kNoOffset, nullptr}});
             l.segments(l.module("M"), {code(1, "CODE", 0x10), code(2, "REL", 0x8),
                                        {.id = 3, .name = "XD", .space = SPACE_XDATA, .size = 2}});
         },
         {{"CODE", 0}, {"REL", 0x10}, {"CODE?LINK", 0x2000}, {"REL?LINK", 0}},
         {"  WARNING 14: Segment 'XD' specified in command line is can not have link address ''\n"}},
    };
    for (const LocationCase& c : cases)
        run_case(c);
}

TEST(Location, GroupsShareABank)
{
    const LocationCase cases[] = {
        {"a group that reaches 0FFFFh",
         [](LayoutLink& l) {
             // The members add up to FFFFh bytes and fill 0 to FFFEh. FREE then starts at FFFFh
             // and runs on into bank 1, which a segment outside a group may do here.
             l.record.codeMax = 0x2FFFF;
             LinkModule& m = l.module("M");
             l.segments(m, {code(1, "FREE", 0x10), code(2, "A", 0x8000), code(3, "B", 0x7FFF)});
             l.group(m, "G", {2, 3});
         },
         // The group goes first, into bank 0; the segment outside it takes the next gap.
         {{"A", 0}, {"B", 0x8000}, {"FREE", 0xFFFF}}, {}},
        {"a group one byte past it",
         [](LayoutLink& l) {
             // The members add up to 10000h bytes, and exactly 64K is already too much. The whole
             // group is discarded, so neither member is located, though A alone would fit.
             l.record.codeMax = 0x2FFFF;
             LinkModule& m = l.module("M");
             l.segments(m, {code(1, "A", 0x8000), code(2, "B", 0x8000)});
             l.group(m, "G", {1, 2});
         },
         {{"A", std::nullopt}, {"B", std::nullopt}},
         {"  ERROR 19: Group 'G' discarded. Size exceed 64K."}},
        {"a group without room in bank 0 takes bank 1",
         [](LayoutLink& l) {
             // LOW leaves 1000h bytes in bank 0. From F000h, A would run on into bank 1, so the
             // group moves there as a whole.
             l.record.codeMax = 0x2FFFF;
             LinkModule& m = l.module("M");
             l.segments(m, {absolute_code(1, "LOW", 0, 0xF000), code(2, "A", 0x2000)});
             l.group(m, "G", {2});
         },
         {{"A", 0x10000}}, {}},
        {"a group that no bank takes",
         [](LayoutLink& l) {
             // The same layout with the maximum left at FFFFh: there is no bank 1 to move to. The
             // error names the group, and no separate error 7 appears for its member.
             LinkModule& m = l.module("M");
             l.segments(m, {absolute_code(1, "LOW", 0, 0xF000), code(2, "A", 0x2000)});
             l.group(m, "G", {2});
         },
         {{"A", std::nullopt}}, {"  ERROR 19: Group G can not be located."}},
        {"a group whose bank its absolute member fixes",
         [](LayoutLink& l) {
             // ABS lies in bank 1 and cannot move, so A must join it there, right after its 10h
             // bytes, although bank 0 is empty.
             l.record.codeMax = 0x2FFFF;
             LinkModule& m = l.module("M");
             l.segments(m, {absolute_code(1, "ABS", 0x10000, 0x10), code(2, "A", 0x20)});
             l.group(m, "G", {1, 2});
         },
         {{"A", 0x10010}}, {}},
    };
    for (const LocationCase& c : cases)
        run_case(c);
}

// BIT segments are sized and placed in bits, bit 256 being bit 0 of byte 20h. As members of
// the PAGEZERO group or of the overlap mode's DATA group, which place in bytes, they still keep
// clear of the bits and bytes that the other members and the located segments hold.
TEST(Location, GroupedBitSegmentsShareNoBits)
{
    // The size counts bits, not bytes. The default flags make the segment a PAGEZERO one; the
    // overlap mode case passes flags without that bit, so that the mode's own grouping is what
    // gets tested.
    auto bit = [](uint16_t id, const char* name, uint8_t alignment, uint32_t bits,
                  uint8_t flags = SEGFLAG_RELOCATABLE | SEGFLAG_PAGEZERO) {
        return SegmentSpec{.id = id, .name = name, .space = SPACE_DATA, .alignment = alignment,
                           .addressing = ADDRESSING_BIT, .flags = flags, .size = bits};
    };
    const LocationCase cases[] = {
        {"bits after an absolute direct segment over 20h to 27h",
         [&](LayoutLink& l) {
             // The 8 bytes of REGS hold the bits 256 to 319, so the first free bit is 320.
             // Comparing the byte address 20h with bit addresses directly would miss this clash.
             l.segments(l.module("M"), {{.id = 1, .name = "REGS", .space = SPACE_DATA,
                                         .addressing = ADDRESSING_DIRECT, .flags = 0,
                                         .address = 0x20, .size = 8},
                                        bit(2, "?BIT", ALIGN_BIT, 3)});
         },
         {{"REGS", 0x20}, {"?BIT", 256 + 8 * 8}}, {}},
        {"direct DATA after the bits it shares bytes with",
         [&](LayoutLink& l) {
             // Nine bits fill byte 20h and one bit of 21h. The size must be rounded up to 2 bytes
             // here; rounding down would let D start at 21h, on top of the ninth bit.
             l.segments(l.module("M"), {bit(1, "?BIT", ALIGN_BIT, 9),
                                        {.id = 2, .name = "D", .space = SPACE_DATA,
                                         .addressing = ADDRESSING_DIRECT,
                                         .flags = SEGFLAG_RELOCATABLE | SEGFLAG_PAGEZERO,
                                         .size = 0x30}});
         },
         {{"?BIT", 256}, {"D", 0x22}}, {}},
        {"the overlap mode's DATA group",
         [&](LayoutLink& l) {
             // The first segment uses bit 256. The next free bit is 257, which WORD alignment in
             // bits raises to the next multiple of 16, 272, the first bit of byte 22h.
             l.record.linkFlags = 0x08;
             l.segments(l.module("M"), {bit(1, "?BIT", ALIGN_BIT, 1, SEGFLAG_RELOCATABLE),
                                        bit(2, "?BDATA", ALIGN_WORD, 16, SEGFLAG_RELOCATABLE)});
         },
         {{"?BIT", 256}, {"?BDATA", 272}}, {}},
    };
    for (const LocationCase& c : cases)
        run_case(c);
}

TEST(Location, SizesAndTheOverlapMode)
{
    const LocationCase cases[] = {
        {"combined sizes stop at the size of the address space",
         [](LayoutLink& l) {
             // The three parts have the same name and combine to far more than 24 bits can count.
             // The sum is held at 1000000h, which exactly fills the space from 0 to FFFFFFh, so
             // the segment is still placed.
             l.record.codeMax = 0xFFFFFF;
             for (const char* name : {"A", "B", "C"})
                 l.segments(l.module(name), {code(1, "HUGE", 0xFFFFFF)});
         },
         {{"HUGE", 0}}, {}},
        {"and then fit no smaller space",
         [](LayoutLink& l) {
             // With a maximum one lower the space has FFFFFFh bytes. The capped size is one byte
             // more, so it is refused; a cap at FFFFFFh would wrongly let it in.
             l.record.codeMax = 0xFFFFFE;
             for (const char* name : {"A", "B"})
                 l.segments(l.module(name), {code(1, "HUGE", 0xFFFFFF)});
         },
         {{"HUGE", std::nullopt}}, {"  ERROR 7: Segment HUGE cannot be allocated"}},
        {"overlap mode: on-chip DATA and the CODE group from 0, grouped CODE above on-chip",
         [](LayoutLink& l) {
             l.record.linkFlags = 0x08;
             LinkModule& m = l.module("M");
             l.segments(m, {code(1, "C", 0x10), code(2, "G1", 0x20),
                            {.id = 3, .name = "D", .space = SPACE_DATA,
                             .addressing = ADDRESSING_DIRECT, .size = 0x10},
                            {.id = 4, .name = "I", .space = SPACE_DATA, .size = 0x10}});
             l.group(m, "G", {2});
         },
         {{"D", 0}, {"C", 0}, {"G1", 0x400}, {"I", 0x10}}, {}},
    };
    for (const LocationCase& c : cases)
        run_case(c);
}

TEST(MemoryRanges, SortedAndMerged)
{
    RecordStorage storage;
    NodeChain<RangeListNode> chain;
    // The ranges go in unsorted. Those from 100h and 180h overlap, and the one from 400h starts
    // right after 3FFh, so these three become one. The last has its end below its start and must
    // vanish.
    for (auto [start, end] : {std::pair{0x800u, 0x8FFu}, std::pair{0x100u, 0x1FFu},
                              std::pair{0x180u, 0x3FFu}, std::pair{0x400u, 0x4FFu},
                              std::pair{0x50u, 0x10u}}) {
        storage.append_range(chain, start, end);
    }
    std::vector<AddressRange> merged = merged_ranges(chain.head());
    // This is an ASSERT because the checks below index both entries. The gap from 500h to 7FFh is
    // what keeps the second range apart from the first.
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].first, 0x100u);
    EXPECT_EQ(merged[0].last, 0x4FFu);
    EXPECT_EQ(merged[1].first, 0x800u);
    EXPECT_EQ(merged[1].last, 0x8FFu);
}

}  // namespace
