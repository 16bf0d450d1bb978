// How the librarian compares module and public names: exactly when the library is case
// sensitive, otherwise after conversion to upper case. Lookups go through a key, so that a
// hash table finds a name in constant time whatever the rule.
#pragma once

#include <string>
#include <string_view>

namespace librarian {

class NameRule {
public:
    explicit NameRule(bool case_sensitive) : case_sensitive_(case_sensitive) {}

    // Two names are equal under the rule exactly when their keys are equal.
    std::string key(std::string_view name) const;

private:
    bool case_sensitive_;
};

}  // namespace librarian
