// The application's side of a build command's tool run, over real temporary copies and the
// watcher: what the tools read, and what the files hold again afterwards.
#include "tool_run_services.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "fake_documents.h"
#include "qt_test_app.h"
#include "recording_prompt.h"
#include "scratch_dir.h"

namespace {

// The services come last because they take the other members, and the copies follow the watcher
// they are built on. The comma expression in the watcher's initialiser creates the application
// object before the watcher.
struct ToolRunServicesTest : testing::Test {
    ScratchDir dir;
    FakeRegistry registry;
    CIdeOptions options;
    RecordingPrompt prompt{PromptAnswer::Yes};
    CFileChangeWatcher watcher{(test_application(), registry), options, prompt};
    TempCopies copies{watcher};
    ToolRunServices services{registry, options, prompt, watcher, copies};
};

TEST_F(ToolRunServicesTest, CopiedDocumentsGetTheirSavedTextBackAfterTheRun)
{
    // The services already exist here; they hold a reference to the options, so changes made now
    // still count.
    options.m_bSaveBeforeTools = false;
    options.m_strLibDir = "/opt/xa/lib";
    FakeDocument& main = registry.Open(dir.write_text("main.c", "saved\n"));
    main.Edit("edited\n");

    ASSERT_FALSE(services.SavesBeforeTools());
    // The watcher rests while the files hold text meant for the tools and starts again once they
    // have their saved text back.
    services.StopFileWatcher();
    ASSERT_TRUE(services.SaveDocumentsForTools());
    EXPECT_EQ(dir.read_text("main.c"), "saved\nedited\n");
    // Restoring must come before deleting: at this point the saved text lies in the copy alone.
    services.RestoreFromTempCopies();
    services.DeleteTempCopies();
    services.StartFileWatcher();

    EXPECT_EQ(dir.read_text("main.c"), "saved\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"main.c"});
    EXPECT_TRUE(main.IsModified());
    EXPECT_EQ(services.LibDirectories(), "/opt/xa/lib");
}

TEST_F(ToolRunServicesTest, SavedDocumentsAreNotCopied)
{
    options.m_bSaveBeforeTools = true;
    FakeDocument& main = registry.Open(dir.write_text("main.c", "saved\n"));
    main.Edit("edited\n");

    ASSERT_TRUE(services.SavesBeforeTools());
    ASSERT_TRUE(services.SaveAllDocuments());
    // The documents were saved a moment ago, so this call has nothing to do; the count of one save
    // below proves it did not write again.
    ASSERT_TRUE(services.SaveDocumentsForTools());
    EXPECT_EQ(main.saves, 1);
    EXPECT_FALSE(main.IsModified());
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"main.c"});
}

}  // namespace
