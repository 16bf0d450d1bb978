// The huge models extend only the names still equal to their defaults, with "_" and the module
// name, even when the module name is empty.
#include "segment_names.h"

#include <gtest/gtest.h>

#include "targets.h"

namespace {

// Only the code model is huge here, so "?CODE" plus "_" plus "uart" gives "?CODE_uart", while
// DATA_MEDIUM leaves the data name at its default.
TEST(SegmentNames, HugeCodeModelExtendsTheDefaultCodeNameOnly)
{
    SegmentNames names = default_segment_names();
    add_huge_model_suffixes(names, CODE_HUGE, DATA_MEDIUM, "uart");
    EXPECT_EQ(names.code, "?CODE_uart");
    EXPECT_EQ(names.data, "?DATA");
    EXPECT_EQ(names.text, "?TEXT");
}

// The opposite pairing: CODE_LARGE keeps the code name, although the data model is huge and the
// module name is not empty.
TEST(SegmentNames, HugeDataModelExtendsFiveNamesButNotXdata)
{
    SegmentNames names = default_segment_names();
    add_huge_model_suffixes(names, CODE_LARGE, DATA_HUGE, "m");
    EXPECT_EQ(names.code, "?CODE");
    EXPECT_EQ(names.data, "?DATA_m");
    EXPECT_EQ(names.ddata, "?DDATA_m");
    EXPECT_EQ(names.bdata, "?BDATA_m");
    EXPECT_EQ(names.bit, "?BIT_m");
    EXPECT_EQ(names.bss, "?BSS_m");
    EXPECT_EQ(names.xdata, "?XDATA");
    EXPECT_EQ(names.text, "?TEXT");
}

// Each row replaces the default code name before the call, so one differing letter case or a
// trailing blank is enough to keep the name unchanged.
TEST(SegmentNames, OnlyExactDefaultsAreExtended)
{
    const struct {
        const char* code;
        const char* module;
        const char* expected;
    } cases[] = {
        {"?CODE", "", "?CODE_"},
        {"MYCODE", "uart", "MYCODE"},
        {"?code", "uart", "?code"},   // case counts
        {"?CODE ", "uart", "?CODE "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Fresh names for each row, so that a suffix added for one row cannot reach the next.
        SegmentNames names = default_segment_names();
        names.code = c.code;
        add_huge_model_suffixes(names, CODE_HUGE, DATA_HUGE, c.module);
        EXPECT_EQ(names.code, c.expected);
    }
}

}  // namespace
