// Comparing and deriving names: symbol names compare with or without case by the run's
// option, file names always exactly (Linux file names are case-sensitive).
#pragma once

#include <string>
#include <string_view>

// Upper-cases the letters a-z only, as the assembler's keyword and name rules do.
std::string upper_ascii(std::string_view text);

// 0 when the names are equal: a plain byte comparison with `case_sensitive`, otherwise
// name_compare_nocase.
int name_compare(bool case_sensitive, std::string_view a, std::string_view b);

// Compares after upper-casing both: the first upper-cased difference (a's character minus
// b's), or 0 when the names are equal.
int name_compare_nocase(std::string_view a, std::string_view b);

// 1 when both paths name the same file: their absolute, lexically normal forms are equal.
// 0 when either is empty.
int same_file(std::string_view a, std::string_view b);

// The longest module name: a longer one is cut to it.
constexpr std::size_t kModuleNameLimit = 254;

// The first `limit` characters of a text.
inline std::string cut(std::string_view text, std::size_t limit)
{
    return std::string(text.substr(0, limit));
}
