// The editor's items as one table of names and fixed defaults; the first four rows take the
// desktop's colours instead.
#include "editor_color_scheme.h"

#include <array>

namespace {

enum class DesktopColor { None, Window, WindowText, ScrollBar };

struct EditorItem {
    const char* name;
    DesktopColor desktop;   // the desktop colour that is the default, or None for `color`
    ColorRef color;
};

// A row's position is its item number and so its profile key: "Keyword" is row 6 and is stored as
// "Color6". Moving a row would give stored colours to other items. Too few rows would still
// compile, leaving null names at the end.
constexpr std::array<EditorItem, CEditorColorScheme::kItemCount> kEditorItems = {{
    {"White Space", DesktopColor::Window, 0},
    {"Background", DesktopColor::Window, 0},
    {"Normal Text", DesktopColor::WindowText, 0},
    {"Margin Selection", DesktopColor::ScrollBar, 0},
    {"Background Selection", DesktopColor::None, rgb(0, 0, 0)},
    {"Text Selection", DesktopColor::None, rgb(255, 255, 255)},
    {"Keyword", DesktopColor::None, rgb(0, 0, 255)},
    {"Comment", DesktopColor::None, rgb(0, 170, 85)},
    {"Number", DesktopColor::None, rgb(128, 0, 0)},
    {"Operator", DesktopColor::None, rgb(0, 0, 0)},
    {"String", DesktopColor::None, rgb(255, 0, 0)},
    {"Preprocessor directive", DesktopColor::None, rgb(0, 0, 255)},
    {"Error Background", DesktopColor::None, rgb(255, 0, 0)},
    {"Error Text", DesktopColor::None, rgb(255, 0, 0)},
    {"Execution Background", DesktopColor::None, rgb(255, 0, 0)},
    {"Execution Text", DesktopColor::None, rgb(255, 0, 0)},
    {"Breakpoint Background", DesktopColor::None, rgb(255, 0, 0)},
    {"Breakpoint Text", DesktopColor::None, rgb(255, 0, 0)},
}};

}  // namespace

CEditorColorScheme::CEditorColorScheme(Profile& profile)
    : CColorScheme(profile, "Editor Settings", kItemCount)
{
    // Called here because the base constructor cannot reach this class's overrides. No has_face is
    // set yet, so "Courier" stays until SetDesktopFonts runs.
    SetDefaults();
}

std::string CEditorColorScheme::GetItemName(std::uint32_t index) const
{
    return index < kEditorItems.size() ? kEditorItems[index].name
                                       : CColorScheme::GetItemName(index);
}

ColorRef CEditorColorScheme::GetDefaultColor(std::uint32_t index) const
{
    if (index >= kEditorItems.size())
        return CColorScheme::GetDefaultColor(index);
    // A desktop row returns from the switch and its own colour is never used; None falls out to
    // the table's colour.
    switch (kEditorItems[index].desktop) {
    case DesktopColor::Window: return system_colors_.window;
    case DesktopColor::WindowText: return system_colors_.window_text;
    case DesktopColor::ScrollBar: return system_colors_.scroll_bar;
    case DesktopColor::None: break;
    }
    return kEditorItems[index].color;
}

void CEditorColorScheme::SetDesktopFonts(DesktopFonts fonts)
{
    desktop_fonts_ = std::move(fonts);
    // Must follow the assignment, since UsableFont reads desktop_fonts_.
    TakeUsableFont();
}

LogFont CEditorColorScheme::UsableFont(const LogFont& font) const
{
    // The empty check comes first because calling an empty std::function throws; without a
    // has_face, any face is accepted.
    if (!desktop_fonts_.has_face || desktop_fonts_.has_face(font.lfFaceName))
        return font;
    // Only face and height change: a missing face at height 10 and weight 400, with a substitute
    // of height 13, becomes the substitute's face at 13, still weight 400.
    LogFont usable = font;
    usable.lfFaceName = desktop_fonts_.fixed_pitch.lfFaceName;
    usable.lfHeight = desktop_fonts_.fixed_pitch.lfHeight;
    return usable;
}
