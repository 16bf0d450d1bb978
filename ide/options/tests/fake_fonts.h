// A screen with two fixed-pitch faces, one scalable and one bitmap face in 8, 10 and 12 points,
// whatever fonts the machine has.
#pragma once

#include "font_catalog.h"

inline constexpr const char* kScalableFace = "Test Mono";
inline constexpr const char* kBitmapFace = "Test Fixed";

class FakeFonts : public FontCatalog {
public:
    std::vector<FontFace> FixedPitchFaces() const override
    {
        return {{kScalableFace, true}, {kBitmapFace, false}};
    }
    std::vector<int> BitmapPointSizes(const std::string& face) const override
    {
        return face == kBitmapFace ? std::vector<int>{8, 10, 12} : std::vector<int>{};
    }
    bool IsScalable(const std::string& face) const override { return face == kScalableFace; }
};
