// Loading stops at the first colour the profile lacks, so a profile written by a scheme with
// fewer items fills those it has and leaves the defaults of the rest.
#include "color_scheme.h"

namespace {

// What a missing colour reads as: no colour has a top byte.
constexpr ColorRef kMissingColor = 0xFF000000;
constexpr int kMissingHeight = -1;

// The limit counts bytes: a face name of 40 bytes keeps its first 31, and one of 31 or fewer comes
// back unchanged.
std::string cut_face_name(std::string face)
{
    if (face.size() > LogFont::kMaxFaceName)
        face.resize(LogFont::kMaxFaceName);
    return face;
}

}  // namespace

// The colours start at 0 because a virtual call made here would not reach a derived class's
// GetDefaultColor; a derived constructor can call SetDefaults itself.
CColorScheme::CColorScheme(Profile& profile, std::string section, std::uint32_t item_count)
    : profile_(profile), section_(std::move(section)), colors_(item_count, 0)
{
}

std::string CColorScheme::GetItemName(std::uint32_t) const
{
    return "Unknown";
}

ColorRef CColorScheme::GetDefaultColor(std::uint32_t) const
{
    return rgb(255, 0, 0);
}

ColorRef CColorScheme::GetColor(std::uint32_t index) const
{
    return index < colors_.size() ? colors_[index] : GetDefaultColor(index);
}

void CColorScheme::SetColor(std::uint32_t index, ColorRef color)
{
    if (index < colors_.size())
        colors_[index] = color;
}

void CColorScheme::SetDefaults()
{
    for (std::uint32_t i = 0; i < colors_.size(); ++i)
        colors_[i] = GetDefaultColor(i);
    // A fresh record also clears fields such as italic and width, which SetFont and LoadFont leave
    // alone.
    font_ = LogFont{};
    font_.lfHeight = 10;
    font_.lfWeight = 400;
    font_.lfFaceName = "Courier";
    TakeUsableFont();
}

// Unlike a default or loaded face, this one does not go through UsableFont here.
void CColorScheme::SetFont(const LogFont& font)
{
    font_.lfHeight = font.lfHeight;
    font_.lfFaceName = cut_face_name(font.lfFaceName);
}

std::string CColorScheme::color_key(std::uint32_t index)
{
    return "Color" + std::to_string(index);
}

bool CColorScheme::Load()
{
    return LoadColors() && LoadFont();
}

bool CColorScheme::Save()
{
    return SaveColors() && SaveFont();
}

bool CColorScheme::LoadColors()
{
    for (std::uint32_t i = 0; i < colors_.size(); ++i) {
        // The marker passes through the signed profile value as -16777216 and converts back to
        // 0xFF000000, so it still compares equal below.
        ColorRef color = ColorRef(profile_.GetInt(section_, color_key(i), int(kMissingColor)));
        if (color == kMissingColor)
            return false;
        colors_[i] = color;
    }
    return true;
}

bool CColorScheme::SaveColors()
{
    for (std::uint32_t i = 0; i < colors_.size(); ++i)
        if (!profile_.WriteInt(section_, color_key(i), int(colors_[i])))
            return false;
    return true;
}

bool CColorScheme::LoadFont()
{
    std::string face = profile_.GetString(section_, "FontFace", "");
    if (face.empty())
        return false;
    font_.lfFaceName = cut_face_name(std::move(face));
    const int height = profile_.GetInt(section_, "FontHeight", kMissingHeight);
    if (height != kMissingHeight)
        font_.lfHeight = height;
    // This comes after the height is read, because UsableFont may replace face and height together
    // and a stored height applied later would overwrite the substitute's.
    TakeUsableFont();
    return height != kMissingHeight;
}

// Writes the font as it is held now, so a face that UsableFont put in is what gets stored.
bool CColorScheme::SaveFont()
{
    return profile_.WriteString(section_, "FontFace", font_.lfFaceName) &&
           profile_.WriteInt(section_, "FontHeight", font_.lfHeight);
}
