// Type questions of the operator checks.
#include "expr/type_helpers.h"

#include "codegen/operand_builders.h"
#include "expr/expr_node.h"
#include "expr/operator_support.h"
#include "model/memory_spaces.h"
#include "run.h"

int type_attr_class(const TypeAttr& type)
{
    TypeAttr t = type_attr_resolve(type);
    if (t.derivation) {
        switch (t.derivation->kind) {
        case deriv_kind::kPointer: return type_class::kPointer;
        case deriv_kind::kArray: return type_class::kArray;
        default: return type_class::kFunction;
        }
    }
    if (!t.baseType)
        return type_class::kUnknown;
    return t.baseType->kind == base_kind::kBasic ? type_class::kBasic : type_class::kAggregate;
}

bool is_enumeration(const TypeAttr& type)
{
    TypeAttr t = type_attr_resolve(type);
    return !t.derivation && t.baseType && t.baseType->kind == base_kind::kComplex &&
           t.baseType->code == complex_code::kEnum;
}

bool is_struct_or_union(const TypeAttr& type)
{
    TypeAttr t = type_attr_resolve(type);
    return !t.derivation && t.baseType && t.baseType->kind == base_kind::kComplex &&
           (t.baseType->code == complex_code::kStruct || t.baseType->code == complex_code::kUnion);
}

TypeAttr pointed_to_type(const TypeAttr& type, int* distance)
{
    TypeAttr t = type_attr_resolve(type);
    if (distance)
        *distance = distance::kNear;
    if (!t.derivation || t.derivation->kind != deriv_kind::kPointer)
        return t;
    if (distance && t.derivation->distance != distance::kNone)
        *distance = t.derivation->distance;
    t.derivation = t.derivation->next;
    return type_attr_resolve(t);
}

// Whether the type is a pointer whose pointee's derivation begins with the given kind.
static bool points_to_kind(const TypeAttr& type, int kind)
{
    TypeAttr t = type_attr_resolve(type);
    if (!t.derivation || t.derivation->kind != deriv_kind::kPointer)
        return false;
    TypeAttr pointee = pointed_to_type(t);
    return pointee.derivation && pointee.derivation->kind == kind;
}

bool points_to_function(const TypeAttr& type)
{
    return points_to_kind(type, deriv_kind::kFunction);
}

bool points_to_array(const TypeAttr& type)
{
    return points_to_kind(type, deriv_kind::kArray);
}

int basic_base_code(const TypeAttr& type)
{
    TypeAttr t = type_attr_resolve(type);
    if (t.derivation || !t.baseType || t.baseType->kind != base_kind::kBasic || !t.baseType->detail)
        return base_code::kNone;
    return static_cast<const BasicTypeRec*>(t.baseType->detail)->base;
}

bool is_arithmetic_type(const TypeAttr& type)
{
    switch (basic_base_code(type)) {
    case base_code::kChar: case base_code::kTwoByteInt: case base_code::kInt: case base_code::kFloat:
    case base_code::kDouble: case base_code::kByte: case base_code::kWord:
        return true;
    default:
        return is_enumeration(type);
    }
}

bool is_string_element_type(const TypeAttr& element, bool wide)
{
    TypeAttr t = type_attr_resolve(element);
    if (t.derivation || !t.baseType || t.baseType->kind != base_kind::kBasic || !t.baseType->detail)
        return false;
    const auto& basic = *static_cast<const BasicTypeRec*>(t.baseType->detail);
    if (!wide)
        return basic.base == base_code::kChar;
    return basic.base == base_code::kTwoByteInt || (basic.base == base_code::kInt && basic.modifier != size_modifier::kLong);
}

bool is_void_type(const TypeAttr& type)
{
    return basic_base_code(type) == base_code::kVoid;
}

bool is_const_object(const TypeAttr& type)
{
    TypeAttr t = type_attr_resolve(type);
    if (t.derivation)
        return t.derivation->kind == deriv_kind::kPointer && t.derivation->arg == 1;
    return t.baseType && t.baseType->isConst;
}

bool object_in_code_space(const TypeAttr& type)
{
    TypeAttr t = type_attr_resolve(type);
    if (t.derivation)
        return t.derivation->kind == deriv_kind::kPointer && t.derivation->memSpace == space::kCode;
    return t.memSpace == space::kCode;
}

bool casts_stand_for_objects(const CompileRun& run)
{
    return !strict_ansi(run);
}

bool cast_lvalue_allowed(CompileRun& run, const ExprNode& node, const TypeAttr& cast_type)
{
    if (!casts_stand_for_objects(run) || node.kind == expr_kind::kConstant || !node.operand)
        return false;
    if (type_attr_class(cast_type) != type_class::kBasic)
        return true;
    OperandDesc wanted{};
    operand_type_from(run, wanted, cast_type);
    OperandDesc own = *node.operand;
    if (const TypeAttr* type = node_type(&node))
        operand_type_from(run, own, *type);
    return operand_type_size(wanted.typeCode) <= operand_type_size(own.typeCode);
}

const char* head_function_name(const CompileRun& run)
{
    const FunctionRec* f = run.declare.function_list;
    return f ? f->name : nullptr;
}
