// The five code tables, each walked by one lookup.
#include "code_maps.h"

#include <span>

namespace {

// Translates codes of the old file into page indexes. Each public function passes its own table
// and fallback to one linear search, which returns the first matching row's choice or else the
// fallback.
struct CodeRow {
    std::uint32_t code;     // as the old file holds it
    std::int32_t choice;    // the page's index
};

std::int32_t choice_of(std::span<const CodeRow> rows, std::uint32_t code, std::int32_t otherwise)
{
    for (const CodeRow& row : rows)
        if (row.code == code)
            return row.choice;
    return otherwise;
}

constexpr CodeRow kChips[] = {{1, 0}, {2, 1}, {3, 2}};
// Choice 1 has no row because it is the fallback: 2 gives 0, 5 gives 2, and 3 gives 1.
constexpr CodeRow kCodeModels[] = {{2, 0}, {5, 2}};
constexpr CodeRow kDataModels[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}};
constexpr CodeRow kRegisterCounts[] = {{8, 0}, {16, 1}};
// Choice 0 is reached only through the fallback, for instance by code 2.
constexpr CodeRow kAbsFormats[] = {{1, 1}, {3, 2}};

}  // namespace

std::int32_t chip_choice(std::uint32_t code) { return choice_of(kChips, code, 0); }
std::int32_t code_model_choice(std::uint32_t code) { return choice_of(kCodeModels, code, 1); }
std::int32_t data_model_choice(std::uint32_t code) { return choice_of(kDataModels, code, 2); }
std::int32_t registers_choice(std::uint32_t count) { return choice_of(kRegisterCounts, count, 0); }
std::int32_t abs_format_choice(std::uint32_t code) { return choice_of(kAbsFormats, code, 0); }
