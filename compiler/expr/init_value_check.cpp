// The initial values of objects with static storage, and of the constant images of automatic
// aggregates: only what is known when the module is written can be one. That is a constant,
// a function's address, or the address of a named object; anything computed at run time is
// refused.
#include "expr/operators.h"

#include "codegen/operand_builders.h"
#include "diagnostics/initializer_messages.h"
#include "expr/operator_messages.h"
#include "expr/operator_support.h"
#include "expr/pointer_conversions.h"
#include "expr/type_helpers.h"
#include "model/memory_spaces.h"
#include "model/type_compare.h"
#include "run.h"

namespace {

// A pointer to char of either sign, or an array of them, with nothing further derived.
bool is_char_address_type(const TypeAttr& type)
{
    TypeAttr t = type_attr_resolve(type);
    if (!t.derivation || t.derivation->next)
        return false;
    if (t.derivation->kind != deriv_kind::kPointer && t.derivation->kind != deriv_kind::kArray)
        return false;
    TypeAttr base = t;
    base.derivation = nullptr;
    return basic_base_code(base) == base_code::kChar;
}

// An aggregate that is not reached through a typedef name.
bool is_plain_aggregate(const TypeAttr& type)
{
    return type.baseType && type.baseType->kind == base_kind::kComplex;
}

int refuse_warned(CompileRun& run)
{
    op_warning(run, msg::kNonportablePointer);
    return 0;
}

// The conversion an assignment would make; an address wider than the integer it is given to
// is refused with the warning.
int initial_pointer_converts(CompileRun& run, const TypeAttr& target, const ExprNode& source)
{
    int refused = pointer_conversion_check(run, target, source, ConversionUse::kInitialValue);
    if (refused == msg::kNonportablePointer)
        return refuse_warned(run);
    if (refused) {
        op_error(run, refused);
        return 0;
    }
    return 1;
}

int constant_value_accepted(CompileRun& run, const TypeAttr& target, ExprNode& source)
{
    int cls = type_attr_class(target);
    // A constant cast to void has no value left to initialize anything with.
    if (source.operand->typeCode == operand_type::kVoid) {
        op_error(run, msg::kRightValueType);
        return 0;
    }
    if (node_literal(source)->kind == literal_kind::kString)
        return is_char_address_type(target) ? 1 : refuse_warned(run);
    if (cls == type_class::kPointer)
        return initial_pointer_converts(run, target, source);
    if (cls == type_class::kBasic) {
        // A bit has no literal of its own: the entry takes the value's lowest bit.
        if (basic_base_code(target) != base_code::kBit)
            convert_constant(run, source, target);
        return 1;
    }
    if (is_enumeration(target) || (cls == type_class::kAggregate && is_plain_aggregate(target)))
        return 1;
    return refuse_warned(run);
}

// The address of `f` for a pointer; a function not in CODE is suspicious.
int function_value(CompileRun& run, const TypeAttr& target, const ExprNode& source, const FunctionRec& f)
{
    if (type_attr_class(target) != type_class::kPointer)
        return refuse_warned(run);
    if (!initial_pointer_converts(run, target, source))
        return 0;
    if (f.memSpace != space::kNone && f.memSpace != space::kCode)
        op_warning(run, msg::kSuspiciousPointerConversion);
    return 1;
}

// Known when the module is written: an array, a constant, or a named object's address (moved
// by a constant), as & gives it. An element or member still addressed (v[1], p->m) stands for
// the value the object holds, which is read at run time.
bool is_constant_address(const ExprNode& source, int source_class)
{
    const OperandDesc& d = *source.operand;
    if (source.pendingLoad)
        return false;
    return source_class == type_class::kArray || d.addrKind == addr_kind::kConstant ||
           (d.addrKind == addr_kind::kAddressOfName && d.name);
}

// A pointer to void, with nothing further derived.
bool points_to_void(const TypeAttr& t)
{
    if (!t.derivation || t.derivation->kind != deriv_kind::kPointer || t.derivation->next)
        return false;
    TypeAttr base = t;
    base.derivation = nullptr;
    return is_void_type(base);
}

// A place whose type a typedef name gives: the comparison warns about derivations or bases
// that differ; the value is taken all the same. A pointer to void goes with any address.
int typedef_target(CompileRun& run, const TypeAttr& target, const TypeAttr& type)
{
    TypeAttr t = type_attr_resolve(target);
    TypeAttr s = type_attr_resolve(type);
    if (points_to_void(t) || points_to_void(s))
        return 1;
    types_differ(run, t.baseType, s.baseType, t.derivation, s.derivation, CompareMode::kExpression);
    return 1;
}

int basic_target(CompileRun& run, const TypeAttr& target, const TypeAttr& type, const ExprNode& source,
                 int source_class)
{
    if (source_class == type_class::kPointer || source_class == type_class::kArray)
        return initial_pointer_converts(run, target, source);
    if (source_class == type_class::kBasic || is_enumeration(type)) {
        // A void value (a call of a void function) has nothing to initialize with, as a
        // constant cast to void has not.
        if (is_void_type(type)) {
            op_error(run, msg::kRightValueType);
            return 0;
        }
        if (is_void_type(target))
            return refuse_warned(run);
        return 1;
    }
    op_error(run, msg::kRightValueType);
    return 0;
}

int address_value(CompileRun& run, const TypeAttr& target, const ExprNode& source, bool is_static)
{
    const TypeAttr* type = node_type(&source);
    int source_class = type ? type_attr_class(*type) : type_class::kUnknown;
    if ((is_static || is_immediate(&source)) && !is_constant_address(source, source_class)) {
        op_error(run, msg::kIllegalInit);
        return 0;
    }
    if (!type)
        return refuse_warned(run);
    int target_class = type_attr_class(target);
    if (target_class == type_class::kPointer)
        return initial_pointer_converts(run, target, source);
    if (target_class == type_class::kAggregate && !is_plain_aggregate(target))
        return typedef_target(run, target, *type);
    if (target_class == type_class::kBasic)
        return basic_target(run, target, *type, source, source_class);
    return refuse_warned(run);
}

}  // namespace

int init_value_check(CompileRun& run, const TypeAttr& target, ExprNode*& source, bool is_static, int)
{
    if (!source || !source->operand)
        return 0;
    int accepted = 0;
    if (source->kind == expr_kind::kConstant && node_literal(*source))
        accepted = constant_value_accepted(run, target, *source);
    else if (const FunctionRec* f = designated_function(*source))
        accepted = function_value(run, target, *source, *f);
    else
        accepted = address_value(run, target, *source, is_static);
    if (accepted && source->castType)
        expr_commit_cast(run, source);
    return accepted;
}
