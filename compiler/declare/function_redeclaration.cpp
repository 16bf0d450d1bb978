// Several records of one function: a declaration repeated, a definition after declarations,
// the composite type the records that stand for the function take, and the XA attributes that
// each record may set for all of them.
#include "declare/functions.h"

#include "diagnostics/diagnostics.h"
#include "model/composite_types.h"
#include "model/record_freeing.h"
#include "model/symbol_table.h"
#include "model/type_compare.h"
#include "run.h"
#include "source/source_reader.h"

namespace {

constexpr int kDefaultUsed = 519;
constexpr int kRedeclarationMismatch = 246;
constexpr int kDefaultBankWarning = 0;
constexpr int kDefaultPriorityWarning = 1;

// Both set: they must agree; one set: the other takes it.
bool merge_setting(int& a, int& b)
{
    if (a >= 0 && b >= 0)
        return a == b;
    if (a < 0)
        a = b;
    else
        b = a;
    return true;
}

bool lacks_list_compatibly(const FunctionRec& f)
{
    return (f.kind == function_kind::kDeclaration && f.prototype == 0) ||
           (f.storageClass == storage::kExtern && f.prototype == 0);
}

bool params_agree(CompileRun& run, const FunctionRec& newer, const FunctionRec& older)
{
    if (newer.params && older.params)
        return params_differ(run, newer.params, older.params) == 0;
    if (!newer.params && !older.params)
        return true;
    const FunctionRec& without = newer.params ? older : newer;
    return lacks_list_compatibly(without) && suits_unlisted_parameters(newer.params ? newer : older);
}

bool has_prototype(const FunctionRec& f)
{
    return f.prototype == 1 || (f.params && f.params->style == param_list::kPrototypeList);
}

bool has_identifier_list(const FunctionRec& f)
{
    return f.params && f.params->style == param_list::kIdentifierList;
}

// A definition with an identifier list gives no prototype, but a declaration of the function
// with one, before or after it, does: the definition's record, which stands for both, keeps
// that.
void note_prototype(FunctionRec& a, FunctionRec& b)
{
    if (has_identifier_list(a) && has_prototype(b))
        a.listPrototyped = 1;
    if (has_identifier_list(b) && has_prototype(a))
        b.listPrototyped = 1;
}

// The reference an earlier extern declaration holds moves to the newer record.
void move_reference(FunctionRec& f, FunctionRec& other, int result)
{
    if (other.storageClass != storage::kExtern || other.refCount != 1)
        return;
    bool keeps = (f.storageClass == storage::kExtern && f.prototype == 0) ||
                 (result < 2 && f.kind != function_kind::kDefinition);
    if (keeps)
        return;
    f.refCount = 1;
    other.refCount = 0;
}

// The older declaration the newer record stands in for goes, and its reference with it to
// the newer one. A definition never does: it holds the function's code and static locals,
// and a declaration after it adds nothing.
bool drop_replaced_declaration(CompileRun& run, FunctionRec& f)
{
    FunctionRec* head = run.declare.function_list;
    if (!head || !head->next)
        return false;
    for (FunctionRec* other : functions_named(run, f.name ? f.name : "")) {
        if (other == head || other == &f)
            continue;
        if (other->kind == function_kind::kDefinition)
            return false;
        if (other->refCount > 0)
            f.refCount = 1;
        unlink_function(run, other);
        free_function(run, other);
        return true;
    }
    return false;
}

// The line a message about the record `f` names: that of its declarator's name, when known.
long declarator_line(const CompileRun& run, const FunctionRec& f)
{
    return f.line > 0 ? f.line : current_source_line(run);
}

// The line a refusal of `f` beside `other` names: where the two return types agree, that of the
// declaration of the parameter of f's identifier list the comparison stopped at; else that of
// f's declarator.
long refusal_line(CompileRun& run, const FunctionRec& f, const FunctionRec& other)
{
    const SymbolRec* differing = nullptr;
    bool returns_agree = !types_differ(run, f.returnBase, other.returnBase, f.returnDerivation,
                                       other.returnDerivation, CompareMode::kFunction);
    if (returns_agree && has_identifier_list(f) && other.params) {
        QuietReports quiet(run);   // the comparison has reported what it found once already
        params_differ(run, f.params, other.params, &differing);
    }
    return differing && differing->line > 0 ? differing->line : declarator_line(run, f);
}

// For a declaration in a block: the newest record of an outer scope still in scope (the
// file's, or one of an enclosing block); null when there is none.
const FunctionRec* outer_record(const FunctionRec& f, const std::vector<FunctionRec*>& others)
{
    if (f.kind != function_kind::kDeclaration || f.level < kFirstBlockLevel)
        return nullptr;
    for (const FunctionRec* other : others)
        if (other->level < f.level && function_in_scope(*other))
            return other;
    return nullptr;
}

// Whether `other` is a declaration of f's function that f redeclares: one in scope where f is
// declared, at file level or in a block around f's, or in f's own block.
bool redeclared_by(const FunctionRec& other, const FunctionRec& f)
{
    return function_in_scope(other) && other.level <= f.level;
}

// Whether `other`, which f redeclares, takes the composite type too: it stands for the function
// where f is declared, in place of f or replaced by it. One of f's own scope does; so does a
// definition, which no block's declaration stands beside. An outer declaration keeps its type,
// which is the function's again once f's block has closed.
bool takes_composite(const FunctionRec& other, const FunctionRec& f)
{
    return other.level == f.level || other.kind == function_kind::kDefinition;
}

// C's composite type: f's type becomes the composite of its own and that of each declaration
// it redeclares, which takes it too where it stands for the function.
void give_composite_types(CompileRun& run, FunctionRec& f, const std::vector<FunctionRec*>& others)
{
    for (FunctionRec* other : others) {
        if (!redeclared_by(*other, f))
            continue;
        compose_function(run, f, *other);
        if (takes_composite(*other, f))
            compose_function(run, *other, f);
    }
}

}  // namespace

void interrupt_defaults(CompileRun& run, FunctionRec& f)
{
    bool main_function = is_main(f);
    if (main_function && f.interruptVector < 0)
        f.interruptVector = 0;
    if (f.interruptVector < 0)
        return;
    // main sits on the reset vector without being an interrupt function: it takes bank 0 and
    // priority 0 silently, so that no program warns about its own main.
    if (f.registerBank < 0) {
        f.registerBank = main_function ? 0 : 1;
        if (!main_function)
            report_diagnostic(run, kDefaultUsed, DiagnosticKind::kWarning,
                              MessageArgs({}, {}, kDefaultBankWarning));
    }
    if (f.priority < 0) {
        f.priority = main_function ? 0 : 7;
        if (!main_function)
            report_diagnostic(run, kDefaultUsed, DiagnosticKind::kWarning,
                              MessageArgs({}, {}, kDefaultPriorityWarning));
    }
}

bool function_merge(CompileRun& run, FunctionRec& newer, FunctionRec& older)
{
    if (newer.memSpace != older.memSpace)
        return false;
    if (types_differ(run, newer.returnBase, older.returnBase, newer.returnDerivation, older.returnDerivation,
                     CompareMode::kFunction))
        return false;
    bool agree = merge_setting(newer.interruptVector, older.interruptVector) &&
                 merge_setting(newer.registerBank, older.registerBank) &&
                 merge_setting(newer.priority, older.priority) && merge_setting(newer.mode, older.mode);
    if (!agree)
        return false;
    newer.saveRegBank = older.saveRegBank = (newer.saveRegBank | older.saveRegBank);
    newer.saveRegs = older.saveRegs = (newer.saveRegs | older.saveRegs);
    interrupt_defaults(run, newer);
    interrupt_defaults(run, older);
    return params_agree(run, newer, older);
}

int function_redeclared(CompileRun& run, FunctionRec& f)
{
    std::vector<FunctionRec*> others;
    for (FunctionRec* other : functions_named(run, f.name ? f.name : ""))
        if (other != &f)
            others.push_back(other);
    if (others.empty())
        return 0;
    const FunctionRec& only = *others.front();
    int result = others.size() == 1 && only.kind == function_kind::kDeclaration && only.prototype == 0 ? 2 : 1;
    long refused_at = 0;   // the line a refusal names; 0 while none
    for (FunctionRec* other : others) {
        if (other->storageClass == storage::kNone && f.storageClass == storage::kNone) {
            report_diagnostic(run, msg::kDuplicateFunctionDefinition, DiagnosticKind::kSyntaxError,
                              MessageArgs(f.name));
            return result;
        }
        move_reference(f, *other, result);
        note_prototype(f, *other);
        if (!function_merge(run, f, *other)) {
            refused_at = refusal_line(run, f, *other);   // the other record may go below
            break;
        }
    }
    // A block's declaration leaves the record of the outer scope where it is: when the block
    // closes, that one is in scope again. It stands for the function in the block too, unless
    // the block's declaration tells what it leaves open; then the block's own record, with the
    // composite type, stands there beside it. A definition stands everywhere, with the
    // composite.
    const FunctionRec* outer = outer_record(f, others);
    bool adds_to_outer = outer && outer->kind != function_kind::kDefinition && function_adds_to(*outer, f);
    if (refused_at == 0)
        give_composite_types(run, f, others);
    if (outer) {
        result = adds_to_outer ? 2 : 1;
    } else if (drop_replaced_declaration(run, f) && result == 1) {
        result = 0;
    }
    if (refused_at != 0) {
        ReportsAt at(run, refused_at);
        report_diagnostic(run, kRedeclarationMismatch, DiagnosticKind::kError, MessageArgs(f.name));
        return 2;
    }
    return result;
}

void check_implicit_declaration(CompileRun& run, const FunctionRec& f, const FunctionRec& implicit)
{
    bool agrees = !types_differ(run, f.returnBase, implicit.returnBase, f.returnDerivation,
                                implicit.returnDerivation, CompareMode::kFunction) &&
                  suits_unlisted_parameters(f);
    if (!agrees) {
        ReportsAt at(run, declarator_line(run, f));
        report_diagnostic(run, kRedeclarationMismatch, DiagnosticKind::kError, MessageArgs(f.name));
    }
}

FunctionRec* current_function_definition(CompileRun& run)
{
    return run.parse.function.defining ? run.declare.function_list : nullptr;
}
