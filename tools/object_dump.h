// Prints every record of an object module or library: where it starts, its type, its length,
// whether its checksum is good, and its fields decoded (segments, groups, symbols, scopes,
// debug items, content bytes, fixup items with their operation lists, library headers and
// dictionaries). A developer's view of what the tools write, byte for byte.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// One line per record, indented lines for its items; a damaged tail ends the dump with a line
// that says so.
std::string dump_records(std::span<const uint8_t> file);

// The same for a file; an unreadable file gives a one-line text that says so.
std::string dump_file(const std::string& path);
