// Intel hex input: data records (00), the end-of-file record (01) and the extended segment (02)
// and extended linear (04) address records, loaded into the 16 MB code space.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "address_space.h"

namespace xasim {

// A malformed hex file: the text names the line and what is wrong with it.
struct HexError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Loads every data record of `text` into `code` and returns the number of bytes loaded.
// Lines may end in CR LF; blank lines are skipped; nothing after the end-of-file record is read.
size_t load_intel_hex(std::string_view text, AddressSpace& code);

size_t load_intel_hex_file(const std::filesystem::path& path, AddressSpace& code);

}  // namespace xasim
