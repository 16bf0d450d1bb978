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

TEST(OpenConvertedProject, YesConvertsKeepsTheBackupAndOpensTheProject)
{
    const ScratchDir scratch;
    const fs::path& dir = scratch.path();
    const fs::path project = dir / "old.prx";
    const std::vector<std::uint8_t> old = build_old_file(OldProject{});
    std::ofstream(project, std::ios::binary)
        .write(reinterpret_cast<const char*>(old.data()), std::streamsize(old.size()));

    ScriptedPrompt prompt;
    FakeHost host(prompt);
    host.host_dir = XA_BIN_DIR;
    ProjectSession session({"/x/Include", "/x/Lib", {}}, prompt, host);
    prompt.answers = {PromptAnswer::Yes};
    host.open_path = project.string();
    session.OnOpenProject();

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
}

}  // namespace
