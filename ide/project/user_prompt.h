// How the project model and the other parts of the IDE without windows tell the user something
// or ask a question. The IDE answers through a message box; tests answer with a fake that
// records what it was shown.
#pragma once

#include <string_view>

enum class PromptIcon { None, Exclamation, Question, Information, Stop };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

class UserPrompt {
public:
    virtual ~UserPrompt() = default;
    // Shows `text` with the icon and the buttons and waits for the user's choice.
    virtual PromptAnswer Show(std::string_view text, PromptIcon icon, PromptButtons buttons) = 0;
};
