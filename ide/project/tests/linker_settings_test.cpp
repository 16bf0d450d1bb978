/*
 * Checks the linker options' defaults, their field table, and how address limits, maps and lists
 * get into a set. Scalar options are compared through a getter table that two tests share, while
 * maps and lists are checked by their entry counts. Maps and lists can be replaced through a
 * setter or changed in place through the pointer a getter returns.
 */
#include "linker_settings.h"

#include <gtest/gtest.h>

#include "option_set_checks.h"

namespace {

#define OPTION_SET CLinkerSettings
// Maps and lists have no row here, because the shared check counts only numbers and texts when it
// compares this table with the field table.
const GetterRow<CLinkerSettings> kLinkerScalars[] = {
    NUMBER(BestFit, 0),           NUMBER(CaseSensitive, 1),     NUMBER(OverlapCodeData, 0),
    NUMBER(WarnDuplicateLibSymbols, 0),
    NUMBER(MaxCode, 0xFFFFFF),    NUMBER(MaxData, 0xFFFFFF),    NUMBER(MaxXData, 0xFFFF),
    NUMBER(MaxDataOnChip, 0x3FF),
    NUMBER(AbsAutoDependency, 1), NUMBER(AbsDebugInfo, 1),      NUMBER(AbsLineNumbers, 1),
    NUMBER(AbsLocalSymbols, 1),   NUMBER(AbsPublicSymbols, 1),  TEXT(AbsFileName, ""),
    NUMBER(AbsFormat, 0),         NUMBER(GenerateListing, 1),   NUMBER(ListXref, 1),
    NUMBER(ListMemoryMap, 1),     NUMBER(ListLineNumbers, 1),   NUMBER(ListLocalSymbols, 1),
    NUMBER(ListPublicSymbols, 0), NUMBER(PageLength, 60),       NUMBER(PageWidth, 80),
};
#undef OPTION_SET

TEST(LinkerSettings, NewSetHasEveryDefaultAndEmptyMapsAndLists)
{
    CLinkerSettings set{AddressMaxima{}};
    expect_defaults<CLinkerSettings>(set, kLinkerScalars);
    EXPECT_EQ(set.GetCodeMap()->GetCount(), 0u);
    EXPECT_EQ(set.GetDataMap()->GetCount(), 0u);
    EXPECT_EQ(set.GetAttrList()->GetCount(), 0u);
    EXPECT_EQ(set.GetCodeSegs()->GetCount(), 0u);
    EXPECT_EQ(set.GetDataSegs()->GetCount(), 0u);
    EXPECT_EQ(set.GetLinkCodeSegs()->GetCount(), 0u);
    EXPECT_EQ(set.GetXDataSegs()->GetCount(), 0u);
}

TEST(LinkerSettings, FieldTableReachesEachFieldOnce)
{
    expect_field_rows_reach_their_fields<CLinkerSettings>(CLinkerSettings::FieldsInFileOrder(),
                                                          kLinkerScalars);
}

TEST(LinkerSettings, MaximaAreTheApplicationsAtConstruction)
{
    AddressMaxima startup;
    // Each limit differs from its default in the table above, so a constructor that ignored its
    // argument would fail.
    startup.code = 0x7FFFF;
    startup.data = 0xFFFF;
    startup.xdata = 0xFFF;
    startup.on_chip_data = 0x1FF;
    CLinkerSettings set(startup);
    EXPECT_EQ(set.GetMaxCode(), 0x7FFFFu);
    EXPECT_EQ(set.GetMaxData(), 0xFFFFu);
    EXPECT_EQ(set.GetMaxXData(), 0xFFFu);
    EXPECT_EQ(set.GetMaxDataOnChip(), 0x1FFu);
}

TEST(LinkerSettings, SettingAMapOrListReplacesItsEntries)
{
    CLinkerSettings set{AddressMaxima{}};
    // This range is in none of the three set below, so it would show up if the setter added to the
    // map instead of replacing it.
    set.GetCodeMap()->Add({0x100, 0x1FF});
    CCodeMap three;
    three.Add({0, 0xFFF});
    three.Add({0x8000, 0x8FFF});
    three.Add({0x2000, 0x2FFF});
    set.SetCodeMap(three);
    EXPECT_EQ(set.GetCodeMap()->GetRanges(), three.GetRanges());

    set.SetXDataSegs(CSegAddrList("?XDATA(100h)"));
    // The second list must push out the first: two entries remain, where appending would leave
    // three.
    set.SetXDataSegs(CSegAddrList("A,B"));
    ASSERT_EQ(set.GetXDataSegs()->GetCount(), 2u);
    EXPECT_EQ(set.GetXDataSegs()->GetEntries()[0].Name, "A");

    set.GetAttrList()->Add(CAttr{});   // changed in place through its pointer
    EXPECT_EQ(set.GetAttrList()->GetCount(), 1u);
}

}  // namespace
