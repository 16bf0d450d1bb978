// Goto labels: placed and referenced within one function. A label's assembler name is the
// label, a question mark and the function's name, so that labels of different functions never
// meet. A label's place is where it is defined, or until then where a goto first names it: the
// check at the function's end names it there.
#include <string>

#include "codegen/code_labels.h"
#include "declare/functions.h"
#include "diagnostics/diagnostics.h"
#include "model/record_freeing.h"
#include "model/symbol_table.h"
#include "output/asm_writer.h"
#include "parse/function_body.h"
#include "parse/grammar_actions.h"
#include "run.h"

namespace {

// Keeps a record for each label in the function's local scope, made by whichever comes first, the
// definition or a goto. label_define sets its defined flag and label_goto its referenced flag, and
// both write their assembler line at once, so a forward jump needs no patching. labels_check
// compares the flags when the body is done and has to run before the records are freed.
constexpr long kPlaceLabelNoFunction = 151;
constexpr long kPlaceUnusedLabel = 152;
constexpr int kLabelNotUsed = 4;
constexpr int kLabelNotDefined = 285;
constexpr int kDuplicateLabel = 286;

// Outside a definition this reports an internal error and gives null, on which the callers stop
// before they touch the function's name.
LocalScope* label_scope(CompileRun& run)
{
    if (!current_function_definition(run)) {
        report_diagnostic(run, msg::kDeclarationInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlaceLabelNoFunction));
        return nullptr;
    }
    return current_locals(run);
}

void set_label_place(CompileRun& run, LabelRec& label)
{
    // Null in a new record; when a label moves from its goto to its definition, the earlier copy
    // is released here.
    if (label.fileName)
        tracked_free(run, label.fileName);
    label.fileName = tracked_strdup(run, run.current_file_name);
    label.line = current_source_line(run);
}

LabelRec* new_label_record(CompileRun& run, LocalScope& scope, const char* name)
{
    // Zeroed memory leaves both flags clear and fileName null, which set_label_place relies on.
    auto* label = static_cast<LabelRec*>(tracked_calloc(run, 1, sizeof(LabelRec)));
    label->name = tracked_strdup(run, name);
    label->next = scope.labels;
    scope.labels = label;
    set_label_place(run, *label);
    return label;
}

std::string significant_text(const char* text)
{
    return std::string(text ? text : "").substr(0, kSignificantName);
}

}  // namespace

void label_define(CompileRun& run, const char* name)
{
    LocalScope* scope = label_scope(run);
    if (!scope || !name)
        return;
    auto* label = static_cast<LabelRec*>(lookup_symbol(run, name, name_space::kLabel, 2, 0));
    // A second definition leaves the first one's place alone and writes no label.
    if (label && label->defined) {
        report_diagnostic(run, kDuplicateLabel, DiagnosticKind::kError, MessageArgs(name));
        return;
    }
    if (!label)
        label = new_label_record(run, *scope, name);
    label->defined = 1;
    set_label_place(run, *label);
    asm_label_def(run, significant_text(name).c_str(), significant_text(current_function_definition(run)->name).c_str());
}

void goto_statement(CompileRun& run, const char* name)
{
    label_goto(run, name);
}

void label_goto(CompileRun& run, const char* name)
{
    LocalScope* scope = label_scope(run);
    if (!scope || !name)
        return;
    auto* label = static_cast<LabelRec*>(lookup_symbol(run, name, name_space::kLabel, 2, 0));
    if (!label)
        label = new_label_record(run, *scope, name);
    label->referenced = 1;
    // Both halves are cut to kSignificantName characters, as in label_define, or the jump could
    // name a label that was never placed.
    std::string target = significant_text(name) + "?" + significant_text(current_function_definition(run)->name);
    gen_goto(run, target.c_str());
}

void labels_check(CompileRun& run)
{
    FunctionRec* f = current_function_definition(run);
    if (!f || !f->locals)
        return;
    for (const LabelRec* label = f->locals->labels; label; label = label->next) {
        ReportsAt at(run, label->line, label->fileName);
        // A label with both flags passes silently. One with neither is an internal error, as
        // label_define and label_goto set a flag on the records they make.
        if (label->referenced && !label->defined)
            report_diagnostic(run, kLabelNotDefined, DiagnosticKind::kError, MessageArgs(label->name));
        else if (label->defined && !label->referenced)
            report_diagnostic(run, kLabelNotUsed, DiagnosticKind::kWarning, MessageArgs(label->name));
        else if (!label->defined)
            report_diagnostic(run, msg::kDeclarationInternal, DiagnosticKind::kInternal,
                              MessageArgs::place(kPlaceUnusedLabel));
    }
}
