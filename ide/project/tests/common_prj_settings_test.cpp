/*
 * Checks what a project's common settings take from the application's defaults and what clearing
 * the project data removes. Both tests start from the same set of defaults, with made-up folders
 * and one changed linker maximum.
 */
#include "common_prj_settings.h"

#include <gtest/gtest.h>

namespace {

ProjectDefaults installed_defaults()
{
    ProjectDefaults defaults;
    defaults.include_path = "/opt/xa/Include";
    defaults.library_path = "/opt/xa/Lib";
    // Only this maximum is changed, so the first test can tell a value passed on (0x7FFF) from one
    // left alone (0xFFFFFF for code).
    defaults.maxima.xdata = 0x7FFF;
    return defaults;
}

TEST(CommonPrjSettings, NewSettingsTakeTheApplicationsFoldersAndMaxima)
{
    CCommonPrjSettings settings(installed_defaults());
    EXPECT_EQ(settings.GetIncludePath(), "/opt/xa/Include");
    EXPECT_EQ(settings.GetLibraryPath(), "/opt/xa/Lib");
    EXPECT_EQ(settings.GetSourceDir(), "");
    EXPECT_EQ(settings.GetOutputDir(), "");
    EXPECT_EQ(settings.LinkerSettings.GetMaxXData(), 0x7FFFu);
    EXPECT_EQ(settings.LinkerSettings.GetMaxCode(), 0xFFFFFFu);
    EXPECT_EQ(settings.CompilerSettings.GetMaxErrors(), 25u);
}

TEST(CommonPrjSettings, ClearProjectDataClearsOnlyTheDirectoriesAndMaps)
{
    CCommonPrjSettings settings(installed_defaults());
    // Everything checked below is first given a value other than its starting one. Otherwise a
    // directory or map that was never cleared would still pass as empty.
    settings.SetSourceDir("/p/src");
    settings.SetOutputDir("/p/out");
    settings.SetIncludePath("/p/inc");
    settings.LinkerSettings.GetCodeMap()->Add({0, 0xFFFF});
    settings.LinkerSettings.GetDataMap()->Add({0, 0x3FF});
    settings.LinkerSettings.SetCodeSegs(CSegAddrList("?CODE(100h)"));
    settings.LinkerSettings.SetAttrList(CAttrList("?STACK STACK"));
    settings.LinkerSettings.SetPageWidth(132);
    settings.AsmSettings.SetChip(2);

    settings.ClearProjectData();
    EXPECT_EQ(settings.GetSourceDir(), "");
    EXPECT_EQ(settings.GetOutputDir(), "");
    EXPECT_EQ(settings.LinkerSettings.GetCodeMap()->GetCount(), 0u);
    EXPECT_EQ(settings.LinkerSettings.GetDataMap()->GetCount(), 0u);
    // From here on the values must survive. The segment and attribute lists stay although they sit
    // in the same linker set as the two cleared maps.
    EXPECT_EQ(settings.GetIncludePath(), "/p/inc");
    EXPECT_EQ(settings.LinkerSettings.GetCodeSegs()->GetCount(), 1u);
    EXPECT_EQ(settings.LinkerSettings.GetAttrList()->GetCount(), 1u);
    EXPECT_EQ(settings.LinkerSettings.GetPageWidth(), 132u);
    EXPECT_EQ(settings.AsmSettings.GetChip(), 2);
}

}  // namespace
