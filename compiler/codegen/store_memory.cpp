// Stores of a value that is itself in memory. Bits go through the carry, direct and frame
// words through the scratch register r6, DATA from a direct name word by word; everything
// else is loaded into a register first.
#include "codegen/emit_conventions.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/store_site.h"
#include "output/asm_print.h"

namespace {

namespace ak = addr_kind;

// The kinds a register load can read.
bool is_loadable(AddrKind k)
{
    // A direct name counts as loadable because into_data_or_frame falls back to the register path
    // for it when the word-by-word form is ruled out.
    return k == ak::kData || k == ak::kDirectData || k == ak::kXdata || k == ak::kCode || is_frame_kind(k) ||
           k == ak::kStackTop;
}

// Words are two bytes apart, so the index becomes a byte offset: for a text T, word 0 is "T", word
// 1 is "T+2" and word 3 is "T+6".
std::string word_at(const std::string& text, int i)
{
    return i == 0 ? text : text + "+" + std::to_string(2 * i);
}

// A store of an object into itself.
bool stores_into_itself(const StoreSite& x)
{
    if (x.source.addrKind != x.dest.addrKind)
        return false;
    // Equal texts prove the same object only for a frame place or a named destination. An unnamed
    // one gives no such proof, so its store is emitted.
    if (is_frame_kind(x.source.addrKind) || x.dest.name)
        return x.source_text == x.dest_text;
    return false;
}

void data_from_direct(CompileRun& run, const StoreSite& x)
{
    // This must come first: it sets up the segment and loads r6 for a named destination. Its
    // result has to reach close_es_bracket, which undoes the selection.
    RegisterNumber selected = open_es_bracket(run, x);
    const char* p = x.pointer.c_str();
    if (x.size == 1) {
        asm_printf(run, "\tMOV.b\t[%s],%s\n", p, x.source_text.c_str());
    } else {
        for (int i = 0; i < value_words(x.size); ++i) {
            // The pointer itself moves between words, so a caller's pointer register may come here
            // only with a value of one word. For size 4 from T through r6 the lines are MOV.w
            // [r6],T, then ADDS r6,#2, then MOV.w [r6],T+2.
            if (i > 0)
                asm_printf(run, "\tADDS\t%s,#2\n", p);
            asm_printf(run, "\tMOV.w\t[%s],%s\n", p, word_at(x.source_text, i).c_str());
        }
    }
    close_es_bracket(run, selected);
}

void direct_from_data(CompileRun& run, const StoreSite& x)
{
    // An object at a fixed place needs its own segment. The select bit stays on for all the reads
    // through r6 and is cleared after the last one.
    bool selected = x.source.fixedPlace == 1;
    if (selected) {
        asm_printf(run, "\tMOV.b\t%s,# SEG %s\n", "?C_ES", x.source_text.c_str());
        gen_seg_select(run, 1, kScratchPointer);
    }
    asm_printf(run, "\tMOV\t%s,# OFFSET %s\n", kScratchPointerName, x.source_text.c_str());
    if (x.size == 1) {
        asm_printf(run, "\tMOV.b\t%s,[%s]\n", x.dest_text.c_str(), kScratchPointerName);
    } else {
        for (int i = 0; i < value_words(x.size); ++i) {
            if (i > 0)
                asm_printf(run, "\tADDS\t%s,#2\n", kScratchPointerName);
            asm_printf(run, "\tMOV.w\t%s,[%s]\n", word_at(x.dest_text, i).c_str(), kScratchPointerName);
        }
    }
    if (selected)
        gen_seg_select(run, 0, kScratchPointer);
}

void direct_from_direct(CompileRun& run, const StoreSite& x)
{
    // Neither operand is a register that would give the width, so the suffix must state it.
    const char* size = x.size == 1 ? ".b" : ".w";
    for (int i = 0; i < value_words(x.size); ++i)
        asm_printf(run, "\tMOV%s\t%s,%s\n", size, word_at(x.dest_text, i).c_str(), word_at(x.source_text, i).c_str());
}

// Word by word through r6 (r6l for a byte); the stack top is read at r7 itself.
void direct_from_stack(CompileRun& run, const StoreSite& x)
{
    // The scratch name sets the width of both moves, which carry no suffix: r6l moves one byte, r6
    // a word.
    const char* scratch = x.size == 1 ? "r6l" : kScratchPointerName;
    for (int i = 0; i < value_words(x.size); ++i) {
        // The value is read in place and not popped, so the push depth stays unchanged.
        asm_printf(run, "\tMOV\t%s,%s\n", scratch, stack_slot(x.source_text, 2 * i).c_str());
        asm_printf(run, "\tMOV\t%s,%s\n", word_at(x.dest_text, i).c_str(), scratch);
    }
}

void frame_from_direct(CompileRun& run, const StoreSite& x)
{
    const char* scratch = x.size == 1 ? "r6l" : kScratchPointerName;
    for (int i = 0; i < value_words(x.size); ++i) {
        asm_printf(run, "\tMOV\t%s,%s\n", scratch, word_at(x.source_text, i).c_str());
        asm_printf(run, "\tMOV\t%s,%s\n", stack_slot(x.dest_text, 2 * i).c_str(), scratch);
    }
}

// The caller has loaded the value into the registers of the double; they go to its home.
void double_home_from_registers(CompileRun& run, const StoreSite& x)
{
    // Only a double has a stack home; any other size is reported and nothing is stored.
    if (x.size != 8) {
        emitter_error(run, kStoreEmitter, gen_text("unsupported op space - %d", x.kind));
        return;
    }
    RegisterNames d = reg_name(x.dest.reg);
    // The highest word goes first, as in register_to_frame: d[3] to offset 6, down to d[0] at
    // offset 0.
    for (int i = 3; i >= 0; --i)
        asm_printf(run, "\tMOV.w\t[%s+%s+%d],%s\n", kStackPointerName, x.dest_text.c_str(), 2 * i, d[static_cast<std::size_t>(i)].c_str());
}

void unsupported_source(CompileRun& run, const StoreSite& x)
{
    emitter_error(run, kStoreEmitter, gen_text("unsupported op space - %d", x.source.addrKind));
}

void into_data_or_frame(CompileRun& run, const StoreSite& x, bool direct_form)
{
    // The direct form is tested before is_loadable, which would also accept a direct name. XDATA
    // never passes direct_form, so the second branch of the choice is reached for frame places
    // only.
    if (x.source.addrKind == ak::kDirectData && direct_form)
        x.kind == ak::kData ? data_from_direct(run, x) : frame_from_direct(run, x);
    else if (is_loadable(x.source.addrKind))
        store_through_register(run, x.source, &x.dest);
    else
        unsupported_source(run, x);
}

void into_direct(CompileRun& run, const StoreSite& x)
{
    switch (x.source.addrKind) {
    case ak::kData: direct_from_data(run, x); break;
    case ak::kDirectData: direct_from_direct(run, x); break;
    // These spaces are not read straight into a direct name; the value takes a register of its own
    // width.
    case ak::kXdata: case ak::kCode: store_through_register(run, x.source, &x.dest); break;
    case ak::kLocal: case ak::kParameter: case ak::kStackTop: direct_from_stack(run, x); break;
    default: unsupported_source(run, x); break;
    }
}

}  // namespace

void store_from_memory(CompileRun& run, const StoreSite& x)
{
    // This comes before the switch because into_direct has no case for an address and would report
    // it as unsupported.
    if (x.source.addrKind == ak::kAddressOfLocal || x.source.addrKind == ak::kAddressOfParameter) {
        // The address is computed into a register and stored from there.
        store_through_register(run, x.source, &x.dest);
        return;
    }
    // Nothing is emitted for such a store, whatever the destination kind.
    if (stores_into_itself(x))
        return;
    switch (x.kind) {
    case ak::kBitVariable:
        // The previous content of the carry is lost here.
        asm_printf(run, "\tMOV\tC,%s\n", x.source_text.c_str());
        asm_printf(run, "\tMOV\t%s,C\n", x.dest_text.c_str());
        break;
    // With a kept pointer and more than two bytes, stepping would change the caller's register. A
    // size 4 value is therefore loaded first and then stored at offsets.
    case ak::kData: into_data_or_frame(run, x, !(x.keep_pointer && x.size > 2)); break;
    case ak::kDirectData: into_direct(run, x); break;
    // XDATA is written by MOVX from a register, so even a direct name is loaded first.
    case ak::kXdata: into_data_or_frame(run, x, false); break;
    case ak::kLocal: case ak::kParameter: into_data_or_frame(run, x, true); break;
    case ak::kRegister: double_home_from_registers(run, x); break;
    default: emitter_error(run, kStoreEmitter, gen_text("unsupported result space - %d", x.kind)); break;
    }
}
