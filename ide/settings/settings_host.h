// What the settings sheets and their pages need from the IDE around them: someone to show the
// checks' messages, and someone to answer a request for help on a control.
#pragma once

#include <cstdint>
#include <functional>

#include "user_prompt.h"

struct SettingsHost {
    UserPrompt& prompt;
    // Called with the control's help context number on F1 or a right click.
    std::function<void(std::uint32_t help_id)> show_help;
};
