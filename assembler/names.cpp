// Name comparison and path helpers.
#include "names.h"

#include "kernel/paths.h"

std::string upper_ascii(std::string_view text)
{
    return kernel::upper_ascii(text);
}

int name_compare(bool case_sensitive, std::string_view a, std::string_view b)
{
    if (!case_sensitive)
        return name_compare_nocase(a, b);
    // Yields just -1, 0 or 1, not a character difference; a prefix sorts first, so "AB" against
    // "ABC" gives -1, and bytes above 127 sort after ASCII.
    return a == b ? 0 : (a < b ? -1 : 1);
}

int name_compare_nocase(std::string_view a, std::string_view b)
{
    return kernel::compare_nocase(a, b);
}

int same_file(std::string_view a, std::string_view b)
{
    return kernel::same_file(a, b) ? 1 : 0;
}

