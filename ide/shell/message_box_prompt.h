// The IDE's answer to the model's questions: a QMessageBox titled "Korvantis XA Tools" with the
// text, icon and buttons asked for, over the main window.
#pragma once

#include "user_prompt.h"

class QWidget;

inline constexpr const char* kProductTitle = "Korvantis XA Tools";

class MessageBoxPrompt : public UserPrompt {
public:
    void SetParent(QWidget* parent) { parent_ = parent; }
    PromptAnswer Show(std::string_view text, PromptIcon icon, PromptButtons buttons) override;

private:
    QWidget* parent_ = nullptr;
};
