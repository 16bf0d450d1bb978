// Name keys under the library's case rule.
#include "names.h"

#include <cctype>

std::string NameRule::key(std::string_view name) const
{
    std::string key(name);
    if (!case_sensitive_) {
        for (char& c : key)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return key;
}
