#include "file_sheet_values.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "changed_fields.h"
#include "recording_prompt.h"

namespace {

template <class Set>
Names sorted_changes(const Set& before, const Set& after)
{
    Names names = changed_fields(before, after);
    std::sort(names.begin(), names.end());
    return names;
}

// A small/small project with the preprocessor off and other values away from the defaults, in
// every category the per-file sheet shows.
CCommonPrjSettings small_project()
{
    CCommonPrjSettings project(ProjectDefaults{"/x/Include", "/x/Lib", {}});
    CCompilerSettings& cc = project.CompilerSettings;
    cc.SetMacroPreprocessor(0);
    cc.SetMaxErrors(10);
    cc.SetCodeModel(0);
    cc.SetDataModel(1);
    cc.SetRegisters(1);
    cc.SetHeapLength(512);
    cc.SetBasicOpt(0);
    cc.SetDebugInfo(0);
    CAssemblerSettings& as = project.AsmSettings;
    as.SetCodeModel(0);
    as.SetDataModel(1);
    as.SetMacroPreprocessor(0);
    as.SetPageLength(50);
    as.SetGenerateObject(0);
    return project;
}

// A file as the project stores it: its own names filled, every override clear.
CLocFileSettings named_file()
{
    CLocFileSettings file;
    file.CompilerSettings.SetObjectFile("main");
    file.CompilerSettings.SetModuleName("main");
    file.AsmSettings.SetObjectFile("boot");
    file.AsmSettings.SetModuleName("BOOT");
    file.AsmSettings.SetListTitle("Start-up");
    return file;
}

}  // namespace

// Ticking Local Override alone used to build the file with the sheet's defaults (large code,
// medium data) in a small/small project: a clear category now shows the project's values, and
// only the file's own names differ from them.
TEST(FileSheetValues, ClearOverridesShowTheProjectsValuesAndKeepTheFilesNames)
{
    const CCommonPrjSettings project = small_project();
    RecordingPrompt prompt;
    const CLocFileSettings shown = file_sheet_values(named_file(), project, prompt);
    EXPECT_EQ(sorted_changes(project.CompilerSettings, shown.CompilerSettings),
              (Names{"ModuleName", "ObjectFile"}));
    EXPECT_EQ(sorted_changes(project.AsmSettings, shown.AsmSettings),
              (Names{"ListTitle", "ModuleName", "ObjectFile"}));
    EXPECT_EQ(shown.CompilerSettings.GetObjectFile(), "main");
    EXPECT_EQ(shown.AsmSettings.GetListTitle(), "Start-up");
    EXPECT_TRUE(prompt.shown.empty());
}

// A category the file overrides shows the file's own values; the others still follow the
// project, each category on its own.
TEST(FileSheetValues, SetOverridesKeepTheFilesOwnValues)
{
    const CCommonPrjSettings project = small_project();
    CLocFileSettings file = named_file();
    file.CompilerSettings.SetModelOverride(1);
    file.CompilerSettings.SetCodeModel(2);
    file.CompilerSettings.SetDataModel(4);
    file.CompilerSettings.SetOptOverride(1);
    file.CompilerSettings.SetPeephole(1);
    file.AsmSettings.SetAdvancedOverride(1);
    file.AsmSettings.SetRegisters(1);
    file.AsmSettings.SetObjectOverride(1);
    RecordingPrompt prompt;
    const CLocFileSettings shown = file_sheet_values(file, project, prompt);

    const CCompilerSettings& cc = shown.CompilerSettings;
    EXPECT_EQ(cc.GetModelOverride(), 1);
    EXPECT_EQ(cc.GetCodeModel(), 2);
    EXPECT_EQ(cc.GetDataModel(), 4);
    EXPECT_EQ(cc.GetPeephole(), 1);
    EXPECT_EQ(cc.GetBasicOpt(), 1);          // the file's own optimization category whole
    EXPECT_EQ(cc.GetGeneralOverride(), 0);
    EXPECT_EQ(cc.GetMaxErrors(), 10u);       // the project's General category
    EXPECT_EQ(cc.GetRegisters(), 1);         // and its Advanced Code Generation
    EXPECT_EQ(cc.GetHeapLength(), 512u);

    const CAssemblerSettings& as = shown.AsmSettings;
    EXPECT_EQ(as.GetRegisters(), 1);
    EXPECT_EQ(as.GetMacroPreprocessor(), 1);   // the file's own Advanced category
    EXPECT_EQ(as.GetGenerateObject(), 1);      // and its own Object category
    EXPECT_EQ(as.GetCodeModel(), 0);           // the project's General category
    EXPECT_EQ(as.GetPageLength(), 50u);        // and its Listing

    CLocFileSettings all_own = named_file();
    CCompilerSettings& own_cc = all_own.CompilerSettings;
    own_cc.SetGeneralOverride(1);
    own_cc.SetModelOverride(1);
    own_cc.SetCodeGenOverride(1);
    own_cc.SetOptOverride(1);
    own_cc.SetObjectOverride(1);
    CAssemblerSettings& own_as = all_own.AsmSettings;
    own_as.SetGeneralOverride(1);
    own_as.SetAdvancedOverride(1);
    own_as.SetListingOverride(1);
    own_as.SetObjectOverride(1);
    const CLocFileSettings unchanged = file_sheet_values(all_own, project, prompt);
    EXPECT_EQ(changed_fields(all_own.CompilerSettings, unchanged.CompilerSettings), Names{});
    EXPECT_EQ(changed_fields(all_own.AsmSettings, unchanged.AsmSettings), Names{});
}

// A project file may hold a length the page refuses; the sheet says so and shows the file's.
TEST(FileSheetValues, AProjectLengthOutOfRangeIsReportedAndTheFilesKept)
{
    CCommonPrjSettings project = small_project();
    project.CompilerSettings.SetStackLength(70000);
    CLocFileSettings file = named_file();
    file.CompilerSettings.SetStackLength(300);
    RecordingPrompt prompt;
    const CLocFileSettings shown = file_sheet_values(file, project, prompt);
    EXPECT_EQ(shown.CompilerSettings.GetStackLength(), 300u);
    EXPECT_EQ(shown.CompilerSettings.GetHeapLength(), 512u);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Please enter an integer between 0 and 65535.");
}
