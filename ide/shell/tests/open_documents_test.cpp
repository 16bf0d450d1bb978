// Every way of opening a file finds the window that already shows it, however the path is
// spelled: a second document of the same file would let an older window's save overwrite a
// newer one's without a question.
#include "open_documents.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "child_frame.h"
#include "scratch_dir.h"
#include "shell_test_app.h"

namespace {

namespace fs = std::filesystem;

TEST(OpenDocuments, EverySpellingOfAnOpenFileFindsItsDocument)
{
    ScratchDir dir;
    const std::string source = dir.write_text("other/main.c", "int a;\n");
    dir.write_text("p/p.prx", "");
    fs::create_symlink(dir.path() / "other", dir.path() / "linked");
    MemoryProfile profile;
    StartedIde ide(profile);
    OpenDocuments& documents = ide.app->Documents();

    // As a build message names a file outside the project folder.
    const std::string spelled = (dir.path() / "p/../other/./main.c").string();
    ShellDocument* first = documents.Open(spelled);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPathName(), source);   // kept in its plain form
    documents.New();   // another window is active now

    for (const std::string& path :
         {source, spelled, (dir.path() / "other//main.c").string(),
          (dir.path() / "linked/main.c").string()}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(documents.Find(path), first);
        EXPECT_EQ(documents.Open(path), first);
        EXPECT_EQ(&ide.frame().ActiveChildFrame()->Document(), first);
    }
    EXPECT_EQ(documents.GetDocuments().size(), 2u);
    EXPECT_EQ(documents.FramesOf(*first).size(), 1u);
    EXPECT_EQ(documents.Find((dir.path() / "other/main.h").string()), nullptr);
    EXPECT_EQ(documents.Find(""), nullptr);

    // The save question names the file plainly.
    first->SetModifiedFlag(true);
    ide.prompt.answers = {PromptAnswer::Cancel};
    documents.FramesOf(*first)[0]->close();
    EXPECT_EQ(ide.prompt.texts(), std::vector<std::string>{"Save changes to " + source + "?"});
}

}  // namespace
