// Reading bit fields: the node's operand becomes the value, and its type the promoted one.
#include "expr/field_values.h"

#include "codegen/operation_generators.h"
#include "expr/expressions.h"
#include "expr/operator_support.h"
#include "expr/tree_node.h"
#include "run.h"

namespace {

// A field not yet fetched shows only in pointeeType while pendingLoad is set, so both the
// operand's own type and the type it leads to are tested.
bool holds_field(const ExprNode& node)
{
    if (!node.operand)
        return false;
    const OperandDesc& d = *node.operand;
    return is_bitfield_type(d.typeCode) || (node.pendingLoad && is_bitfield_type(d.pointeeType));
}

void read_compared(CompileRun& run, GenOp relation, ExprNode& field, ExprNode& other)
{
    if (!holds_field(field) || !is_immediate(&other) || !expr_load(run, &field))
        return;
    // Reached only with the unit loaded and an immediate on the other side; when nothing was
    // extracted the node keeps its type.
    bool extracted = gen_field_compared(run, relation, *field.operand, *other.operand);
    if (extracted)
        expr_promote_result(run, &field);
}

}  // namespace

bool read_field_value(CompileRun& run, ExprNode& value)
{
    if (!holds_field(value))
        return true;
    if (!expr_load(run, &value))
        return false;
    // The extraction needs the loaded operand, and the promotion reads the typeCode of the operand
    // put in here, so load, extract and promote must stay in this order.
    replace_operand(run, value, bitfield_extract(run, *value.operand), nullptr);
    expr_promote_result(run, &value);
    return true;
}

void read_compared_fields(CompileRun& run, int relation, ExprNode& left, ExprNode& right)
{
    GenOp op = relation_gen_op(relation);
    read_compared(run, op, left, right);
    read_compared(run, op, right, left);
}
