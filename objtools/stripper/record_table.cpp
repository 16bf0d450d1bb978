// The stripper's record table, one row per record type it knows.
#include "record_table.h"

#include "object_record.h"

namespace {

// What a row says about its type: kept in both kinds of module, kept unless the module is
// absolute, or dropped from both.
enum class Kept { Always, RelocatableOnly, Never };

struct TableRow {
    uint8_t type;
    Kept kept;
};

constexpr TableRow kRecordTable[] = {
    {REC_MODULE_END, Kept::Always},
    {REC_CONTENT, Kept::Always},
    {REC_VERSION, Kept::Always},
    {REC_MODULE_HEADER, Kept::Always},
    {REC_FIXUP, Kept::RelocatableOnly},
    {REC_SCOPE, Kept::RelocatableOnly},
    {REC_SEGMENT_DEF, Kept::RelocatableOnly},
    {REC_PUBLIC_DEF, Kept::RelocatableOnly},
    {REC_EXTERNAL_DEF, Kept::RelocatableOnly},
    {REC_SOURCE_NAMES, Kept::Never},
    {REC_DEBUG_ITEMS, Kept::Never},
    {REC_TYPE_DEF, Kept::Never},
    {REC_COMMENT, Kept::Never},
    {REC_FILE_START, Kept::Never},
};

// Returns the first row for the type, or null when there is none. The pointer leads into the
// constant table, so it stays valid and is not to be freed.
const TableRow* find_row(uint8_t type)
{
    for (const TableRow& row : kRecordTable) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

}  // namespace

bool is_known_record(uint8_t type)
{
    return find_row(type) != nullptr;
}

bool keeps_record(uint8_t type, bool absolute_module)
{
    const TableRow* row = find_row(type);
    // REC_GROUP_DEF has no row, for example, so it is kept in a relocatable module and dropped
    // from an absolute one.
    if (!row)
        return !absolute_module;
    switch (row->kept) {
    case Kept::Always:
        return true;
    case Kept::RelocatableOnly:
        return !absolute_module;
    case Kept::Never:
        return false;
    }
    return false;
}
