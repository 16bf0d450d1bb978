/*
 * Checks the assembler option set against one table that pairs each listed field with its expected
 * default. The first two tests hand that table to the shared checks, once with a newly built set
 * and once with the class's own field table. The other two state the override flags in file order
 * and follow assignment between a set with flags and one without.
 */
#include "assembler_settings.h"

#include <gtest/gtest.h>

#include <vector>

#include "option_set_checks.h"

namespace {

#define OPTION_SET CAssemblerSettings
// Each row holds a field and the value a new set must have for it, such as PageLength with 60. Two
// tests read the table, so a changed default has to be changed here as well. The rows do not
// follow the file's order: ListingOverride stands before NamesOverride here and after it in the
// list of flags below.
const GetterRow<CAssemblerSettings> kAssemblerFields[] = {
    NUMBER(BranchExpand, 1),       NUMBER(CaseSensitive, 1),     NUMBER(NopElimination, 0),
    NUMBER(CodeModel, 1),          NUMBER(DataModel, 2),         NUMBER(Chip, 0),
    NUMBER(GeneralOverride, 0),    NUMBER(MacroPreprocessor, 1), NUMBER(OverlapCodeData, 0),
    NUMBER(SourceOptionsPriority, 0), NUMBER(WordAccessSfr, 0),  NUMBER(Registers, 0),
    NUMBER(AdvancedOverride, 0),   NUMBER(AutoDependency, 1),    NUMBER(DebugInfo, 1),
    NUMBER(GenerateObject, 1),     NUMBER(LineDebugInfo, 1),     TEXT(ObjectFile, ""),
    NUMBER(ObjectOverride, 0),     NUMBER(GenerateListing, 0),   NUMBER(ListDate, 1),
    NUMBER(ListSymbols, 1),        NUMBER(ListXref, 0),          TEXT(ListTitle, ""),
    NUMBER(PageLength, 60),        NUMBER(PageWidth, 80),        NUMBER(PageBreak, 1),
    NUMBER(ListingOverride, 0),    TEXT(CodeSeg, "?CODE"),       TEXT(DataSeg, "?DATA"),
    TEXT(BDataSeg, "?BDATA"),      TEXT(DDataSeg, "?DDATA"),     TEXT(XDataSeg, "?XDATA"),
    TEXT(BitSeg, "?BIT"),          TEXT(BssSeg, "?BSS"),         TEXT(FarCodeSeg, "?FARCODE"),
    TEXT(FarDataSeg, "?FARDATA"),  TEXT(TextSeg, "?TEXT"),       TEXT(ModuleName, ""),
    NUMBER(NamesOverride, 0),      TEXT(Defines, ""),
};
#undef OPTION_SET

TEST(AssemblerSettings, NewSetHasEveryDefault)
{
    expect_defaults<CAssemblerSettings>(CAssemblerSettings(), kAssemblerFields);
}

TEST(AssemblerSettings, FieldTableReachesEachFieldOnce)
{
    expect_field_rows_reach_their_fields<CAssemblerSettings>(CAssemblerSettings::FieldsInFileOrder(),
                                                        kAssemblerFields);
}

// The project's sections of the file leave out exactly these, the categories' override flags.
TEST(AssemblerSettings, FieldTableMarksTheCategoryOverrideFlags)
{
    // The vectors are compared element by element, so the order counts as much as the names.
    std::vector<std::string_view> expected = {"GeneralOverride", "AdvancedOverride",
                                              "ObjectOverride", "NamesOverride",
                                              "ListingOverride"};
    EXPECT_EQ(override_flags_in_file_order(CAssemblerSettings::FieldsInFileOrder()), expected);
}

TEST(AssemblerSettings, AssignmentCopiesOverrideFlagsAndTheProjectSetClearsThem)
{
    CAssemblerSettings file_set;
    // The set gets two flags, a text and a number, each different from its default, so a field
    // that assignment skipped would show up.
    file_set.SetGeneralOverride(1);
    file_set.SetListingOverride(1);
    file_set.SetListTitle("Boot loader");
    file_set.SetPageLength(72);

    CAssemblerSettings other;
    // `other` is built first and assigned afterwards, so this runs the assignment operator and not
    // the copy constructor.
    other = file_set;
    EXPECT_EQ(other.GetGeneralOverride(), 1);
    EXPECT_EQ(other.GetListingOverride(), 1);
    EXPECT_EQ(other.GetListTitle(), "Boot loader");
    EXPECT_EQ(other.GetPageLength(), 72u);

    // This set never touches its flags, so they are 0, as in a project's set. Only its page length
    // differs from the defaults.
    CAssemblerSettings project_set;
    project_set.SetPageLength(50);
    other = project_set;
    // `other` still held 1 in both flags from the first assignment, so a 0 here shows that
    // assignment overwrites them and does not merge. The title likewise returns to empty, and the
    // page length goes from 72 to 50.
    EXPECT_EQ(other.GetGeneralOverride(), 0);
    EXPECT_EQ(other.GetListingOverride(), 0);
    EXPECT_EQ(other.GetListTitle(), "");
    EXPECT_EQ(other.GetPageLength(), 50u);
}

}  // namespace
