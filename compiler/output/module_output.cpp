// The assembly file of a unit, in the order the assembler and the start-up code need it:
// everything the functions' code refers to is declared or defined before the code is appended.
#include "output/module_output.h"

#include <algorithm>
#include <cstdio>

#include "debug_info/debug_info.h"
#include "model/memory_spaces.h"
#include "model/symbol_table.h"
#include "model/type_size.h"
#include "output/asm_print.h"
#include "output/asm_writer.h"
#include "run.h"

namespace {

constexpr std::size_t kMaxOutputName = 254;

std::string cut(const char* name) { return std::string(name).substr(0, kMaxOutputName); }

// The lists were built newest first; the output runs from the oldest record.
void reverse_global_lists(CompileRun& run)
{
    Declarations& d = run.declare;
    d.global_symbols = reversed_chain(d.global_symbols);
    d.static_symbols = reversed_chain(d.static_symbols);
    d.function_list = reversed_chain(d.function_list);
}

bool is_bit_symbol(const SymbolRec& sym)
{
    if (sym.typeClass != type_class::kBasic || !sym.baseType || sym.baseType->kind != base_kind::kBasic)
        return false;
    auto* basic = static_cast<const BasicTypeRec*>(sym.baseType->detail);
    return basic && basic->base == base_code::kBit;
}

void write_external(CompileRun& run, SymbolRec& sym)
{
    if (sym.storageClass != storage::kExtern || !sym.name || sym.useCount <= 0)
        return;
    asm_extrn(run, is_bit_symbol(sym) ? space::kBit : object_space(run, sym), cut(sym.name).c_str());
}

void write_externals(CompileRun& run)
{
    for (SymbolRec* sym = run.declare.global_symbols; sym; sym = sym->next)
        write_external(run, *sym);
    for (FunctionRec* f = run.declare.function_list; f; f = f->next) {
        if (f->storageClass != storage::kExtern && f->storageClass != storage::kStatic)
            f->storageClass = storage::kPublic;
        if (f->storageClass == storage::kExtern && f->refCount > 0 && f->name)
            asm_extrn(run, space::kCode, cut(f->name).c_str());
        if (f->locals)
            for (SymbolRec* sym = f->locals->closedExterns; sym; sym = sym->next)
                if (!names_file_object(run, *sym))
                    write_external(run, *sym);
    }
}

void put_implicit_functions_first(CompileRun& run)
{
    Declarations& d = run.declare;
    if (!d.implicit_functions)
        return;
    FunctionRec* last = d.implicit_functions;
    while (last->next)
        last = last->next;
    last->next = d.function_list;
    d.function_list = d.implicit_functions;
    d.implicit_functions = nullptr;
}

}  // namespace

int object_space(CompileRun& run, SymbolRec& sym)
{
    if (sym.memSpace == space::kNone)
        sym.memSpace = default_data_space(run);
    if (sym.typeClass == type_class::kPointer && sym.derivation)
        return sym.derivation->memSpace;
    if (sym.typeClass == type_class::kArray)
        return array_symbol_space(run, sym);
    return sym.memSpace;
}

std::string static_local_name(const CompileRun& run, const SymbolRec& sym, const FunctionRec& owner)
{
    return run.name_prefix + cut(sym.name) + "_" + cut(owner.name) + "_" + std::to_string(sym.staticNumber);
}

void write_pad_byte(CompileRun& run) { asm_put(run, "\n\tDB\t0"); }

namespace {

// The functions' text goes behind what the assembly file holds so far. The file's room is
// taken at once, with some to spare for the lines that end it, and the functions' own copy is
// let go: the largest unit would otherwise hold its text three times over while the file's
// string doubles.
void append_code(AssemblyText& output)
{
    constexpr std::size_t kClosingRoom = 4096;
    std::size_t closing = output.code.size() / 16 + kClosingRoom;
    output.assembly.reserve(output.assembly.size() + output.code.size() + closing);
    output.assembly += output.code;
    std::string().swap(output.code);
}

}  // namespace

void write_module_text(CompileRun& run)
{
    run.output.current = AssemblyText::Target::kAssembly;
    asm_file_header(run, run.current_file_name);
    put_implicit_functions_first(run);
    write_externals(run);
    reverse_global_lists(run);
    write_code_area(run);
    write_data_areas(run);
    write_init_records(run);
    write_fixed_addresses(run);
    gen_runtime_externs(run);
    asm_newline(run);
    append_code(run.output);
    if (run.source_name.empty()) {
        report_diagnostic(run, msg::kDeclarationInternal, DiagnosticKind::kInternal, MessageArgs::place(7242));
    } else {
        asm_file_finish(run, run.current_file_name.c_str());
    }
    write_public_lines(run);
    asm_end(run);
    // The side file relies on the storage classes given above.
    dbg_write_module(run);
}
