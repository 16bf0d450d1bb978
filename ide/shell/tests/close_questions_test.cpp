/*
 * Tests closing as two separate steps: AskCloseQuestions puts every question and returns a plan,
 * and SavePlannedDocuments then does the saving. Because asking changes nothing, a Cancel at any
 * point can still drop the whole plan. The fakes count their saves and the scripted prompt records
 * what was asked, so both the order of the questions and the absence of early saves can be
 * checked.
 */
#include "close_questions.h"

#include <gtest/gtest.h>

#include "fake_documents.h"
#include "scratch_dir.h"
#include "session_fakes.h"

namespace {

struct ThreeDocuments {
    ThreeDocuments()
    {
        // The edit marks the document as modified; without it no question would be asked.
        for (auto* document : {&first, &second, &third})
            document->Edit("changed");
    }
    // The unmodified document sits between the others to show that it is skipped and uses up no
    // answer.
    std::vector<IdeDocument*> all() { return {&first, &unchanged, &second, &third}; }

    FakeDocument first{""}, unchanged{""}, second{""}, third{""};
};

}  // namespace

TEST(CloseQuestions, CancelAtAnyQuestionKeepsEverythingAndSavesNothing)
{
    // Yes to the project and the first document, then Cancel at the second: nothing may have
    // been saved, and the third is never asked about.
    ThreeDocuments docs;
    ScriptedPrompt prompt;
    prompt.answers = {PromptAnswer::Yes, PromptAnswer::Yes, PromptAnswer::Cancel};
    const ClosePlan plan = AskCloseQuestions({true, true, "/p/demo.prx"}, docs.all(), prompt);

    EXPECT_FALSE(plan.proceed);
    EXPECT_FALSE(plan.save_project);
    EXPECT_TRUE(plan.documents.empty());
    // The project is asked about first, then the documents in list order; one without a path is
    // called Untitled.
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{"Save changes to /p/demo.prx ?",
                                                       "Save changes to Untitled?",
                                                       "Save changes to Untitled?"}));
    EXPECT_EQ(docs.first.saves + docs.second.saves + docs.third.saves, 0);
    for (const auto& shown : prompt.shown) {
        EXPECT_EQ(shown.icon, PromptIcon::Question);
        EXPECT_EQ(shown.buttons, PromptButtons::YesNoCancel);
    }
}

TEST(CloseQuestions, AnswersDecideWhatIsSavedAfterTheLastQuestion)
{
    ThreeDocuments docs;
    ScriptedPrompt prompt;
    // The answers fall to the project, first, second and third in turn, so the plan holds first
    // and third and leaves the project unsaved.
    prompt.answers = {PromptAnswer::No, PromptAnswer::Yes, PromptAnswer::No, PromptAnswer::Yes};
    const ClosePlan plan = AskCloseQuestions({true, true, "/p/demo.prx"}, docs.all(), prompt);

    ASSERT_TRUE(plan.proceed);
    EXPECT_FALSE(plan.save_project);
    EXPECT_EQ(plan.documents, (std::vector<IdeDocument*>{&docs.first, &docs.third}));
    EXPECT_EQ(docs.first.saves, 0);   // asking saves nothing yet
}

TEST(CloseQuestions, UnmodifiedProjectAndDocumentsAskNothing)
{
    FakeDocument clean("");
    ScriptedPrompt prompt;
    // The project is open but its second flag, for changes, is false, so it is passed over like
    // the clean document.
    const ClosePlan plan = AskCloseQuestions({true, false, "/p/demo.prx"}, {&clean}, prompt);
    EXPECT_TRUE(plan.proceed);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST(CloseQuestions, AFailedSaveStopsTheClose)
{
    // An untitled document whose name the user did not give cannot be saved.
    FakeDocument untitled("");
    untitled.Edit("x");
    ClosePlan plan{true, false, {&untitled}};
    EXPECT_FALSE(SavePlannedDocuments(plan));

    ScratchDir dir;
    FakeDocument titled(dir.write_text("a.c", ""));
    titled.Edit("int a;");
    // The same plan is used again with a document that has a path, so this time the save can
    // succeed.
    plan.documents = {&titled};
    EXPECT_TRUE(SavePlannedDocuments(plan));
    EXPECT_FALSE(titled.IsModified());
}
