// A change of the settings a build reads makes the sources it reads them for out of date, so
// the next Build compiles them again; other changes leave the sources as they were.
#include "settings_change.h"

#include <gtest/gtest.h>

#include <functional>

#include "prx_file.h"
#include "scratch_dir.h"

namespace {

// A project of three sources on disk, each compiled as far as its time stamp tells.
struct SettingsChange : testing::Test {
    SettingsChange()
    {
        project.SetDir(scratch.path().string());
        project.SetOutputDir((scratch.path() / "CObject").string());
        for (const char* name : {"main.c", "util.asm", "shape.cpp"}) {
            scratch.write_text(name, "\n");
            project.AppendFile(CFileInfo(name, project.GetDirs()));
        }
    }

    // Which sources the next up-to-date test finds changed, in project order.
    std::vector<bool> changed()
    {
        std::vector<bool> answers;
        for (CFileInfo& file : project.Files)
            answers.push_back(file.IsSourceModified(project.GetDirs()));
        return answers;
    }

    ScratchDir scratch;
    CPrjInfo project{ProjectDefaults{"/opt/xa/Include", "/opt/xa/Lib", {}}};
};

TEST_F(SettingsChange, ACompileOrAssemblyOptionMarksEverySourceAndTheLinkOnesNone)
{
    const std::vector<bool> all(3, true);
    const std::vector<bool> none(3, false);
    const struct {
        const char* change;
        std::function<void(CCommonPrjSettings&)> apply;
        std::vector<bool> marked;
    } cases[] = {
        {"memory model", [](auto& s) { s.CompilerSettings.SetDataModel(0); }, all},
        {"optimization", [](auto& s) { s.CompilerSettings.SetBasicOpt(0); }, all},
        {"definitions", [](auto& s) { s.CompilerSettings.SetDefines("DEBUG=1"); }, all},
        {"segment name", [](auto& s) { s.CompilerSettings.SetCodeSeg("?MYCODE"); }, all},
        {"chip", [](auto& s) { s.CompilerSettings.SetChip(2); }, all},
        {"assembler case", [](auto& s) { s.AsmSettings.SetCaseSensitive(0); }, all},
        {"include path", [](auto& s) { s.SetIncludePath("/opt/xa/Include;inc"); }, all},
        {"output folder", [](auto& s) { s.SetOutputDir("/elsewhere"); }, all},
        {"nothing", [](auto&) {}, none},
        {"the same value again", [](auto& s) { s.CompilerSettings.SetCodeModel(1); }, none},
        {"linker", [](auto& s) { s.LinkerSettings.SetBestFit(1); }, none},
        {"code map", [](auto& s) { s.LinkerSettings.GetCodeMap()->Add({0, 0xFFFF}); }, none},
        {"make", [](auto& s) { s.MakeSettings.SetAfterCompile(0); }, none},
        {"librarian", [](auto& s) { s.LibrarySettings.SetCaseSensitive(0); }, none},
        {"library path", [](auto& s) { s.SetLibraryPath("/opt/lib"); }, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        const CCommonPrjSettings before = project.Settings;
        c.apply(project.Settings);
        MarkSourcesOfChangedSettings(project, before);
        EXPECT_EQ(changed(), c.marked);
        EXPECT_EQ(changed(), none) << "a compile takes the mark away";
        project.Settings = before;
    }
}

TEST_F(SettingsChange, AFilesOwnOptionMarksThatFileOnly)
{
    CFileInfo& util = project.Files[1];
    CLocFileSettings before = util.LocalSettings;
    util.LocalSettings.AsmSettings.SetRegisters(1);
    MarkFileOfChangedSettings(util, before);
    EXPECT_EQ(changed(), (std::vector<bool>{false, true, false}));

    before = util.LocalSettings;
    MarkFileOfChangedSettings(util, before);
    EXPECT_EQ(changed(), std::vector<bool>(3, false));
}

// The mark is a time stamp like any other: the project file keeps it, so a project saved
// after the change still compiles its sources again once it is read back.
TEST_F(SettingsChange, TheMarkSurvivesTheProjectFile)
{
    const CCommonPrjSettings before = project.Settings;
    project.Settings.CompilerSettings.SetCodeModel(0);
    MarkSourcesOfChangedSettings(project, before);
    const std::vector<std::uint8_t> file = StoreProjectFile(project);

    CPrjInfo read(ProjectDefaults{"/opt/xa/Include", "/opt/xa/Lib", {}});
    read.SetDir(project.GetDir());
    read.SetOutputDir(project.GetOutputDir());
    LoadProjectFile(file, read);
    ASSERT_EQ(read.Files.size(), 3u);
    for (CFileInfo& record : read.Files)
        EXPECT_TRUE(record.IsSourceModified(read.GetDirs())) << record.GetSourceFile();
}

}  // namespace
