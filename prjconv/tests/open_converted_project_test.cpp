// Opening a project of the previous format in the IDE's project session, with the real
// converter program and library from build/bin.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "old_file_writer.h"
#include "project_session.h"
#include "prx_file.h"
#include "scratch_dir.h"
#include "session_fakes.h"

namespace {

namespace fs = std::filesystem;

// A project file of the previous format in a scratch folder, opened through the session with
// the user answering Yes to the conversion.
struct OpenConvertedProject : testing::Test {
    void Open(const OldProject& old)
    {
        const std::vector<std::uint8_t> bytes = build_old_file(old);
        std::ofstream(project, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        host.host_dir = XA_BIN_DIR;
        prompt.answers = {PromptAnswer::Yes};
        host.open_path = project.string();
        session.OnOpenProject();
    }

    const ScratchDir scratch;
    const fs::path& dir = scratch.path();
    const fs::path project = dir / "old.prx";
    ScriptedPrompt prompt;
    FakeHost host{prompt};
    ProjectSession session{{"/x/Include", "/x/Lib", {}}, prompt, host};
};

TEST_F(OpenConvertedProject, YesConvertsKeepsTheBackupAndOpensTheProject)
{
    Open(OldProject{});

    ASSERT_FALSE(prompt.shown.empty());
    EXPECT_NE(prompt.shown[0].text.find("old._xa"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "old._xa"));
    EXPECT_FALSE(fs::exists(dir / "old.old"));
    ASSERT_TRUE(session.IsOpen()) << (prompt.shown.size() > 1 ? prompt.shown[1].text : "");
    EXPECT_EQ(DetectProjectFormat(project.string()), kCurrentProjectFormat);
    ASSERT_EQ(session.Project().Files.size(), 1u);
    EXPECT_EQ(session.Project().Files[0].GetSourceFile(), "main.c");
    EXPECT_EQ(session.Project().Files[0].LocalSettings.CompilerSettings.GetMaxErrors(), 25u);
    EXPECT_EQ(session.Project().Settings.LinkerSettings.GetCodeMap()->GetCount(), 2u);
    EXPECT_EQ(session.Project().Settings.MakeSettings.GetBreakOn(), 3);
    EXPECT_FALSE(session.IsModified());
}

// The old file's segment names are empty. Nothing in the old format makes an empty name stand
// for a default, and the tools would meet empty segment directives: the project opens with
// the defaults in their place, says once which names were empty and that the defaults are
// used, and is modified, so that saving writes names the build can use.
TEST_F(OpenConvertedProject, EmptySegmentNamesAreReportedAndGiveWayToTheDefaults)
{
    OldProject old;
    old.compiler.names.fill("");
    old.files[0].compiler.names.fill("");
    Open(old);

    ASSERT_TRUE(session.IsOpen());
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[1].text,
              "Empty segment names were replaced by their defaults:\n\n"
              "Compiler settings of the project and main.c:\n"
              "?CODE, ?DATA, ?BDATA, ?DDATA, ?XDATA,\n?BIT, ?BSS, ?FARCODE, ?FARDATA, ?TEXT");
    EXPECT_EQ(prompt.shown[1].icon, PromptIcon::Exclamation);
    const CCompilerSettings& set = session.Project().Settings.CompilerSettings;
    EXPECT_EQ(set.GetCodeSeg(), "?CODE");
    EXPECT_EQ(set.GetTextSeg(), "?TEXT");
    EXPECT_EQ(set.GetFarDataSeg(), "?FARDATA");
    EXPECT_EQ(set.GetModuleName(), "");   // an empty module name stands for the source's name
    EXPECT_EQ(session.Project().Files[0].LocalSettings.CompilerSettings.GetBssSeg(), "?BSS");
    EXPECT_TRUE(session.IsModified());
}

}  // namespace
