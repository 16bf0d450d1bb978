// The text form in which the linker pages and the mapping dialogs show an address: upper-case
// hexadecimal digits, at least six of them, and "h" (001FFFh, 1000000h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// From the lower-case hexadecimal text of an address (as an unsigned-to-text conversion in
// base 16 gives it): upper case, "h" appended, zeros put in front up to six digits.
std::string FormatHexAddress(std::string_view hex_text);

// The same from the address itself.
std::string FormatHexAddress(std::uint32_t address);
