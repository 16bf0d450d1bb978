// Tools/Options: the sheet over the options, the editor's scheme and the project's folders.
// OK keeps the scheme in the profile and makes every editor view take the new font, colours,
// tab width and selection margin at once; Cancel puts the scheme back as it was before the
// sheet, so the profile is not read for it and nothing is written.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "options_context.h"

class COptionsPropertySheet;

// The view hints of Tools/Options: take the font again (0x400) and reset the view (0x1000).
inline constexpr std::uint32_t kOptionsViewHints = 0x1400;

// The scheme's colours and font as they are now.
class SchemeSnapshot {
public:
    explicit SchemeSnapshot(const CColorScheme& scheme);
    void Restore(CColorScheme& scheme) const;

private:
    std::vector<ColorRef> colors_;
    LogFont font_;
};

struct ToolsOptionsHost {
    // Runs the sheet modally; true for OK.
    std::function<bool(COptionsPropertySheet&)> run_sheet;
    // Sends hints to every view of every open document.
    std::function<void(std::uint32_t hints)> update_all_views;
};

// Runs the sheet and acts on its answer; true for OK.
bool RunToolsOptions(OptionsContext& context, const ToolsOptionsHost& host, QWidget* parent);
