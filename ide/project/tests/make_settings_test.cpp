/*
 * Checks the make options' defaults and that each getter reads the field its table row names.
 */
#include "make_settings.h"

#include <gtest/gtest.h>

#include "option_set_checks.h"

namespace {

#define OPTION_SET CMakeSettings
// Fields are looked up by these names, so a row without a namesake in the field table fails.
const GetterRow<CMakeSettings> kMakeFields[] = {
    NUMBER(BreakOn, 1),
    NUMBER(AfterCompile, 1),
    NUMBER(AutoDependencies, 0),
};
#undef OPTION_SET

TEST(MakeSettings, NewSetBreaksOnErrorsAndRunsTheLinker)
{
    expect_defaults<CMakeSettings>(CMakeSettings(), kMakeFields);
}

TEST(MakeSettings, FieldTableReachesEachFieldOnce)
{
    expect_field_rows_reach_their_fields<CMakeSettings>(CMakeSettings::FieldsInFileOrder(),
                                                        kMakeFields);
}

}  // namespace
