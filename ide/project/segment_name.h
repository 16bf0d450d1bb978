// The check of a segment name, typed on a Names page or read from a converted project. A bad
// name is reported with the message below and replaced by that segment's default.
#pragma once

#include <string_view>

// True when `text`, after leading spaces and tabs, is a letter, "_" or "?" followed by letters,
// digits, "_" and "?" only.
bool IsValidSegmentName(std::string_view text);

inline constexpr const char* kInvalidSegmentNameMessage = "Invalid segment name: ";
