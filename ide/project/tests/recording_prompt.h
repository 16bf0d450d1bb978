// A user who answers every question with one fixed answer and remembers what was shown.
#pragma once

#include <string>
#include <vector>

#include "user_prompt.h"

class RecordingPrompt : public UserPrompt {
public:
    struct Shown {
        std::string text;
        PromptIcon icon;
        PromptButtons buttons;
    };

    explicit RecordingPrompt(PromptAnswer answer = PromptAnswer::Ok) : answer_(answer) {}

    PromptAnswer Show(std::string_view text, PromptIcon icon, PromptButtons buttons) override
    {
        shown.push_back({std::string(text), icon, buttons});
        return answer_;
    }

    std::vector<Shown> shown;

private:
    PromptAnswer answer_;
};
