// The heap and stack lengths are typed as digits; a length is stored only when it is a number
// within its range, and is otherwise reported with the range message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The number in `text` when it is one within 0..`maximum`.
std::optional<std::uint32_t> length_in_range(std::string_view text, std::uint32_t maximum);

// "Please enter an integer between 0 and <maximum>."
std::string length_range_message(std::uint32_t maximum);
