// Number tokens to values: the digit strings of binary, octal, decimal and hexadecimal
// numbers (limited to 31, 11, 10 and 9 digits), numbers in the record's default radix, and
// character constants. Values wrap modulo 2^32; a digit outside the radix is reported and
// counts nothing.
#pragma once

#include <cstdint>
#include <string_view>

struct AsmRun;

uint32_t asm_convert_binary(AsmRun& run, std::string_view digits);
uint32_t asm_convert_octal(AsmRun& run, std::string_view digits);
uint32_t asm_convert_decimal(AsmRun& run, std::string_view digits);
uint32_t asm_convert_hex(AsmRun& run, std::string_view digits);
// A number token in the default radix of the record; false when the radix is none of 2, 8,
// 10 and 16.
bool asm_convert_default_radix(AsmRun& run, std::string_view digits, uint32_t& value);
// The character as a signed byte, widened to 32 bits.
int32_t asm_char_value(std::string_view character);
