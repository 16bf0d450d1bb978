/*
 * Checks a new library option set's defaults and that its getters and field table agree.
 */
#include "library_settings.h"

#include <gtest/gtest.h>

#include "option_set_checks.h"

namespace {

#define OPTION_SET CLibrarySettings
// The shared check compares the row count with the field table's scalar fields, so a new field
// needs a row here.
const GetterRow<CLibrarySettings> kLibraryFields[] = {
    NUMBER(StripDebug, 1),
    NUMBER(IncludePublics, 0),
    NUMBER(ListFile, 0),
    NUMBER(WarnDuplicates, 0),
    NUMBER(CaseSensitive, 1),
};
#undef OPTION_SET

TEST(LibrarySettings, NewSetIsCaseSensitiveAndStripsDebugInformation)
{
    expect_defaults<CLibrarySettings>(CLibrarySettings(), kLibraryFields);
}

TEST(LibrarySettings, FieldTableReachesEachFieldOnce)
{
    expect_field_rows_reach_their_fields<CLibrarySettings>(CLibrarySettings::FieldsInFileOrder(),
                                                           kLibraryFields);
}

}  // namespace
