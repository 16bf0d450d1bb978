// The constant area (CODE): string constants stored in CODE, initialized and zero-filled CODE
// objects, and the constant images from which automatic aggregates are copied. A byte counter
// keeps every word-sized object on an even address with pad bytes.
#include <string>

#include "model/memory_spaces.h"
#include "output/asm_print.h"
#include "output/module_output.h"
#include "output/section_segment.h"

namespace {

// Signed decimal values, ", " between them and a new DB line after every tenth.
void write_byte_values(CompileRun& run, const std::vector<int>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i % 10 == 0)
            asm_put(run, "\n\tDB\t");
        else
            asm_comma(run);
        asm_printf(run, "%d", values[i]);
    }
}

std::vector<int> string_bytes(const std::string& text, long size)
{
    std::vector<int> bytes;
    for (char c : text)
        bytes.push_back(static_cast<signed char>(c));
    bytes.resize(static_cast<std::size_t>(size), 0);
    return bytes;
}

void write_code_strings(CompileRun& run, SectionSegment& segment)
{
    for (const StringConstant& s : run.initializers.strings) {
        if (s.count <= 0 || s.space != space::kCode)
            continue;
        segment.open();
        long size = round_up_even(static_cast<long>(s.text.size()) + 1);
        asm_plain_label(run, ("?CS_" + std::to_string(s.number)).c_str());
        // The last byte, always a zero, goes on a line of its own.
        write_byte_values(run, string_bytes(s.text, size - 1));
        asm_put(run, "\n\n");
        write_pad_byte(run);
    }
}

// An object of even size starts on an even address: `capacity` is the object's whole size,
// its trailing zeros included. The pad before a file-level object has an empty line before it.
void write_code_blocks(CompileRun& run, SectionSegment& segment, const std::vector<InitBlock>& blocks,
                       bool file_level, long& counter)
{
    for (const InitBlock& b : blocks) {
        if (b.code_image || b.target.empty() || b.space != space::kCode)
            continue;
        segment.open();
        if (counter % 2 == 1 && b.capacity % 2 == 0) {
            if (file_level)
                asm_newline(run);
            write_pad_byte(run);
            ++counter;
        }
        asm_plain_label(run, b.target.c_str());
        write_init_values(run, b, counter);
    }
}

void write_zero_object(CompileRun& run, SectionSegment& segment, const std::string& label, long size,
                       long& counter)
{
    segment.open();
    if (counter % 2 == 1 && size % 2 == 0) {
        write_pad_byte(run);
        ++counter;
    }
    asm_plain_label(run, label.c_str());
    write_byte_values(run, std::vector<int>(static_cast<std::size_t>(size), 0));
    counter += size;
}

bool zero_filled_in_code(CompileRun& run, SymbolRec& sym)
{
    return sym.name && sym.size > 0 && !sym.initialized && !sym.absolute &&
           object_space(run, sym) == space::kCode;
}

void write_zero_filled_code(CompileRun& run, SectionSegment& segment, long& counter)
{
    Declarations& d = run.declare;
    for (SymbolRec* sym = d.global_symbols; sym; sym = sym->next)
        if (sym->storageClass != storage::kExtern)
            sym->storageClass = storage::kPublic;
    for (SymbolRec* sym = d.global_symbols; sym; sym = sym->next)
        if (sym->storageClass != storage::kExtern && zero_filled_in_code(run, *sym))
            write_zero_object(run, segment, run.name_prefix + sym->name, sym->size, counter);
    for (SymbolRec* sym = d.static_symbols; sym; sym = sym->next)
        if (zero_filled_in_code(run, *sym))
            write_zero_object(run, segment, run.name_prefix + sym->name, sym->size, counter);
    for (FunctionRec* f = d.function_list; f; f = f->next) {
        if (!f->name || !f->locals)
            continue;
        for (SymbolRec* sym = f->locals->closedStatics; sym; sym = sym->next)
            if (sym->storageClass == storage::kStatic && sym->size > 0 && sym->name &&
                object_space(run, *sym) == space::kCode && !sym->initialized)
                write_zero_object(run, segment, static_local_name(run, *sym, *f), sym->size, counter);
    }
}

// The images are copied whole into the frame, so the first starts on an even address.
void write_constant_images(CompileRun& run, SectionSegment& segment, long& counter)
{
    if (counter % 2 == 1) {
        write_pad_byte(run);
        ++counter;
    }
    for (const InitBlock& b : run.initializers.code_blocks) {
        segment.open();
        if (counter % 2 == 1 && b.capacity % 2 == 0) {
            write_pad_byte(run);
            ++counter;
        }
        asm_plain_label(run, label_name(13, b.label_number).c_str());
        write_init_values(run, b, counter);
    }
}

}  // namespace

void write_code_area(CompileRun& run)
{
    SectionSegment segment(run, segment_kind::kConstants);
    long counter = 0;
    write_code_strings(run, segment);
    write_code_blocks(run, segment, run.initializers.global_blocks, true, counter);
    write_code_blocks(run, segment, run.initializers.static_blocks, false, counter);
    write_zero_filled_code(run, segment, counter);
    write_constant_images(run, segment, counter);
    if (counter % 2 == 1)
        write_pad_byte(run);
    segment.close();
}
