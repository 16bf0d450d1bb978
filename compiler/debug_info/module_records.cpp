// The module-level records, written once the unit's assembly text is complete: the file-level
// type names, the public and static objects, the used externals, the public functions with
// their types, and the called external functions. The C names carry the unit's name prefix,
// as the assembly text names them, so that the assembler finds each one in its table.
#include "debug_info/debug_info.h"

#include <string>
#include <vector>

#include "debug_info/side_file_buffers.h"
#include "debug_info/type_numbers.h"
#include "debug_info/type_records.h"
#include "model/symbol_table.h"
#include "object_format.h"
#include "object_format/symbol_records.h"
#include "object_record.h"
#include "output/asm_print.h"
#include "run.h"

namespace {

// The segment field of module-level items is the assembler's to fill in.
constexpr uint16_t kSegmentPlaceholder = 0;

std::vector<uint8_t> module_item(const CompileRun& run, uint8_t space, int type, const char* name)
{
    std::string prefixed = run.name_prefix + (name ? name : "");
    std::vector<uint8_t> item;
    SymbolItem{kSegmentPlaceholder, space, 0, static_cast<uint16_t>(type), prefixed}.encode(ByteAppender(item));
    return item;
}

// The space of a file-level object's item; a bit outside the SFRs is in the bit space.
uint8_t object_item_space(CompileRun& run, const SymbolRec& sym, int type)
{
    uint8_t space = dbg_symbol_space(run, dbg_object_space(run, sym));
    return type == debug_type::kBit && space != debug_space::kSfr ? debug_space::kBit : space;
}

bool is_public_variable(const SymbolRec& sym)
{
    return sym.storageClass == storage::kPublic && sym.name;
}

void write_type_names(CompileRun& run)
{
    for (TypeNameEntry* t = run.declare.type_names; t; t = t->next)
        if (t->kind == tag_kind::kTypedef)
            dbg_typedef_record(run, *t);
    for (TypeNameEntry* t = run.declare.type_names; t; t = t->next)
        if (t->kind != tag_kind::kTypedef)
            dbg_tag_record(run, *t);
}

void write_public_variables(CompileRun& run)
{
    for (SymbolRec* s = run.declare.global_symbols; s; s = s->next) {
        if (!is_public_variable(*s))
            continue;
        int type = dbg_symbol_type_index(run, *s);
        uint8_t space = object_item_space(run, *s, type);
        std::vector<uint8_t> item = module_item(run, space, type, s->name);
        // An SFR has a fixed address: nothing to link, only to show.
        if (space != debug_space::kSfr)
            dbg_add_public_item(run, item);
        dbg_add_static_item(run, DEBUG_PUBLICS, item);
    }
    dbg_flush_publics(run);
    dbg_flush_module_items(run);
}

void write_static_variables(CompileRun& run)
{
    for (SymbolRec* s = run.declare.static_symbols; s; s = s->next) {
        if (!s->name)
            continue;
        int type = dbg_symbol_type_index(run, *s);
        dbg_add_static_item(run, DEBUG_LOCALS, module_item(run, object_item_space(run, *s, type), type, s->name));
    }
    dbg_flush_module_items(run);
}

void add_external_variable(CompileRun& run, const SymbolRec& sym)
{
    if (sym.storageClass != storage::kExtern || sym.useCount <= 0 || !sym.name)
        return;
    int type = dbg_symbol_type_index(run, sym);
    uint8_t space = object_item_space(run, sym, type);
    if (space != debug_space::kSfr)
        dbg_add_external_item(run, module_item(run, space, type, sym.name));
}

void write_external_variables(CompileRun& run)
{
    for (SymbolRec* s = run.declare.global_symbols; s; s = s->next)
        add_external_variable(run, *s);
    dbg_flush_externals(run);
    for (FunctionRec* f = run.declare.function_list; f; f = f->next)
        if (f->locals)
            for (SymbolRec* s = f->locals->closedExterns; s; s = s->next)
                if (!names_file_object(run, *s))
                    add_external_variable(run, *s);
    dbg_flush_externals(run);
    dbg_flush_types(run);
}

void write_public_functions(CompileRun& run)
{
    for (FunctionRec* f = run.declare.function_list; f; f = f->next) {
        if (f->storageClass != storage::kPublic || !f->name)
            continue;
        int type = dbg_function_record(run, *f);
        std::vector<uint8_t> item = module_item(run, debug_space::kCode, type, f->name);
        dbg_add_public_item(run, item);
        dbg_add_static_item(run, DEBUG_PUBLICS, item);
    }
    dbg_flush_types(run);
    dbg_flush_publics(run);
    dbg_flush_module_items(run);
}

void write_external_functions(CompileRun& run)
{
    for (FunctionRec* f = run.declare.function_list; f; f = f->next)
        if (f->storageClass == storage::kExtern && f->refCount > 0 && f->name)
            dbg_add_external_item(run, module_item(run, debug_space::kCode, 0, f->name));
    dbg_flush_externals(run);
}

}  // namespace

void dbg_write_module(CompileRun& run)
{
    if (!run.files.has_debug_side())
        return;
    write_type_names(run);
    write_public_variables(run);
    write_static_variables(run);
    write_external_variables(run);
    write_public_functions(run);
    write_external_functions(run);
}

void write_public_lines(CompileRun& run)
{
    if (!via_assembler(run))
        return;
    for (SymbolRec* s = run.declare.global_symbols; s; s = s->next) {
        int object = dbg_object_space(run, *s);
        if (is_public_variable(*s) && dbg_symbol_space(run, object) != debug_space::kSfr)
            asm_printf(run, "PUBLIC\t%s%s\n", run.name_prefix.c_str(), s->name);
    }
    for (FunctionRec* f = run.declare.function_list; f; f = f->next)
        if (f->storageClass == storage::kPublic && f->name)
            asm_printf(run, "PUBLIC\t%s%s\n", run.name_prefix.c_str(), f->name);
}
