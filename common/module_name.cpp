/*
 * Checks whether a word can serve as a module name and makes such a word from a source's path.
 * Both go by the same ASCII character tests, so a default name always passes the check.
 */
#include "module_name.h"

#include "kernel/paths.h"

namespace {

bool is_name_start(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '?';
}

bool is_digit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool is_name_character(unsigned char c)
{
    return is_name_start(c) || is_digit(c);
}

}  // namespace

bool is_valid_module_name(std::string_view name)
{
    if (name.empty() || !is_name_start(static_cast<unsigned char>(name.front())))
        return false;
    for (char c : name)
        if (!is_name_character(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string default_module_name(std::string_view source_path)
{
    std::string name = kernel::base_name(source_path);
    for (char& c : name)
        if (!is_name_character(static_cast<unsigned char>(c)))
            c = '_';
    // "1st" becomes "_1st". This comes before the cut below, so the added character counts towards
    // the greatest length.
    if (name.empty() || is_digit(static_cast<unsigned char>(name.front())))
        name.insert(name.begin(), '_');
    if (name.size() > kMaxModuleNameLength)
        name.resize(kMaxModuleNameLength);
    return name;
}
