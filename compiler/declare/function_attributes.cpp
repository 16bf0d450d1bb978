// The XA attributes written after a function declarator: interrupt vector, register bank,
// priority, register saving and the processor mode the function runs in.
#include <cstring>

#include "declare/decl_context.h"
#include "declare/declaration_actions.h"
#include "declare/functions.h"
#include "diagnostics/diagnostics.h"
#include "expr/expression_actions.h"
#include "run.h"

namespace {

constexpr int kOutOfRange = 301;
constexpr int kRepeatedKeyword = 522;
constexpr int kInterruptForMain = 524;
// The run-time library hands vectors 1 to 71 over to compiled handlers: 0 is the reset
// vector, whose status word belongs to main, and the vector table ends at 71.
constexpr int kFirstVector = 1;
// This and the next two are exclusive ends, as set_number expects: vectors stop at 71, banks at 3
// and priorities at 15.
constexpr int kVectorsEnd = 72;
constexpr int kBanks = 4;
constexpr int kPriorities = 16;

// Gives the record only if the outermost part of the declarator is a function. In all other cases,
// including no open context, the result is null and the callers do nothing.
FunctionRec* declared_function(CompileRun& run)
{
    DeclContext* c = run.declare.decl_context;
    DerivNode* head = c ? c->arrayFnHead : nullptr;
    return head && head->kind == deriv_kind::kFunction ? head->function : nullptr;
}

void repeated(CompileRun& run, const char* keyword)
{
    report_diagnostic(run, kRepeatedKeyword, DiagnosticKind::kError, MessageArgs({}, {}, 0, keyword));
}

// A numbered attribute: stored when unset and in `first` .. `end` - 1.
void set_number(CompileRun& run, int& field, long value, int first, int end, const char* keyword)
{
    // Unset is -1, because 0 is a valid bank and priority; a function record must therefore start
    // with -1 in these fields. A repeated attribute is reported even if its value is out of range,
    // and the first value stays.
    if (field != -1) {
        repeated(run, keyword);
        return;
    }
    // A refused value is not stored, so the field remains unset and a later valid attribute is
    // still accepted.
    if (value < first || value >= end) {
        report_diagnostic(run, kOutOfRange, DiagnosticKind::kError);
        return;
    }
    field = static_cast<int>(value);
}

void set_flag(CompileRun& run, int& field, const char* keyword)
{
    // Only the lowest bit is tested and set; other bits of the field survive. A repeat is reported
    // but the flag stays on.
    if (field & 1)
        repeated(run, keyword);
    field |= 1;
}

void set_mode(CompileRun& run, FunctionRec& f, int mode, const char* keyword)
{
    // The first mode wins: after `system`, both `user` and a second `system` are reported as
    // repeated and change nothing.
    if (f.mode != function_mode::kUnset) {
        repeated(run, keyword);
        return;
    }
    f.mode = mode;
}

}  // namespace

void function_attribute(CompileRun& run, long value, int kind)
{
    FunctionRec* f = declared_function(run);
    // Kinds above kUser must be dropped here, since the switch's default would otherwise turn them
    // into user mode.
    if (!f || kind < 0 || kind > function_attr::kUser)
        return;
    switch (kind) {
    case function_attr::kInterrupt:
        // For main the attribute only draws a warning and its vector is never stored, so main is
        // not treated as an interrupt handler.
        if (std::strcmp(current_context(run).name, "main") == 0)
            report_diagnostic(run, kInterruptForMain, DiagnosticKind::kWarning, MessageArgs({}, {}, 0, "main"));
        else
            set_number(run, f->interruptVector, value, kFirstVector, kVectorsEnd, "interrupt");
        break;
    case function_attr::kUsing: set_number(run, f->registerBank, value, 0, kBanks, "using"); break;
    case function_attr::kPriority: set_number(run, f->priority, value, 0, kPriorities, "priority"); break;
    case function_attr::kSaveRegs: set_flag(run, f->saveRegs, "saveregs"); break;
    case function_attr::kSaveRegBank: set_flag(run, f->saveRegBank, "savregbank"); break;
    case function_attr::kSystem: set_mode(run, *f, function_mode::kSystem, "system"); break;
    default: set_mode(run, *f, function_mode::kUser, "user"); break;
    }
}

// Has to run after all attributes of the declarator: a default set earlier would make a written
// mode look repeated, and the interrupt vector would not be known yet.
void function_default_mode(CompileRun& run)
{
    FunctionRec* f = declared_function(run);
    if (!f || f->mode != function_mode::kUnset)
        return;
    bool system_default = (run.params.codeGenFlags & codegen_flags::kSystemModeDefault) != 0;
    // A function with `interrupt 5` and no written mode becomes system; one without a vector
    // becomes user unless the flag asks for system.
    f->mode = system_default || f->interruptVector >= 0 ? function_mode::kSystem : function_mode::kUser;
}

long attribute_value(CompileRun& run, ExprNode* node)
{
    return constant_value(run, node);
}
