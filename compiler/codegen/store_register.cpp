// Stores of a register or the carry: into DATA through r6 or a pointer register, a direct
// name, XDATA, a frame place or a double's stack home, and pushes onto the stack top. Values
// of several words are laid out lowest word first everywhere.
#include "codegen/emit_conventions.h"
#include "codegen/gen_error.h"
#include "codegen/store_site.h"
#include "output/asm_print.h"

namespace {

namespace ak = addr_kind;

// Through r6 the pointer steps over the words; a caller's pointer register is read at offsets
// and keeps its value.
void register_to_data(CompileRun& run, const StoreSite& x)
{
    static const char* const kOffsets[] = {"\tMOV\t[%s],%s\n", "\tMOV\t[%s+2],%s\n", "\tMOV\t[%s+4],%s\n",
                                           "\tMOV\t[%s+6],%s\n"};
    RegisterNumber selected = open_es_bracket(run, x);
    const char* p = x.pointer.c_str();
    if (x.size == 8 && x.keep_pointer) {
        for (int i = 0; i < 4; ++i)
            asm_printf(run, kOffsets[i], p, x.src(i));
    } else if (x.size == 8) {
        for (int i = 0; i < 4; ++i)
            asm_printf(run, i < 3 ? "\tMOV\t[%s+],%s\n" : "\tMOV\t[%s],%s\n", p, x.src(i));
    } else {
        asm_printf(run, "\tMOV\t[%s],%s\n", p, x.src(0));
        if (x.size == 4)
            asm_printf(run, "\tMOV\t[%s+2],%s\n", p, x.src(1));
    }
    close_es_bracket(run, selected);
}

void register_to_direct(CompileRun& run, const StoreSite& x)
{
    static const char* const kForms[] = {"\tMOV\t%s,%s\n", "\tMOV\t%s+2,%s\n", "\tMOV\t%s+4,%s\n", "\tMOV\t%s+6,%s\n"};
    for (int i = 0; i < value_words(x.size); ++i)
        asm_printf(run, kForms[i], x.dest_text.c_str(), x.src(i));
}

// MOVX has no offset form: several words step r6 along, a copy when the pointer is the
// caller's register.
void store_xdata(CompileRun& run, const StoreSite& x)
{
    int words = value_words(x.size);
    std::string p = x.pointer;
    if (x.dest.name) {
        asm_printf(run, "\tMOV\t%s,# OFFSET %s\n", kScratchPointerName, x.dest_text.c_str());
    } else if (x.keep_pointer && words > 1) {
        asm_printf(run, "\tMOV\t%s,%s\n", kScratchPointerName, p.c_str());
        p = kScratchPointerName;
    }
    for (int i = 0; i < words; ++i) {
        if (i > 0)
            asm_printf(run, "\tADDS\t%s,#2\n", p.c_str());
        asm_printf(run, "\tMOVX\t[%s],%s\n", p.c_str(), x.src(i));
    }
}

// Frame places and a double's home: the highest word first, each at its own offset.
void register_to_frame(CompileRun& run, const StoreSite& x)
{
    static const char* const kForms[] = {"\tMOV\t[%s+%s],%s\n", "\tMOV\t[%s+%s+2],%s\n", "\tMOV\t[%s+%s+4],%s\n",
                                         "\tMOV\t[%s+%s+6],%s\n"};
    int words = value_words(x.size);
    for (int step = 0; step < words; ++step) {
        int i = words == 4 ? 3 - step : step;
        asm_printf(run, kForms[i], x.pointer.c_str(), x.dest_text.c_str(), x.src(i));
    }
}

// A register list is pushed from its highest register down, so the lowest word ends at the
// lowest address whatever order the list is written in.
void push(CompileRun& run, const StoreSite& x)
{
    if (x.size == 8) {
        asm_printf(run, "\tPUSH\t%s,%s,%s,%s\n", x.src(0), x.src(1), x.src(2), x.src(3));
        run.codegen.push_depth += 8;
    } else if (x.size == 4) {
        asm_printf(run, "\tPUSH\t%s,%s\n", x.src(1), x.src(0));
        run.codegen.push_depth += 4;
    } else {
        asm_printf(run, "\tPUSH\t%s\n", x.src(0));
        run.codegen.push_depth += 2;
    }
}

}  // namespace

void store_from_register(CompileRun& run, const StoreSite& x)
{
    // The carry goes only to a bit; it has no register to store anywhere else.
    if (x.source.addrKind == ak::kCarry && x.kind != ak::kBitVariable) {
        emitter_error(run, kStoreEmitter, gen_text("unsupported result space - %d", x.kind));
        return;
    }
    switch (x.kind) {
    case ak::kBitVariable: asm_printf(run, "\tMOV\t%s,C\n", x.dest_text.c_str()); break;
    case ak::kData: register_to_data(run, x); break;
    case ak::kDirectData: register_to_direct(run, x); break;
    case ak::kXdata: store_xdata(run, x); break;
    case ak::kLocal: case ak::kParameter: register_to_frame(run, x); break;
    case ak::kRegister:
        // A register destination is a double's registers with their home on the stack.
        if (x.dest.typeCode == operand_type::kDouble)
            register_to_frame(run, x);
        else
            emitter_error(run, kStoreEmitter, gen_text("unsupported result space - %d", x.kind));
        break;
    case ak::kStackTop: push(run, x); break;
    default: emitter_error(run, kStoreEmitter, gen_text("unsupported result space - %d", x.kind)); break;
    }
}
