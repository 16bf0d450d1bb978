// Loader texts to the user prompt.
#include "loader_prompt.h"

LoaderReport prompt_loader_report(UserPrompt& prompt)
{
    return [&prompt](const std::string& text) {
        prompt.Show(text, PromptIcon::Exclamation, PromptButtons::Ok);
    };
}
