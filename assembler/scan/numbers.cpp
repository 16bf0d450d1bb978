// Conversion of number and character tokens.
#include "scan/numbers.h"

#include "messages.h"
#include "run.h"

namespace {

// Hex letters count in either case; 99 for anything else exceeds every radix used here, so the
// range check in convert rejects it.
int digit_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 99;
}

// The digits summed from the last to the first, modulo 2^32; digits outside the radix are
// reported one by one and count nothing.
uint32_t convert(AsmRun& run, std::string_view digits, uint32_t radix, std::size_t longest)
{
    // The limit counts characters, so leading zeros use it up too.
    if (digits.size() > longest) {
        report_asm_message(run, msg::kConstantTooBig, "");
        return 0;
    }
    uint32_t value = 0;
    uint32_t weight = 1;
    for (std::size_t i = digits.size(); i-- > 0;) {
        int d = digit_value(digits[i]);
        if (d < 0 || static_cast<uint32_t>(d) >= radix)
            report_asm_message(run, msg::kConstantMalformed, digits);
        else
            value += static_cast<uint32_t>(d) * weight;
        // The weight moves on past a rejected digit as well, so the others keep their places:
        // "192" in octal gives 2 + 64 = 66.
        weight *= radix;
    }
    return value;
}

}  // namespace

uint32_t asm_convert_binary(AsmRun& run, std::string_view digits) { return convert(run, digits, 2, 31); }
uint32_t asm_convert_octal(AsmRun& run, std::string_view digits) { return convert(run, digits, 8, 11); }
uint32_t asm_convert_decimal(AsmRun& run, std::string_view digits) { return convert(run, digits, 10, 10); }
// With nine digits the first has weight 16^8, which wraps to 0, so it adds nothing: "100000005"
// gives 5.
uint32_t asm_convert_hex(AsmRun& run, std::string_view digits) { return convert(run, digits, 16, 9); }

bool asm_convert_default_radix(AsmRun& run, std::string_view digits, uint32_t& value)
{
    switch (run.options.default_radix) {
    case 2: value = asm_convert_binary(run, digits); return true;
    case 8: value = asm_convert_octal(run, digits); return true;
    case 10: value = asm_convert_decimal(run, digits); return true;
    case 16: value = asm_convert_hex(run, digits); return true;
    // `value` stays as the caller left it.
    default: return false;
    }
}

int32_t asm_char_value(std::string_view character)
{
    // Byte 0xFF gives -1, and an empty text gives 0.
    return character.empty() ? 0 : static_cast<int32_t>(static_cast<signed char>(character[0]));
}

