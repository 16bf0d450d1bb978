// The editor's scheme: 18 named colours in the profile section "Editor Settings". Four items
// follow the desktop's colours (window, window text, scroll bar); the shell hands those in once
// the application object exists and can read its palette.
#pragma once

#include "color_scheme.h"

// The desktop colours the editor's defaults follow. Until the shell hands in its palette the
// usual light desktop stands in.
struct SystemColors {
    ColorRef window = rgb(255, 255, 255);
    ColorRef window_text = rgb(0, 0, 0);
    ColorRef scroll_bar = rgb(200, 200, 200);
};

class CEditorColorScheme : public CColorScheme {
public:
    static constexpr std::uint32_t kItemCount = 18;

    // Starts with the default colours and font.
    explicit CEditorColorScheme(Profile& profile);

    std::string GetItemName(std::uint32_t index) const override;
    ColorRef GetDefaultColor(std::uint32_t index) const override;

    // The desktop colours that later defaults take; the colours held now stay until
    // `SetDefaults` or `Load`.
    void SetSystemColors(const SystemColors& colors) { system_colors_ = colors; }

private:
    SystemColors system_colors_;
};
