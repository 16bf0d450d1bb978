// The search commands' message boxes (OK button) shown through the IDE's prompt, so that tests
// answer them with their own.
#pragma once

#include "editor_search_state.h"
#include "user_prompt.h"

class PromptMessages : public UserMessages {
public:
    explicit PromptMessages(UserPrompt& prompt) : prompt_(prompt) {}

    void ShowMessage(const QString& text) override
    {
        const QByteArray utf8 = text.toUtf8();
        prompt_.Show(std::string_view(utf8.constData(), std::size_t(utf8.size())),
                     PromptIcon::Information, PromptButtons::Ok);
    }

private:
    UserPrompt& prompt_;
};
