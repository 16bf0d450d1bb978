// An untitled document has no path to show, so its question names its title instead.
#include "document_saving.h"

bool SaveAllDocuments(DocumentRegistry& documents, const CIdeOptions& options, UserPrompt& prompt)
{
    for (IdeDocument* document : documents.GetDocuments()) {
        if (!document->IsModified())
            continue;
        if (options.m_bPromptBeforeSave) {
            std::string name = document->GetPathName();
            if (name.empty())
                name = document->GetTitle();
            PromptAnswer answer = prompt.Show("Save changes to " + name + "?",
                                              PromptIcon::Question, PromptButtons::YesNoCancel);
            // Saves already made stay: with three modified documents, Yes then Cancel leaves the
            // first saved and the third unasked.
            if (answer == PromptAnswer::Cancel)
                return false;
            if (answer == PromptAnswer::No)
                continue;
        }
        document->DoFileSave();
    }
    // True means that nobody cancelled; documents answered with No were passed over without a
    // save.
    return true;
}
