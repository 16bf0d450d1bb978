// A scheme of numbered colours and one font, kept in a section of the profile. Each colour is
// stored under "Color<N>", the font under "FontFace" and "FontHeight". A derived scheme names
// its items and gives their default colours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "profile.h"

// A colour as the profile stores it: red in the low byte, then green, then blue, top byte 0.
using ColorRef = std::uint32_t;

constexpr ColorRef rgb(unsigned red, unsigned green, unsigned blue)
{
    return ColorRef(red & 0xFF) | ColorRef(green & 0xFF) << 8 | ColorRef(blue & 0xFF) << 16;
}

// The platform's logical font record. The scheme itself uses only the height and the face
// name; the other fields travel with the record to whoever creates the font.
struct LogFont {
    static constexpr std::size_t kMaxFaceName = 31;

    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    std::string lfFaceName;   // at most kMaxFaceName characters

    bool operator==(const LogFont&) const = default;
};

class CColorScheme {
public:
    CColorScheme(Profile& profile, std::string section, std::uint32_t item_count);
    virtual ~CColorScheme() = default;

    virtual std::string GetItemName(std::uint32_t index) const;    // "Unknown" here
    virtual ColorRef GetDefaultColor(std::uint32_t index) const;   // red here

    std::uint32_t GetItemCount() const { return std::uint32_t(colors_.size()); }
    // A colour beyond the items reads as its default and cannot be set.
    ColorRef GetColor(std::uint32_t index) const;
    void SetColor(std::uint32_t index, ColorRef color);

    // Every colour from its default; the font Courier, height 10, normal weight, or what
    // stands in for it.
    void SetDefaults();
    const LogFont& GetFont() const { return font_; }
    // Takes the height and the face name (cut to 31 characters); the other fields stay.
    void SetFont(const LogFont& font);

    // The colours, and only when all were there the font; true when both were complete.
    bool Load();
    bool Save();
    // Stops at the first missing colour: those before it take the stored values, the rest keep
    // theirs.
    bool LoadColors();
    bool SaveColors();
    // A stored face is taken even when no height follows it; the height then stays. A face
    // the screen lacks is replaced as the scheme says.
    bool LoadFont();
    bool SaveFont();

protected:
    // The font to use for `font`: a derived scheme puts a face the screen lacks right. The
    // defaults and a loaded face pass through it.
    virtual LogFont UsableFont(const LogFont& font) const { return font; }
    void TakeUsableFont() { font_ = UsableFont(font_); }

private:
    static std::string color_key(std::uint32_t index);

    LogFont font_;
    Profile& profile_;
    std::string section_;
    std::vector<ColorRef> colors_;
};
