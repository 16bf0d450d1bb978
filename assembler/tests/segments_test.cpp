// Segment attribute checks and defaults, default segment names, and groups.
#include <gtest/gtest.h>

#include "asm_test_support.h"
#include "messages.h"
#include "run.h"
#include "segments.h"
#include "scan/tokens.h"

namespace {

// Checks how segment descriptors get their defaults, how their attributes are validated, how
// default segment names are chosen and how groups collect members. GoogleTest builds a new fixture
// for each test, so the shared run starts every time from the same record: code and data model 2
// and only a code segment name. Tests either fill a descriptor by hand or let add() create and
// append one, then look at its fields, the groups and the numbers of the queued messages.
class Segments : public ::testing::Test {
protected:
    Segments() : run(record()) {}
    static AsmFileSetStruct record()
    {
        AsmFileSetStruct r{};
        r.codeModel = 2;
        r.dataModel = 2;
        r.codeSegName = "?CODE";
        return r;
    }
    SegmentDesc& add(const std::string& name, int32_t space)
    {
        ++run.line_number;
        auto desc = new_segment(name);
        desc->space = space;
        // Ids count from 1 and are taken before the append, so the first segment added gets 1 and
        // the second 2; the group tests expect these numbers as members.
        desc->segment_id = static_cast<int32_t>(run.segments.list.size()) + 1;
        apply_segment_defaults(run, *desc);
        // The move leaves desc empty, so the caller's reference has to come from what
        // append_segment returns.
        return *append_segment(run, std::move(desc));
    }

    AsmRun run;
};

TEST_F(Segments, DefaultSegmentNamesComeFromTheRecord)
{
    EXPECT_EQ(asm_default_segment_name(run, T_CODE0SEG), "?CODE0");
    EXPECT_EQ(asm_default_segment_name(run, T_CODESEG), "?CODE");
    // The record names no data segment, so the fallback ?ERR appears; a missing code name gets the
    // same fallback below, with the 0 still appended.
    EXPECT_EQ(asm_default_segment_name(run, T_DATASEG), "?ERR");
    AsmRun without(AsmFileSetStruct{});
    EXPECT_EQ(asm_default_segment_name(without, T_CODE0SEG), "?ERR0");
    EXPECT_EQ(asm_default_segment_name(without, T_NOP), "ERROR");
    EXPECT_EQ(without.diagnostics.queue.size(), 1u);
}

TEST_F(Segments, BssTakesTheDataNameInTheHugeDataModel)
{
    AsmFileSetStruct r{};
    // Both names are set, so the result shows which one the model picks rather than a fallback.
    r.dataModel = 5;
    r.dataSegName = "?DATA";
    r.bssSegName = "?BSS";
    AsmRun huge(r);
    EXPECT_EQ(asm_default_segment_name(huge, T_BSSSEG), "?DATA");
    r.dataModel = 2;
    AsmRun small(r);
    EXPECT_EQ(asm_default_segment_name(small, T_BSSSEG), "?BSS");
}

TEST_F(Segments, AlignmentFollowsTheAlignExponent)
{
    const struct {
        int32_t exponent;
        // Several exponents share one alignment: 5 and 8 both give 4, 9 and 12 both give 5, and 13
        // moves on to 6.
        int32_t alignment;
    } cases[] = {{0, 2}, {1, 2}, {4, 3}, {5, 4}, {8, 4}, {9, 5}, {12, 5}, {13, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exponent);
        auto desc = new_segment("S");
        // Without a space the defaults would queue message 32 first.
        desc->space = 0;
        desc->align_exponent = c.exponent;
        apply_segment_defaults(run, *desc);
        EXPECT_EQ(desc->alignment, c.alignment);
    }
}

TEST_F(Segments, CodeDefaultsFollowTheCodeModel)
{
    const struct {
        int32_t model;
        int32_t in_page;
        int32_t page_zero;
    } cases[] = {{2, 4, 1}, {4, 4, 0}, {5, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        run.options.code_model = c.model;
        auto desc = new_segment("C");
        desc->space = 0;
        apply_segment_defaults(run, *desc);
        EXPECT_EQ(desc->in_page, c.in_page);
        EXPECT_EQ(desc->page_zero, c.page_zero);
        EXPECT_EQ(desc->alignment, 2);
        EXPECT_EQ(desc->align_exponent, 1);
        EXPECT_EQ(desc->combine, 0);
        EXPECT_EQ(desc->relocatable, 1);
    }
}

TEST_F(Segments, SegmentWithoutSpaceBecomesCodeAfterMessage32)
{
    auto desc = new_segment("NOSPACE");
    apply_segment_defaults(run, *desc);
    EXPECT_EQ(desc->space, 0);
    EXPECT_EQ(queued_message_numbers(run), (std::vector<int>{32}));
}

TEST_F(Segments, AttributeCombinations)
{
    const struct {
        const char* name;
        int32_t space, alignment, addressing;
        bool overlap;
        bool allowed;
    } cases[] = {
        {"plain code", 0, -1, -1, false, true},
        {"code with bit alignment", 0, 0, -1, false, false},
        {"code direct addressable", 0, -1, 1, false, false},
        {"code direct addressable with overlap", 0, -1, 1, true, true},
        {"xdata bit addressable", 2, -1, 2, true, false},
        {"data with bit alignment", 1, 0, 0, false, false},
        {"bit-addressable data, word aligned", 1, 2, 2, false, true},
        {"bit-addressable data, para aligned", 1, 3, 2, false, false},
        {"bit segment", 1, 0, 2, false, true},
        {"no space", -1, -1, -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for every row, because the run is shared and would otherwise keep the previous row's
        // choice.
        run.options.overlap_spaces = c.overlap;
        SegmentDesc desc;
        desc.space = c.space;
        desc.alignment = c.alignment;
        desc.addressing = c.addressing;
        EXPECT_EQ(check_segment_attributes(run, desc), c.allowed);
        if (c.allowed && c.addressing == 2) {
            EXPECT_EQ(desc.in_page, 4);  // a bit-addressable segment stays in one segment page
        }
    }
}

TEST_F(Segments, RedefinitionReportsTheFirstDifferenceOnce)
{
    SegmentDesc& old = add("S", 0);
    auto fresh = new_segment("S");
    fresh->space = 1;
    // A second difference besides the space, as add() left combine at 0 in old; still only one
    // message 31 is expected.
    fresh->combine = 2;
    check_segment_redefinition(run, *fresh, old);
    EXPECT_EQ(queued_message_numbers(run), (std::vector<int>{31}));
}

TEST_F(Segments, GroupMembersShareOneSpace)
{
    add("CODE1", 0);
    add("DATA1", 1);
    add("CODE2", 0);
    new_group(run, "G");
    add_group_member(run, "G", "CODE1");
    ++run.line_number;
    add_group_member(run, "g", "DATA1");  // group names compare without case
    ++run.line_number;
    add_group_member(run, "G", "MISSING");
    new_group(run, "H");
    ++run.line_number;
    // CODE1 already belongs to G, so joining H as well gives message 64.
    add_group_member(run, "H", "CODE1");
    add_group_member(run, "H", "CODE2");
    EXPECT_EQ(queued_message_numbers(run), (std::vector<int>{65, 63, 64}));
    ASSERT_EQ(run.segments.groups.size(), 2u);
    EXPECT_EQ(run.segments.groups[0].name, "H");  // the newest group comes first
    // Only CODE1, id 1, is left in G: DATA1 was refused for its space (65) and MISSING names no
    // segment (63).
    EXPECT_EQ(run.segments.groups[1].members, (std::vector<uint16_t>{1}));
}

TEST_F(Segments, OverlapLetsDataJoinACodeGroup)
{
    // The same code and data mix that gives message 65 without this option.
    run.options.overlap_spaces = true;
    add("CODE1", 0);
    add("DATA1", 1);
    new_group(run, "G");
    add_group_member(run, "G", "CODE1");
    add_group_member(run, "G", "DATA1");
    add_group_member(run, "G", "DATA1");  // already in this group: not added twice
    EXPECT_TRUE(queued_message_numbers(run).empty());
    EXPECT_EQ(run.segments.groups[0].members, (std::vector<uint16_t>{1, 2}));
}

}  // namespace
