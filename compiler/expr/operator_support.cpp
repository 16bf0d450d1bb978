// The shared steps of the operator builders.
#include "expr/operator_support.h"

#include "codegen/assignments.h"
#include "codegen/operand_builders.h"
#include "codegen/operation_generators.h"
#include "expr/expression_messages.h"
#include "expr/expressions.h"
#include "model/memory_spaces.h"
#include "model/type_size.h"
#include "run.h"

namespace {

constexpr long kPlaceLoadWithoutOperand = 801;

bool signed_unsigned_pair(OperandType l, OperandType r)
{
    namespace ot = operand_type;
    return (l == ot::kSignedChar && r == ot::kUnsignedChar) || (l == ot::kInt && r == ot::kUnsignedInt) ||
           (l == ot::kSignedField && r == ot::kUnsignedField) || (l == ot::kLong && r == ot::kUnsignedLong);
}

}  // namespace

void op_error(CompileRun& run, int number, const MessageArgs& args)
{
    report_diagnostic(run, number, DiagnosticKind::kError, args);
}

void op_warning(CompileRun& run, int number, const MessageArgs& args)
{
    report_diagnostic(run, number, DiagnosticKind::kWarning, args);
}

void op_internal(CompileRun& run, long place)
{
    report_diagnostic(run, msg::kExpressionInternal, DiagnosticKind::kInternal, MessageArgs::place(place));
}

const TypeAttr* node_type(const ExprNode* node)
{
    if (!node)
        return nullptr;
    return node->castType ? node->castType : node->type;
}

bool expr_load(CompileRun& run, ExprNode* node)
{
    if (!node || !node->operand) {
        op_internal(run, kPlaceLoadWithoutOperand);
        return false;
    }
    if (!node->pendingLoad || node->operand->size <= 0)
        return true;
    expr_resolve_type(run, node, true);
    OperandDesc address = *node->operand;
    node->pendingLoad = 0;
    if (const TypeAttr* type = node_type(node))
        operand_refresh_from(run, *node->operand, *type, true, nullptr);
    address = *node->operand;
    if (address.size < 1 || address.pointeeSize < 1)
        return true;
    OperandDesc value = gen_fetch_value(run, &address);
    replace_operand(run, *node, value, nullptr);
    // A fetched pointer (an element or member of pointer type) points where its own type
    // says, so that it can be followed.
    const TypeAttr* type = node_type(node);
    if (type && is_pointer_code(node->operand->typeCode)) {
        operand_type_from(run, *node->operand, *type);
        node->operand->space = space_to_operand_space(run, pointee_space(run, *type));
    }
    return true;
}

bool load_pair(CompileRun& run, ExprNode* left, ExprNode* right, long place)
{
    if (!left || !right || !left->operand || !right->operand) {
        op_internal(run, place);
        return false;
    }
    return expr_load(run, left) && expr_load(run, right);
}

ExprNode* refuse_pair(CompileRun& run, ExprNode* left, ExprNode* right, int number, const MessageArgs& args)
{
    if (number)
        op_error(run, number, args);
    expr_free(run, left);
    expr_free(run, right);
    return nullptr;
}

bool right_is_wider(const OperandDesc& left, const OperandDesc& right, bool additive)
{
    bool left_floating = is_floating_code(left.typeCode);
    bool right_floating = is_floating_code(right.typeCode);
    if (left_floating != right_floating)
        return right_floating;
    if (additive) {
        bool left_pointer = is_pointer_code(left.typeCode);
        bool right_pointer = is_pointer_code(right.typeCode);
        if (left_pointer != right_pointer)
            return right_pointer;
    }
    if (left.size != right.size)
        return right.size > left.size;
    return signed_unsigned_pair(left.typeCode, right.typeCode);
}

void replace_operand(CompileRun& run, ExprNode& node, const OperandDesc& result, ExprNode* other)
{
    OperandDesc* d = node.operand;
    if (other && other->operand && other->operand->name && other->operand->name == result.name)
        other->operand->name = nullptr;
    if (d->name && d->name != result.name)
        tracked_free(run, d->name);
    *d = result;
}

ExprNode* binary_result(CompileRun& run, GenOp op, ExprNode* left, ExprNode* right, bool right_wider, bool swap)
{
    const OperandDesc* first = swap ? right->operand : left->operand;
    const OperandDesc* second = swap ? left->operand : right->operand;
    OperandDesc result = gen_math_op(run, op, first, second);
    ExprNode* wider = right_wider ? right : left;
    ExprNode* other = right_wider ? left : right;
    replace_operand(run, *wider, result, other);
    ExprNode* value = expr_to_value(run, wider, other);
    expr_free(run, other);
    return value;
}

int node_pointee_space(CompileRun& run, const ExprNode* node)
{
    const TypeAttr* type = node_type(node);
    if (!type || (type->typeClass != type_class::kPointer && type->typeClass != type_class::kArray))
        return space::kNone;
    return pointee_space(run, *type);
}

bool is_string_literal(const ExprNode* node)
{
    const LiteralValue* lit = node_literal(*node);
    return lit && lit->kind == literal_kind::kString;
}

// A string constant has no type of its own: as the base of a subscript it is the address of
// its first character, a pointer to char in the space the string is placed in.
ExprNode* string_as_pointer(CompileRun& run, ExprNode* node)
{
    ExprNode* value = expr_to_value(run, node, nullptr);
    TypeAttr& t = *value->type;
    const OperandDesc& d = *value->operand;
    auto* pointer = static_cast<DerivNode*>(tracked_calloc(run, 1, sizeof(DerivNode)));
    pointer->kind = deriv_kind::kPointer;
    pointer->memSpace = default_data_space(run);
    pointer->distance = d.typeCode == operand_type::kFarPointer ? distance::kFar : distance::kNear;
    value->addedDerivation = pointer;
    t.derivation = pointer;
    t.memSpace = operand_space_to_space(d.space);
    t.typeClass = type_class::kPointer;
    t.size = type_size(run, t);
    return value;
}
