// The ASCII form of the output: one line per item, each ending with "." (the writer adds the
// line end), upper-case hex digits. Module header, contents, scopes, debug items and type
// records have lines; every other record type has none.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The numbering the ASCII form keeps across records.
struct AsciiState {
    unsigned long public_items = 0;  // public and segment symbols
    unsigned long local_items = 0;   // local symbols and line numbers
    unsigned scopes = 0;
    std::array<unsigned, 3> open_scope{};  // the number last begun per begin block type
};

// The lines of a record whose body (without the checksum) is `body`.
std::vector<std::string> ascii_lines(AsciiState& state, uint8_t type, std::span<const uint8_t> body);
