// The rows of the Code Mapping and Data Mapping dialogs and their checks, without a window. A
// row is one address range of a memory map written as 000000h-00FFFFh: six hexadecimal
// digits, "h", "-", six digits, "h". A row is good when its form is right and its start lies
// below its stop, which lies at or below the space's maximum.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "address_map.h"
#include "user_prompt.h"

enum class MapSpace { Code, Data };

// Upper-cases `text` in place; true when it has the row form.
bool IsValidRangeText(std::string& text);

// The message for a range that is not good, empty for a good one. `maximum` is the space's
// start-up maximum.
std::string CheckCodeRange(std::uint32_t start, std::uint32_t stop, std::uint32_t maximum);
std::string CheckDataRange(std::uint32_t start, std::uint32_t stop, std::uint32_t maximum);

// "Invalid range: ", the text, "!Ignored!".
std::string invalid_range_message(const std::string& text);

// Checks one row as editing ends; tells the user what is wrong with it. True when good.
bool check_range_row(std::string text, MapSpace space, std::uint32_t maximum,
                     UserPrompt& prompt);

// The rows a dialog opens with: one per range in map order, or the whole space from 000000h
// to the maximum when the map is empty.
std::vector<std::string> mapping_rows(const CAddressMap& map, std::uint32_t maximum);

// Makes `map` hold the good rows in list order; each bad row is reported and left out.
void store_mapping_rows(const std::vector<std::string>& rows, MapSpace space,
                        std::uint32_t maximum, UserPrompt& prompt, CAddressMap& map);

// The range picker's choices: the 4 KB blocks below the maximum, by their first and by their
// last address.
std::vector<std::string> picker_starts(std::uint32_t maximum);
std::vector<std::string> picker_stops(std::uint32_t maximum);
