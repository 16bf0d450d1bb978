// Switch statements: each case places its label where it stands in the body, and the dispatch
// is generated after the body, at the start label the head jumped to. Each case constant is
// converted to the promoted type of the controlling expression as it is met (so -1 is 65535
// in a switch on an unsigned int), and two cases are the same when their converted values
// are. The dispatch compares the switch value with each case constant that its type can hold
// (a constant it cannot hold never matches) and ends with a jump to the default label, or
// past the switch.
#include <cmath>

#include "codegen/code_labels.h"
#include "codegen/operand_builders.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"
#include "diagnostics/diagnostics.h"
#include "expr/arithmetic_types.h"
#include "expr/expressions.h"
#include "expr/operator_messages.h"
#include "expr/operator_support.h"
#include "expr/operators.h"
#include "expr/tree_node.h"
#include "expr/tree_types.h"
#include "expr/tree_walk.h"
#include "output/asm_writer.h"
#include "parse/control_stack.h"
#include "parse/grammar_actions.h"
#include "run.h"

namespace {

constexpr int kCaseNotConstant = 373;
constexpr int kCaseOutsideSwitch = 374;
constexpr int kDuplicateCase = 375;
constexpr int kDefaultOutsideSwitch = 376;
constexpr int kDuplicateDefault = 377;
constexpr long kPlaceCaseOperand = 23;
constexpr long kPlaceNoSwitchRecord = 24;

bool integer_constant_operand(const OperandDesc& d)
{
    return d.addrKind == addr_kind::kConstant && d.typeCode >= operand_type::kSignedField &&
           d.typeCode <= operand_type::kUnsignedLong;
}

// The case constant converted to the switch's promoted controlling type, an int or a long of
// either sign. Without the promotions a char or a bit stays the controlling type, and its
// cases stay as written: those it cannot hold never match.
void convert_case_value(CompileRun& run, const SwitchRecord& record, OperandDesc& value)
{
    OperandType type = record.controlType;
    if (type < operand_type::kInt || type > operand_type::kUnsignedLong || type == value.typeCode)
        return;
    double constant = operand_const_value(run, value);
    operand_of_type(value, type);
    operand_set_const_value(run, value, constant);
}

// Records the value among its switch's cases; false when it was there already.
bool add_case_value(CompileRun& run, const SwitchRecord& record, const OperandDesc& value)
{
    return run.parse.statements.case_values[&record].insert(operand_const_value(run, value)).second;
}

// The switch value, loaded.
ExprNode* switch_value(CompileRun& run, TreeNode* tree)
{
    ExprNode* value = tree_eval_value(run, tree);
    if (value && (!expr_load(run, value) || !value->operand)) {
        expr_free(run, value);
        value = nullptr;
    }
    return value;
}

void dispatch(CompileRun& run, const SwitchRecord& record, const ExprNode* value)
{
    if (value) {
        const OperandDesc& v = *value->operand;
        for (const CaseEntry* e = record.cases; e; e = e->next) {
            double constant = e->value ? operand_const_value(run, *e->value) : 0;
            if (!e->value || !operand_type_holds(v.typeCode, constant))
                continue;
            OperandDesc k{};
            constant_operand_of(k, v.typeCode, static_cast<int32_t>(static_cast<int64_t>(constant)));
            gen_case_jump(run, gen_op::kEqual, v, &k, e->label);
        }
    }
    gen_jump_label(run, record.defaultLabel);
}

// A case of the switch with its constant converted, unless the converted value is there
// already; the case takes the value's operand over.
void add_case(CompileRun& run, SwitchRecord& record, ExprNode* value)
{
    convert_case_value(run, record, *value->operand);
    if (!add_case_value(run, record, *value->operand)) {
        report_diagnostic(run, kDuplicateCase, DiagnosticKind::kError);
        return;
    }
    auto* c = static_cast<CaseEntry*>(tracked_calloc(run, 1, sizeof(CaseEntry)));
    c->value = std::exchange(value->operand, nullptr);
    c->label = gen_case_label(run);
    c->next = record.cases;
    record.cases = c;
}

}  // namespace

ExprNode* case_expression_value(CompileRun& run, TreeNode* tree)
{
    // A floating constant makes no integer constant expression, whatever it folds to, unless a
    // cast to an integer type takes it at once.
    if (tree_refused_in_integral_constant(tree)) {
        report_diagnostic(run, kCaseNotConstant, DiagnosticKind::kError);
        tree_free(run, tree);
        return nullptr;
    }
    return constant_expression_value(run, tree);
}

void stmt_case(CompileRun& run, ExprNode* value)
{
    if (!value)
        return;
    ControlEntry* entry = nullptr;
    if (!value->operand)
        tree_internal_error(run, kPlaceCaseOperand);
    else if (!integer_constant_operand(*value->operand))
        report_diagnostic(run, kCaseNotConstant, DiagnosticKind::kError);
    else if (!(entry = control_find_switch(run)))
        report_diagnostic(run, kCaseOutsideSwitch, DiagnosticKind::kError);
    else
        add_case(run, *entry->switchRecord, value);
    expr_free(run, value);
}

void stmt_default(CompileRun& run)
{
    ControlEntry* entry = control_find_switch(run);
    if (!entry)
        report_diagnostic(run, kDefaultOutsideSwitch, DiagnosticKind::kError);
    else if (entry->switchRecord->defaultLabel.number != 0)
        report_diagnostic(run, kDuplicateDefault, DiagnosticKind::kError);
    else
        entry->switchRecord->defaultLabel = gen_case_label(run);
}

void stmt_switch_end(CompileRun& run, TreeNode* tree)
{
    ControlEntry* top = run.parse.statements.control_top;
    if (!top || !top->labels) {
        tree_free(run, tree);
        return;
    }
    if (!top->switchRecord) {
        tree_internal_error(run, kPlaceNoSwitchRecord);
        tree_free(run, tree);
        return;
    }
    marker_bookkeeping(run);
    gen_jump_label(run, top->labels->exit);
    gen_place_label(run, top->labels->start);
    ExprNode* value = switch_value(run, tree);
    dispatch(run, *top->switchRecord, value);
    asm_line_marker(run, top->headLine);
    run.parse.statements.last_marked_line = current_source_line(run);
    gen_place_label(run, top->labels->exit);
    record_output_position(run);
    expr_free(run, value);
}

// The dispatch compares the value with each case constant by "==": it must be an integer (a
// bit, a bit field and an enumeration among them). A floating value, a pointer, a structure or
// void is refused as any "==" of it with an integer is, on the switch's own line. An accepted
// value gives the switch its promoted type, for the cases to come.
TreeNode* switch_expression(CompileRun& run, TreeNode* tree)
{
    if (tree_typed(tree) && !is_integer_operand(tree->type)) {
        report_diagnostic(run, msg::kRelationType, DiagnosticKind::kError);
        tree_free(run, tree);
        return nullptr;
    }
    ControlEntry* entry = control_find_switch(run);
    if (entry && tree_typed(tree))
        entry->switchRecord->controlType = type_code_of(run, promoted_type(run, tree->type, tree->field));
    return tree;
}

void switch_end(CompileRun& run, TreeNode* tree)
{
    emit_source_line_comment(run);
    stmt_switch_end(run, tree);
    control_pop(run);
    gen_reset_regs(run);
}
