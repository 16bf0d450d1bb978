// Constant expressions where a declaration or a statement needs a number: array
// dimensions, enumeration values, bit-field widths, interrupt numbers and case labels.
#include "diagnostics/declaration_messages.h"
#include "expr/expression_actions.h"
#include "expr/expressions.h"
#include "expr/operators.h"
#include "run.h"

namespace {

// An integer literal's value: int, char, long and unsigned long (kept as a double).
bool integer_value(const LiteralValue& lit, long& value)
{
    const BaseTypeRec* base = lit.baseType;
    if (lit.kind == literal_kind::kString || !base || base->kind != base_kind::kBasic || !base->detail)
        return false;
    const auto& basic = *static_cast<const BasicTypeRec*>(base->detail);
    if (basic.base != base_code::kInt && basic.base != base_code::kChar)
        return false;
    bool as_double = basic.base == base_code::kInt && basic.modifier == size_modifier::kLong &&
                     basic.sign == signedness::kUnsigned;
    value = as_double ? static_cast<long>(lit.real) : lit.integer;
    return true;
}

// An address the operators folded to a number, as `(unsigned)&((T *)0)->m` is: a computed
// value whose operand is an integer constant, with nothing left to fetch.
bool folded_integer_value(CompileRun& run, const ExprNode& node, long& value)
{
    const OperandDesc* d = node.operand;
    if (node.kind != expr_kind::kValue || node.pendingLoad || !d || d->addrKind != addr_kind::kConstant ||
        d->typeCode < operand_type::kSignedField || d->typeCode > operand_type::kUnsignedLong)
        return false;
    value = static_cast<long>(operand_const_value(run, *d));
    return true;
}

}  // namespace

long constant_int_value(CompileRun& run, ExprNode* node, bool floating_operand)
{
    if (!node)
        return 0;   // the expression was dropped after its own message
    long value = 0;
    // A cast standing at the top of the expression is still pending: its value is the
    // converted one.
    expr_commit_cast(run, node);
    LiteralValue* lit = node ? node_literal(*node) : nullptr;
    if (lit) {
        if (!integer_value(*lit, value))
            report_diagnostic(run, msg::kIntegerConstantRequired, DiagnosticKind::kError);
        else if (floating_operand)   // the value is kept: what follows sees no other fault
            report_diagnostic(run, msg::kIntegerConstantRequired, DiagnosticKind::kError);
    } else if (!node || !folded_integer_value(run, *node, value)) {
        report_diagnostic(run, msg::kConstantRequired, DiagnosticKind::kError);
    }
    expr_free(run, node);
    return value;
}

long constant_value(CompileRun& run, ExprNode* node, bool floating_operand)
{
    return constant_int_value(run, node, floating_operand);
}
