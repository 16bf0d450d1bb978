// Initializer lists as the parser reads them: each item an expression or a nested brace
// list. Items are collected newest first and put in source order when their brace closes.
#include "codegen/held_operands.h"
#include "codegen/operand_prepare.h"
#include "declare/declaration_actions.h"
#include "diagnostics/declaration_messages.h"
#include "expr/expressions.h"
#include "run.h"

namespace {

// At file level an initial value must be known when the module is written: a constant, or
// the address of a named object. An element or member still addressed (v[1], p->m) stands for
// the value the object holds, which only the running program reads.
bool file_level_value(const ExprNode& node)
{
    const OperandDesc& d = *node.operand;
    if (node.pendingLoad)
        return false;
    if (d.addrKind == addr_kind::kConstant || d.addrKind == addr_kind::kAddressOfName)
        return true;
    return d.name && d.typeCode >= operand_type::kNearPointer &&
           d.typeCode <= operand_type::kFarPointerNoSpace;
}

InitNode* new_init_node(CompileRun& run)
{
    return static_cast<InitNode*>(tracked_calloc(run, 1, sizeof(InitNode)));
}

}  // namespace

InitNode* init_item(CompileRun& run, ExprNode* expr)
{
    if (!expr)
        return nullptr;
    if (!expr->operand) {
        expr_free(run, expr);
        return nullptr;
    }
    if (run.declare.local_level == 0 && !file_level_value(*expr)) {
        report_diagnostic(run, msg::kIllegalBracketing, DiagnosticKind::kError);
        expr_free(run, expr);
        return nullptr;
    }
    // An item's call result leaves the return registers at once: the call of a later item
    // would take them. A void call leaves nothing there; the item's check refuses it.
    OperandDesc& value = *expr->operand;
    bool call_result = value.addrKind == addr_kind::kCallResult || value.addrKind == addr_kind::kCallResultThroughR0;
    if (call_result && value.typeCode != operand_type::kStruct && value.typeCode != operand_type::kVoid)
        value = leave_return_registers(run, take_result_registers(run, value));
    if (run.declare.local_level > 0)
        keep_item_value(run, value);
    InitNode* item = new_init_node(run);
    item->expr = expr;
    item->line = current_source_line(run);
    return item;
}

void init_list_new(CompileRun&) {}

InitNode* init_list_prepend(CompileRun&, InitNode* list, InitNode* item)
{
    if (!item)
        return list;
    item->next = list;
    return item;
}

InitNode* init_list_close(CompileRun& run, InitNode* items)
{
    InitNode* in_order = reversed_chain(items);
    InitNode* list = new_init_node(run);
    list->children = in_order;
    return list;
}
