// The object record writer: record bytes, the pairing of content and fixup records, record
// splitting, fixup items, line-number batching and the group record.
#include <gtest/gtest.h>

#include <cstdio>

#include "output/content_writer.h"
#include "object_format.h"
#include "object_record.h"
#include "output/object_writer.h"
#include "run.h"
#include "segments.h"

namespace {

// Drives the record writing functions on a pass-2 run whose output goes to a temporary file, then
// parses that file back and compares record types, bytes and order. Content and fixups collect in
// the run until flush_content writes them, and line records wait likewise for a full batch or
// write_line_numbers, so a test flushes before it reads what must be complete. Reading starts at
// the beginning of the file, so a later read in the same test also returns the earlier records.
// GoogleTest builds a new fixture for each test, so segment ids, messages and the file start
// afresh.
class Writer : public ::testing::Test {
protected:
    Writer() : run(AsmFileSetStruct{})
    {
        file = std::tmpfile();
        // The run only borrows the stream. The destructor body closes the file before the member
        // run is destroyed, so the teardown of AsmRun must not use it.
        run.writer.stream = file;
        run.first_pass = false;
    }
    ~Writer() override { std::fclose(file); }

    std::vector<ObjectRecord> records()
    {
        // C requires a flush or a repositioning between writing and reading one stream. Reading on
        // to the end of the file leaves the position there, so a test can write more records
        // afterwards and call this again.
        std::fflush(file);
        std::rewind(file);
        std::vector<ObjectRecord> all;
        ObjectRecord r;
        // Any status but Ok ends the list, a damaged record included, without a failure of its
        // own. Tests therefore check how many records came back or what they add up to.
        while (read_record(file, r) == RecordStatus::Ok)
            all.push_back(r);
        return all;
    }
    std::vector<ObjectRecord> records_of(uint8_t type)
    {
        std::vector<ObjectRecord> some;
        for (auto& r : records())
            if (r.type == type)
                some.push_back(r);
        return some;
    }
    SegmentDesc& segment(const std::string& name, int32_t space = 0)
    {
        auto desc = new_segment(name);
        desc->space = space;
        // Ids count from 1 in the order of creation: the size is taken before the segment is
        // appended, so the first one gets 0 + 1. The group test expects these ids as member
        // numbers.
        desc->segment_id = static_cast<int32_t>(run.segments.list.size()) + 1;
        return *append_segment(run, std::move(desc));
    }
    std::vector<int> reported() const
    {
        std::vector<int> numbers;
        for (const auto& m : run.diagnostics.output)
            numbers.push_back(m.number);
        return numbers;
    }

    AsmRun run;
    std::FILE* file;
};

std::vector<uint8_t> data_of(const ObjectRecord& content)
{
    auto body = content.body();
    // Content data start behind 7 bytes: 3 that offset_of skips and the 4-byte offset. The body
    // must hold at least those 7 bytes, or the start iterator would lie past the end.
    return std::vector<uint8_t>(body.begin() + 7, body.end());
}

uint32_t offset_of(const ObjectRecord& content)
{
    ByteCursor c(content.body());
    c.skip(3);
    return c.u32();
}

TEST_F(Writer, VersionRecordIsAlwaysTheSame35Bytes)
{
    write_version(run);
    auto all = records();
    ASSERT_EQ(all.size(), 1u);
    // The length 32 counts what follows it: 5 bytes, 26 characters of text and the checksum. With
    // the type byte and the two length bytes that makes 35.
    std::vector<uint8_t> expected = {0x37, 32, 0, 1, 1, 3, 'A', 26};
    for (char c : std::string_view("Korvantis XA  Version 3.01"))
        expected.push_back(static_cast<uint8_t>(c));
    // The checksum covers the type and length bytes too, so it can be computed only once the rest
    // is in place.
    expected.push_back(record_checksum(expected));
    EXPECT_EQ(all[0].raw, expected);
}

TEST_F(Writer, FixupFollowsTheContentRecordOfTheBytesItPatches)
{
    // These bytes end at offset 2 and the next ones start at 4. The gap forces a second record,
    // because a content record carries a single start offset.
    std::vector<uint8_t> first = {0x01, 0x02};
    add_content(run, 1, 0, first);
    // The location counter jumps (an ALIGN): the next instruction starts a new record, and
    // its fixup, added before its bytes, belongs to that record.
    const int32_t ops[] = {FIXOP_ADD, FIXOP_END};
    const int32_t operands[] = {0x10, 0};
    FixupRequest fixup;
    fixup.segment_relative = true;
    fixup.operations = ops;
    fixup.operands = operands;
    fixup.byte_index = 1;
    fixup.reference = 1;
    fixup.type = FIXUP_WORD;
    add_fixup(run, fixup);
    std::vector<uint8_t> second = {0xAA, 0x00, 0x00};
    add_content(run, 1, 4, second);
    flush_content(run);

    auto all = records();
    // The order content, content, fixup is the point: a fixup tied to the record still open when
    // it was added would come second and patch the wrong bytes.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].type, REC_CONTENT);
    EXPECT_EQ(data_of(all[0]), first);
    EXPECT_EQ(all[1].type, REC_CONTENT);
    EXPECT_EQ(offset_of(all[1]), 4u);
    EXPECT_EQ(data_of(all[1]), second);
    ASSERT_EQ(all[2].type, REC_FIXUP);
    ByteCursor item(all[2].body());
    item.skip(7);
    EXPECT_EQ(item.u16(), 7 + 1);  // counted in the second record: data begin at 7
}

TEST_F(Writer, ContiguousBytesShareARecordAndASegmentChangeSplitsIt)
{
    // The offsets run on without a gap through all three pieces (0, 2, 3), so only the change from
    // segment 1 to 2 can cause the split before the last one.
    const uint8_t a[] = {1, 2}, b[] = {3}, c[] = {4};
    add_content(run, 1, 0, a);
    add_content(run, 1, 2, b);
    add_content(run, 2, 3, c);
    flush_content(run);
    auto contents = records_of(REC_CONTENT);
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(data_of(contents[0]), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(data_of(contents[1]), (std::vector<uint8_t>{4}));
}

TEST_F(Writer, NoRecordReaches4096Bytes)
{
    const int32_t ops[] = {FIXOP_ADD, FIXOP_HIGH, FIXOP_END};
    const int32_t operands[] = {0, 0, 0};
    uint32_t offset = 0;
    for (int i = 0; i < 3000; ++i) {
        FixupRequest fixup;
        fixup.operations = ops;
        fixup.operands = operands;
        fixup.byte_index = 1;
        fixup.type = FIXUP_BYTE;
        add_fixup(run, fixup);
        const uint8_t instruction[] = {0x99, 0x00, 0x12};
        add_content(run, 1, offset, instruction);
        offset += 3;
    }
    // One call with more data than a record can hold, and no fixups: the writer has to split
    // inside a single add_content, which gives content records with no fixup record behind them.
    std::vector<uint8_t> padding(10000, 0);
    add_content(run, 1, offset, padding);
    offset += 10000;
    flush_content(run);

    uint32_t expected_offset = 0;
    auto all = records();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const ObjectRecord& r = all[i];
        SCOPED_TRACE(i);
        EXPECT_LT(r.raw.size(), 4096u);
        EXPECT_TRUE(r.checksum_ok());
        if (r.type == REC_CONTENT) {
            // Each content record must start where the data of the one before ended, so a split
            // neither loses nor repeats bytes. The total at the end is 3000 * 3 + 10000 = 19000.
            EXPECT_EQ(offset_of(r), expected_offset);
            expected_offset += static_cast<uint32_t>(data_of(r).size());
        } else {
            ASSERT_EQ(r.type, REC_FIXUP);
            ASSERT_GT(i, 0u);
            EXPECT_EQ(all[i - 1].type, REC_CONTENT);
            // Every patch position lies inside the content record right before it.
            ByteCursor c(r.body());
            while (!c.at_end()) {
                // An item's length includes its own two bytes, so the next item begins at start +
                // length, whatever operations lie between.
                std::size_t start = c.position();
                uint16_t length = c.u16();
                c.skip(5);
                uint16_t patch = c.u16();
                // The patch position counts from the start of the content body with its 7 header
                // bytes, hence the comparison with the body size and not the data size.
                EXPECT_LT(patch, all[i - 1].body().size());
                c.seek(start + length);
            }
        }
    }
    EXPECT_EQ(expected_offset, offset);
    // The pair is written once either record holds more than 3796 bytes: here the fixups,
    // 20 bytes for every 3 bytes of code, fill up first.
    ASSERT_EQ(all[1].type, REC_FIXUP);
    EXPECT_GT(all[1].raw.size(), 3797u);
}

TEST_F(Writer, FixupItemsAreWrittenFieldByField)
{
    // An operation entry starts with the number of bytes behind it: 5 for an operation code and a
    // 4-byte operand, 1 for a code alone, 0 for the end. With bit_flag the operand 3 is written as
    // 3 * 8 = 24 and an extra entry {1, 17} follows.
    const struct {
        const char* name;
        std::vector<int32_t> ops;
        std::vector<int32_t> operands;
        bool bit_flag;
        std::vector<uint8_t> entries;
    } cases[] = {
        {"binary, unary and end", {FIXOP_ADD, FIXOP_HIGH, FIXOP_MUL, FIXOP_END}, {0x10, 0, 3, 0}, false,
         {5, 1, 0x10, 0, 0, 0, 1, 5, 5, 32, 3, 0, 0, 0, 0}},
        {"bit-scaled reference", {FIXOP_ADD, FIXOP_END}, {3, 0}, true, {5, 1, 24, 0, 0, 0, 1, 17, 0}},
        {"unknown operation ends", {FIXOP_ADD, 99}, {1, 0}, false, {5, 1, 1, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixupRequest fixup;
        fixup.segment_relative = true;
        fixup.range_mode = FIXUP_RANGE_EITHER;
        fixup.address_flag = true;
        fixup.type = FIXUP_WORD;
        fixup.bias = 2;
        fixup.reference = 5;
        fixup.operations = c.ops;
        fixup.operands = c.operands;
        fixup.bit_flag = c.bit_flag;
        add_fixup(run, fixup);
        const uint8_t bytes[] = {0, 0};
        add_content(run, 1, 0, bytes);
        flush_content(run);
        auto fixups = records_of(REC_FIXUP);
        ASSERT_FALSE(fixups.empty());
        // The cases share one file, so the record of the current case is the last one.
        auto body = fixups.back().body();
        // The first two bytes are the item length, filled in below; the 8 counts the bytes from
        // 0x0F to the reference. Position 7 is byte index 0 behind the content header. The longest
        // case has 11 + 15 = 26 bytes, so the high length byte stays 0.
        std::vector<uint8_t> expected = {0, 0, 8, 0x0F, 0, FIXUP_WORD, 2, 7, 0, 5, 0};
        expected.insert(expected.end(), c.entries.begin(), c.entries.end());
        expected[0] = static_cast<uint8_t>(expected.size());
        EXPECT_EQ(std::vector<uint8_t>(body.begin(), body.end()), expected);
    }
}

TEST_F(Writer, LineRecordsGoOutInBatches)
{
    // The offsets grow by 2 per line because lines at the same offset would be merged into one
    // record and upset the counts.
    for (int line = 1; line <= 25; ++line)
        add_line_record(run, LineRecord{line, 1, 0, static_cast<uint32_t>(2 * line), ""});
    auto item_counts = [&] {
        std::vector<std::size_t> counts;
        // A line record body is 2 header bytes and 10 bytes per line.
        for (auto& r : records_of(REC_DEBUG_ITEMS))
            counts.push_back((r.body().size() - 2) / 10);
        return counts;
    };
    // Written at the 11th call (10 records) and at the 22nd (11 records).
    EXPECT_EQ(item_counts(), (std::vector<std::size_t>{10, 11}));
    write_line_numbers(run);
    EXPECT_EQ(item_counts(), (std::vector<std::size_t>{10, 11, 4}));
}

TEST_F(Writer, LinesWithoutCodeBetweenThemKeepOnlyTheLast)
{
    add_line_record(run, LineRecord{1, 1, 0, 0, ""});
    add_line_record(run, LineRecord{2, 1, 0, 0, ""});
    add_line_record(run, LineRecord{3, 1, 0, 2, ""});
    write_line_numbers(run);
    auto lines = records_of(REC_DEBUG_ITEMS);
    ASSERT_EQ(lines.size(), 1u);
    ByteCursor c(lines[0].body());
    EXPECT_EQ(c.u8(), DEBUG_LINES);
    EXPECT_EQ(c.u8(), 10);
    std::vector<uint32_t> seen;
    while (!c.at_end()) {
        c.skip(6);
        seen.push_back(c.u32());
    }
    EXPECT_EQ(seen, (std::vector<uint32_t>{2, 3}));
}

TEST_F(Writer, LineRecordsOutsideEveryCBlockAreDropped)
{
    run.c_mode = true;
    add_line_record(run, LineRecord{1, 1, 0, 0, ""});
    // Without this call an empty file would prove nothing, as a single line record would still be
    // waiting for its batch.
    write_line_numbers(run);
    EXPECT_TRUE(records().empty());
}

TEST_F(Writer, GroupEntryCarriesLengthCountNameAndMembers)
{
    for (const char* name : {"S1", "S2", "S3"})
        segment(name);
    new_group(run, "G");
    for (const char* name : {"S1", "S2", "S3"})
        add_group_member(run, "G", name);
    write_group_defs(run);
    auto groups = records_of(REC_GROUP_DEF);
    ASSERT_EQ(groups.size(), 1u);
    auto body = groups[0].body();
    // The entry length 0x0A does not count itself: 2 bytes of member count, 2 of name with its
    // length byte, and 3 * 2 of segment ids.
    EXPECT_EQ(std::vector<uint8_t>(body.begin(), body.end()),
              (std::vector<uint8_t>{3, 4, 1, 0, 0x0A, 0, 3, 0, 1, 'G', 1, 0, 2, 0, 3, 0}));
}

TEST_F(Writer, GroupsThatDoNotFitOneRecordAreLeftOutWithAnError)
{
    // An entry with a two-digit group number takes 2 + 2 + 1 + 203 + 20 = 228 bytes, one with a
    // single digit 227. Eighteen entries need at least 10 * 227 + 8 * 228 = 4094 bytes, which with
    // the 7-byte header passes the limit.
    for (int g = 0; g < 30; ++g) {
        std::string group = "G" + std::to_string(g) + std::string(200, 'x');
        new_group(run, group);
        for (int m = 0; m < 10; ++m) {
            std::string name = "S" + std::to_string(g * 10 + m);
            segment(name);
            add_group_member(run, group, name);
        }
    }
    write_group_defs(run);
    auto groups = records_of(REC_GROUP_DEF);
    ASSERT_EQ(groups.size(), 1u);  // the linker reads only one
    EXPECT_LT(groups[0].raw.size(), 4096u);
    ByteCursor c(groups[0].body());
    c.skip(2);
    unsigned written = c.u16();
    EXPECT_EQ(written, 17u);  // 17 entries of 228 bytes fit behind the 7-byte header
    EXPECT_EQ(reported(), (std::vector<int>{300}));  // one line: one message for all
}

TEST_F(Writer, HeaderRecordsSplitBetweenItems)
{
    // The number stands in front so that the names still differ after the cut. An item takes 18 +
    // 1 + 255 = 274 bytes, so 40 of them cannot share one record.
    for (int i = 0; i < 40; ++i)
        segment(std::to_string(i) + std::string(300, 's'));
    write_segment_defs(run);
    auto defs = records_of(REC_SEGMENT_DEF);
    ASSERT_GT(defs.size(), 1u);
    std::size_t items = 0;
    for (auto& r : defs) {
        EXPECT_LT(r.raw.size(), 4096u);
        ByteCursor c(r.body());
        EXPECT_EQ(c.u8(), 18);
        while (!c.at_end() && !c.failed()) {
            c.skip(18);
            EXPECT_EQ(c.name().size(), 255u);  // names are cut to 255 without a message
            ++items;
        }
        // A cursor that has not failed at the end of the body shows that the record ends between
        // two items and not inside one.
        EXPECT_FALSE(c.failed());
    }
    EXPECT_EQ(items, 40u);
    EXPECT_TRUE(reported().empty());
}

TEST_F(Writer, LongModuleNameIsCutWithMessage12)
{
    std::string name(300, 'm');
    write_module_header(run, name);
    auto all = records();
    ASSERT_EQ(all.size(), 1u);
    ByteCursor c(all[0].body());
    EXPECT_EQ(c.u8(), 1);
    EXPECT_EQ(c.u8(), MODULE_KIND_ASM);
    // 255 is the most a one-byte name length can express. Unlike the segment names above, this cut
    // is reported.
    EXPECT_EQ(c.name(), std::string(255, 'm'));
    EXPECT_EQ(reported(), (std::vector<int>{12}));
}

TEST_F(Writer, BlockRecordsNeedDebugInformation)
{
    run.c_mode = true;
    write_block_record(run, BLOCK_START, "main");
    EXPECT_TRUE(records().empty());
    // The depth is counted even while debug information is off and nothing is written; otherwise
    // the later finish of "main" would not bring it back to 0.
    EXPECT_EQ(run.writer.block_depth, 1);
    run.options.debug_info = true;
    write_block_record(run, BLOCK_FILE_START, "main.c");
    write_block_record(run, BLOCK_START, "");
    write_block_record(run, BLOCK_FINISH, "");
    write_block_record(run, BLOCK_FINISH, "main");
    auto all = records();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].type, REC_FILE_START);
    auto body = [](const ObjectRecord& r) { return std::vector<uint8_t>(r.body().begin(), r.body().end()); };
    EXPECT_EQ(body(all[0]), (std::vector<uint8_t>{0, 6, 'm', 'a', 'i', 'n', '.', 'c'}));
    EXPECT_EQ(body(all[1]), (std::vector<uint8_t>{2, BLOCK_BEGIN_UNNAMED, ORIGIN_C, 0}));
    EXPECT_EQ(body(all[2]), (std::vector<uint8_t>{2, BLOCK_END_UNNAMED, ORIGIN_C, 0}));
    EXPECT_EQ(body(all[3]), (std::vector<uint8_t>{2, BLOCK_END, ORIGIN_C, 4, 'm', 'a', 'i', 'n'}));
    // One start before the switch, one after it and two finishes give 0, so the file start does
    // not count as a block.
    EXPECT_EQ(run.writer.block_depth, 0);
}

TEST_F(Writer, PublicItemsMapTheirSpaces)
{
    SymbolDefinition reg;
    reg.request = SYM_EQU_REGISTER;
    reg.name = "RX";
    reg.number = 3;
    define_symbol(run, reg)->scope = SCOPE_PUBLIC;
    SymbolDefinition seg;
    seg.request = SYM_SEGMENT;
    seg.name = "BITS";
    seg.segment_id = 2;
    seg.space = MEM_BIT;
    define_symbol(run, seg)->scope = SCOPE_PUBLIC;
    write_public_defs(run);
    auto pubs = records_of(REC_PUBLIC_DEF);
    ASSERT_EQ(pubs.size(), 1u);
    ByteCursor c(pubs[0].body());
    c.skip(1);
    std::vector<std::pair<std::string, unsigned>> seen;
    while (!c.at_end()) {
        // An item has 9 fixed bytes before its name, with the space in the third.
        c.skip(2);
        unsigned space = c.u8();
        c.skip(6);
        seen.emplace_back(c.name(), space);
    }
    // Newest first: the segment name (bit space written as DATA), then the register (none).
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, unsigned>>{{"BITS", 1}, {"RX", 5}}));
}

}  // namespace
