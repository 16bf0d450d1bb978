/*
 * Checks how the editor's colour scheme gets its colours and font from a profile, from the desktop
 * and from its own defaults. A test stores entries first, builds a scheme over that profile, calls
 * Load, LoadFont or SetDefaults, and reads the result back through the getters. The profile is
 * held in memory, except in the round trip, which goes through an ini file from one profile object
 * to another. Desktop colours and fonts are handed in before the call whose result they shape.
 */
#include "editor_color_scheme.h"

#include <gtest/gtest.h>

#include "ini_profile.h"
#include "memory_profile.h"
#include "scratch_dir.h"

namespace {

// Stores a font as an earlier run left it: `face` nullptr and `height` -1 leave out that entry.
void store_font(MemoryProfile& profile, const char* face, int height)
{
    // An entry left out is not written at all, because LoadFont must tell a missing entry from a
    // stored one.
    if (face)
        profile.WriteString("Editor Settings", "FontFace", face);
    if (height != -1)
        profile.WriteInt("Editor Settings", "FontHeight", height);
}

TEST(ColorScheme, EditorDefaultsFollowTheTableAndTheDesktop)
{
    MemoryProfile profile;
    CEditorColorScheme scheme(profile);
    SystemColors dark{rgb(30, 30, 30), rgb(220, 220, 220), rgb(60, 60, 60)};
    scheme.SetSystemColors(dark);
    scheme.SetDefaults();

    // Rows 0 to 3 expect the desktop colours handed in above, the others fixed colours. Index 18
    // is one past the last item, so it expects the answer for an index out of range: "Unknown" and
    // red.
    const struct {
        std::uint32_t index;
        const char* name;
        ColorRef color;
    } kItems[] = {
        {0, "White Space", dark.window},
        {1, "Background", dark.window},
        {2, "Normal Text", dark.window_text},
        {3, "Margin Selection", dark.scroll_bar},
        {4, "Background Selection", rgb(0, 0, 0)},
        {5, "Text Selection", rgb(255, 255, 255)},
        {7, "Comment", rgb(0, 170, 85)},
        {8, "Number", rgb(128, 0, 0)},
        {11, "Preprocessor directive", rgb(0, 0, 255)},
        {17, "Breakpoint Text", rgb(255, 0, 0)},
        {18, "Unknown", rgb(255, 0, 0)},
    };
    for (const auto& item : kItems) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(scheme.GetItemName(item.index), item.name);
        EXPECT_EQ(scheme.GetColor(item.index), item.color);
    }
    EXPECT_EQ(scheme.GetItemCount(), 18u);
    // Red sits in the lowest byte: 170 is 0xAA, shifted by 8, and 85 is 0x55, shifted by 16, which
    // gives 0x0055AA00.
    EXPECT_EQ(rgb(0, 170, 85), 0x0055AA00u);

    LogFont expected;
    expected.lfHeight = 10;
    expected.lfWeight = 400;
    expected.lfFaceName = "Courier";
    EXPECT_EQ(scheme.GetFont(), expected);
}

TEST(ColorScheme, MissingColourStopsTheLoadAndLeavesTheFont)
{
    MemoryProfile profile;
    // Only Color0 to Color4 are stored, with the values 0x10 to 0x14, so the load fails at Color5.
    for (int i = 0; i < 5; ++i)
        profile.WriteInt("Editor Settings", "Color" + std::to_string(i), 0x10 + i);
    profile.WriteString("Editor Settings", "FontFace", "Mono");
    profile.WriteInt("Editor Settings", "FontHeight", 15);

    CEditorColorScheme scheme(profile);
    EXPECT_FALSE(scheme.Load());
    // The five colours read before the gap stay in force; a failed load does not roll them back.
    for (std::uint32_t i = 0; i < 5; ++i)
        EXPECT_EQ(scheme.GetColor(i), 0x10 + i);
    // This scheme is never loaded, so it supplies the defaults that items 5 to 17 must still have.
    CEditorColorScheme defaults(profile);
    for (std::uint32_t i = 5; i < 18; ++i)
        EXPECT_EQ(scheme.GetColor(i), defaults.GetColor(i)) << i;
    // The profile does hold "Mono" at 15, but the font comes after the colours and is not reached.
    EXPECT_EQ(scheme.GetFont().lfFaceName, "Courier");
    EXPECT_EQ(scheme.GetFont().lfHeight, 10);
}

TEST(ColorScheme, FontLoadKeepsWhatTheProfileLacks)
{
    // The face is read before the height, and a missing entry ends the load: a height alone
    // changes nothing, while a face alone is taken but still answers false. The last row stores 36
    // characters and expects the first 31.
    const struct {
        const char* face;     // nullptr: not stored
        int height;           // -1: not stored
        bool loaded;
        const char* face_after;
        int height_after;
    } kCases[] = {
        {"Mono", 15, true, "Mono", 15},
        {"Mono", -1, false, "Mono", 10},   // a face without height keeps the height
        {nullptr, 15, false, "Courier", 10},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 12, true, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", 12},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.face ? c.face : "(no face)");
        MemoryProfile profile;
        store_font(profile, c.face, c.height);
        CEditorColorScheme scheme(profile);
        EXPECT_EQ(scheme.LoadFont(), c.loaded);
        EXPECT_EQ(scheme.GetFont().lfFaceName, c.face_after);
        EXPECT_EQ(scheme.GetFont().lfHeight, c.height_after);
    }
}

TEST(ColorScheme, SaveAndLoadRoundTripThroughAnIniFile)
{
    ScratchDir dir;
    std::string file = (dir / "orbelle.ini").string();
    {
        IniProfile profile(file);
        CEditorColorScheme scheme(profile);
        scheme.SetColor(6, rgb(1, 2, 3));
        LogFont font = scheme.GetFont();
        font.lfHeight = 21;
        font.lfWeight = 700;   // not the scheme's to keep
        font.lfFaceName = "DejaVu Sans Mono";
        scheme.SetFont(font);
        // SetFont takes the face and height but puts the weight back to 400.
        EXPECT_EQ(scheme.GetFont().lfWeight, 400);
        ASSERT_TRUE(scheme.Save());
        // The block ends the first profile after its flush, so the values checked below can only
        // come from the file.
        ASSERT_TRUE(profile.Flush());
    }
    IniProfile profile(file);
    // The colour is stored as a plain integer: 1 + 2 * 256 + 3 * 65536 = 197121.
    EXPECT_EQ(profile.GetInt("Editor Settings", "Color6", 0), int(rgb(1, 2, 3)));
    CEditorColorScheme scheme(profile);
    ASSERT_TRUE(scheme.Load());
    EXPECT_EQ(scheme.GetColor(6), rgb(1, 2, 3));
    EXPECT_EQ(scheme.GetFont().lfFaceName, "DejaVu Sans Mono");
    EXPECT_EQ(scheme.GetFont().lfHeight, 21);
}

TEST(ColorScheme, SaveStopsAtTheFirstFailedWrite)
{
    MemoryProfile profile;
    CEditorColorScheme scheme(profile);
    // Writing is refused only once the scheme is built, so the failure meets Save itself.
    profile.SetWritable(false);
    EXPECT_FALSE(scheme.Save());
    EXPECT_EQ(profile.EntryCount(), 0u);
}

// "Courier", the default face, is missing on most Linux systems, which used to give a 10-pixel
// fallback face and an empty face on the Format page. A face the screen lacks gives way to the
// desktop's fixed-pitch font at its height, wherever the face comes from; a face the screen
// has stays as it is.
TEST(ColorScheme, AFaceTheScreenLacksGivesWayToTheDesktopsFixedFont)
{
    DesktopFonts screen;
    screen.has_face = [](const std::string& face) { return face == "Desk Mono" || face == "Mono"; };
    screen.fixed_pitch.lfFaceName = "Desk Mono";
    screen.fixed_pitch.lfHeight = 13;
    // A replaced font takes its height from the desktop too: the stored 16 becomes 13 with
    // "Courier", but stays 16 with "Mono", which the screen has.
    const struct {
        const char* name;
        const char* stored_face;   // nullptr: none stored
        int stored_height;         // -1: none stored
        const char* face_after;
        int height_after;
    } kCases[] = {
        {"first start", nullptr, -1, "Desk Mono", 13},
        {"stored face missing", "Courier", 16, "Desk Mono", 13},
        {"stored face without height missing", "Courier New", -1, "Desk Mono", 13},
        {"stored face there", "Mono", 16, "Mono", 16},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        MemoryProfile profile;
        store_font(profile, c.stored_face, c.stored_height);
        CEditorColorScheme scheme(profile);
        scheme.SetDesktopFonts(screen);
        // The result is not checked, since rows without a stored face or height make it false and
        // the font must be put right all the same.
        scheme.LoadFont();
        EXPECT_EQ(scheme.GetFont().lfFaceName, c.face_after);
        EXPECT_EQ(scheme.GetFont().lfHeight, c.height_after);
        EXPECT_EQ(scheme.GetFont().lfWeight, 400);
    }

    // The defaults, as Get Default sets them, are put right as well.
    MemoryProfile profile;
    CEditorColorScheme scheme(profile);
    scheme.SetDesktopFonts(screen);
    // "Mono" passes the screen's test and stays, so the "Desk Mono" found below must come from
    // SetDefaults.
    LogFont mono = scheme.GetFont();
    mono.lfFaceName = "Mono";
    scheme.SetFont(mono);
    scheme.SetDefaults();
    EXPECT_EQ(scheme.GetFont().lfFaceName, "Desk Mono");
    EXPECT_EQ(scheme.GetFont().lfHeight, 13);
}

}  // namespace
