// Path and name helpers shared by every tool and host: the full form of a path, the parts of
// a path, and letter case as ASCII knows it. Names are bytes: no locale may change how they
// compare, so only the letters a-z and A-Z ever change case.
#pragma once

#include <string>
#include <string_view>

namespace kernel {

// std::filesystem::absolute followed by lexical normalisation ("a/./b/../c" becomes "a/c").
// A path that cannot be made absolute is given back normalised as it stands.
std::string full_path(std::string_view path);

// True when both paths name the same file by their full forms; false when either is empty.
bool same_file(std::string_view a, std::string_view b);

// The part of `path` after its last separator ("/" or "\", since names written on Windows
// keep their backslashes), or the whole path when it has none.
std::string_view file_name(std::string_view path);

// The file name without its directory and its last extension ("dir/a.b.asm" gives "a.b").
std::string base_name(std::string_view path);

// True when `path` has a directory part, so that it is never looked up in a search path.
bool has_directory_part(std::string_view path);

inline char upper_ascii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

inline char lower_ascii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

std::string upper_ascii(std::string_view text);
std::string lower_ascii(std::string_view text);

// Compares after upper-casing both: the first difference (a's character minus b's, as
// unsigned bytes), or 0 when the names are equal; the shorter name meets its end first.
int compare_nocase(std::string_view a, std::string_view b);

// True when the two names are equal once each character is upper-cased.
bool equal_nocase(std::string_view a, std::string_view b);

}  // namespace kernel
