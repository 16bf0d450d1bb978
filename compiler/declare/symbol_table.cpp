// Insertion and lookup. Lookup walks the lists in a fixed order, the first record whose name
// matches wins: inside a body the block's own variables, then the parameters, the file's
// statics, the block's externs and the file's globals.
#include "declare/symbol_table.h"

#include <cstring>

#include "declare/record_freeing.h"
#include "diagnostics/diagnostics.h"
#include "run.h"

namespace {

// Keeps variables, type names, labels and functions in singly linked lists: the file's in
// run.declare, a body's in the LocalScope of the function at the head of function_list. That head
// must therefore be the function being read before anything of its body is inserted or looked up.
// insert_symbol and lookup_symbol choose the list by name space, and the untyped record must have
// the type that name space implies. A false result from an insertion means the record has already
// been freed.
constexpr long kPlaceNameSpace = 41;
constexpr long kPlaceNoFunction = 42;
constexpr int kLabelLevel = 2;

template <typename Record>
void push_front(Record*& head, Record* record)
{
    record->next = head;
    head = record;
}

// Insertion is at the front, so of two records with the same name the later one is found and hides
// the earlier.
template <typename Record>
Record* find_named(Record* head, std::string_view name)
{
    for (Record* r = head; r; r = r->next)
        if (same_name(r->name, name))
            return r;
    return nullptr;
}

// Block externs share a list with the block's own variables. The flag picks one group, which lets
// lookup_variable search the file's statics between the two.
SymbolRec* find_variable(SymbolRec* head, std::string_view name, bool externs)
{
    for (SymbolRec* s = head; s; s = s->next)
        if (same_name(s->name, name) && (s->storageClass == storage::kExtern) == externs)
            return s;
    return nullptr;
}

FunctionRec* current_function(CompileRun& run)
{
    return run.declare.function_list;
}

void report_bad_name_space(CompileRun& run)
{
    report_diagnostic(run, msg::kStorageInternal, DiagnosticKind::kInternal,
                      MessageArgs::place(kPlaceNameSpace));
}

// The caller owns the reference and releases it with free_func_ref. A variant also keeps a copy of
// the name asked for, since the function's stored name differs from it.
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

// Keeps a definition over whatever comes later: once one is found, a new record of that name is
// dropped. A definition that follows only declarations is added beside them. Mode 1 limits the
// search to exact names and lets it run through the whole list.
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
        // functions_named also sees the head of the list, which find_function passes over above
        // level 0, so a function redeclared inside its own body is dropped too.
        drop = !functions_named(run, record->name ? record->name : "").empty();
    }
    if (drop) {
        free_function(run, record);
        return false;
    }
    FunctionRec*& head = run.declare.function_list;
    // Above level 0 the record goes behind the head. In front it would become the current
    // function, and later locals and lookups would go to it.
    if (level == 0 || !head)
        push_front(head, record);
    else
        push_front(head->next, record);
    return true;
}

bool insert_variable(CompileRun& run, SymbolRec* sym, int level)
{
    if (level == 0) {
        push_front(sym->storageClass == storage::kStatic ? run.declare.static_symbols
                                                         : run.declare.global_symbols,
                   sym);
        return true;
    }
    // Block externs are linked here as well; only their storage class tells them apart later.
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
    if (level == 0) {
        push_front(run.declare.type_names, entry);
        return true;
    }
    LocalScope* locals = current_locals(run);
    if (!locals) {
        push_front(run.declare.type_names, entry);   // a prototype's scope: kept at file level
        return true;
    }
    push_front(locals->typeNames, entry);
    return true;
}

// Tags and typedef names share the list without clashing, because the kind is checked before the
// name; structures, unions and enumerations form one name space. An entry of level 3 is passed
// over when the lookup is from level 2.
TypeNameEntry* find_type_name(TypeNameEntry* head, std::string_view name, int name_space, int level)
{
    for (TypeNameEntry* e = head; e; e = e->next) {
        bool kind_fits = name_space == name_space::kTypedefName ? e->kind == tag_kind::kTypedef
                                                                 : e->kind != tag_kind::kTypedef;
        if (kind_fits && e->level <= level && same_name(e->name, name))
            return e;
    }
    return nullptr;
}

// The level only separates file level from a body. Among nested blocks it is not compared, so the
// innermost variable wins by being the newest in the list.
void* lookup_variable(CompileRun& run, std::string_view name, int level)
{
    Declarations& d = run.declare;
    if (level == 0) {
        if (SymbolRec* s = find_named(d.static_symbols, name))
            return s;
        return find_named(d.global_symbols, name);
    }
    FunctionRec* f = current_function(run);
    LocalScope* locals = f ? f->locals : nullptr;
    if (locals)
        if (SymbolRec* s = find_variable(locals->variables, name, false))
            return s;
    if (f && f->params)
        if (SymbolRec* s = find_named(f->params->first, name))
            return s;
    if (SymbolRec* s = find_named(d.static_symbols, name))
        return s;
    // Searched after the statics, so a name declared extern in a block still reaches the file's
    // static of that name.
    if (locals)
        if (SymbolRec* s = find_variable(locals->variables, name, true))
            return s;
    return find_named(d.global_symbols, name);
}

// With name "put", the stored "put?a" fits and a plain "put" does not. The comparison is bounded
// by the view's size, so the name needs no terminator.
bool is_variant_of(const char* stored, std::string_view name)
{
    return stored && std::strncmp(stored, name.data(), name.size()) == 0 &&
           std::strchr(stored, '?') != nullptr;
}

}  // namespace

// Only the first kSignificantName characters count on either side; names that differ later are the
// same name. Comparing the lengths first keeps "ab" from matching "abc". A record without a name,
// such as an untagged structure, matches nothing, not even an empty name.
bool same_name(const char* stored, std::string_view name)
{
    if (!stored)
        return false;
    std::size_t n = std::min(name.size(), kSignificantName);
    std::size_t stored_length = strnlen(stored, kSignificantName);
    return stored_length == n && std::memcmp(stored, name.data(), n) == 0;
}

// Creates the scope on first use, so null means there is no function at all. The lookups read
// f->locals directly instead, and so create nothing.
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
    // A negative level links the record nowhere but still counts as success: it is not freed, and
    // no lookup will find it.
    if (level < 0)
        return true;
    switch (name_space) {
    case name_space::kNone:
        report_diagnostic(run, msg::kDeclarationInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlaceNameSpace));
        // Control must not come back from this call, or the record would be taken for a variable
        // by the next case.
        abort_compile(run);
    case name_space::kVariable:
        return insert_variable(run, static_cast<SymbolRec*>(record), level);
    case name_space::kFunction:
        return insert_function(run, static_cast<FunctionRec*>(record), level);
    // Parameters are looked up in the function's own parameter list, so there is nothing to link
    // here.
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

// The name space decides what the result points to. For functions it is a newly allocated FuncRef
// that the caller must free; for the others it is the listed record itself. The mode matters to
// functions alone.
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
        // The level is passed on here too, since this list can also hold entries of a prototype's
        // scope, whose level is above 0.
        return find_type_name(run.declare.type_names, name, name_space, level);
    default:
        report_bad_name_space(run);
        return nullptr;
    }
}

// Mode 1 asks for exact names throughout the list; other modes accept a variant at file level and
// stop early inside a body.
FuncRef* find_function(CompileRun& run, std::string_view name, int level, int mode)
{
    FunctionRec* head = run.declare.function_list;
    if (level > 0) {
        for (FunctionRec* f = head ? head->next : nullptr; f; f = f->next) {
            if (same_name(f->name, name))
                return new_ref(run, f, false, name);
            // With g at level 2, then h and k at level 0 behind the head, mode 0 finds g or h but
            // gives up at h when asked for k; mode 1 goes on and finds k.
            if (f->level < 2 && mode != 1)
                return nullptr;
        }
        return nullptr;
    }
    for (FunctionRec* f = head; f; f = f->next) {
        if (f->level != 0)
            continue;
        if (same_name(f->name, name))
            return new_ref(run, f, false, name);
        // The first record that fits wins, so a variant nearer the front is taken before an exact
        // name further on.
        if (mode != 1 && is_variant_of(f->name, name))
            return new_ref(run, f, true, name);
    }
    return nullptr;
}

// Covers every level and the head of the list, and returns the records themselves, so there are no
// references to free.
std::vector<FunctionRec*> functions_named(CompileRun& run, std::string_view name)
{
    std::vector<FunctionRec*> found;
    for (FunctionRec* f = run.declare.function_list; f; f = f->next)
        if (same_name(f->name, name))
            found.push_back(f);
    return found;
}

// Walking the links rather than the records lets the first symbol be removed like the others. The
// symbol is not freed, and its cleared next pointer lets it be inserted again. A file static is in
// another list and gives false.
bool unlink_global_symbol(CompileRun& run, SymbolRec* sym)
{
    for (SymbolRec** link = &run.declare.global_symbols; *link; link = &(*link)->next) {
        if (*link == sym) {
            *link = sym->next;
            sym->next = nullptr;
            return true;
        }
    }
    return false;
}

// Looks at the current level alone: a constant of an enclosing block does not count, so an inner
// declaration may reuse its name.
bool is_enum_constant(CompileRun& run, std::string_view name)
{
    FunctionRec* f = current_function(run);
    TypeNameEntry* head = run.declare.local_level > 0 && f && f->locals ? f->locals->typeNames
                                                                         : run.declare.type_names;
    for (TypeNameEntry* e = head; e; e = e->next) {
        // The kind must be tested before the cast below, because the detail of other tags is not
        // an EnumInfo.
        if (e->kind != tag_kind::kEnum || e->level != run.declare.local_level || !e->baseType)
            continue;
        auto* info = static_cast<EnumInfo*>(e->baseType->detail);
        for (EnumConst* c = info ? info->constants : nullptr; c; c = c->next)
            if (same_name(c->name, name))
                return true;
    }
    return false;
}
