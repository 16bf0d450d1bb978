// Whether an argument may be passed to a parameter: stricter than an assignment's check.
#include "expr/calls.h"

#include "expr/operator_messages.h"
#include "expr/operator_support.h"
#include "expr/pointer_conversions.h"
#include "expr/string_spaces.h"
#include "expr/type_helpers.h"
#include "model/memory_spaces.h"
#include "model/type_compare.h"
#include "run.h"

namespace {

bool is_address_class(int cls)
{
    return cls == type_class::kPointer || cls == type_class::kArray;
}

bool resolved_points_to_void(const TypeAttr& type)
{
    TypeAttr t = type_attr_resolve(type);
    if (!t.derivation || t.derivation->kind != deriv_kind::kPointer || t.derivation->next)
        return false;
    TypeAttr base = t;
    base.derivation = nullptr;
    return is_void_type(base);
}

// A pointer to the elements of a string (char of either sign, or a wide string's wchar_t), with
// nothing further derived.
bool points_to_string_elements(const TypeAttr& type, bool wide)
{
    TypeAttr t = type_attr_resolve(type);
    if (!t.derivation || t.derivation->kind != deriv_kind::kPointer || t.derivation->next)
        return false;
    TypeAttr base = t;
    base.derivation = nullptr;
    return is_string_element_type(base, wide);
}

// The conversion an assignment would make, as the argument's own.
int argument_converts(CompileRun& run, const TypeAttr& parameter, const ExprNode& argument)
{
    return pointer_conversion_check(run, parameter, argument, ConversionUse::kArgument) == 0;
}

int constant_argument(CompileRun& run, int parameter_class, const TypeAttr& parameter, ExprNode& argument)
{
    const LiteralValue* lit = node_literal(argument);
    if (lit->kind == literal_kind::kString) {
        if (!is_address_class(parameter_class))
            return 0;
        // A string is an array of its elements (char, or a wide string's wchar_t): a pointer
        // to them or to void takes it as it is.
        if (!points_to_string_elements(parameter, lit->string && lit->string->wide) &&
            !resolved_points_to_void(parameter))
            op_warning(run, msg::kSuspiciousPointerConversion);
        // The string is stored where the parameter points.
        string_constant_set_space(run, pointee_space(run, parameter), argument);
        return 1;
    }
    if (parameter_class == type_class::kPointer)
        return argument_converts(run, parameter, argument);
    return parameter_class == type_class::kBasic || is_enumeration(parameter);
}

// A pointer (or array) argument for a pointer or array parameter: one that points into a
// space the parameter cannot reach is suspicious too, unless either points to void.
int address_argument(CompileRun& run, const TypeAttr& parameter, const ExprNode& argument, const TypeAttr& type)
{
    if (!resolved_points_to_void(parameter) && !resolved_points_to_void(type)) {
        int parameter_space = pointee_space(run, parameter);
        int argument_space = node_pointee_space(run, &argument);
        bool narrower = parameter_space != argument_space &&
                        !(is_data_space(parameter_space) && is_data_space(argument_space));
        if (narrower)
            op_warning(run, msg::kSuspiciousPointerConversion);
    }
    return argument_converts(run, parameter, argument);
}

// A function's name, with or without "&": not a call's result (a call marks its reference),
// which has the function's return type.
bool is_function_designator(const ExprNode& argument)
{
    if (argument.kind != expr_kind::kFunction)
        return false;
    const auto* ref = static_cast<const FuncRef*>(argument.payload);
    return !ref || ref->flags == 0;
}

}  // namespace

int argument_compatible(CompileRun& run, const TypeAttr& parameter, ExprNode* argument)
{
    if (!parameter.baseType || !argument || !argument->operand)
        return 0;
    int parameter_class = type_attr_class(parameter);
    if (parameter_class == type_class::kUnknown)
        return 0;
    if (parameter_class == type_class::kBasic && is_void_type(parameter))
        return 1;
    // A pointer takes an address or an integer, never a floating value, constant or not (a
    // floating parameter's address is refused as any pointer conversion's).
    if (is_address_class(parameter_class) && is_floating_code(argument->operand->typeCode))
        return 0;
    if (argument->kind == expr_kind::kConstant && node_literal(*argument))
        return constant_argument(run, parameter_class, parameter, *argument);
    if (is_function_designator(*argument)) {
        if (parameter_class == type_class::kPointer)
            return argument_converts(run, parameter, *argument);
        return parameter_class == type_class::kFunction;
    }
    const TypeAttr* type = node_type(argument);
    if (!type)
        return 0;
    int argument_class = type_attr_class(*type);
    if (argument_class == type_class::kBasic && is_void_type(*type))
        return 0;
    switch (parameter_class) {
    case type_class::kPointer:
    case type_class::kArray:
        if (is_address_class(argument_class))
            return address_argument(run, parameter, *argument, *type);
        return (argument_class == type_class::kBasic || is_enumeration(*type)) &&
               argument_converts(run, parameter, *argument);
    case type_class::kBasic:
        if (is_address_class(argument_class))
            return argument_converts(run, parameter, *argument);
        return argument_class == type_class::kBasic || is_enumeration(*type);
    case type_class::kAggregate:
        // An enumeration takes any arithmetic value, as an assignment to it does.
        if (is_enumeration(parameter) && (argument_class == type_class::kBasic || is_enumeration(*type)))
            return 1;
        return argument_class == type_class::kAggregate && same_tagged_type(parameter, *type);
    default:
        return 0;
    }
}
