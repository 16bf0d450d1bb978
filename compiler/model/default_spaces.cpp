// The spaces the unit's options give string constants and const objects.
#include "model/default_spaces.h"

#include <cstdint>

#include "model/memory_spaces.h"
#include "model/type_size.h"
#include "run.h"

namespace {

// Picks a space in two steps: a space already named wins, and otherwise one option bit chooses
// between CODE and the default data space. Both string functions share given_or and differ only in
// the bit they test.
constexpr uint32_t kConstInCode = 1u << 1;             // modelFlags
constexpr uint32_t kStringPointersInCode = 1u << 7;    // codeGenFlags
constexpr uint32_t kStringArgumentsInCode = 1u << 8;   // codeGenFlags

int given_or(const CompileRun& run, int given, bool in_code)
{
    if (given != space::kNone)
        return given;
    return in_code ? space::kCode : default_data_space(run);
}

}  // namespace

int string_pointer_space(const CompileRun& run, int given)
{
    return given_or(run, given, (run.params.codeGenFlags & kStringPointersInCode) != 0);
}

int string_argument_space(const CompileRun& run, int given)
{
    return given_or(run, given, (run.params.codeGenFlags & kStringArgumentsInCode) != 0);
}

int const_space(const CompileRun& run)
{
    // No given space is taken here, so a caller holding an explicit one must decide before asking.
    return (run.params.modelFlags & kConstInCode) ? space::kCode : default_data_space(run);
}
