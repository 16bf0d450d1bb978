// Path forms and ASCII case.
#include "kernel/paths.h"

#include <filesystem>

namespace kernel {

// Compares and takes apart paths by their text, and folds letter case byte by byte. full_path
// gives the form that same_file compares; a relative path is completed from the current directory,
// so its result changes when that directory does. The string versions of the case helpers and both
// comparisons go through the single-character overloads in the header, and nothing is kept between
// calls.
std::string full_path(std::string_view path)
{
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(path), ec);
    if (ec)
        full = std::filesystem::path(path);
    return full.lexically_normal().string();
}

bool same_file(std::string_view a, std::string_view b)
{
    if (a.empty() || b.empty())
        return false;
    // Only text is compared, so neither file need exist, and a symbolic link differs from its
    // target.
    return full_path(a) == full_path(b);
}

std::string_view file_name(std::string_view path)
{
    std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string base_name(std::string_view path)
{
    return std::filesystem::path(path).stem().string();
}

bool has_directory_part(std::string_view path)
{
    return path.find_first_of("/\\") != std::string_view::npos;
}

std::string upper_ascii(std::string_view text)
{
    std::string result(text);
    // `c` is a char, so the call below picks the single-character overload and does not recurse.
    for (char& c : result)
        c = upper_ascii(c);
    return result;
}

std::string lower_ascii(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = lower_ascii(c);
    return result;
}

int compare_nocase(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    for (; i < a.size() && i < b.size(); ++i) {
        int diff = static_cast<unsigned char>(upper_ascii(a[i])) -
                   static_cast<unsigned char>(upper_ascii(b[i]));
        if (diff != 0)
            return diff;
    }
    // A name that has ended counts as 0 here: "ab" against "abc" gives 0 - 'C' = -67.
    int next_a = i < a.size() ? static_cast<unsigned char>(upper_ascii(a[i])) : 0;
    int next_b = i < b.size() ? static_cast<unsigned char>(upper_ascii(b[i])) : 0;
    return next_a - next_b;
}

bool equal_nocase(std::string_view a, std::string_view b)
{
    // Equal lengths also keep b[i] in range below.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upper_ascii(a[i]) != upper_ascii(b[i]))
            return false;
    }
    return true;
}

}  // namespace kernel
