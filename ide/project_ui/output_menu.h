// The output lists' context menu (resource 4134, "_OUTPUT_"): its commands and texts, in the
// order the menu shows them. The main window's menu table and the lists share this one list.
#pragma once

#include <array>

namespace output_cmd {

inline constexpr int kMenuResource = 4134;
inline constexpr int kClear = 33001;
inline constexpr int kCopy = 33004;
inline constexpr int kCopyAll = 33002;
inline constexpr int kSaveTo = 33003;
inline constexpr int kGoToError = 32848;

struct Item {
    const char* text;
    int id;
};

inline constexpr std::array<Item, 5> kItems = {{
    {"&Clear", kClear},
    {"Co&py", kCopy},
    {"Copy &All", kCopyAll},
    {"&Save to...", kSaveTo},
    {"&Go to error", kGoToError},
}};

}  // namespace output_cmd
