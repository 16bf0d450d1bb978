// Parity, powers of two and alignment.
#include "evaluate/arithmetic.h"

#include "messages.h"
#include "run.h"

int log2_floor(AsmRun& run, int32_t n)
{
    if (n < 2)
        return 0;
    uint32_t value = static_cast<uint32_t>(n);
    int halvings = 0;
    while (value > 1) {
        value >>= 1;
        ++halvings;
    }
    // Clearing the lowest set bit leaves zero only for a power of two. 12 & 11 is 8, so 12 is
    // reported and still returns 3.
    bool power = (static_cast<uint32_t>(n) & (static_cast<uint32_t>(n) - 1)) == 0;
    if (!power && run.first_pass)
        report_asm_message(run, msg::kAlignmentNotPowerOfTwo, "");
    return halvings;
}

static uint64_t round_up(uint64_t value, uint64_t unit)
{
    // Exact multiples stay unchanged: with unit 8, 16 gives 16 and 17 gives 24.
    return (value + unit - 1) / unit * unit;
}

uint64_t align_up(uint64_t value, int exponent)
{
    return round_up(value, uint64_t{1} << exponent);
}

uint64_t align_up_bits(uint64_t value, int exponent)
{
    return round_up(value, uint64_t{8} << exponent);
}
