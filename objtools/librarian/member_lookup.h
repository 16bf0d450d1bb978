// Finds library members by module name under the run's case rule. Members may share a name
// under that rule (a library built with case-sensitive names, searched without), so each
// name keeps its members in order and hands them out one after another.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "library_image.h"
#include "names.h"

namespace librarian {

class MemberLookup {
public:
    MemberLookup(const NameRule& rule, std::span<const LibraryMember> members);

    // The index of the first member named `name`.
    std::optional<std::size_t> find(std::string_view name) const;
    // The index of the first member named `name` not taken before; the member is then taken.
    std::optional<std::size_t> take(std::string_view name);

private:
    struct Named {
        std::vector<std::size_t> members;
        std::size_t taken = 0;
    };
    const NameRule& rule_;
    std::unordered_map<std::string, Named> by_key_;
};

}  // namespace librarian
