/*
 * Checks the compiler option set in the same way as the assembler's: one table of fields and
 * defaults serves both the test of a new set and the test of the class's field table. The
 * remaining tests fix the order of the override flags and show that assignment carries the flags
 * over, whether they are set or clear.
 */
#include "compiler_settings.h"

#include <gtest/gtest.h>

#include <vector>

#include "option_set_checks.h"

namespace {

#define OPTION_SET CCompilerSettings
// Each row gives a field and its value in a new set, for example StackLength with 256. The
// assignment test below relies on some of these defaults too, so a change to StackLength's default
// has to be made in both places.
const GetterRow<CCompilerSettings> kCompilerFields[] = {
    NUMBER(StrictAnsi, 0),         NUMBER(GenerateAsmSource, 0), NUMBER(IgnoreWarnings, 0),
    NUMBER(MacroPreprocessor, 1),  NUMBER(SfrStatic, 1),         NUMBER(SourceOptionsPriority, 0),
    NUMBER(MaxErrors, 25),         NUMBER(MaxWarnings, 100),     NUMBER(Chip, 0),
    NUMBER(GeneralOverride, 0),    TEXT(Defines, ""),            NUMBER(AnsiPromotion, 1),
    NUMBER(CharUnsigned, 0),       NUMBER(ConstNumberInt, 0),    NUMBER(ConstInCode, 0),
    NUMBER(EnumsInt, 0),           NUMBER(ViaAssembler, 0),      NUMBER(CodeModel, 1),
    NUMBER(DataModel, 2),          NUMBER(ModelOverride, 0),     NUMBER(StrArgsInCode, 0),
    NUMBER(InterruptCode, 1),      NUMBER(OverlapCodeData, 0),   NUMBER(StartupCode, 1),
    NUMBER(StrPointersInCode, 0),  NUMBER(FuncTextSegs, 0),      NUMBER(ModuleTextSegs, 0),
    NUMBER(Underscores, 1),        NUMBER(WordAccessSfr, 0),     NUMBER(HeapLength, 0),
    NUMBER(StackLength, 256),      NUMBER(Registers, 0),         NUMBER(CodeGenOverride, 0),
    NUMBER(BasicOpt, 1),           NUMBER(DeadCodeElim, 0),      NUMBER(InstrShortening, 0),
    NUMBER(NopElimination, 0),     NUMBER(Peephole, 0),          NUMBER(OptOverride, 0),
    NUMBER(AutoDependency, 1),     NUMBER(DebugInfo, 1),         NUMBER(GenerateObject, 1),
    NUMBER(LineDebugInfo, 1),      TEXT(ObjectFile, ""),         NUMBER(ObjectOverride, 0),
    TEXT(CodeSeg, "?CODE"),        TEXT(DataSeg, "?DATA"),       TEXT(BDataSeg, "?BDATA"),
    TEXT(DDataSeg, "?DDATA"),      TEXT(XDataSeg, "?XDATA"),     TEXT(BssSeg, "?BSS"),
    TEXT(BitSeg, "?BIT"),          TEXT(FarCodeSeg, "?FARCODE"), TEXT(FarDataSeg, "?FARDATA"),
    TEXT(TextSeg, "?TEXT"),        TEXT(ModuleName, ""),         NUMBER(NamesOverride, 0),
};
#undef OPTION_SET

TEST(CompilerSettings, NewSetHasEveryDefault)
{
    expect_defaults<CCompilerSettings>(CCompilerSettings(), kCompilerFields);
}

TEST(CompilerSettings, FieldTableReachesEachFieldOnce)
{
    // The class's own table is checked against the getter rows, so a table entry bound to the
    // wrong member can be noticed, which matters because the project file is laid out by that
    // table.
    expect_field_rows_reach_their_fields<CCompilerSettings>(CCompilerSettings::FieldsInFileOrder(),
                                                       kCompilerFields);
}

TEST(CompilerSettings, FieldTableMarksTheCategoryOverrideFlags)
{
    // The comparison covers order and number as well as names, so a new category flag has to be
    // added here at its place in the file.
    std::vector<std::string_view> expected = {"GeneralOverride", "ModelOverride",
                                              "CodeGenOverride", "OptOverride",
                                              "ObjectOverride",  "NamesOverride"};
    EXPECT_EQ(override_flags_in_file_order(CCompilerSettings::FieldsInFileOrder()), expected);
}

TEST(CompilerSettings, AssignmentCopiesOverrideFlagsAndTheProjectSetClearsThem)
{
    CCompilerSettings file_set;
    file_set.SetCodeGenOverride(1);
    file_set.SetNamesOverride(1);
    file_set.SetStackLength(512);
    // The flag is read back before any copying, so a failure here points to the setter or getter
    // and not to assignment.
    EXPECT_EQ(file_set.GetCodeGenOverride(), 1);

    CCompilerSettings other;
    // Assigning to an existing set exercises the assignment operator. A declaration with an
    // initializer would call the copy constructor instead.
    other = file_set;
    EXPECT_EQ(other.GetCodeGenOverride(), 1);
    EXPECT_EQ(other.GetNamesOverride(), 1);
    EXPECT_EQ(other.GetStackLength(), 512u);

    // No flag is set in this one. MaxErrors is moved from 25 to 10 so that one value can be seen
    // to arrive from it.
    CCompilerSettings project_set;
    project_set.SetMaxErrors(10);
    other = project_set;
    // Both flags were 1 in `other` until this assignment. StackLength falls from 512 back to 256,
    // which shows that fields the source left at their defaults are copied as well.
    EXPECT_EQ(other.GetCodeGenOverride(), 0);
    EXPECT_EQ(other.GetNamesOverride(), 0);
    EXPECT_EQ(other.GetStackLength(), 256u);
    EXPECT_EQ(other.GetMaxErrors(), 10u);
}

}  // namespace
