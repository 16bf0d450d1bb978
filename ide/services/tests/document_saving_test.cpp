/*
 * Checks which documents SaveAllDocuments writes, what it asks and when it stops. Three files are
 * opened and edited, so that the text in memory is ahead of the disk, and the prompt records the
 * questions put to it. The save counters and the files then show the outcome.
 */
#include "document_saving.h"

#include <gtest/gtest.h>

#include "fake_documents.h"
#include "recording_prompt.h"
#include "scratch_dir.h"

namespace {

// Answers with the given answers in turn.
class ScriptedPrompt : public RecordingPrompt {
public:
    explicit ScriptedPrompt(std::vector<PromptAnswer> answers) : answers_(std::move(answers)) {}
    PromptAnswer Show(std::string_view text, PromptIcon icon, PromptButtons buttons) override
    {
        // The base class records the question first, so the size of `shown` less one is this
        // question's index. A question beyond the script makes at() throw, which fails the test.
        RecordingPrompt::Show(text, icon, buttons);
        return answers_.at(shown.size() - 1);
    }

private:
    std::vector<PromptAnswer> answers_;
};

struct ThreeModifiedDocuments {
    ScratchDir dir;
    FakeRegistry registry;
    // Borrowed pointers in opening order; the registry owns the documents and keeps their
    // addresses as it grows.
    std::vector<FakeDocument*> documents;

    ThreeModifiedDocuments()
    {
        for (const char* name : {"a.c", "b.c", "c.c"}) {
            FakeDocument& document = registry.Open(dir.write_text(name, "old"));
            document.Edit(" new");
            documents.push_back(&document);
        }
    }
};

TEST(DocumentSaving, WithoutThePromptEveryModifiedDocumentIsSaved)
{
    ThreeModifiedDocuments setup;
    // Only the flag is cleared and the text stays edited, so zero saves shows that the flag
    // decides.
    setup.documents[1]->modified = false;
    CIdeOptions options;
    RecordingPrompt prompt;
    EXPECT_TRUE(SaveAllDocuments(setup.registry, options, prompt));
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(setup.dir.read_text("a.c"), "old new");
    EXPECT_EQ(setup.documents[1]->saves, 0);
    EXPECT_EQ(setup.dir.read_text("c.c"), "old new");
}

TEST(DocumentSaving, CancelAtTheSecondQuestionStopsAfterTheFirstDocument)
{
    ThreeModifiedDocuments setup;
    CIdeOptions options;
    options.m_bPromptBeforeSave = true;
    // The third document has no answer because it must not be asked about. Cancel does not undo
    // the first save.
    ScriptedPrompt prompt({PromptAnswer::Yes, PromptAnswer::Cancel});
    EXPECT_FALSE(SaveAllDocuments(setup.registry, options, prompt));
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[0].text, "Save changes to " + setup.documents[0]->GetPathName() + "?");
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::YesNoCancel);
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Question);
    EXPECT_EQ(setup.documents[0]->saves, 1);
    EXPECT_EQ(setup.documents[1]->saves, 0);
    EXPECT_EQ(setup.documents[2]->saves, 0);
}

TEST(DocumentSaving, NoLeavesTheDocumentAndAnUntitledOneIsNamedByItsTitle)
{
    ThreeModifiedDocuments setup;
    FakeDocument& untitled = setup.registry.Open("");
    untitled.Edit("x");
    CIdeOptions options;
    options.m_bPromptBeforeSave = true;
    // The answers follow the opening order, so the last belongs to the untitled document. No
    // counts as a decision, not a failure, hence the true result.
    ScriptedPrompt prompt({PromptAnswer::No, PromptAnswer::Yes, PromptAnswer::No,
                           PromptAnswer::No});
    EXPECT_TRUE(SaveAllDocuments(setup.registry, options, prompt));
    EXPECT_EQ(setup.documents[0]->saves, 0);
    EXPECT_EQ(setup.documents[1]->saves, 1);
    ASSERT_EQ(prompt.shown.size(), 4u);
    EXPECT_EQ(prompt.shown[3].text, "Save changes to Untitled?");
}

}  // namespace
