// Stores of constants. MOVS holds a 4-bit signed immediate and is used where the value fits;
// frame places always take the long form. XDATA has no immediate store, so the constant goes
// through a register.
#include "codegen/emit_conventions.h"
#include "codegen/gen_error.h"
#include "codegen/store_site.h"
#include "output/asm_print.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

// MOVS where the value fits its 4-bit signed immediate, else MOV with the unsigned form.
// `size` is the suffix (".b", ".w" or none), `place` the operand written before the value.
void store_immediate(CompileRun& run, const char* size, const std::string& place, long value, bool is_signed,
                    uint32_t as_unsigned)
{
    bool short_form = is_signed ? value >= -8 && value <= 7 : value <= 7;
    if (short_form)
        asm_printf(run, "\tMOVS%s\t%s,#%ld\n", size, place.c_str(), value);
    else
        asm_printf(run, "\tMOV%s\t%s,#%u\n", size, place.c_str(), as_unsigned);
}

void move_word(CompileRun& run, const char* size, const std::string& place, uint32_t word)
{
    store_immediate(run, size, place, static_cast<long>(word), false, word);
}

int words_of_type(OperandType t)
{
    switch (t) {
    case ot::kSignedChar: case ot::kUnsignedChar: case ot::kInt: case ot::kUnsignedInt: case ot::kNearPointer:
        return 1;
    case ot::kLong: case ot::kUnsignedLong: case ot::kFloat: case ot::kFarPointer:
        return 2;
    case ot::kDouble:
        return 4;
    default:
        return 0;
    }
}

// A one-word constant by its type.
void store_single(CompileRun& run, const OperandDesc& s, const std::string& place)
{
    switch (s.typeCode) {
    case ot::kSignedChar: {
        auto v = static_cast<int8_t>(const_byte(s));
        store_immediate(run, ".b", place, v, true, static_cast<uint8_t>(v));
        break;
    }
    case ot::kUnsignedChar:
        move_word(run, ".b", place, const_byte(s));
        break;
    case ot::kInt: {
        auto v = static_cast<int32_t>(const_word(s));
        store_immediate(run, ".w", place, v, true, const_word(s) & 0xFFFF);
        break;
    }
    default:
        store_immediate(run, ".w", place, static_cast<long>(const_word(s)), false, const_word(s) & 0xFFFF);
        break;
    }
}

// Through r6 the words post-increment the pointer but the last; a caller's pointer register
// is written at offsets and keeps its value.
void constant_to_data(CompileRun& run, const StoreSite& x, int words)
{
    RegisterNumber selected = open_es_bracket(run, x);
    if (words == 1) {
        store_single(run, x.source, "[" + x.pointer + "]");
    } else if (x.keep_pointer) {
        for (int i = 0; i < words; ++i)
            move_word(run, ".w", "[" + x.pointer + (i == 0 ? "" : "+" + std::to_string(2 * i)) + "]", const_word16(x.source, i));
    } else {
        for (int i = 0; i < words; ++i)
            move_word(run, ".w", "[" + x.pointer + (i + 1 < words ? "+]" : "]"), const_word16(x.source, i));
    }
    close_es_bracket(run, selected);
}

void constant_to_direct(CompileRun& run, const StoreSite& x, int words)
{
    if (words == 1) {
        store_single(run, x.source, x.dest_text);
        return;
    }
    for (int i = 0; i < words; ++i)
        move_word(run, ".w", i == 0 ? x.dest_text : x.dest_text + "+" + std::to_string(2 * i), const_word16(x.source, i));
}

// Frame places take the long form; two words low word first, four from the highest down.
void constant_to_frame(CompileRun& run, const StoreSite& x)
{
    static const char* const kForms[] = {"\tMOV.w\t[%s+%s],#%u\n", "\tMOV.w\t[%s+%s+2],#%u\n",
                                         "\tMOV.w\t[%s+%s+4],#%u\n", "\tMOV.w\t[%s+%s+6],#%u\n"};
    if (x.size == 1) {
        asm_printf(run, "\tMOV.b\t[%s+%s],#%u\n", x.pointer.c_str(), x.dest_text.c_str(), unsigned{const_byte(x.source)});
        return;
    }
    int words = value_words(x.size);
    for (int step = 0; step < words; ++step) {
        int i = words == 4 ? 3 - step : step;
        asm_printf(run, kForms[i], x.pointer.c_str(), x.dest_text.c_str(), const_word16(x.source, i));
    }
}

// A double's home on the stack, the highest word first.
void store_double_home(CompileRun& run, const StoreSite& x)
{
    if (x.size != 8) {
        emitter_error(run, kStoreEmitter, gen_text("unsupported op space - %d", x.kind));
        return;
    }
    for (int i = 3; i >= 0; --i) {
        uint32_t word = const_word16(x.source, i);
        const char* form = word <= 7 ? "\tMOVS\t[%s+%s+%d],#%u\n" : "\tMOV\t[%s+%s+%d],#%u\n";
        asm_printf(run, form, x.pointer.c_str(), x.dest_text.c_str(), 2 * i, word);
    }
}

void store_bit(CompileRun& run, const StoreSite& x)
{
    asm_printf(run, "\t%s\t%s\n", const_word(x.source) == 0 ? "CLR" : "SETB", x.dest_text.c_str());
}

// DATA and direct stores write the constant by its type; a type without a form is refused
// rather than left unstored.
bool storable_type(CompileRun& run, const OperandDesc& s)
{
    if (words_of_type(s.typeCode) != 0)
        return true;
    if (s.typeCode == ot::kNearPointerNoSpace)
        emitter_error(run, kStoreEmitter, "Unspaced pointer not handled");
    else
        emitter_error(run, kStoreEmitter, gen_text("unsupported exp type assignment - %d", s.typeCode));
    return false;
}

}  // namespace

void store_constant(CompileRun& run, const StoreSite& x)
{
    switch (x.kind) {
    case ak::kBitVariable:
        store_bit(run, x);
        break;
    case ak::kData:
        if (storable_type(run, x.source))
            constant_to_data(run, x, words_of_type(x.source.typeCode));
        break;
    case ak::kDirectData:
        if (storable_type(run, x.source))
            constant_to_direct(run, x, words_of_type(x.source.typeCode));
        break;
    case ak::kXdata:
        store_through_register(run, x.source, &x.dest);
        break;
    case ak::kLocal: case ak::kParameter:
        constant_to_frame(run, x);
        break;
    case ak::kRegister:
        store_double_home(run, x);
        break;
    default:
        emitter_error(run, kStoreEmitter, gen_text("unsupported op space - %d", x.kind));
        break;
    }
}
