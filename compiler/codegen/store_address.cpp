// Stores of an address immediate (the low byte, the offset, or the offset and the segment of
// a named object). MOVX has no immediate source, so an address bound for XDATA is staged in
// a register.
#include "codegen/emit_conventions.h"
#include "codegen/gen_error.h"
#include "codegen/store_site.h"
#include "output/asm_print.h"

namespace {

namespace ak = addr_kind;

void address_to_data(CompileRun& run, const StoreSite& x)
{
    // The value returned here has to reach close_es_bracket, so each size below falls through to
    // the end instead of returning early.
    RegisterNumber selected = open_es_bracket(run, x);
    const char* p = x.pointer.c_str();
    const char* t = x.source_text.c_str();
    if (x.size == 1) {
        asm_printf(run, "\tMOV.b\t[%s],# LOW %s\n", p, t);
    } else if (x.size == 2) {
        asm_printf(run, "\tMOV.w\t[%s],# OFFSET %s\n", p, t);
    } else if (x.keep_pointer) {
        // The pointer register must keep its value, so the segment word is reached by a
        // displacement of 2.
        asm_printf(run, "\tMOV.w\t[%s],# OFFSET %s\n", p, t);
        asm_printf(run, "\tMOV.w\t[%s+2],# SEG %s\n", p, t);
    } else {
        // The post-increment moves the pointer on by 2, so the segment goes to plain [p], and the
        // register is left at the second word.
        asm_printf(run, "\tMOV.w\t[%s+],# OFFSET %s\n", p, t);
        asm_printf(run, "\tMOV.w\t[%s],# SEG %s\n", p, t);
    }
    close_es_bracket(run, selected);
}

// The destination is written by name, with no pointer register and no ES bracket, which is why the
// byte case can return at once.
void address_to_direct(CompileRun& run, const StoreSite& x)
{
    const char* u = x.dest_text.c_str();
    const char* t = x.source_text.c_str();
    if (x.size == 1) {
        asm_printf(run, "\tMOV.b\t%s,# LOW %s\n", u, t);
        return;
    }
    asm_printf(run, "\tMOV.w\t%s,# OFFSET %s\n", u, t);
    if (x.size == 4)
        asm_printf(run, "\tMOV.w\t%s+2,# SEG %s\n", u, t);
}

// Both words are addressed by displacement from the pointer register, which is not changed, so
// keep_pointer has no part here.
void address_to_frame(CompileRun& run, const StoreSite& x)
{
    const char* p = x.pointer.c_str();
    const char* u = x.dest_text.c_str();
    const char* t = x.source_text.c_str();
    if (x.size == 1) {
        asm_printf(run, "\tMOV.b\t[%s+%s],# LOW %s\n", p, u, t);
        return;
    }
    asm_printf(run, "\tMOV.w\t[%s+%s],# OFFSET %s\n", p, u, t);
    if (x.size == 4)
        asm_printf(run, "\tMOV.w\t[%s+%s+2],# SEG %s\n", p, u, t);
}

}  // namespace

void store_address(CompileRun& run, const StoreSite& x)
{
    // The helpers count on this test: with a size of 8, address_to_data would write two words and
    // address_to_direct only the offset.
    if (x.size != 1 && x.size != 2 && x.size != 4) {
        emitter_error(run, kStoreEmitter, gen_text("unsupported size - %ld", long{x.size}));
        return;
    }
    switch (x.kind) {
    case ak::kData: address_to_data(run, x); break;
    case ak::kDirectData: address_to_direct(run, x); break;
    // The operands themselves are passed on, not their texts, because the address must first be
    // loaded into a register.
    case ak::kXdata: store_through_register(run, x.source, &x.dest); break;
    case ak::kLocal: case ak::kParameter: address_to_frame(run, x); break;
    default: emitter_error(run, kStoreEmitter, gen_text("unsupported space - %d", x.kind)); break;
    }
}
