// How a fixup's value is put into the content bytes: one row per patch type with the number
// of bytes it touches, the values it accepts, and how it stores them. Some types only set
// bits of their first byte and keep its other bits (an instruction's opcode bits share the
// byte); the others overwrite whole bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The number of content bytes a patch type touches from the patch position, or nothing for
// a type the linker does not know. Every type touches at least the byte at the position.
std::optional<std::size_t> patch_width(uint8_t type);

struct PatchOutcome {
    bool in_range = true;        // false: error 12 (and, for the direct types, no patch)
    bool offset_missing = false;  // a direct address with bits 16-23 set (warning 10)
    bool odd_address = false;     // a 24-bit code address that is odd (warning 5)
};

// Patches `value` by `type` into `bytes`, which holds exactly patch_width(type) bytes.
// `flags` is the fixup's flags byte (its range bits); `relative` stores words most
// significant byte first.
PatchOutcome patch_value(uint8_t type, uint8_t flags, bool relative, uint32_t value,
                         std::span<uint8_t> bytes);
