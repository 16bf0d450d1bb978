// Rewriting the names in the records that carry them: named block scopes, symbol debug items
// and structured types. A record is rebuilt field by field with each name replaced and its
// length byte, the record length, the type record's item length and the checksum made anew.
// A record whose walk does not add up is copied as it stands, and a new name that would not
// fit its length byte or its record leaves the old one in place.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "object_record.h"

using NameRule = std::function<std::string(std::string_view)>;

// A scope or type record is rebuilt only within this record length, as its 8-bit lengths
// require; a debug-items record within the 16-bit record length.
constexpr std::size_t kSmallRecordLimit = 255;

// The rebuilt record, or nothing when `record` is to be copied unchanged: a type the fixer
// does not rename, a walk that does not add up, or no name that changes.
std::optional<std::vector<uint8_t>> rewrite_record(const ObjectRecord& record,
                                                   const NameRule& rule);
