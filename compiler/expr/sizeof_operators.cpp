// sizeof of an expression and of a type name: an unsigned int constant.
#include "expr/operators.h"

#include <optional>
#include <string>

#include "expr/derivation_steps.h"
#include "expr/expressions.h"
#include "expr/operator_messages.h"
#include "expr/operator_support.h"
#include "expr/type_helpers.h"
#include "model/memory_spaces.h"
#include "model/record_freeing.h"
#include "model/type_size.h"
#include "run.h"

namespace {

constexpr long kNearFunctionAddress = 2;
constexpr long kFarFunctionAddress = 4;

ExprNode* unsigned_constant(CompileRun& run, long value)
{
    auto* lit = static_cast<LiteralValue*>(tracked_calloc(run, 1, sizeof(LiteralValue)));
    lit->kind = literal_kind::kDecimal;
    lit->baseType = shared_basic_type(run, base_code::kInt, size_modifier::kPlain, signedness::kUnsigned);
    lit->integer = static_cast<int32_t>(value);
    return finish_constant(run, lit);
}

bool is_unsized_array(const TypeAttr& type)
{
    return type.derivation && type.derivation->kind == deriv_kind::kArray && type.derivation->arg == 0;
}

// The size of a constant: its cast type's, a string's bytes with the terminator, else its
// literal type's.
long constant_size(CompileRun& run, ExprNode& node)
{
    if (node.castType)
        return type_size(run, *node.castType);
    const LiteralValue* lit = node_literal(node);
    if (lit->kind == literal_kind::kString)
        return lit->string ? string_object_size(*lit->string) : 1;
    int ignored = 0;
    return base_type_size(run, lit->baseType, ignored);
}

// -1 after a message.
long function_size(CompileRun& run, ExprNode& node)
{
    const auto* ref = static_cast<const FuncRef*>(node.payload);
    if (ref && ref->flags == 1 && node.type)
        return type_size(run, *node.type);
    if (node.lastOp != unary_op::kAddress) {
        op_error(run, msg::kSizeofFunction);
        return -1;
    }
    bool far = ref && ref->function && ref->function->distance == distance::kFar;
    return far ? kFarFunctionAddress : kNearFunctionAddress;
}

// -1 after a message.
long object_size(CompileRun& run, ExprNode& node)
{
    TypeAttr* type = node.castType ? node.castType : node.type;
    if (!type)
        return 0;
    if (is_void_type(*type)) {
        op_error(run, msg::kSizeofType, MessageArgs("void"));
        return -1;
    }
    if (is_unsized_array(*type)) {
        op_error(run, msg::kSizeofType);
        return -1;
    }
    long size = type_size(run, *type);
    return size < 0 ? 1 : size;   // a bit counts one byte
}

// An object or type without a size (an incomplete structure or array) has no sizeof: -1
// after the message.
long sized_or_refused(CompileRun& run, long size)
{
    if (size != 0)
        return size;
    const char* function = head_function_name(run);
    op_error(run, msg::kNotAllowedType, MessageArgs(function ? std::optional<std::string_view>(function)
                                                             : std::nullopt));
    return -1;
}

// The array type of an operand that names or yields an array (also through a typedef name);
// none for any other operand.
std::optional<TypeAttr> array_type_of(CompileRun& run, const ExprNode& node)
{
    if (node.castType || !node.type)
        return std::nullopt;
    TypeAttr type = *node.type;
    take_named_array(run, type);
    if (!type.derivation || type.derivation->kind != deriv_kind::kArray)
        return std::nullopt;
    return type;
}

// The size of the pointer an array converts to: the address of its first element, as near or
// far as the address of the array itself.
long element_address_size(CompileRun& run, const TypeAttr& array)
{
    ObjectKind kind = declared_object_space(run, array, true) == space::kCode ? ObjectKind::kCodeObject
                                                                                : ObjectKind::kData;
    return pointer_size(run, effective_distance(run, type_distance(run, array), kind));
}

}  // namespace

ExprNode* sizeof_converted_value(CompileRun& run, ExprNode* node)
{
    if (is_string_literal(node))
        return sizeof_expression(run, string_as_pointer(run, node));
    std::optional<TypeAttr> array = array_type_of(run, *node);
    if (!array)
        return sizeof_expression(run, node);
    long size = element_address_size(run, *array);
    expr_free(run, node);
    return unsigned_constant(run, size);
}

ExprNode* sizeof_expression(CompileRun& run, ExprNode* node)
{
    long size = 0;
    if (node->kind == expr_kind::kConstant)
        size = constant_size(run, *node);
    else if (node->kind == expr_kind::kFunction)
        size = function_size(run, *node);
    else
        size = object_size(run, *node);
    if (node->kind != expr_kind::kConstant)
        size = sized_or_refused(run, size);
    expr_free(run, node);
    return size < 0 ? nullptr : unsigned_constant(run, size);
}

ExprNode* expr_sizeof_type(CompileRun& run, TypeAttr type)
{
    long size = -1;
    if (type.derivation && type.derivation->kind == deriv_kind::kFunction)
        op_error(run, msg::kSizeofFunction);
    else if (is_void_type(type))
        op_error(run, msg::kSizeofType, MessageArgs("void"));
    else
        size = sized_or_refused(run, type_size(run, type));
    free_derivation(run, type.derivation);
    return size < 0 ? nullptr : unsigned_constant(run, size);
}
