// The test module builder writes records in reader order with good checksums.
#include "module_builder.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

std::vector<uint8_t> record_types(const std::vector<uint8_t>& bytes)
{
    // read_record takes a FILE, so the bytes go through a temporary file, rewound between writing
    // and reading. Reading stops at the first status other than Ok, so a damaged record shows up
    // as a list that ends early.
    std::vector<uint8_t> types;
    std::FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    ObjectRecord rec;
    while (read_record(f, rec) == RecordStatus::Ok)
        types.push_back(rec.type);
    std::fclose(f);
    return types;
}

TEST(ModuleBuilder, WritesRecordsInReaderOrder)
{
    ModuleBuilder m("M");
    // The parts are added roughly back to front, content first and segment last, to show that
    // bytes() sets the order. The one content call, with its fixup, is framed by two scope
    // records.
    m.content(1, 0, {0x01, 0x02}, {FixupSpec{}})
        .public_symbol(1, SYMSPACE_CODE, 0, "P")
        .external(0, SYMSPACE_CODE, "E")
        .group("G", {1})
        .segment({.id = 1, .name = "?CODE", .size = 2});
    EXPECT_EQ(record_types(m.bytes()),
              (std::vector<uint8_t>{REC_MODULE_HEADER, REC_VERSION, REC_SEGMENT_DEF,
                                    REC_GROUP_DEF, REC_EXTERNAL_DEF, REC_PUBLIC_DEF, REC_SCOPE,
                                    REC_CONTENT, REC_FIXUP, REC_SCOPE, REC_MODULE_END}));
}

TEST(ModuleBuilder, GroupEntryBytes)
{
    ModuleBuilder m("M");
    m.group("G", {1, 2, 3});
    // The group record starts at 8 + 35 = 43. Its length field, 17, counts 16 body bytes and the
    // checksum; the slice takes 3 + 16 = 19 bytes and so stops just before the checksum. Segment
    // ids take 2 bytes each, lowest first.
    std::vector<uint8_t> bytes = m.bytes();
    // header (1+2+1+1+1+1+1 = 8 bytes with checksum) and version (35) come first
    std::vector<uint8_t> group(bytes.begin() + 43, bytes.begin() + 43 + 7 + 12);
    EXPECT_EQ(group, (std::vector<uint8_t>{REC_GROUP_DEF, 17, 0, 3, 4, 1, 0, 0x0A, 0, 3, 0, 1,
                                           'G', 1, 0, 2, 0, 3, 0}));
}

}  // namespace
