// Option positions to record codes.
#include "option_codes.h"

#include <array>

#include "targets.h"

namespace {

// Turns a choice's position on its page into the code a tool reads. Each public function hands its
// own table to one shared lookup, which checks the position and gives the caller's fallback for a
// negative one or one past the table's end.
template <std::size_t N>
int code_at(const std::array<int, N>& codes, std::int32_t position, int otherwise)
{
    if (position < 0 || static_cast<std::size_t>(position) >= N)
        return otherwise;
    return codes[static_cast<std::size_t>(position)];
}

// Entries stand in page order: moving one changes what a stored position means.
constexpr std::array<int, 3> kChips = {CHIP_XAG3, CHIP_XAS3, CHIP_XAH4};
constexpr std::array<int, 3> kCodeModels = {CODE_SMALL, CODE_LARGE, CODE_HUGE};
constexpr std::array<int, 5> kDataModels = {DATA_TINY, DATA_SMALL, DATA_MEDIUM, DATA_LARGE,
                                            DATA_HUGE};
constexpr std::array<int, 2> kRegisterCounts = {8, 16};

}  // namespace

int chip_code(std::int32_t position)
{
    return code_at(kChips, position, 0);
}

int code_model_code(std::int32_t position)
{
    return code_at(kCodeModels, position, 0);
}

int data_model_code(std::int32_t position)
{
    return code_at(kDataModels, position, 0);
}

int register_count(std::int32_t position)
{
    return code_at(kRegisterCounts, position, 8);
}
