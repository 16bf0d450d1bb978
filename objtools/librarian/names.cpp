// Name keys under the library's case rule.
#include "names.h"

#include "kernel/paths.h"

namespace librarian {

std::string NameRule::key(std::string_view name) const
{
    // ASCII case only: no locale may make two names meet that the library keeps apart.
    return case_sensitive_ ? std::string(name) : kernel::upper_ascii(name);
}

}  // namespace librarian
