// The fonts the Format page offers: the fixed-pitch families of the screen, each either
// smoothly scalable or a bitmap face with a few sizes of its own. Tests hand in a catalog of
// their own, so the lists do not depend on the fonts a machine has.
#pragma once

#include <string>
#include <vector>

struct FontFace {
    std::string name;
    bool scalable = false;
};

class FontCatalog {
public:
    virtual ~FontCatalog() = default;
    // The fixed-pitch faces in the order the list shows them.
    virtual std::vector<FontFace> FixedPitchFaces() const = 0;
    // The point sizes a bitmap face comes in; empty for a scalable face or an unknown one.
    virtual std::vector<int> BitmapPointSizes(const std::string& face) const = 0;
    virtual bool IsScalable(const std::string& face) const = 0;
};

// The screen's fonts as the font database knows them.
class SystemFontCatalog : public FontCatalog {
public:
    std::vector<FontFace> FixedPitchFaces() const override;
    std::vector<int> BitmapPointSizes(const std::string& face) const override;
    bool IsScalable(const std::string& face) const override;
};
