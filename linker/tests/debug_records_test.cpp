// Scope and debug-item records in pass 5: module names from the module-begin scope, and the
// debug items relocated to the addresses of their segments.
#include "relocate/debug_records.h"

#include <gtest/gtest.h>

#include "link_fixture.h"
#include "test_modules.h"

namespace {

// The debug-item records of a record-form output, whole.
std::vector<std::vector<uint8_t>> debug_records_of(const std::vector<uint8_t>& file)
{
    std::vector<std::vector<uint8_t>> records;
    for (std::size_t at : record_offsets(file)) {
        if (file[at] == REC_DEBUG_ITEMS)
            records.emplace_back(file.begin() + long(at),
                                 file.begin() + long(at) + 3 + (file[at + 1] | file[at + 2] << 8));
    }
    return records;
}

uint32_t u24_at(const std::vector<uint8_t>& record, std::size_t body_offset)
{
    const uint8_t* p = &record[3 + body_offset];
    return p[0] | p[1] << 8 | uint32_t(p[2]) << 16;
}

TEST(DebugRecords, ItemsTakeTheAddressesOfTheirSegments)
{
    TestLink link;
    link.record.absFlags = 0x1E;  // debug information: line, public and local items
    ModuleBuilder m("M");
    m.segment({.id = 1, .name = "ABS", .flags = 0, .address = 0x1200, .size = 16})
        .segment({.id = 2, .name = "BITS", .space = SPACE_DATA, .alignment = ALIGN_BIT,
                  .addressing = ADDRESSING_BIT, .flags = 0, .address = 0x108, .size = 8})
        .body_record(RecordBuilder(REC_DEBUG_ITEMS).u8(DEBUG_LOCALS).u8(9)
                         .u16(1).u8(SYMSPACE_CODE).u32(4).u16(0).name("code")
                         .u16(2).u8(SYMSPACE_BIT).u32(1).u16(0).name("bit")
                         .u16(2).u8(SYMSPACE_DATA).u32(1).u16(0).name("byte")
                         .u16(0).u8(SYMSPACE_NUMBER).u32(0x77).u16(0).name("number")
                         .finish())
        .body_record(RecordBuilder(REC_DEBUG_ITEMS).u8(DEBUG_SEGMENTS).u8(9)
                         .u16(1).u8(SYMSPACE_CODE).u32(0).u16(0).name("ABS").finish())
        .body_record(RecordBuilder(REC_DEBUG_ITEMS).u8(DEBUG_LINES).u8(10)
                         .u16(1).u32(6).u32(12).finish());
    link.add_object("m.obj", m);
    EXPECT_EQ(link.run(), EXIT_CLEAN);
    auto records = debug_records_of(read_file(link.output_path()));
    ASSERT_EQ(records.size(), 3u);
    // Locals: items of 9 fixed bytes and a name, from body byte 2.
    EXPECT_EQ(u24_at(records[0], 2 + 3), 0x1204u);
    EXPECT_EQ(u24_at(records[0], 2 + 14 + 3), 0x109u);  // a bit stays a bit address
    EXPECT_EQ(u24_at(records[0], 2 + 27 + 3), 0x22u);   // bit 0x108 is in byte 0x21, plus 1
    EXPECT_EQ(u24_at(records[0], 43 + 3), 0x77u);   // no segment: as it was
    EXPECT_EQ(u24_at(records[1], 2 + 3), 0x1200u);
    EXPECT_EQ(u24_at(records[2], 2 + 2), 0x1206u);
    for (const auto& r : records)
        EXPECT_EQ(record_checksum(r), 0);
}

TEST(DebugRecords, TheFlagsChooseWhatReachesTheOutput)
{
    const struct {
        uint32_t abs_flags;
        std::vector<uint8_t> subtypes;
    } cases[] = {
        {0x00, {}},
        {0x02, {}},
        {0x1E, {0, 1, 2, 3}},
        {0x06, {3}},
        {0x0A, {1}},
        {0x12, {0, 2}},
        {0x1C, {}},  // the item bits alone: without the debug information nothing is read

    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.abs_flags);
        TestLink link;
        link.record.absFlags = c.abs_flags;
        ModuleBuilder m("M");
        m.segment({.id = 1, .name = "?CODE", .size = 4});
        for (uint8_t subtype : std::initializer_list<uint8_t>{0, 1, 2})
            m.body_record(RecordBuilder(REC_DEBUG_ITEMS).u8(subtype).u8(9)
                              .u16(1).u8(0).u32(0).u16(0).name("s").finish());
        m.body_record(RecordBuilder(REC_DEBUG_ITEMS).u8(DEBUG_LINES).u8(10)
                          .u16(1).u32(0).u32(1).finish());
        link.add_object("m.obj", m);
        EXPECT_EQ(link.run(), EXIT_CLEAN);
        std::vector<uint8_t> subtypes;
        for (const auto& r : debug_records_of(read_file(link.output_path())))
            subtypes.push_back(r[3]);
        EXPECT_EQ(subtypes, c.subtypes);
    }
}

TEST(Scopes, TheModuleBeginNamesTheModuleAndTwoOfOneNameWarn)
{
    TestLink link;
    ModuleBuilder a("A");
    a.segment({.id = 1, .name = "?CODE", .size = 2});
    ModuleBuilder b("B");  // its header says B, its module-begin scope says A
    b.segment({.id = 1, .name = "?CODE", .size = 2}).external(1, SYMSPACE_CODE, "nowhere");
    std::vector<uint8_t> bytes = b.bytes();
    std::vector<std::size_t> offsets = record_offsets(bytes);
    std::size_t scope = 0;
    for (std::size_t at : offsets) {
        if (bytes[at] == REC_SCOPE) {
            scope = at;
            break;
        }
    }
    std::vector<uint8_t> renamed = RecordBuilder(REC_SCOPE).u8(2).u8(BLOCK_MODULE_BEGIN).u8(1)
                                       .name("A").finish();
    std::size_t old_length = 3 + (bytes[scope + 1] | bytes[scope + 2] << 8);
    bytes.erase(bytes.begin() + long(scope), bytes.begin() + long(scope + old_length));
    bytes.insert(bytes.begin() + long(scope), renamed.begin(), renamed.end());
    link.add_object("a.obj", a);
    link.add_object_bytes("b.obj", bytes);
    EXPECT_EQ(link.run(), EXIT_ERRORS);
    EXPECT_EQ(link.numbers(), (std::vector<int>{16, 3}));
    EXPECT_TRUE(link.has_message(3, "Module name 'A' is not unique"));
}

}  // namespace

namespace {

// Each copy of a module given many times is warned about once, not once for every other copy:
// a thousand copies made half a million lines.
TEST(ModuleNames, EachCopyOfARepeatedModuleIsWarnedAboutOnce)
{
    constexpr int kCopies = 6;
    TestLink link;
    ModuleBuilder m("M");
    m.segment({.id = 1, .name = "?CODE", .size = 2});
    for (int i = 0; i < kCopies; ++i)
        link.add_object("m" + std::to_string(i) + ".obj", m);
    EXPECT_EQ(link.run(), EXIT_WARNINGS);
    EXPECT_EQ(link.numbers(), std::vector<int>(kCopies, 3));
}

}  // namespace
