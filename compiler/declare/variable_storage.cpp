// Global and local variables: the storage-class and memory-space rules, the size, and the
// place in the file's data area or the function's frame. The running offsets count each
// object at its even-rounded storage size; the symbol keeps the size of its type.
#include "declare/decl_context.h"
#include "declare/declarators.h"
#include "declare/declaring.h"
#include "declare/fixed_address_checks.h"
#include "declare/space_rules.h"
#include "diagnostics/declaration_messages.h"
#include "model/alignment.h"
#include "model/base_types.h"
#include "model/memory_spaces.h"
#include "model/symbol_table.h"
#include "model/type_size.h"
#include "run.h"

namespace {

constexpr long kPlaceGlobalClass = 111;
constexpr long kPlaceLocalClass = 112;
constexpr long kPlaceLocalFunction = 113;
constexpr uint32_t kSfrAsStatic = 1u << 6;

// The size of one element of an array symbol. A base without size (void, a structure not
// complete yet) still makes elements of a size when they are pointers to it.
long element_size(CompileRun& run, const SymbolRec& sym)
{
    int ignored = 0;
    long base_size = base_type_size(run, sym.baseType, ignored);
    if (base_size != 0 || !sym.derivation)
        return base_size;
    TypeAttr element = symbol_type_attr(sym);
    element.derivation = sym.derivation->next;
    return type_size(run, element);
}

// Size 0 is a type to be completed later only for these objects. At file level a structure or
// an array of complete elements may be completed by a later declaration or body (a tentative
// definition; an array never completed has one element). An extern declaration defines no
// object, in a block neither.
bool zero_size_allowed(CompileRun& run, const SymbolRec& sym, bool has_init, bool file_level)
{
    if ((file_level || sym.storageClass == storage::kExtern) && sym.typeClass == type_class::kAggregate)
        return true;
    if (sym.typeClass != type_class::kArray)
        return false;
    if (sym.derivation && sym.derivation->kind == deriv_kind::kArray &&
        sizeless_element(sym.baseType, sym.derivation->next))
        return true;   // the declarator's check has refused its elements
    return sym.storageClass == storage::kExtern || ((has_init || file_level) && element_size(run, sym) != 0);
}

bool without_dimension(const SymbolRec& sym)
{
    return sym.typeClass == type_class::kArray && sym.derivation && sym.derivation->kind == deriv_kind::kArray &&
           sym.derivation->arg == 0;
}

// A tentative definition with internal linkage must have a complete type, so a static array
// declared without its size and without an initializer is not C. It is taken as one with
// external linkage is: a later declaration or definition completes it, or it has one element.
// A size written and refused has drawn its error already.
bool static_array_without_size(CompileRun& run, const SymbolRec& sym, bool has_init)
{
    return sym.storageClass == storage::kStatic && !has_init && without_dimension(sym) &&
           !current_context(run).dimensionRefused;
}

// Rounds a copy of the size where the object needs a word, and reserves it.
void reserve(CompileRun& run, SymbolRec& sym, long& offset, int level, int limit_message)
{
    long storage_size = sym.size;
    align_storage_offset(run, offset, storage_size, level, sym.baseType, sym.derivation);
    offset += storage_size;
    if (offset >= kAreaLimit)
        report_diagnostic(run, limit_message, DiagnosticKind::kError);
    sym.endOffset = offset;
}

void size_symbol(CompileRun& run, SymbolRec& sym)
{
    TypeAttr attr = symbol_type_attr(sym);
    sym.size = type_size(run, attr);
    sym.typeClass = attr.typeClass;
}

void check_global_class(CompileRun& run, SymbolRec& sym)
{
    if (sym.memSpace == space::kSfr && (run.params.modelFlags & kSfrAsStatic))
        sym.storageClass = storage::kStatic;
    switch (sym.storageClass) {
    case storage::kAuto:
    case storage::kRegister:
        report_diagnostic(run, msg::kGlobalAutoRegister, DiagnosticKind::kError);
        break;
    case storage::kStatic:
        sym.staticNumber = ++run.next_label;
        break;
    case storage::kNone:
    case storage::kExtern:
        break;
    default:
        declaration_internal_stop(run, kPlaceGlobalClass);
    }
}

void give_global_spaces(CompileRun& run, SymbolRec& sym)
{
    if (sym.memSpace == space::kNone && is_function_type(sym.baseType, sym.derivation))
        sym.memSpace = space::kCode;
    if (sym.typeClass != type_class::kPointer)
        return;
    default_pointer_spaces(run, sym.derivation);
    if (sym.derivation && sym.derivation->next && sym.memSpace == space::kNone)
        sym.memSpace = default_data_space(run);
}

void check_local_class(CompileRun& run, SymbolRec& sym, bool has_init)
{
    switch (sym.storageClass) {
    case storage::kNone:
        sym.storageClass = storage::kAuto;
        break;
    case storage::kStatic:
        sym.staticNumber = ++run.next_label;
        break;
    case storage::kExtern:
        if (has_init)
            report_diagnostic(run, msg::kExternInitialized, DiagnosticKind::kError);
        break;
    case storage::kAuto:
    case storage::kRegister:
        break;
    default:
        declaration_internal_stop(run, kPlaceLocalClass);
    }
}

// A local kept in the frame lives in the default data space. What counts is the space of the
// object itself: the space written before a pointer's '*' is where the pointer points, not
// where the pointer is kept.
void check_local_space(CompileRun& run, SymbolRec& sym)
{
    bool kept_in_frame = sym.storageClass == storage::kAuto || sym.storageClass == storage::kRegister;
    if (kept_in_frame && symbol_object_space(run, sym) != default_data_space(run)) {
        report_diagnostic(run, msg::kSpaceNotAllowed, DiagnosticKind::kError, MessageArgs("local variable"));
        sym.memSpace = default_data_space(run);
    } else if (!kept_in_frame && sym.memSpace == space::kSfr) {
        report_diagnostic(run, msg::kSfrLocal, DiagnosticKind::kError);
    }
    if (!is_bit_base(sym.baseType))
        return;
    if (!kept_in_frame && sym.derivation)
        report_diagnostic(run, msg::kBitModifiers, DiagnosticKind::kError);
    else if (kept_in_frame)
        report_diagnostic(run, msg::kBitInLocalArea, DiagnosticKind::kError);
}

void clear_local_distance(CompileRun& run, SymbolRec& sym, const char* what)
{
    if (record_distance(run, &sym, name_space::kVariable) == distance::kNone)
        return;
    report_diagnostic(run, msg::kNoDistanceQualifier, DiagnosticKind::kWarning, MessageArgs(what));
    set_record_distance(run, &sym, name_space::kVariable, distance::kNone);
}

}  // namespace

SymbolRec* global_variable(CompileRun& run, const char* name, bool has_init)
{
    Declarations& d = run.declare;
    SymbolRec* sym = symbol_from_context(run, name, 0);
    sym->initialized = has_init ? 1 : 0;
    sym->nonvolatile = current_context(run).nonvolatile;
    check_sfr_derivation(run, sym->derivation);
    check_global_class(run, *sym);
    const_object_space(run, *sym);
    if (sym->memSpace == space::kSfr) {
        TypeAttr attr = symbol_type_attr(*sym);
        if (type_class_of(run, attr) != type_class::kBasic)
            report_diagnostic(run, msg::kSfrNotBasic, DiagnosticKind::kError);
        if (has_init)
            report_diagnostic(run, msg::kSfrInitialized, DiagnosticKind::kError);
    }
    size_symbol(run, *sym);
    give_global_spaces(run, *sym);
    if (sym->size == 0 && !zero_size_allowed(run, *sym, has_init, true))
        report_diagnostic(run, msg::kZeroTypeSize, DiagnosticKind::kError, MessageArgs(name));
    else if (sym->size == 0 && static_array_without_size(run, *sym, has_init))
        report_diagnostic(run, msg::kArrayAtLeastOne, DiagnosticKind::kWarning);
    if (sym->memSpace != space::kSfr && sym->storageClass != storage::kExtern && sym->size >= 1)
        reserve(run, *sym, d.global_data_offset, 0, msg::kGlobalMemoryTooBig);
    ObjectKind kind = symbol_object_space(run, *sym) == space::kCode ? ObjectKind::kCodeObject
                                                                      : ObjectKind::kData;
    int given = record_distance(run, sym, name_space::kVariable);
    set_record_distance(run, sym, name_space::kVariable, effective_distance(run, given, kind));
    insert_symbol(run, sym, name_space::kVariable, 0);
    return sym;
}

void size_completed_object(CompileRun& run, SymbolRec& sym)
{
    if (sym.size != 0)
        return;
    size_symbol(run, sym);
    if (sym.size == 0 && sym.storageClass != storage::kExtern && without_dimension(sym)) {
        sym.derivation->arg = 1;
        size_symbol(run, sym);
    }
    if (sym.memSpace != space::kSfr && sym.storageClass != storage::kExtern && sym.size >= 1)
        reserve(run, sym, run.declare.global_data_offset, 0, msg::kGlobalMemoryTooBig);
}

void size_redeclared_object(CompileRun& run, SymbolRec& sym)
{
    bool was_complete = sym.size != 0;
    size_symbol(run, sym);
    bool stored = sym.memSpace != space::kSfr && sym.storageClass != storage::kExtern &&
                  sym.storageClass != storage::kAuto && sym.storageClass != storage::kRegister;
    if (!was_complete && stored && sym.size >= 1)
        reserve(run, sym, run.declare.global_data_offset, 0, msg::kGlobalMemoryTooBig);
}

SymbolRec* local_variable(CompileRun& run, const char* name, bool has_init)
{
    Declarations& d = run.declare;
    SymbolRec* sym = symbol_from_context(run, name, d.local_level);
    sym->initialized = has_init ? 1 : 0;
    check_sfr_derivation(run, sym->derivation);
    const_object_space(run, *sym);
    default_pointer_spaces(run, sym->derivation);
    if (sym->memSpace == space::kNone)
        sym->memSpace = is_function_type(sym->baseType, sym->derivation) ? space::kCode
                                                                          : default_data_space(run);
    check_local_class(run, *sym, has_init);
    check_local_space(run, *sym);
    if (sym->derivation && sym->derivation->kind == deriv_kind::kFunction)
        declaration_internal_stop(run, kPlaceLocalFunction);
    size_symbol(run, *sym);
    if (sym->size == 0 && !zero_size_allowed(run, *sym, has_init, false))
        report_diagnostic(run, msg::kZeroTypeSize, DiagnosticKind::kError, MessageArgs(name));
    bool stored = sym->memSpace != space::kSfr && sym->storageClass != storage::kExtern && sym->size >= 1;
    if (stored && sym->storageClass == storage::kStatic)
        reserve(run, *sym, d.global_data_offset, 0, msg::kGlobalMemoryTooBig);
    else if (stored)
        reserve(run, *sym, d.frame_offset, d.local_level, msg::kLocalMemoryTooBig);
    // Refused outside any function, the record is already freed.
    if (!insert_symbol(run, sym, name_space::kVariable, d.local_level))
        return nullptr;
    clear_local_distance(run, *sym, "local variable");
    return sym;
}
