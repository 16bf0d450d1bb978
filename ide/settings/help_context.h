// Context help of the settings pages: every control that has a help topic carries a number made
// from its dialog's template id and its own id. Controls that share a topic (the buttons of one
// radio group, the segment-name edits of a Names page) carry the number of the first of them.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t help_context_id(std::uint16_t template_id, int control_id)
{
    return 0x80000000u + std::uint32_t(template_id) * 0x10000u + std::uint32_t(control_id);
}

// One row of a page's help table: a control and the control whose topic it shows.
struct HelpEntry {
    int control_id;
    int topic_control_id;
};
