// The hash index over the shared word table, and the words of compiled sources.
#include "scan/keywords.h"

#include <array>
#include <cstdint>

#include "scan/name_hash.h"
#include "scan/tokens.h"

namespace {

constexpr XaWord kCDirectiveWords[] = {
    {"DEBUG_BLOCK", T_DEBUG_BLOCK}, {"INLINE_START", T_INLINE_START},
    {"INLINE_END", T_INLINE_END},   {"OPTIMIZE", T_OPTIMIZE},
    {"NO_OPTIMIZE", T_NO_OPTIMIZE},
};

// The hash index of both tables, filled at compile time.
constexpr std::array<WordSlot, kWordSlots> word_index()
{
    std::array<WordSlot, kWordSlots> slots{};
    auto add = [&slots](const XaWord& row, bool is_register) {
        uint32_t hash = name_hash(row.spelling);
        std::size_t slot = hash % kWordSlots;
        while (!slots[slot].row.spelling.empty())
            slot = (slot + 1) % kWordSlots;
        slots[slot] = {hash, row, is_register};
    };
    for (const XaWord& row : kXaKeywords)
        add(row, false);
    for (const XaWord& row : kXaRegisters)
        add(row, true);
    return slots;
}

}  // namespace

constexpr std::array<WordSlot, kWordSlots> asm_word_index = word_index();
const std::span<const XaWord> c_directive_words = kCDirectiveWords;

namespace {

// The row of an upper-case word in one of the tables: the spelling must match exactly.
std::optional<int> find_exact(std::string_view word, bool is_register)
{
    auto found = find_asm_word(word, upper_name_hash(word));
    if (!found || found->is_register != is_register || found->spelling != word)
        return std::nullopt;
    return found->token;
}

}  // namespace

std::optional<int> find_asm_keyword(std::string_view word)
{
    return find_exact(word, false);
}

std::optional<int> find_asm_register(std::string_view word)
{
    return find_exact(word, true);
}

std::optional<int> find_keyword_in_order(std::span<const XaWord> table, std::string_view word)
{
    for (const XaWord& entry : table)
        if (entry.spelling == word)
            return entry.token;
    return std::nullopt;
}
