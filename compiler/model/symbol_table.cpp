// Insertion and lookup. Lookup searches the lists in a fixed order, the first record whose
// name matches wins: inside a body the variables of the open blocks, innermost first (an
// extern one among them names the file's object of its name when there is one), then the
// parameters, the file's statics and the file's globals. Functions declared in a block are
// found while the block is open; once it has closed the file's record of the function is in
// scope again. The file-level lists are searched through their indexes by name; a list whose
// index does not follow it is walked.
#include "model/symbol_table.h"

#include <algorithm>
#include <cstring>

#include "diagnostics/diagnostics.h"
#include "model/record_freeing.h"
#include "run.h"

namespace {

constexpr long kPlaceNameSpace = 41;
constexpr long kPlaceNoFunction = 42;
constexpr int kLabelLevel = 2;

template <typename Record>
void push_front(Record*& head, Record* record)
{
    record->next = head;
    head = record;
}

template <typename Record>
Record* find_named(Record* head, std::string_view name)
{
    for (Record* r = head; r; r = r->next)
        if (same_name(r->name, name))
            return r;
    return nullptr;
}

FunctionRec* current_function(CompileRun& run)
{
    return run.declare.function_list;
}

// The newest record of `name` in a file-level list.
template <typename Record>
Record* newest_named(const HeadListIndex<Record>& index, Record* head, std::string_view name)
{
    if (!index.follows(head))
        return find_named(head, name);
    const std::vector<Record*>* named = index.named(name);
    return named ? named->back() : nullptr;
}

// Links `record` in at the head of a file-level list, its index in step.
template <typename Record>
void push_indexed(HeadListIndex<Record>& index, Record*& head, Record* record)
{
    bool indexed = index.follows(head);
    push_front(head, record);
    if (indexed)
        index.put_at_head(record);
}

// Takes `record` out of a file-level list that its index follows: the index knows the record
// ahead of it, so nothing is walked. False when the record is not in the list.
template <typename Index, typename Record>
bool unlink_indexed(Index& index, Record*& head, Record* record)
{
    if (!index.holds(record))
        return false;
    Record* ahead = index.ahead_of(record);
    index.remove(record);
    (ahead ? ahead->next : head) = record->next;
    record->next = nullptr;
    return true;
}

void report_bad_name_space(CompileRun& run)
{
    report_diagnostic(run, msg::kStorageInternal, DiagnosticKind::kInternal,
                      MessageArgs::place(kPlaceNameSpace));
}

FuncRef* new_ref(CompileRun& run, FunctionRec* function, bool variant, std::string_view name)
{
    auto* ref = static_cast<FuncRef*>(tracked_calloc(run, 1, sizeof(FuncRef)));
    ref->function = function;
    if (variant) {
        ref->variant = 1;
        ref->lookupName = tracked_strdup(run, name);
    }
    return ref;
}

bool insert_function(CompileRun& run, FunctionRec* record, int level)
{
    FuncRef* ref = find_function(run, record->name ? record->name : "", level, 1);
    FunctionRec* existing = ref ? ref->function : nullptr;
    free_func_ref(run, ref);
    bool drop = false;
    if (existing && existing->kind == function_kind::kDefinition) {
        if (record->kind == function_kind::kDefinition)
            report_diagnostic(run, msg::kDuplicateFunctionDefinition,
                              DiagnosticKind::kSyntaxError, MessageArgs(record->name));
        drop = true;
    } else if (record->kind == function_kind::kDeclaration) {
        drop = standing_record(run, *record, level) != nullptr;
    }
    if (drop) {
        free_function(run, record);
        return false;
    }
    FunctionRec*& head = run.declare.function_list;
    FunctionIndex& index = run.declare.names.functions;
    bool indexed = index.follows(head);
    if (level == 0 || !head) {
        push_front(head, record);
        if (indexed)
            index.put_at_head(record);
    } else {
        push_front(head->next, record);
        if (indexed)
            index.put_behind_head(record);
    }
    return true;
}

bool insert_variable(CompileRun& run, SymbolRec* sym, int level)
{
    if (level == 0) {
        Declarations& d = run.declare;
        if (sym->storageClass == storage::kStatic)
            push_indexed(d.names.statics, d.static_symbols, sym);
        else
            push_indexed(d.names.globals, d.global_symbols, sym);
        return true;
    }
    LocalScope* locals = current_locals(run);
    if (!locals) {
        report_diagnostic(run, msg::kDeclarationInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlaceNoFunction));
        free_symbol(run, sym);
        return false;
    }
    push_front(locals->variables, sym);
    return true;
}

bool insert_type_name(CompileRun& run, TypeNameEntry* entry, int level)
{
    Declarations& d = run.declare;
    if (level == 0) {
        push_indexed(d.names.type_names, d.type_names, entry);
        return true;
    }
    LocalScope* locals = current_locals(run);
    if (!locals) {
        push_indexed(d.names.type_names, d.type_names, entry);   // a prototype's scope: kept at file level
        return true;
    }
    push_front(locals->typeNames, entry);
    return true;
}

bool type_name_fits(const TypeNameEntry& e, int name_space, int level)
{
    bool kind_fits = name_space == name_space::kTypedefName ? e.kind == tag_kind::kTypedef
                                                             : e.kind != tag_kind::kTypedef;
    return kind_fits && e.level <= level && !e.outOfScope;
}

TypeNameEntry* find_type_name(TypeNameEntry* head, std::string_view name, int name_space, int level)
{
    for (TypeNameEntry* e = head; e; e = e->next)
        if (type_name_fits(*e, name_space, level) && same_name(e->name, name))
            return e;
    return nullptr;
}

TypeNameEntry* find_file_type_name(CompileRun& run, std::string_view name, int name_space, int level)
{
    const HeadListIndex<TypeNameEntry>& index = run.declare.names.type_names;
    if (!index.follows(run.declare.type_names))
        return find_type_name(run.declare.type_names, name, name_space, level);
    const std::vector<TypeNameEntry*>* named = index.named(name);
    if (!named)
        return nullptr;
    for (auto e = named->rbegin(); e != named->rend(); ++e)
        if (type_name_fits(**e, name_space, level))
            return *e;
    return nullptr;
}

void* lookup_variable(CompileRun& run, std::string_view name, int level)
{
    Declarations& d = run.declare;
    if (level == 0) {
        if (SymbolRec* s = newest_named(d.names.statics, d.static_symbols, name))
            return s;
        return newest_named(d.names.globals, d.global_symbols, name);
    }
    FunctionRec* f = current_function(run);
    LocalScope* locals = f ? f->locals : nullptr;
    // The innermost declaration wins, an extern one too: it hides the locals and parameters
    // of the blocks around it, and names the file's object when the file declares one. A
    // function's declaration in a block inside the object's scope hides the object as well.
    SymbolRec* local = locals ? find_named(locals->variables, name) : nullptr;
    const SymbolRec* function = locals ? find_named(locals->blockFunctions, name) : nullptr;
    if (function && function->level <= level && (!local || function->level > local->level))
        return nullptr;
    if (local) {
        if (local->storageClass != storage::kExtern)
            return local;
        auto* file_object = static_cast<SymbolRec*>(lookup_variable(run, name, 0));
        return file_object ? file_object : local;
    }
    if (f && f->params)
        if (SymbolRec* parameter = find_named(f->params->first, name))
            return parameter;
    return lookup_variable(run, name, 0);
}

bool is_variant_of(const char* stored, std::string_view name)
{
    return stored && std::strncmp(stored, name.data(), name.size()) == 0 &&
           std::strchr(stored, '?') != nullptr;
}

bool declared_at_file_level(const std::vector<FunctionRec*>& named)
{
    return std::ranges::any_of(named, [](const FunctionRec* f) { return f->level == 0; });
}

// A function of a closed block of the body, met where no record in scope declares its name:
// where nothing at file level declares it either, a call reaches the function the block
// declared, with that declaration's type, rather than an implicit one returning int.
FuncRef* closed_block_fallback(CompileRun& run, FunctionRec* closed, const std::vector<FunctionRec*>& named,
                               int mode, std::string_view name)
{
    if (!closed || mode == 1 || declared_at_file_level(named))
        return nullptr;
    return new_ref(run, closed, false, name);
}

// Inside a body: the functions declared behind the head, newest first, then the first
// record below block level; in mode 1 the whole list behind the head. The functions of closed
// blocks are passed over.
FuncRef* find_inner_function(CompileRun& run, std::string_view name, int mode)
{
    FunctionIndex& index = run.declare.names.functions;
    const std::vector<FunctionRec*>* named = index.named(name);
    if (!named)
        return nullptr;
    FunctionRec* head = run.declare.function_list;
    FunctionRec* last = mode != 1 ? index.first_behind_head_below(kLabelLevel) : nullptr;
    FunctionRec* closed = nullptr;
    for (FunctionRec* f : *named) {
        if (f == head)
            continue;
        if (last && index.position(f) < index.position(last))
            break;
        if (!function_in_scope(*f)) {
            closed = closed ? closed : f;
            continue;
        }
        return new_ref(run, f, false, name);
    }
    return closed_block_fallback(run, closed, *named, mode, name);
}

// At file level: the newest file-level record of the name or, outside mode 1, of a variant
// of it, whichever stands nearer the head.
FuncRef* find_file_function(CompileRun& run, std::string_view name, int mode)
{
    const FunctionIndex& index = run.declare.names.functions;
    FunctionRec* exact = nullptr;
    if (const std::vector<FunctionRec*>* named = index.named(name))
        for (FunctionRec* f : *named)
            if (f->level == 0) {
                exact = f;
                break;
            }
    FunctionRec* variant = nullptr;
    if (mode != 1)
        for (FunctionRec* f : index.variants())
            if (f->level == 0 && is_variant_of(f->name, name)) {
                variant = f;
                break;
            }
    if (variant && (!exact || index.position(exact) < index.position(variant)))
        return new_ref(run, variant, true, name);
    return exact ? new_ref(run, exact, false, name) : nullptr;
}

}  // namespace

FunctionRec* standing_record(CompileRun& run, const FunctionRec& record, int level)
{
    for (FunctionRec* other : functions_named(run, record.name ? record.name : ""))
        if (other != &record && function_in_scope(*other) && other->level >= level)
            return other;
    return nullptr;
}

bool same_name(const char* stored, std::string_view name)
{
    if (!stored)
        return false;
    std::size_t n = std::min(name.size(), kSignificantName);
    std::size_t stored_length = strnlen(stored, kSignificantName);
    return stored_length == n && std::memcmp(stored, name.data(), n) == 0;
}

LocalScope* current_locals(CompileRun& run)
{
    FunctionRec* f = current_function(run);
    if (!f)
        return nullptr;
    if (!f->locals)
        f->locals = static_cast<LocalScope*>(tracked_calloc(run, 1, sizeof(LocalScope)));
    return f->locals;
}

bool insert_symbol(CompileRun& run, void* record, int name_space, int level)
{
    if (level < 0)
        return true;
    switch (name_space) {
    case name_space::kNone:
        report_diagnostic(run, msg::kDeclarationInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlaceNameSpace));
        abort_compile(run);
    case name_space::kVariable:
        return insert_variable(run, static_cast<SymbolRec*>(record), level);
    case name_space::kFunction:
        return insert_function(run, static_cast<FunctionRec*>(record), level);
    case name_space::kParameter:
        return true;
    case name_space::kLabel:
        if (level >= kLabelLevel)
            if (LocalScope* locals = current_locals(run))
                push_front(locals->labels, static_cast<LabelRec*>(record));
        return true;
    case name_space::kTag:
    case name_space::kTypedefName:
        return insert_type_name(run, static_cast<TypeNameEntry*>(record), level);
    default:
        report_bad_name_space(run);
        return true;
    }
}

void* lookup_symbol(CompileRun& run, std::string_view name, int name_space, int level, int mode)
{
    FunctionRec* f = current_function(run);
    switch (name_space) {
    case name_space::kNone:
        return nullptr;
    case name_space::kVariable:
        return lookup_variable(run, name, level);
    case name_space::kFunction:
        return find_function(run, name, level, mode);
    case name_space::kParameter:
        return f && f->params ? find_named(f->params->first, name) : nullptr;
    case name_space::kLabel:
        return f && f->locals ? find_named(f->locals->labels, name) : nullptr;
    case name_space::kTag:
    case name_space::kTypedefName:
        if (level > 0 && f && f->locals)
            if (TypeNameEntry* e = find_type_name(f->locals->typeNames, name, name_space, level))
                return e;
        return find_file_type_name(run, name, name_space, level);
    default:
        report_bad_name_space(run);
        return nullptr;
    }
}

FuncRef* find_function(CompileRun& run, std::string_view name, int level, int mode)
{
    FunctionRec* head = run.declare.function_list;
    if (run.declare.names.functions.follows(head))
        return level > 0 ? find_inner_function(run, name, mode) : find_file_function(run, name, mode);
    if (level > 0) {
        FunctionRec* closed = nullptr;
        for (FunctionRec* f = head ? head->next : nullptr; f; f = f->next) {
            if (same_name(f->name, name)) {
                if (function_in_scope(*f))
                    return new_ref(run, f, false, name);
                closed = closed ? closed : f;
            }
            if (f->level < 2 && mode != 1)
                break;
        }
        return closed_block_fallback(run, closed, functions_named(run, name), mode, name);
    }
    for (FunctionRec* f = head; f; f = f->next) {
        if (f->level != 0)
            continue;
        if (same_name(f->name, name))
            return new_ref(run, f, false, name);
        if (mode != 1 && is_variant_of(f->name, name))
            return new_ref(run, f, true, name);
    }
    return nullptr;
}

std::vector<FunctionRec*> functions_named(CompileRun& run, std::string_view name)
{
    const FunctionIndex& index = run.declare.names.functions;
    if (index.follows(run.declare.function_list)) {
        const std::vector<FunctionRec*>* named = index.named(name);
        return named ? *named : std::vector<FunctionRec*>{};
    }
    std::vector<FunctionRec*> found;
    for (FunctionRec* f = run.declare.function_list; f; f = f->next)
        if (same_name(f->name, name))
            found.push_back(f);
    return found;
}

bool unlink_global_symbol(CompileRun& run, SymbolRec* sym)
{
    HeadListIndex<SymbolRec>& index = run.declare.names.globals;
    if (index.follows(run.declare.global_symbols))
        return unlink_indexed(index, run.declare.global_symbols, sym);
    for (SymbolRec** link = &run.declare.global_symbols; *link; link = &(*link)->next) {
        if (*link == sym) {
            *link = sym->next;
            sym->next = nullptr;
            return true;
        }
    }
    return false;
}

bool is_enum_constant(CompileRun& run, std::string_view name)
{
    FunctionRec* f = current_function(run);
    TypeNameEntry* head = run.declare.local_level > 0 && f && f->locals ? f->locals->typeNames
                                                                         : run.declare.type_names;
    for (TypeNameEntry* e = head; e; e = e->next) {
        if (e->kind != tag_kind::kEnum || e->level != run.declare.local_level || !e->baseType ||
            e->outOfScope)
            continue;
        auto* info = static_cast<EnumInfo*>(e->baseType->detail);
        for (EnumConst* c = info ? info->constants : nullptr; c; c = c->next)
            if (same_name(c->name, name))
                return true;
    }
    return false;
}

bool function_in_scope(const FunctionRec& f)
{
    return f.level < kFirstBlockLevel || !f.blockClosed;
}

void close_block_functions(CompileRun& run, std::string_view name, int level)
{
    for (FunctionRec* f : functions_named(run, name))
        if (f->level >= level && f->level >= kFirstBlockLevel)
            f->blockClosed = 1;
}

void note_block_function(CompileRun& run, std::string_view name, int level)
{
    LocalScope* locals = current_locals(run);
    if (!locals)
        return;
    auto* marker = static_cast<SymbolRec*>(tracked_calloc(run, 1, sizeof(SymbolRec)));
    marker->name = tracked_strdup(run, name);
    marker->level = level;
    push_front(locals->blockFunctions, marker);
}

bool names_file_object(CompileRun& run, const SymbolRec& block_extern)
{
    auto* file_object = block_extern.name ? static_cast<const SymbolRec*>(lookup_variable(run, block_extern.name, 0))
                                          : nullptr;
    return file_object && (file_object->storageClass != storage::kExtern || file_object->useCount > 0);
}

bool unlink_function(CompileRun& run, FunctionRec* f)
{
    FunctionRec*& head = run.declare.function_list;
    FunctionIndex& index = run.declare.names.functions;
    if (index.follows(head))
        return unlink_indexed(index, head, f);
    for (FunctionRec** link = &head; *link; link = &(*link)->next) {
        if (*link == f) {
            *link = f->next;
            f->next = nullptr;
            return true;
        }
    }
    return false;
}
