// The output lists' side of the IDE: the open project's directory, the documents the lines
// open, the editor's Go To Line command and the Save to dialog.
#pragma once

#include "output_host.h"

class CIdeApp;

class ShellOutputHost : public OutputHost {
public:
    explicit ShellOutputHost(CIdeApp& app) : app_(app) {}

    std::string ProjectDir() override;
    TextView* OpenDocument(const std::string& path) override;
    void GoToLineCommand() override;
    std::optional<std::string> ChooseSavePath() override;
    UserPrompt& Prompt() override;

private:
    CIdeApp& app_;
};
