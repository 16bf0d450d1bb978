// What the listing's writers share: raw output with its one failure message, the page fill
// that every written line counts toward, and the hexadecimal forms of addresses and bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct AsmRun;

// Writes text to the listing file; the first failure of the run is message 201.
void write_listing_raw(AsmRun& run, std::string_view text);

// Writes one line and its line end, then counts it toward the page fill: with paging, once
// the page holds more than the page length, the next page's header follows.
void write_counted_line(AsmRun& run, std::string_view text);

// Eight upper-case hexadecimal digits with leading zeros.
std::string hex_address(uint32_t address);
// Two upper-case hexadecimal digits per byte.
std::string hex_bytes(std::span<const uint8_t> bytes);
