// The tab and indent sizes as the Editor page's edits hold them.
#pragma once

#include <optional>
#include <string>

inline constexpr int kMinTabSize = 1;
inline constexpr int kMaxTabSize = 64;

// The size a text gives: a decimal number from 1 to 64, blanks around it allowed; nothing for
// any other text.
std::optional<int> parse_size_text(const std::string& text);
