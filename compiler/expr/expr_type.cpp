// The C type of a node, built from what the node refers to, and the turning of a node into
// a computed value. The derivations a node's type points to belong to the records the node
// refers to, never to the type.
#include "codegen/operand_builders.h"
#include "expr/expression_messages.h"
#include "expr/expressions.h"
#include "expr/operator_support.h"
#include "model/memory_spaces.h"
#include "model/record_freeing.h"
#include "model/type_size.h"
#include "run.h"

#include <utility>

namespace {

constexpr long kPlaceNodeKind = 231;

TypeAttr& writable_node_type(CompileRun& run, ExprNode& node)
{
    if (!node.type)
        node.type = static_cast<TypeAttr*>(tracked_calloc(run, 1, sizeof(TypeAttr)));
    return *node.type;
}

void function_return_type(CompileRun& run, ExprNode& node)
{
    auto* ref = static_cast<FuncRef*>(node.payload);
    if (!ref || !ref->flags || !ref->function)
        return;
    const FunctionRec& f = *ref->function;
    TypeAttr& t = writable_node_type(run, node);
    t = {f.memSpace, 0, f.returnDistance, f.returnSize, f.returnClass,
         f.returnBase ? f.returnBase
                      : shared_basic_type(run, base_code::kVoid, size_modifier::kPlain, signedness::kSigned),
         f.returnDerivation};
}

// A reference's type: of its last member access, else of the variable.
void reference_type(CompileRun& run, ExprNode& node, bool apply_space)
{
    auto* ref = static_cast<VarRef*>(node.payload);
    if (!ref || !ref->symbol)
        return;
    TypeAttr& t = writable_node_type(run, node);
    const MemberAccess* last = ref->members;
    if (last && last->member) {
        t.derivation = last->derivation;
        t.baseType = last->baseType;
        t.memSpace = last->member->memSpace;
        t.distance = last->member->distance;
    } else {
        t.derivation = ref->derivation;
        t.baseType = ref->baseType;
        t.memSpace = ref->symbol->memSpace;
        t.distance = ref->symbol->distance;
    }
    if (t.size == 0)
        t.size = ref->symbol->size;
    t.size = type_size(run, t);
    if (apply_space && t.memSpace == space::kNone)
        t.memSpace = declared_object_space(run, t, true);
    // An array's size is its element count times its element size; the even storage size
    // is the data area's business, not sizeof's.
}

}  // namespace

void expr_resolve_type(CompileRun& run, ExprNode* node, bool apply_space)
{
    if (!node || node->castType)
        return;
    switch (node->kind) {
    case expr_kind::kConstant:
        if (node->type)
            tracked_free(run, node->type);
        return;
    case expr_kind::kFunction:
        function_return_type(run, *node);
        break;
    case expr_kind::kVariable:
        reference_type(run, *node, apply_space);
        break;
    case expr_kind::kValue:
        if (node->type)
            node->type->size = type_size(run, *node->type);
        break;
    default:
        report_diagnostic(run, msg::kExpressionInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlaceNodeKind));
        if (node->type)
            tracked_free(run, node->type);
        return;
    }
    if (node->type && node->type->typeClass == type_class::kAggregate)
        *node->type = type_attr_resolve(*node->type);
}

ExprNode* expr_to_value(CompileRun& run, ExprNode* node, const ExprNode* other)
{
    if (!node)
        return nullptr;
    // A string's literal is shared with the unit's list of strings: it is never folded.
    if (node->kind == expr_kind::kConstant && other && other->kind == expr_kind::kConstant &&
        !is_string_literal(node)) {
        if (LiteralValue* lit = node_literal(*node); lit && node->operand)
            operand_to_literal(run, *lit, *node->operand);
        return node;
    }
    // A function's name stays a designator; cast to a pointer type it is a value of that type.
    if (node->kind == expr_kind::kFunction && !node->type && !node->castType)
        return node;
    auto* value = static_cast<ExprNode*>(tracked_calloc(run, 1, sizeof(ExprNode)));
    value->kind = expr_kind::kValue;
    TypeAttr& t = writable_node_type(run, *value);
    if (node->type) {
        t = *node->type;
    } else if (LiteralValue* lit = node_literal(*node)) {
        t.baseType = lit->baseType;
        t.size = base_type_size(run, t.baseType, t.typeClass);
    }
    value->payload = value->type;
    value->castType = std::exchange(node->castType, nullptr);
    value->operand = std::exchange(node->operand, nullptr);
    value->resultRoom = std::exchange(node->resultRoom, 0);
    expr_promote_result(run, value);
    expr_free(run, node);
    return value;
}

ExprNode* expr_int_value(CompileRun& run)
{
    auto* value = static_cast<ExprNode*>(tracked_calloc(run, 1, sizeof(ExprNode)));
    value->kind = expr_kind::kValue;
    TypeAttr& t = writable_node_type(run, *value);
    t.baseType = shared_basic_type(run, base_code::kInt, size_modifier::kPlain, signedness::kSigned);
    t.size = 2;
    t.typeClass = type_class::kBasic;
    value->payload = value->type;
    value->operand = static_cast<OperandDesc*>(tracked_calloc(run, 1, sizeof(OperandDesc)));
    value->operand->typeCode = operand_type::kInt;
    value->operand->size = 2;
    value->operand->addrKind = addr_kind::kRegister;
    return value;
}

// A value whose operand the integral promotions widened takes the promoted type: a char
// computed as an int is an int, a bit field read as an int or unsigned int is that type.
void expr_promote_result(CompileRun& run, ExprNode* node)
{
    if (!node || node->kind != expr_kind::kValue || !node->type || !node->operand)
        return;
    OperandType code = node->operand->typeCode;
    BaseTypeRec* base = node->type->baseType;
    if ((code != operand_type::kInt && code != operand_type::kUnsignedInt) ||
        node->type->typeClass != type_class::kBasic || !base || base->kind != base_kind::kBasic)
        return;
    int declared = static_cast<BasicTypeRec*>(base->detail)->base;
    bool promoted_char = declared == base_code::kChar && code == operand_type::kInt;
    if (!promoted_char && declared != base_code::kTwoByteInt)
        return;
    int sign = code == operand_type::kInt ? signedness::kSigned : signedness::kUnsigned;
    node->type->baseType = shared_basic_type(run, base_code::kInt, size_modifier::kPlain, sign);
    node->type->size = node->operand->size;
}
