// The few questions the tree answers about itself.
#include "tree.h"

namespace ecpp {

// Both kinds of question are answered by walking the node's own lists at each call, so nothing is
// cached and the answer follows what those lists hold at that moment.
std::vector<TypePtr> Function::param_types() const
{
    std::vector<TypePtr> types;
    for (const auto& param : params)
        types.push_back(param->type);
    return types;
}

bool ClassDecl::has_constructor() const
{
    for (const Function* method : methods)
        if (method->special == SpecialName::Constructor)
            return true;
    return false;
}

bool ClassDecl::has_destructor() const
{
    for (const Function* method : methods)
        if (method->special == SpecialName::Destructor)
            return true;
    return false;
}

}  // namespace ecpp
