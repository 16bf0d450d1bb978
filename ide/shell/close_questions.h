// Closing the main window, the open project and every document asks all its save questions
// before anything closes: the project's first, then each modified document's. Cancel at any
// question keeps everything open and saves nothing; the saves the user agreed to are made only
// after the last answer, and the caller closes once they all succeeded.
#pragma once

#include <string>
#include <vector>

#include "ide_document.h"
#include "user_prompt.h"

struct ProjectToClose {
    bool open = false;
    bool modified = false;
    std::string file;
};

struct ClosePlan {
    bool proceed = false;                 // false: the user cancelled
    bool save_project = false;
    std::vector<IdeDocument*> documents;  // to save before closing
};

ClosePlan AskCloseQuestions(const ProjectToClose& project,
                            const std::vector<IdeDocument*>& documents, UserPrompt& prompt);

// Saves the agreed documents in order; false at the first that was not saved (the user
// cancelled the name or the write failed).
bool SavePlannedDocuments(const ClosePlan& plan);

// "Save changes to <path>?": the question for a document, named by its path or, while
// untitled, by its title.
std::string document_save_question(const IdeDocument& document);

// The question before Save As writes over the file of `other`, an open document with changes.
std::string save_as_over_open_question(const IdeDocument& other);
