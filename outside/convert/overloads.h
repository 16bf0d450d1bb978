// Choosing the function a call means. A candidate that takes every argument exactly (after
// arrays and functions decay, with top-level const dropped, a reference binding its own type)
// wins; without one, the single candidate that takes every argument by C's conversions
// (arithmetic ones, 0 to a pointer, to and from void*, adding const) wins; anything else is
// no match or an ambiguous call.
#pragma once

#include <vector>

#include "tree.h"

namespace ecpp {

// What the checker knows of one argument.
struct ArgumentInfo {
    TypePtr type;
    bool lvalue = false;
    bool null_constant = false;   // the literal 0
};

enum class Resolution { Chosen, NoMatch, Ambiguous };

struct ResolvedCall {
    Resolution outcome = Resolution::NoMatch;
    const Function* function = nullptr;
};

// `object_const`: the call is on a const object, so only const members can take it.
ResolvedCall resolve_call(const std::vector<const Function*>& candidates,
                          const std::vector<ArgumentInfo>& arguments, bool object_const = false);

bool takes_exactly(const Type& param, const ArgumentInfo& argument);
bool takes_by_conversion(const Type& param, const ArgumentInfo& argument);

}  // namespace ecpp
