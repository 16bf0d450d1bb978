// Name comparison and path helpers.
#include "names.h"

#include <filesystem>

static char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upper_ascii(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = upper(c);
    return result;
}

int name_compare(bool case_sensitive, std::string_view a, std::string_view b)
{
    if (!case_sensitive)
        return name_compare_nocase(a, b);
    return a == b ? 0 : (a < b ? -1 : 1);
}

int name_compare_nocase(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    for (; i < a.size() && i < b.size(); ++i) {
        int diff = static_cast<unsigned char>(upper(a[i])) - static_cast<unsigned char>(upper(b[i]));
        if (diff != 0)
            return diff;
    }
    // The shorter name meets its terminator first.
    int next_a = i < a.size() ? static_cast<unsigned char>(upper(a[i])) : 0;
    int next_b = i < b.size() ? static_cast<unsigned char>(upper(b[i])) : 0;
    return next_a - next_b;
}

int same_file(std::string_view a, std::string_view b)
{
    if (a.empty() || b.empty())
        return 0;
    std::error_code ec;
    auto full = [&ec](std::string_view p) {
        return std::filesystem::absolute(std::filesystem::path(p), ec).lexically_normal();
    };
    return full(a) == full(b) ? 1 : 0;
}

std::string base_name(std::string_view path)
{
    return std::filesystem::path(path).stem().string();
}
