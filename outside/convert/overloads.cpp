// Overload resolution in two rounds: exact matches, then C's conversions.
#include "overloads.h"

namespace ecpp {
namespace {

// The type as a value of it is passed: no reference, decayed, no top-level qualifiers.
TypePtr passed_type(const TypePtr& type)
{
    return adjusted_parameter(without_reference(type));
}

bool same_unqualified(const Type& a, const Type& b)
{
    return same_type(*adjusted_parameter(std::make_shared<Type>(a)),
                     *adjusted_parameter(std::make_shared<Type>(b)));
}

// A pointer that only adds const to what it points to.
bool adds_const(const Type& to, const Type& from)
{
    if (to.kind != TypeKind::Pointer || from.kind != TypeKind::Pointer)
        return false;
    // Refuses to lose const: a "const char*" does not go to a "char*", while the other way round
    // passes.
    if (from.target->is_const && !to.target->is_const)
        return false;
    return same_unqualified(*to.target, *from.target);
}

bool viable_count(const Function& function, std::size_t count)
{
    // With "..." the declared parameters are a minimum, without it the exact count.
    return function.params.size() == count || (function.varargs && count > function.params.size());
}

// Tests declared parameters only, so arguments that fall under "..." may have any type.
// `viable_count` must have passed first, or `arguments[i]` could run past the end.
bool every_argument(const Function& function, const std::vector<ArgumentInfo>& arguments,
                    bool (*takes)(const Type&, const ArgumentInfo&))
{
    for (std::size_t i = 0; i < function.params.size(); ++i)
        if (!takes(*function.params[i]->type, arguments[i]))
            return false;
    return true;
}

ResolvedCall pick(const std::vector<const Function*>& matches)
{
    if (matches.empty())
        return {};
    if (matches.size() > 1)
        return {Resolution::Ambiguous, nullptr};
    return {Resolution::Chosen, matches.front()};
}

}  // namespace

bool takes_exactly(const Type& param, const ArgumentInfo& argument)
{
    // An argument of unknown type rules out no candidate.
    if (argument.type->kind == TypeKind::Unknown)
        return true;
    TypePtr arg = without_reference(argument.type);
    if (param.kind == TypeKind::Reference) {
        const Type& target = *param.target;
        // "int&" takes neither a const int nor the literal 5, while "const int&" takes both.
        if (!target.is_const && (arg->is_const || !argument.lvalue))
            return false;
        return same_unqualified(target, *arg);
    }
    return same_type(*passed_type(std::make_shared<Type>(param)), *passed_type(arg));
}

bool takes_by_conversion(const Type& param_in, const ArgumentInfo& argument)
{
    if (takes_exactly(param_in, argument))
        return true;
    const Type* param = &param_in;
    if (param->kind == TypeKind::Reference) {
        // Only a const reference can hold a converted value.
        if (!param->target->is_const)
            return false;
        // From here a const reference is judged like a parameter passed by value.
        param = param->target.get();
    }
    TypePtr arg = passed_type(argument.type);
    if (is_arithmetic(*param) && is_arithmetic(*arg))
        return true;
    if (param->kind != TypeKind::Pointer)
        return false;
    // Stands before the pointer test because the literal 0 has an arithmetic type, not a
    // pointer's.
    if (argument.null_constant)
        return true;
    if (arg->kind != TypeKind::Pointer)
        return false;
    return param->target->kind == TypeKind::Void || arg->target->kind == TypeKind::Void ||
           adds_const(*param, *arg);
}

ResolvedCall resolve_call(const std::vector<const Function*>& candidates,
                          const std::vector<ArgumentInfo>& arguments, bool object_const)
{
    std::vector<const Function*> exact, converted;
    for (const Function* function : candidates) {
        if (!viable_count(*function, arguments.size()))
            continue;
        // Free functions and static members have no object, so its constness does not rule them
        // out.
        if (object_const && function->owner && !function->is_static && !function->is_const)
            continue;
        if (every_argument(*function, arguments, takes_exactly))
            exact.push_back(function);
        else if (every_argument(*function, arguments, takes_by_conversion))
            converted.push_back(function);
    }
    // One exact match hides all the converted ones, and two exact ones are ambiguous. A char
    // passed to f(int) and f(double) matches neither exactly and converts to both, so that call is
    // ambiguous too.
    return exact.empty() ? pick(converted) : pick(exact);
}

}  // namespace ecpp
