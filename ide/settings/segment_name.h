// The check of a segment name typed on a Names page. A page that stores a bad name reports it
// with the message below and stores that segment's default instead.
#pragma once

#include <string_view>

// True when `text`, after leading spaces and tabs, is a letter, "_" or "?" followed by letters,
// digits, "_" and "?" only.
bool IsValidSegmentName(std::string_view text);

inline constexpr const char* kInvalidSegmentNameMessage = "Invalid segment name: ";
