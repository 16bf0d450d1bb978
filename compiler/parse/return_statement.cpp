// Return statements: the value is checked against the function's return type, converted to it
// and left in the result registers, and the function's tail is jumped to. Mixing returns with
// and without a value, and a value from a void function, are warned about.
#include "codegen/assignments.h"
#include "codegen/function_frame.h"
#include "codegen/operand_builders.h"
#include "codegen/operation_generators.h"
#include "diagnostics/diagnostics.h"
#include "expr/expressions.h"
#include "expr/operator_support.h"
#include "expr/operators.h"
#include "expr/tree_node.h"
#include "expr/tree_walk.h"
#include "model/memory_spaces.h"
#include "parse/control_stack.h"
#include "parse/grammar_actions.h"
#include "run.h"

namespace {

constexpr int kShouldReturnValue = 5;
constexpr int kVoidReturnsValue = 7;
constexpr int kMixedReturns = 12;
constexpr int kIncompatibleReturn = 319;
constexpr int kBitReturnValue = 390;

// The fields of t not copied from the function record stay zero, and the result goes through
// type_attr_resolve before it serves as the target of the compatibility check and the cast.
TypeAttr return_type(const FunctionRec& f)
{
    TypeAttr t{};
    t.memSpace = f.memSpace;
    t.distance = f.returnDistance;
    t.size = f.returnSize;
    t.typeClass = f.returnClass;
    t.baseType = f.returnBase;
    t.derivation = f.returnDerivation;
    return type_attr_resolve(t);
}

// A derived return type, such as a pointer to bit, does not count. The kind test must precede the
// cast, since detail is read as a BasicTypeRec only for a basic type.
bool returns_bit(const FunctionRec& f)
{
    const BaseTypeRec* base = f.returnBase;
    return !f.returnDerivation && base && base->kind == base_kind::kBasic && base->detail &&
           static_cast<const BasicTypeRec*>(base->detail)->base == base_code::kBit;
}

void return_value(CompileRun& run, FunctionRec& f, ExprNode* value)
{
    StatementState& s = run.parse.statements;
    // None of these three reports ends the function: the state is still recorded and the value
    // still evaluated.
    if (returns_bit(f))
        report_diagnostic(run, kBitReturnValue, DiagnosticKind::kError);
    // return_state is 1 after a return with a value and -1 after one without, so "return;"
    // followed by "return 1;" warns at the second, and a further "return 2;" does not.
    if (s.return_state == -1)
        report_diagnostic(run, kMixedReturns, DiagnosticKind::kWarning);
    if (f.returnSize == 0)
        report_diagnostic(run, kVoidReturnsValue, DiagnosticKind::kWarning);
    // Set before the load, so a value that fails to load or to convert still counts as a return
    // with a value.
    s.return_state = 1;
    TypeAttr type = return_type(f);
    if (!expr_load(run, value) || !value->operand)
        return;
    if (!assign_compatible(run, type, value)) {
        report_diagnostic(run, kIncompatibleReturn, DiagnosticKind::kError);
        return;
    }
    OperandDesc result = *value->operand;
    OperandDesc to{};
    operand_type_from(run, to, type);
    // The cast is skipped when type code and size both match already, and for a return size of 0,
    // where there is no type to convert to.
    if (f.returnSize > 0 && (to.typeCode != result.typeCode || to.size != result.size))
        result = gen_cast_op(run, &result, &to);
    replace_operand(run, *value, result, nullptr);
    gen_return_value(run, *value->operand);
}

void return_nothing(CompileRun& run, const FunctionRec& f)
{
    StatementState& s = run.parse.statements;
    if (s.return_state == 1)
        report_diagnostic(run, kMixedReturns, DiagnosticKind::kWarning);
    if (f.returnSize != 0)
        report_diagnostic(run, kShouldReturnValue, DiagnosticKind::kWarning);
    s.return_state = -1;
    // With no value, a void operand stands in, so both kinds of return go through
    // gen_return_value.
    OperandDesc none{};
    none.typeCode = operand_type::kVoid;
    none.addrKind = addr_kind::kCallResult;
    gen_return_value(run, none);
}

}  // namespace

void stmt_return(CompileRun& run, int has_value, ExprNode* value)
{
    // A refused expression leaves return_state as it was, so it cannot set off a mixed-returns
    // warning later.
    if (has_value && !value)
        return;
    if (!has_value && value)
        expr_free(run, value);
    FunctionRec* f = run.declare.function_list;
    if (f && f->returnBase) {
        if (value)
            return_value(run, *f, value);
        else
            return_nothing(run, *f);
    }
    // The value is released here on behalf of return_value, whose early exits leave it unfreed.
    expr_free(run, value);
}

// A value whose expression was refused returns nothing, without a further message.
void return_statement(CompileRun& run, int has_value, TreeNode* tree)
{
    // Set before the expression is evaluated, so a return whose value is refused is still seen.
    run.parse.function.return_seen = true;
    emit_source_line_comment(run);
    ExprNode* value = has_value ? tree_eval_value(run, tree) : nullptr;
    stmt_return(run, has_value, value);
}
