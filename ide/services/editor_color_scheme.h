// The editor's scheme: 18 named colours in the profile section "Editor Settings". Four items
// follow the desktop's colours (window, window text, scroll bar); the shell hands those in once
// the application object exists and can read its palette. It hands in the screen's fonts as
// well: a face the screen lacks, the default "Courier" on most Linux systems, gives way to the
// desktop's fixed-pitch font, so the editor and the Format page show the font really used.
#pragma once

#include <functional>

#include "color_scheme.h"

// The desktop colours the editor's defaults follow. Until the shell hands in its palette the
// usual light desktop stands in.
struct SystemColors {
    ColorRef window = rgb(255, 255, 255);
    ColorRef window_text = rgb(0, 0, 0);
    ColorRef scroll_bar = rgb(200, 200, 200);
};

// The screen's fonts as the scheme needs them: whether a face is there, and the desktop's
// fixed-pitch font at a readable height, which stands in for a face that is not.
struct DesktopFonts {
    std::function<bool(const std::string& face)> has_face;
    LogFont fixed_pitch;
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
    // The screen's fonts; the font held now is put right at once, later ones as they come.
    void SetDesktopFonts(DesktopFonts fonts);

protected:
    LogFont UsableFont(const LogFont& font) const override;

private:
    SystemColors system_colors_;
    DesktopFonts desktop_fonts_;
};
