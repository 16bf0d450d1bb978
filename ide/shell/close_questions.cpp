/*
 * Splits closing into a question phase and a save phase, with a ClosePlan carrying the answers
 * between them. AskCloseQuestions records what to save and writes nothing; SavePlannedDocuments
 * then works through the documents in the plan. The project's answer is only noted in
 * save_project, so acting on it is left to the caller.
 */
#include "close_questions.h"

#include <optional>

namespace {

// Yes: save; No: close without saving; nothing when the user cancelled.
std::optional<bool> ask(UserPrompt& prompt, const std::string& question)
{
    switch (prompt.Show(question, PromptIcon::Question, PromptButtons::YesNoCancel)) {
    case PromptAnswer::Yes:
        return true;
    case PromptAnswer::No:
        return false;
    default:
        return std::nullopt;
    }
}

}  // namespace

std::string document_save_question(const IdeDocument& document)
{
    const std::string name =
        document.GetPathName().empty() ? document.GetTitle() : document.GetPathName();
    return "Save changes to " + name + "?";
}

std::string save_as_over_open_question(const IdeDocument& other)
{
    const std::string path = other.GetPathName();
    return path + " is open in another window, with changes that are not saved.\n"
                  "Close that window, losing its changes, and save this text as " +
           path + "?";
}

ClosePlan AskCloseQuestions(const ProjectToClose& project,
                            const std::vector<IdeDocument*>& documents, UserPrompt& prompt)
{
    ClosePlan plan;
    if (project.open && project.modified) {
        // The project's own question, worded as the project tree words it.
        std::optional<bool> save = ask(prompt, "Save changes to " + project.file + " ?");
        // The plan is still untouched at this point, so its proceed flag is false.
        if (!save)
            return plan;
        plan.save_project = *save;
    }
    for (IdeDocument* document : documents) {
        if (!document->IsModified())
            continue;
        std::optional<bool> save = ask(prompt, document_save_question(*document));
        // A fresh plan drops the project answer and any documents already agreed to, so nothing
        // from a cancelled round can be saved.
        if (!save)
            return ClosePlan{};
        if (*save)
            plan.documents.push_back(document);
    }
    plan.proceed = true;
    return plan;
}

bool SavePlannedDocuments(const ClosePlan& plan)
{
    // Documents saved before a failure stay saved; those after it are not tried.
    for (IdeDocument* document : plan.documents)
        if (!document->DoFileSave())
            return false;
    return true;
}
