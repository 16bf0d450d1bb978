// The word tables are sorted once, here, where the build checks it: every search by halves
// and the assembler's hashed index rely on it.
#include "xa_words.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace {

constexpr bool is_sorted_by_bytes(std::span<const XaWord> table)
{
    for (std::size_t i = 1; i < table.size(); ++i)
        if (!(table[i - 1].spelling < table[i].spelling))
            return false;
    return true;
}
static_assert(std::size(kXaKeywords) == 174);
static_assert(std::size(kXaRegisters) == 32);
static_assert(is_sorted_by_bytes(kXaKeywords));
static_assert(is_sorted_by_bytes(kXaRegisters));

std::optional<int> search(std::span<const XaWord> table, std::string_view upper)
{
    auto it = std::lower_bound(table.begin(), table.end(), upper,
                               [](const XaWord& row, std::string_view word) { return row.spelling < word; });
    if (it == table.end() || it->spelling != upper)
        return std::nullopt;
    return it->token;
}

}  // namespace

std::optional<int> find_xa_keyword(std::string_view upper)
{
    return search(kXaKeywords, upper);
}

std::optional<int> find_xa_register(std::string_view upper)
{
    return search(kXaRegisters, upper);
}
