// Insertion and lookup. Every declaration a block makes enters the block tables of its name
// space (model/block_names.h), whatever its kind, and leaves them when the block ends; a
// lookup inside a body takes the newest entry of the name there, which is the innermost
// declaration, and goes to the file-level lists only when no open block or parameter declares
// the name. A block's extern declaration stands for the file's object of its name when the
// file declares one. Functions declared in a block have their records in the function list,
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

// The table of the open blocks' names that a declaration of `name_space` enters.
BlockNames& block_table(CompileRun& run, int name_space)
{
    BlockScopes& blocks = run.declare.blocks;
    return name_space == name_space::kTag ? blocks.tags : blocks.ordinary;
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
    if (sym->name)
        run.declare.blocks.ordinary.add(sym->name,
                                        {.level = sym->level, .kind = ordinary_kind::kObject, .object = sym});
    return true;
}

bool insert_type_name(CompileRun& run, TypeNameEntry* entry, int name_space, int level)
{
    Declarations& d = run.declare;
    LocalScope* locals = level == 0 ? nullptr : current_locals(run);
    if (!locals) {
        push_indexed(d.names.type_names, d.type_names, entry);
        return true;
    }
    push_front(locals->typeNames, entry);
    if (entry->name) {
        int kind = name_space == name_space::kTag ? ordinary_kind::kNone : ordinary_kind::kTypedefName;
        block_table(run, name_space).add(entry->name,
                                         {.level = entry->level, .kind = kind, .type_name = entry});
    }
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

// Whether a block entry is in scope at `level`: an enumeration's constants and a tag of a
// parameter list leave scope with the list, before their block ends.
bool entry_in_scope(const BlockName& entry, int level)
{
    return entry.level <= level && !(entry.type_name && entry.type_name->outOfScope);
}

// The innermost entry of `name` in the open blocks that `fits`; null when none does. Nothing
// is open at file level.
template <typename Fits>
const BlockName* innermost_block_entry(CompileRun& run, const BlockNames& table, std::string_view name,
                                       int level, Fits fits)
{
    if (level == 0 || run.declare.local_level == 0)
        return nullptr;
    const std::vector<BlockName>* named = table.named(name);
    if (!named)
        return nullptr;
    for (auto e = named->rbegin(); e != named->rend(); ++e)
        if (entry_in_scope(*e, level) && fits(*e))
            return &*e;
    return nullptr;
}

SymbolRec* file_object(CompileRun& run, std::string_view name)
{
    Declarations& d = run.declare;
    if (SymbolRec* s = newest_named(d.names.statics, d.static_symbols, name))
        return s;
    return newest_named(d.names.globals, d.global_symbols, name);
}

void* lookup_variable(CompileRun& run, std::string_view name, int level)
{
    const BlockName* entry = innermost_block_entry(
        run, run.declare.blocks.ordinary, name, level,
        [](const BlockName& e) { return e.kind == ordinary_kind::kObject; });
    return entry ? denoted_object(run, *entry->object) : file_object(run, name);
}

// The newest constant of `name` among the file's enumerations still in scope.
const FileConstant* file_constant(CompileRun& run, std::string_view name)
{
    const std::vector<FileConstant>* named = run.declare.names.constants.named(name);
    if (!named)
        return nullptr;
    for (auto c = named->rbegin(); c != named->rend(); ++c)
        if (!c->enumeration->outOfScope)
            return &*c;
    return nullptr;
}

// A constant of the enumeration being read: in scope from its own enumerator on, in the scope
// the enumeration is declared in, so nothing declared before it there or outside hides it.
OrdinaryName constant_being_declared(CompileRun& run, std::string_view name)
{
    const auto& names = run.declare.enum_list_names;
    auto found = names.find(significant(name));
    if (found == names.end())
        return {};
    return {.kind = ordinary_kind::kEnumConstant, .level = scope_of_level(run.declare.local_level),
            .constant = found->second};
}

OrdinaryName from_block_entry(const BlockName& entry)
{
    return {.kind = entry.kind, .level = entry.level, .object = entry.object, .type_name = entry.type_name,
            .constant = entry.constant};
}

// What the name denotes at file level. C lets one kind alone declare a name there; after a
// refused redeclaration the kinds are tried in the order below.
OrdinaryName find_file_ordinary(CompileRun& run, std::string_view name)
{
    if (const FileConstant* c = file_constant(run, name))
        return {.kind = ordinary_kind::kEnumConstant, .level = 0, .type_name = c->enumeration,
                .constant = c->constant};
    if (SymbolRec* object = file_object(run, name))
        return {.kind = ordinary_kind::kObject, .level = 0, .object = object};
    FuncRef* ref = find_function(run, name, 0, 0);
    bool function = ref && ref->function;
    bool variant = function && ref->variant;
    free_func_ref(run, ref);
    if (function)
        return {.kind = ordinary_kind::kFunction, .level = 0, .variant = variant};
    if (TypeNameEntry* t = find_file_type_name(run, name, name_space::kTypedefName, 0))
        return {.kind = ordinary_kind::kTypedefName, .level = 0, .type_name = t};
    return {};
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
        return insert_type_name(run, static_cast<TypeNameEntry*>(record), name_space, level);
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
        return find_tag(run, name, level);
    case name_space::kTypedefName:
        if (const BlockName* entry = innermost_block_entry(
                run, run.declare.blocks.ordinary, name, level,
                [](const BlockName& e) { return e.kind == ordinary_kind::kTypedefName; }))
            return entry->type_name;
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

bool function_in_scope(const FunctionRec& f)
{
    return f.level < kFirstBlockLevel || !f.blockClosed;
}

bool names_file_object(CompileRun& run, const SymbolRec& block_extern)
{
    const SymbolRec* object = block_extern.name ? file_object(run, block_extern.name) : nullptr;
    return object && (object->storageClass != storage::kExtern || object->useCount > 0);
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

OrdinaryName find_ordinary(CompileRun& run, std::string_view name)
{
    if (OrdinaryName constant = constant_being_declared(run, name); constant.kind != ordinary_kind::kNone)
        return constant;
    int level = run.declare.local_level;
    if (const BlockName* entry = innermost_block_entry(run, run.declare.blocks.ordinary, name, level,
                                                       [](const BlockName&) { return true; }))
        return from_block_entry(*entry);
    return find_file_ordinary(run, name);
}

OrdinaryName declared_in_current_scope(CompileRun& run, std::string_view name)
{
    OrdinaryName found = find_ordinary(run, name);
    if (found.kind == ordinary_kind::kNone || found.variant ||
        scope_of_level(found.level) != scope_of_level(run.declare.local_level))
        return {};
    return found;
}

SymbolRec* denoted_object(CompileRun& run, SymbolRec& declared)
{
    if (declared.level == 0 || declared.storageClass != storage::kExtern || !declared.name)
        return &declared;
    SymbolRec* object = file_object(run, declared.name);
    return object ? object : &declared;
}

TypeNameEntry* find_tag(CompileRun& run, std::string_view name, int level)
{
    if (const BlockName* entry = innermost_block_entry(run, run.declare.blocks.tags, name, level,
                                                       [](const BlockName&) { return true; }))
        return entry->type_name;
    return find_file_type_name(run, name, name_space::kTag, level);
}

void declare_block_function(CompileRun& run, std::string_view name, int level)
{
    run.declare.blocks.ordinary.add(name, {.level = level, .kind = ordinary_kind::kFunction});
}

void declare_block_object(CompileRun& run, std::string_view name, SymbolRec& object, int level)
{
    run.declare.blocks.ordinary.add(name, {.level = level, .kind = ordinary_kind::kObject, .object = &object});
}

void declare_enum_constants(CompileRun& run, TypeNameEntry& enumeration)
{
    auto* info = enumeration.baseType ? static_cast<EnumInfo*>(enumeration.baseType->detail) : nullptr;
    if (!info)
        return;
    std::vector<const EnumConst*> oldest_first;   // the list runs newest first
    for (const EnumConst* c = info->constants; c; c = c->next)
        oldest_first.push_back(c);
    std::reverse(oldest_first.begin(), oldest_first.end());
    bool in_block = run.declare.local_level > 0 && current_function(run);
    for (const EnumConst* c : oldest_first) {
        if (!c->name)
            continue;
        if (in_block)
            run.declare.blocks.ordinary.add(c->name, {.level = enumeration.level,
                                                      .kind = ordinary_kind::kEnumConstant,
                                                      .type_name = &enumeration,
                                                      .constant = c});
        else
            run.declare.names.constants.add(c->name, {&enumeration, c});
    }
}

void declare_parameters(CompileRun& run, FunctionRec& f)
{
    end_block_names(run, 1);   // a body a syntax error left open has ended
    std::vector<SymbolRec*> first_to_last;   // the list begins with the last parameter
    for (SymbolRec* p = f.params ? f.params->first : nullptr; p; p = p->next)
        first_to_last.push_back(p);
    std::reverse(first_to_last.begin(), first_to_last.end());
    for (SymbolRec* p : first_to_last)
        if (p->name)
            run.declare.blocks.ordinary.add(p->name,
                                            {.level = 1, .kind = ordinary_kind::kObject, .object = p});
}

void end_block_names(CompileRun& run, int level)
{
    BlockScopes& blocks = run.declare.blocks;
    blocks.ordinary.close(level, [&](std::string_view name, const BlockName& entry) {
        if (entry.kind != ordinary_kind::kFunction)
            return;
        for (FunctionRec* f : functions_named(run, name))
            if (f->level >= entry.level && f->level >= kFirstBlockLevel)
                f->blockClosed = 1;
    });
    blocks.tags.close(level, [](std::string_view, const BlockName&) {});
}
