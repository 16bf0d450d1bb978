// Words are looked up in the shared word table; what the optimizer adds is the meaning of a
// token: its keyword name or its register number.
#include "word_tables.h"

#include <algorithm>
#include <iterator>

#include "xa_words.h"

namespace optimizer {

namespace {

constexpr bool is_control_word_token(int token)
{
    return token >= T_CTL_RADIX && token <= T_CTL_NOXREF && token != T_DATE_WORD;
}

#define OPT_KEYWORD_TOKEN(name, token) T_##token,
constexpr int kNamedTokens[] = {OPT_KEYWORD_LIST(OPT_KEYWORD_TOKEN)};
#undef OPT_KEYWORD_TOKEN

constexpr bool is_named(int token)
{
    return std::count(std::begin(kNamedTokens), std::end(kNamedTokens), token) == 1;
}

// Every keyword of the word table has a name of its own here, so no word reaches the rules
// as a keyword they cannot tell apart from another.
constexpr bool every_keyword_is_named()
{
    for (const XaWord& row : kXaKeywords)
        if (!is_control_word_token(row.token) && !is_named(row.token))
            return false;
    return true;
}
static_assert(every_keyword_is_named());

RegisterName register_of_token(int token)
{
    if (token >= T_R0 && token <= T_R7)
        return {token - T_R0, false};
    if (token >= T_R8 && token <= T_R15)
        return {8 + (token - T_R8), false};
    if (token >= T_R0L && token <= T_R7L)
        return {2 * (token - T_R0L), true};
    return {2 * (token - T_R0H) + 1, true};
}

}  // namespace

std::optional<Keyword> find_keyword(std::string_view upper)
{
    std::optional<int> token = find_xa_keyword(upper);
    if (!token)
        return std::nullopt;
    return is_control_word_token(*token) ? Keyword::Control : static_cast<Keyword>(*token);
}

std::optional<RegisterName> find_register(std::string_view upper)
{
    std::optional<int> token = find_xa_register(upper);
    if (!token)
        return std::nullopt;
    return register_of_token(*token);
}

}  // namespace optimizer
