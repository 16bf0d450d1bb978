// The stripper's record table for relocatable and absolute modules.
#include "record_table.h"

#include <gtest/gtest.h>

#include "library_format.h"
#include "object_record.h"

namespace {

// Asks both functions about each type, and keeps_record once for each kind of module. The first
// fourteen entries match the table's rows; the last four have no row and so share one pattern:
// unknown, kept when relocatable, dropped when absolute. A row added to or changed in the table
// needs the same change here.
TEST(RecordTable, KeepsByModuleKind)
{
    const struct {
        uint8_t type;
        bool known;
        bool kept_relocatable;
        bool kept_absolute;
    } rows[] = {
        {REC_MODULE_END, true, true, true},       {REC_CONTENT, true, true, true},
        {REC_VERSION, true, true, true},          {REC_MODULE_HEADER, true, true, true},
        {REC_FIXUP, true, true, false},           {REC_SCOPE, true, true, false},
        {REC_SEGMENT_DEF, true, true, false},     {REC_PUBLIC_DEF, true, true, false},
        {REC_EXTERNAL_DEF, true, true, false},    {REC_SOURCE_NAMES, true, false, false},
        {REC_DEBUG_ITEMS, true, false, false},    {REC_TYPE_DEF, true, false, false},
        {REC_COMMENT, true, false, false},        {REC_FILE_START, true, false, false},
        {REC_GROUP_DEF, false, true, false},      {REC_PASSTHROUGH, false, true, false},
        {0x00, false, true, false},               {REC_LIB_HEADER, false, true, false},
    };
    for (const auto& row : rows) {
        // The cast matters because a uint8_t would be streamed as a character, not as a number.
        SCOPED_TRACE(testing::Message() << "type 0x" << std::hex << int(row.type));
        EXPECT_EQ(is_known_record(row.type), row.known);
        EXPECT_EQ(keeps_record(row.type, false), row.kept_relocatable);
        EXPECT_EQ(keeps_record(row.type, true), row.kept_absolute);
    }
}

}  // namespace
