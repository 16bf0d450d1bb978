// What the output lists need from the rest of the IDE: the project directory that the tools'
// file names are relative to, an editor on a file, the editor's Go To Line command, a path to
// save to, and the user.
#pragma once

#include <optional>
#include <string>

#include "user_prompt.h"

class TextView;

class OutputHost {
public:
    virtual ~OutputHost() = default;

    // The open project's directory; empty without a project.
    virtual std::string ProjectDir() = 0;
    // Opens the file at `path` as a document and answers the active view on it; null when
    // none could be opened.
    virtual TextView* OpenDocument(const std::string& path) = 0;
    // Runs the active editor view's Go To Line command.
    virtual void GoToLineCommand() = 0;
    // The Save to dialog; nothing when the user cancelled.
    virtual std::optional<std::string> ChooseSavePath() = 0;
    virtual UserPrompt& Prompt() = 0;
};
