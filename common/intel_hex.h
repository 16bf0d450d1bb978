// Intel hex lines: data records of at most 16 bytes that never cross a 64 KB boundary, each
// preceded by an extended linear address record when its upper 16 address bits differ from
// the last ones announced. Upper-case digits, and CR LF after every line. The linker's hex
// output and the hex converter both write through this one unit, so the two can never write
// different files for the same contents.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The upper 16 address bits last announced; 0 before the first line, so contents below
// 0x10000 need no extended address record.
struct HexAddressState {
    uint16_t announced_upper = 0;
};

// Appends the lines for `data` placed at `address` to `out`.
void append_hex_data(HexAddressState& state, uint32_t address, std::span<const uint8_t> data,
                     std::string& out);

inline constexpr std::string_view kHexEndLine = ":00000001FF\r\n";
