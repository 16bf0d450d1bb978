// Segment definitions, partial segments, groups and the segment lookup.
#include "locate/segments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

#include "locate/groups.h"
#include "location_fixture.h"
#include "locate/location_order.h"
#include "locate/partial_segments.h"

namespace {

using Segments = LocationTest;

// Follows segments from their definition records through combining, grouping and placement to
// final addresses. The fixture tests feed records in with segments() and group(), then combine or
// locate, and look at the segments and the kept messages; lookups and relocated publics need
// locate() to have run first. Segments that share a name are told apart by an index counted over
// the modules in the order they were added. The PlacementOrder tests work on bare LinkSegment
// objects and hold sort_for_location to the result of a plain exchange loop.
TEST_F(Segments, ReadsEachItemWithItsEffectiveSpace)
{
    // Fields left out take the defaults of SegmentSpec; C, with no space given, comes out as CODE.
    // Segment A has flags 0, without SEGFLAG_RELOCATABLE, which makes it absolute.
    auto& m = module("M");
    segments(m, {{.id = 1, .name = "C", .size = 0x10},
                 {.id = 2, .name = "D", .space = SPACE_DATA, .size = 4},
                 {.id = 3, .name = "DD", .space = SPACE_DATA, .addressing = ADDRESSING_DIRECT},
                 {.id = 4, .name = "B", .space = SPACE_DATA, .addressing = ADDRESSING_BIT},
                 {.id = 5, .name = "X", .space = SPACE_XDATA, .in_page = INPAGE_PAGE},
                 {.id = 6, .name = "A", .flags = 0, .address = 0x123456, .size = 0x30},
                 {.id = 7, .name = "Z", .flags = SEGFLAG_RELOCATABLE | SEGFLAG_PAGEZERO}});
    // A DIRECT or BIT addressing replaces plain DATA as the effective space. The in_page column is
    // the alignment after reading: INPAGE_PAGE turns into ALIGN_PAGE, and the PAGEZERO flag alone
    // gives Z ALIGN_SEGPAGE. Only the absolute A counts as located before any placement has run.
    const struct {
        const char* name;
        uint8_t effective;
        uint8_t in_page;
        bool located;
    } cases[] = {
        {"C", EFF_CODE, 0, false},    {"D", EFF_DATA, 0, false},
        {"DD", EFF_DATA_DIRECT, 0, false}, {"B", EFF_BIT, 0, false},
        {"X", EFF_XDATA, ALIGN_PAGE, false}, {"A", EFF_CODE, 0, true},
        {"Z", EFF_CODE, ALIGN_SEGPAGE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(segment(c.name).effective, c.effective);
        EXPECT_EQ(segment(c.name).in_page, c.in_page);
        EXPECT_EQ(segment(c.name).located, c.located);
    }
    EXPECT_EQ(segment("A").address, 0x123456u);
    EXPECT_EQ(segment("A").size, 0x30u);
    EXPECT_TRUE(kept().empty());
}

// The placement is already dropped while the definition is read, so no locate() is needed. The
// segment itself stays, with a warning and not an error.
TEST_F(Segments, AStackWithAnAddressingAttributeIsNoStack)
{
    auto& m = module("M");
    segments(m, {{.id = 1, .name = "S", .space = SPACE_DATA, .addressing = ADDRESSING_DIRECT,
                  .size = 8, .placement = PLACE_STACK}});
    EXPECT_EQ(segment("S").placement, PLACE_NONE);
    EXPECT_EQ(kept(), std::vector<std::string>{"  WARNING 14: Segment 'S' can not be STACK ''\n"});
}

TEST(PartialSegments, Combine)
{
    // Offsets and sizes follow from the second part's alignment. WORD: 3 rounds up to 4, and 4 + 4
    // = 8. Common: both start at 0, so the size is the larger, 10, although only the second part
    // is marked COMMON. Bits: a BYTE boundary lifts 3 to bit 8, and 8 + 4 = 12. Differing
    // boundaries are an error, yet the parts are still joined: 3 + 4 = 7.
    const struct {
        const char* what;
        SegmentSpec first, second;
        uint32_t size;
        uint32_t second_offset;
        std::vector<std::string> kept;
    } cases[] = {
        {"public WORD parts follow each other aligned",
         {.id = 1, .name = "P", .alignment = ALIGN_WORD, .size = 3},
         {.id = 1, .name = "P", .alignment = ALIGN_WORD, .size = 4}, 8, 4, {}},
        {"common parts overlay",
         {.id = 1, .name = "P", .size = 6},
         {.id = 1, .name = "P", .combine = COMBINE_COMMON, .size = 10}, 10, 0, {}},
        {"bit parts align in bits",
         {.id = 1, .name = "P", .space = SPACE_DATA, .alignment = ALIGN_BIT,
          .addressing = ADDRESSING_BIT, .size = 3},
         {.id = 1, .name = "P", .space = SPACE_DATA, .alignment = ALIGN_BYTE,
          .addressing = ADDRESSING_BIT, .size = 4}, 12, 8, {}},
        {"a boundary of one part reaches the whole",
         {.id = 1, .name = "P", .size = 3},
         {.id = 1, .name = "P", .in_page = INPAGE_PAGE, .size = 4}, 7, 3,
         {"  ERROR 15: Segment combination error: partial segment 'P' defined with different "
          "boundary"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs its own link; with a shared one, the segments named P and the messages of
        // earlier rows would add up.
        LayoutLink link;
        link.segments(link.module("A"), {c.first});
        link.segments(link.module("B"), {c.second});
        combine_partial_segments(link.run());
        // The first definition becomes the whole and grows to the combined size. A part points to
        // it through master, and until placement its address is an offset into the whole.
        LinkSegment& whole = link.segment("P", 0);
        LinkSegment& part = link.segment("P", 1);
        EXPECT_EQ(whole.size, c.size);
        EXPECT_EQ(part.master, &whole);
        EXPECT_EQ(part.address, c.second_offset);
        EXPECT_EQ(link.kept(), c.kept);
    }
}

TEST_F(Segments, APartOfAnotherSpaceStaysApartWithErrorFifteenOnce)
{
    auto& a = module("A");
    auto& b = module("B");
    auto& c = module("C");
    segments(a, {{.id = 1, .name = "P", .size = 2}});
    segments(b, {{.id = 1, .name = "P", .space = SPACE_XDATA, .size = 2}});
    // The indexes of P run over all three modules: 0 is the CODE part of A, 1 the XDATA part of B,
    // 2 the absolute one and 3 the second XDATA part.
    segments(c, {{.id = 1, .name = "P", .flags = 0, .address = 0x100, .size = 2},
                 {.id = 2, .name = "P", .space = SPACE_XDATA, .size = 4}});
    combine_partial_segments(run());
    EXPECT_EQ(segment("P", 1).master, nullptr);
    // The error does not take a part out of combining: the first XDATA segment becomes a master of
    // its own, and the later one of the same space joins it.
    EXPECT_EQ(segment("P", 3).master, &segment("P", 1));
    EXPECT_EQ(segment("P", 2).master, nullptr);  // absolute: never a part
    EXPECT_EQ(kept(),
              (std::vector<std::string>{
                  "  ERROR 15: Segment combination error: partial segment 'P' belongs to "
                  "different memory spaces",
                  "  ERROR 15: Segment combination error: partial segment 'P' belongs to "
                  "different memory spaces"}));
}

// One private definition is enough to keep the two apart, even though the other could be combined.
// Each is then placed by itself, the second right behind the two bytes of the first.
TEST_F(Segments, PrivateSegmentsAreNeverCombined)
{
    auto& a = module("A");
    auto& b = module("B");
    segments(a, {{.id = 1, .name = "P", .combine = COMBINE_PRIVATE, .size = 2}});
    segments(b, {{.id = 1, .name = "P", .size = 2}});
    locate();
    EXPECT_EQ(segment("P", 1).master, nullptr);
    EXPECT_EQ(segment("P", 0).address, 0u);
    EXPECT_EQ(segment("P", 1).address, 2u);
}

TEST_F(Segments, TheLookupKnowsPartsAndPublicsNamedLikeTheirSegment)
{
    auto& a = module("A");
    auto& b = module("B");
    // PAD takes 0 to 0x1F, so the whole P starts at 0x20 and not at 0, where a forgotten base
    // address would go unnoticed. The part from B lies behind the 3 bytes from A, at 0x23.
    segments(a, {{.id = 1, .name = "PAD", .size = 0x20}, {.id = 2, .name = "P", .size = 3}});
    segments(b, {{.id = 7, .name = "P", .size = 4}});
    locate();
    ASSERT_TRUE(segment("P").located);
    EXPECT_EQ(segment("P").address, 0x20u);
    LinkSegment* found = nullptr;
    // Ids belong to a module: 7 in B and 2 in A name parts of the same segment. The address is
    // that of B's part, but the segment handed back is the whole.
    EXPECT_EQ(segment_address(run(), b, 7, {}, &found), 0x23u);
    EXPECT_EQ(found, &segment("P"));
    // An exact lookup gives the same address and hands back the part instead of its master.
    SegmentLookup exact{.exact = true};
    EXPECT_EQ(segment_address(run(), b, 7, exact, &found), 0x23u);
    EXPECT_EQ(found, &segment("P", 1));
    // A symbol named like its segment stands for the start of the whole, 0x20, and not for the
    // start of the part in its own module, 0x23.
    SegmentLookup named{.symbol_name = "P"};
    EXPECT_EQ(segment_address(run(), b, 7, named), 0x20u);
    // An id the module does not define gives no address, and error 10 is kept instead of the run
    // being stopped.
    EXPECT_EQ(segment_address(run(), b, 9, {}), std::nullopt);
    EXPECT_EQ(kept(), std::vector<std::string>{
                          "  ERROR 10: Cannot find segment reference to segment id 9 in module 'B'"});
}

TEST_F(Segments, PublicsBecomeAddresses)
{
    auto& a = module("A");
    segments(a, {{.id = 1, .name = "PAD", .size = 0x20}, {.id = 2, .name = "CODE", .size = 8}});
    auto& b = module("B");
    segments(b, {{.id = 1, .name = "CODE", .size = 8}});
    // The references to the publics are used after later emplace_back calls, so publics must be a
    // container that leaves its elements in place when it grows.
    LinkSymbol& entry = b.publics.emplace_back();
    entry.name = "entry";
    // The index is the segment id within module B, and the value an offset into that module's
    // part. The final address adds the start of the whole, 0x20, the 8 bytes of A's part before
    // it, and the 2.
    entry.index = 1;
    entry.value = 2;
    LinkSymbol& start = b.publics.emplace_back();
    start.name = "CODE";  // named like its segment: the start of the whole segment
    start.index = 1;
    LinkSymbol& number = b.publics.emplace_back();
    number.name = "n";
    number.value = 0x55;  // segment id 0: a plain number
    locate();
    // Must come after locate(), since it adds segment addresses that are not known before.
    relocate_publics(run());
    EXPECT_EQ(entry.value, 0x20u + 8 + 2);
    EXPECT_EQ(start.value, 0x20u);
    EXPECT_EQ(number.value, 0x55u);
}

TEST_F(Segments, GroupRecords)
{
    auto& m = module("M");
    // A and B together make 0x8000 + 0x7FFF = 0xFFFF bytes, just inside 64K. ABS runs from 0x1FFF0
    // up to 0x20010 and so crosses the 64K boundary at 0x20000.
    segments(m, {{.id = 1, .name = "A", .size = 0x8000},
                 {.id = 2, .name = "B", .size = 0x7FFF},
                 {.id = 3, .name = "C", .size = 1},
                 {.id = 4, .name = "ABS", .flags = 0, .address = 0x1FFF0, .size = 0x20}});
    // The repeated id 1 brings a warning and is not counted again, and the unknown id 9 brings an
    // error. Neither spoils the group, which keeps its two members.
    group(m, "FULL", {1, 2, 1, 9});
    group(m, "OVER", {3});
    group(m, "CROSS", {4});
    std::list<LinkGroup>& code = run().groups.of_space(SPACE_CODE);
    ASSERT_EQ(code.size(), 2u);  // CROSS is dropped
    const LinkGroup& full = *run().groups.find("FULL", SPACE_CODE);
    EXPECT_EQ(full.members.size(), 2u);
    EXPECT_EQ(full.size, 0xFFFFu);
    EXPECT_FALSE(full.discarded);
    EXPECT_EQ(kept(),
              (std::vector<std::string>{
                  "  WARNING 14: Can not group twice segment 'A'\n",
                  "  ERROR 10: Cannot find segment reference to segment id 9 in module 'M'",
                  "  ERROR 19: Group 'CROSS' discarded. Segment 'ABS' can not belong to group."}));
}

// The id 1 is looked up in the module of each record, so the two records bring different segments
// into one group. Their sizes give 0x8000 + 0x8000 = 0x10000, one byte more than a group may hold.
TEST_F(Segments, GroupsOfOneNameMeetAndAGroupOfAFullBankIsDiscarded)
{
    auto& a = module("A");
    auto& b = module("B");
    segments(a, {{.id = 1, .name = "A", .size = 0x8000}});
    segments(b, {{.id = 1, .name = "B", .size = 0x8000}});
    group(a, "G", {1});
    group(b, "G", {1});
    // A group that grew too large can still be found and carries a discarded mark, unlike one
    // refused for its segment, such as CROSS above, which leaves the list.
    LinkGroup* g = run().groups.find("G", SPACE_CODE);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->discarded);
    EXPECT_EQ(kept(), std::vector<std::string>{
                          "  ERROR 19: Group 'G' discarded. Size exceed 64K."});
    locate();
    EXPECT_FALSE(segment("A").located);  // the members of a discarded group stay unplaced
    EXPECT_FALSE(segment("B").located);
}

TEST_F(Segments, GroupListsInsertByTheBankRule)
{
    // After two and none the list is none, two. The unknown bank in front means there is no
    // leading run of known banks, so zero goes first, and one goes behind zero. The search ends at
    // none, which is why two stays last, and late then goes in front of everything.
    GroupLists lists;
    for (auto [name, bank] : {std::pair{"two", 2}, std::pair{"none", -1}, std::pair{"zero", 0},
                              std::pair{"one", 1}, std::pair{"late", -1}}) {
        LinkGroup g;
        g.name = name;
        g.named = true;
        g.space = SPACE_CODE;
        g.bank = bank;
        lists.insert(std::move(g));
    }
    std::vector<std::string> order;
    for (const LinkGroup& g : lists.of_space(SPACE_CODE))
        order.push_back(g.name);
    // A group of unknown bank goes first; one of a known bank after the leading known banks
    // not above its own.
    EXPECT_EQ(order, (std::vector<std::string>{"late", "zero", "one", "none", "two"}));
}

TEST(PlacementOrder, FollowsTheExchangeLoopEvenWhereTheRulesGoRound)
{
    // x after y (DATA before CODE), y after z and z after x (line positions): no order
    // satisfies all three, and the exchange loop settles on z, y, x.
    LinkSegment x, y, z;
    x.name = "x", x.space = SPACE_CODE, x.position = 0;
    y.name = "y", y.space = SPACE_DATA, y.effective = EFF_DATA, y.position = 2;
    z.name = "z", z.space = SPACE_CODE, z.position = 1;
    // Guards the premise: if one of the three rules changed, the pairs would no longer go round
    // and the expected order would prove nothing.
    ASSERT_TRUE(placed_after(x, y) && placed_after(y, z) && placed_after(z, x));
    std::vector<LinkSegment*> order = {&x, &y, &z};
    // Slot 0 exchanges x for y and then y for z, leaving z, x, y; slot 1 then exchanges x for y.
    // The pair z and x is never compared again, so that z should go after x has no effect.
    sort_for_location(order);
    EXPECT_EQ(order, (std::vector<LinkSegment*>{&z, &y, &x}));
}

// One pair of segments and the expected answer of placed_after(a, b): true means that a, standing
// in front of b, has to change places with it.
struct OrderCase {
    const char* rule;
    LinkSegment a, b;
    bool exchanged;
};

// Builds a segment from just the fields set here. The arguments run space, effective space,
// placement, flags, line position, so with(0, 0, 0, 1, 3) has line position 3; kNoPlace means that
// it has none.
LinkSegment with(uint8_t space, uint8_t effective, uint8_t placement = PLACE_NONE,
                 uint8_t flags = SEGFLAG_RELOCATABLE, uint16_t position = kNoPlace)
{
    LinkSegment s;
    s.space = space;
    s.effective = effective;
    s.placement = placement;
    s.flags = flags;
    s.position = position;
    return s;
}

TEST(PlacementOrder, EachRuleDecidesAPair)
{
    const LinkSegment code = with(SPACE_CODE, EFF_CODE);
    const LinkSegment first = with(SPACE_CODE, EFF_CODE, PLACE_FIRST);
    const LinkSegment last = with(SPACE_CODE, EFF_CODE, PLACE_LAST);
    const LinkSegment stack = with(SPACE_CODE, EFF_CODE, PLACE_STACK);
    const LinkSegment zero = with(SPACE_CODE, EFF_CODE, PLACE_NONE, SEGFLAG_RELOCATABLE | SEGFLAG_PAGEZERO);
    const LinkSegment bit = with(SPACE_DATA, EFF_BIT);
    const LinkSegment direct = with(SPACE_DATA, EFF_DATA_DIRECT);
    const LinkSegment data = with(SPACE_DATA, EFF_DATA);
    // Several rows set one rule against another. Plain DATA overtakes CODE, but DATA marked FIRST
    // does not, since FIRST only brings a segment forward within its own space. Where a pair
    // appears both ways round, the two answers must differ, or the loop would exchange the two
    // whichever stood in front.
    const OrderCase cases[] = {
        {"a later line position goes after", with(0, 0, 0, 1, 3), with(0, 0, 0, 1, 1), true},
        {"an earlier line position stays", with(0, 0, 0, 1, 1), with(0, 0, 0, 1, 3), false},
        {"a line position goes before none", code, with(0, 0, 0, 1, 0), true},
        {"BIT first", code, bit, true},
        {"direct DATA before indirect", data, direct, true},
        {"PAGEZERO first", code, zero, true},
        {"FIRST stays", first, code, false},
        {"FIRST comes forward in its space", code, first, true},
        {"FIRST of another space does not", code, with(SPACE_DATA, EFF_DATA, PLACE_FIRST), false},
        {"PAGEZERO stays before others", zero, code, false},
        {"DATA before CODE", code, data, true},
        {"placed ones after the rest", stack, code, true},
        {"the rest before placed ones", code, stack, false},
        {"STACK before LAST", last, stack, true},
        {"LAST after STACK", stack, last, false},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(placed_after(c.a, c.b), c.exchanged);
    }
}

TEST(PlacementOrder, OrdersOneSpace)
{
    LinkSegment code = with(SPACE_CODE, EFF_CODE), first = with(SPACE_CODE, EFF_CODE, PLACE_FIRST);
    LinkSegment last = with(SPACE_CODE, EFF_CODE, PLACE_LAST);
    LinkSegment stack = with(SPACE_CODE, EFF_CODE, PLACE_STACK);
    // Slot 0 takes code from stack and then first from code, leaving first, last, stack, code.
    // Slot 1 goes from last to stack to code, and slot 2 exchanges last for stack.
    std::vector<LinkSegment*> order = {&stack, &last, &code, &first};
    sort_for_location(order);
    EXPECT_EQ(order, (std::vector<LinkSegment*>{&first, &code, &stack, &last}));
}

// The exchange loop as it stands, every pair compared.
void exchange_every_pair(std::vector<LinkSegment*>& segments)
{
    // Slot i keeps whichever segment won the last exchange, and that one is compared with the rest
    // from j + 1 on, not with those already passed. Because the rules can go round, the result
    // depends on the starting order, and std::sort could not stand in here: it needs a consistent
    // ordering.
    for (std::size_t i = 0; i < segments.size(); ++i) {
        for (std::size_t j = i + 1; j < segments.size(); ++j) {
            if (placed_after(*segments[i], *segments[j]))
                std::swap(segments[i], segments[j]);
        }
    }
}

TEST(PlacementOrder, JumpingToTheNextExchangeKeepsTheLoopsOrder)
{
    // Lists of one kind, where no exchange is made, and of many kinds, whose rules go round;
    // line positions, which compare segments of one kind, few and many, among them.
    const struct {
        const char* what;
        std::vector<uint8_t> spaces, effectives, placements;
        // The share of segments, out of 100, that get a line position; the others get kNoPlace.
        int positioned_percent;
        uint16_t positions;  // line positions drawn below this
    } cases[] = {
        {"one kind", {SPACE_CODE}, {EFF_CODE}, {PLACE_NONE}, 0, 1},
        {"one kind, line positions", {SPACE_CODE}, {EFF_CODE}, {PLACE_NONE}, 30, 6},
        {"one kind, long lines", {SPACE_CODE}, {EFF_CODE}, {PLACE_NONE}, 100, 500},
        {"code and data", {SPACE_CODE, SPACE_DATA}, {EFF_CODE, EFF_DATA}, {PLACE_NONE}, 0, 1},
        {"placements", {SPACE_CODE}, {EFF_CODE}, {PLACE_NONE, PLACE_FIRST, PLACE_LAST, PLACE_STACK},
         10, 6},
        {"many kinds",
         {SPACE_CODE, SPACE_DATA, SPACE_XDATA},
         {EFF_CODE, EFF_DATA_DIRECT, EFF_XDATA, EFF_BIT, EFF_DATA},
         {PLACE_NONE, PLACE_FIRST, PLACE_LAST, PLACE_STACK},
         20, 6},
        {"many kinds, long lines",
         {SPACE_CODE, SPACE_DATA, SPACE_XDATA},
         {EFF_CODE, EFF_DATA_DIRECT, EFF_XDATA, EFF_BIT, EFF_DATA},
         {PLACE_NONE, PLACE_FIRST, PLACE_LAST, PLACE_STACK},
         60, 300},
        // Spaces and placements a file may hold beyond the known ones: the rules treat them as
        // one more of each, and so must the kinds the jumping loop groups them in.
        {"unknown spaces and placements",
         {SPACE_CODE, SPACE_DATA, SPACE_XDATA, 3, 7, 200, 255},
         {EFF_DATA_DIRECT, EFF_BIT},
         {PLACE_NONE, PLACE_FIRST, PLACE_LAST, PLACE_STACK, 4, 9, 128, 255},
         20, 6},
    };
    // A fixed seed lets a failing round be repeated with the same build.
    std::mt19937 random(16);
    auto pick = [&random](const std::vector<uint8_t>& from) {
        return from[random() % from.size()];
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int round = 0; round < 40; ++round) {
            // The two lists hold pointers into this container. A deque leaves its elements in
            // place on push_back, while a growing vector would move them and leave the pointers
            // dangling.
            std::deque<LinkSegment> made;
            std::vector<LinkSegment*> jumping, plain;
            // The first 30 rounds draw up to 119 segments and the last 10 up to 599. A count of 0
            // or 1 can come up as well, so empty lists take part.
            std::size_t count = random() % (round < 30 ? 120 : 600);
            for (std::size_t i = 0; i < count; ++i) {
                uint16_t position = int(random() % 100) < c.positioned_percent
                                        ? static_cast<uint16_t>(random() % c.positions)
                                        : kNoPlace;
                uint8_t flags = random() % 5 == 0 ? SEGFLAG_RELOCATABLE | SEGFLAG_PAGEZERO
                                                  : SEGFLAG_RELOCATABLE;
                // The three picks draw from one generator inside a single call, and C++ leaves the
                // order of evaluating arguments open. Another compiler may therefore build other
                // lists from the same seed.
                made.push_back(with(pick(c.spaces), pick(c.effectives), pick(c.placements),
                                    flags, position));
                jumping.push_back(&made.back());
            }
            // Copied before either sort, because both must start from the same order for their
            // results to be comparable.
            plain = jumping;
            sort_for_location(jumping);
            exchange_every_pair(plain);
            // Compares pointers, not contents: two segments with equal fields must also end up in
            // the same slots.
            ASSERT_EQ(jumping, plain) << "round " << round;
        }
    }
}

TEST(PlacementOrder, EveryKindOfSegmentAtOnce)
{
    // Every placement, space, addressing class and PAGEZERO flag in one list: more kinds than
    // a word of bits holds.
    std::deque<LinkSegment> made;
    std::vector<LinkSegment*> jumping;
    std::mt19937 random(7);
    // The loops give 4 * 3 * 5 * 2 = 120 kinds, more than the 64 bits of a word, and three copies
    // of each make 360 segments.
    for (uint8_t placement = 0; placement < 4; ++placement) {
        for (uint8_t space = 0; space < 3; ++space) {
            for (uint8_t effective : std::initializer_list<uint8_t>{0, 1, 2, 3, 5}) {
                // The + 0 promotes the lone flag, so that both elements have one type, which a
                // braced list in a range-based for needs.
                for (int flags : {SEGFLAG_RELOCATABLE + 0, SEGFLAG_RELOCATABLE | SEGFLAG_PAGEZERO}) {
                    for (int copy = 0; copy < 3; ++copy) {
                        // About one segment in three gets a line position. With only 40 values for
                        // 360 segments, several share one, so equal positions are compared too.
                        uint16_t position =
                            random() % 3 == 0 ? static_cast<uint16_t>(random() % 40) : kNoPlace;
                        made.push_back(with(space, effective, placement,
                                            static_cast<uint8_t>(flags), position));
                        jumping.push_back(&made.back());
                    }
                }
            }
        }
    }
    // The loops leave the segments sorted by kind, and shuffling mixes the kinds. Only the
    // pointers move; the segments in the deque stay where they are.
    std::shuffle(jumping.begin(), jumping.end(), random);
    std::vector<LinkSegment*> plain = jumping;
    sort_for_location(jumping);
    exchange_every_pair(plain);
    EXPECT_EQ(jumping, plain);
}

}  // namespace
