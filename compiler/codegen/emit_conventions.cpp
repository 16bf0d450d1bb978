// Emitter conventions: operand rewriting, messages and segment handling of r6 accesses.
#include "codegen/emit_conventions.h"

#include "codegen/gen_error.h"
#include "output/asm_print.h"
#include "output/asm_writer.h"

// Rewrites the caller's operand in place; kinds other than these two are left as they are.
void direct_kind_of_bit_data(OperandDesc& d)
{
    if (d.addrKind == addr_kind::kBitData || d.addrKind == addr_kind::kSfr)
        d.addrKind = addr_kind::kDirectData;
}

void emitter_error(CompileRun& run, const char* emitter, const std::string& text)
{
    gen_error(run, std::string(" (") + emitter + ") " + text + "\n");
}

// Leaves the offset in r6, with the segment selected through ES when fixedPlace is 1. Pair it with
// close_data_access on an operand with the same fixedPlace, or the selection is not undone.
void open_data_access(CompileRun& run, const OperandDesc& d, const std::string& text)
{
    if (d.fixedPlace == 1) {
        asm_printf(run, "\tMOV.b\t%s,# SEG %s\n", "?C_ES", text.c_str());
        gen_seg_select(run, 1, kScratchPointer);
    }
    asm_printf(run, "\tMOV\tr6,# OFFSET %s\n", text.c_str());
}

void close_data_access(CompileRun& run, const OperandDesc& d)
{
    if (d.fixedPlace == 1)
        gen_seg_select(run, 0, kScratchPointer);
}

// The result tells whether CS was loaded and must be handed to close_code_access. The small model
// writes only the offset; the huge model loads CS for every operand; other models load it only
// when fixedPlace is 1.
bool open_code_access(CompileRun& run, const OperandDesc& d, const std::string& text)
{
    int model = run.params.genCodeModel;
    bool load_cs = (d.fixedPlace == 1 && model != code_model::kSmall) || model == code_model::kHuge;
    if (load_cs)
        asm_printf(run, "\tMOV.b\t%s,# SEG %s\n", "?C_CS", text.c_str());
    if (model != code_model::kSmall)
        gen_seg_select(run, 1, kScratchPointer);
    asm_printf(run, "\tMOV\tr6,# OFFSET %s\n", text.c_str());
    return load_cs;
}

void close_code_access(CompileRun& run, bool cs_loaded)
{
    int model = run.params.genCodeModel;
    // In the huge model every CODE access loads CS itself, so it is not set back.
    if (cs_loaded && model != code_model::kHuge) {
        // CS goes back to the constants segment, which accesses that do not load CS themselves
        // rely on.
        asm_printf(run, "\tMOV.b\t%s,# SEG %s\n", "?C_CS", segment_name(run, segment_kind::kConstants));
    }
    if (model != code_model::kSmall)
        gen_seg_select(run, 0, kScratchPointer);
}

// The pointer must already be set, and `into` must hold at least `words` names. Where it ends
// depends on the space: for two words, data and xdata leave it on the second word, while code
// steps past it.
void read_words_through_scratch(CompileRun& run, ScratchSpace space, const RegisterNames& into, int words)
{
    for (int i = 0; i < words; ++i) {
        const char* word = into[static_cast<std::size_t>(i)].c_str();
        switch (space) {
        case ScratchSpace::kData:
            asm_printf(run, i + 1 < words ? "\tMOV\t%s,[%s+]\n" : "\tMOV\t%s,[%s]\n", word, kScratchPointerName);
            break;
        case ScratchSpace::kXdata:
            // MOVX is written without an increment, so the pointer is moved by 2 before every word
            // but the first.
            if (i > 0)
                asm_printf(run, "\tADDS\t%s,#2\n", kScratchPointerName);
            asm_printf(run, "\tMOVX\t%s,[%s]\n", word, kScratchPointerName);
            break;
        case ScratchSpace::kCode:
            asm_printf(run, "\tMOVC\t%s,[%s+]\n", word, kScratchPointerName);
            break;
        }
    }
}
