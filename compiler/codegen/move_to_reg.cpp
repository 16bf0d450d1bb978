// Loads of any operand into a register or the carry. Values of more than one word are laid
// out lowest word first in every memory space, so each word register takes the word at its
// own offset: D0 the lowest address, D3 the highest.
#include "codegen/emit_conventions.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/operand_text.h"
#include "output/asm_print.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

constexpr const char* kMoveToRegEmitter = "gen_move_to_reg";

// The texts one load works with: the destination's register slots and the source's text.
struct LoadTexts {
    // Slot 0 is the lowest word. The source register names are looked up for every source but mean
    // something only when it is a register.
    RegisterNames dest_regs;
    RegisterNames source_regs;
    std::string source_text;
    const char* dest(int i) const { return dest_regs[static_cast<std::size_t>(i)].c_str(); }
    const char* src(int i) const { return source_regs[static_cast<std::size_t>(i)].c_str(); }
};

// MOVS holds a 4-bit signed immediate; larger values take MOV with the unsigned form.
void load_immediate(CompileRun& run, const char* reg, long value, bool is_signed, uint32_t as_unsigned)
{
    // A signed -3 prints as MOVS #-3, while a signed 16-bit -100 prints as MOV #65436. An unsigned
    // 65533 has the same 16 bits as -3 but takes the long form, because only its value is
    // compared.
    bool short_form = is_signed ? value >= -8 && value <= 7 : value <= 7;
    if (short_form)
        asm_printf(run, "\tMOVS\t%s,#%ld\n", reg, value);
    else
        asm_printf(run, "\tMOV\t%s,#%u\n", reg, as_unsigned);
}

// One word of a wider constant has no sign of its own: both words of a long -1 are printed as
// #65535.
void move_word_immediate(CompileRun& run, const char* reg, uint32_t word)
{
    load_immediate(run, reg, static_cast<long>(word), false, word);
}

// The destination's type, not the source's, decides how the constant's bytes are read and how many
// registers are filled.
void load_constant(CompileRun& run, const OperandDesc& s, const OperandDesc& dest, const LoadTexts& x)
{
    // The carry holds one bit, so any nonzero value in the low 32 bits sets it.
    if (dest.addrKind == ak::kCarry) {
        asm_printf(run, "\t%s\t%s\n", const_word(s) == 0 ? "CLR" : "SETB", "?C_CY");
        return;
    }
    switch (dest.typeCode) {
    case ot::kSignedChar: {
        // The cast restores the sign for the short form: byte 255 prints as #-1, while byte 156 is
        // -100 and takes the long form as #156.
        auto v = static_cast<int8_t>(const_byte(s));
        load_immediate(run, x.dest(0), v, true, static_cast<uint8_t>(v));
        break;
    }
    case ot::kUnsignedChar:
        move_word_immediate(run, x.dest(0), const_byte(s));
        break;
    case ot::kInt: {
        // Counts on the constant being kept sign-extended to 32 bits, as the setters do through
        // narrowed_word. For -5 the word is 0xFFFFFFFB and fits MOVS; a bare 0xFFFB would read as
        // 65531 and take the long form.
        auto v = static_cast<int32_t>(const_word(s));
        load_immediate(run, x.dest(0), v, true, const_word(s) & 0xFFFF);
        break;
    }
    case ot::kUnsignedInt: case ot::kNearPointer: {
        uint32_t v = const_word(s);
        load_immediate(run, x.dest(0), static_cast<long>(v), false, v & 0xFFFF);
        break;
    }
    case ot::kLong: case ot::kUnsignedLong: case ot::kFloat: case ot::kFarPointer:
        // A float is moved as its bit pattern: 1.0 is 0x3F800000, so the low register gets 0 and
        // the high one 16256.
        for (int i = 0; i < 2; ++i)
            move_word_immediate(run, x.dest(i), const_word16(s, i));
        break;
    case ot::kDouble:
        for (int i = 3; i >= 0; --i)
            move_word_immediate(run, x.dest(i), const_word16(s, i));
        break;
    case ot::kNearPointerNoSpace:
        emitter_error(run, kMoveToRegEmitter, "Unspaced pointer not handled");
        break;
    default:
        break;
    }
}

void load_register(CompileRun& run, const OperandDesc& s, const OperandDesc& dest, const LoadTexts& x)
{
    // The compare borrows only when the register is 0, which gives the opposite of the wanted bit;
    // flipping the top bit of the status byte corrects it. A register holding 5 compares with
    // carry 0 and ends with carry 1.
    if (dest.addrKind == ak::kCarry) {
        asm_printf(run, "\tCMP\t%s,#1\n", x.src(0));   // carry: the register is 0
        asm_printf(run, "\tXOR.b\t%s,#80h\n", "?C_PSWL");   // carry: it is not
        return;
    }
    // The value is already in place, and moving it onto itself would only add instructions.
    if (s.reg == dest.reg)
        return;
    // Two words move low word first; four from the highest down.
    int words = value_words(s.size);
    // With four words, i runs 3, 2, 1, 0; with two it runs 0, 1. Word i of the source always lands
    // in word i of the destination.
    for (int step = 0; step < words; ++step) {
        int i = words == 4 ? 3 - step : step;
        asm_printf(run, "\tMOV\t%s,%s\n", x.dest(i), x.src(i));
    }
}

// The size picks the part of the address: one byte takes its low byte, two bytes its offset, and
// four bytes the offset in the low word with the segment in the high word.
void load_address_immediate(CompileRun& run, const OperandDesc& s, const LoadTexts& x)
{
    const char* t = x.source_text.c_str();
    if (s.size == 1)
        asm_printf(run, "\tMOV\t%s,# LOW %s\n", x.dest(0), t);
    if (s.size == 2 || s.size == 4)
        asm_printf(run, "\tMOV\t%s,# OFFSET %s\n", x.dest(0), t);
    if (s.size == 4)
        asm_printf(run, "\tMOV\t%s,# SEG %s\n", x.dest(1), t);
}

// DATA through r6: post-increment between the words.
void load_data(CompileRun& run, const OperandDesc& s, const LoadTexts& x)
{
    open_data_access(run, s, x.source_text);
    read_words_through_scratch(run, ScratchSpace::kData, x.dest_regs, value_words(s.size));
    close_data_access(run, s);
}

// Unlike DATA and CODE, this access has no opening and closing calls around it: loading r6 with
// the offset is the whole preparation.
void load_xdata(CompileRun& run, const LoadTexts& x, int words)
{
    asm_printf(run, "\tMOV\tr6,# OFFSET %s\n", x.source_text.c_str());
    read_words_through_scratch(run, ScratchSpace::kXdata, x.dest_regs, words);
}

void load_code(CompileRun& run, const OperandDesc& s, const LoadTexts& x)
{
    // The flag links the opening and closing calls and must be handed on unchanged.
    bool cs_loaded = open_code_access(run, s, x.source_text);
    read_words_through_scratch(run, ScratchSpace::kCode, x.dest_regs, value_words(s.size));
    close_code_access(run, cs_loaded);
}

// A direct name, a frame place or the stack top: each word at its offset, highest first.
void load_at_offsets(CompileRun& run, const OperandDesc& s, const LoadTexts& x)
{
    // Entry i addresses word i, 2 * i bytes up, so word 3 is at +6. The entries serve as print
    // formats: those for direct names and the stack top take two texts, the frame ones three, and
    // the calls below must match.
    static const char* const kDirect[] = {"\tMOV\t%s,%s\n", "\tMOV\t%s,%s+2\n", "\tMOV\t%s,%s+4\n", "\tMOV\t%s,%s+6\n"};
    static const char* const kFrame[] = {"\tMOV\t%s,[%s+%s]\n", "\tMOV\t%s,[%s+%s+2]\n", "\tMOV\t%s,[%s+%s+4]\n",
                                         "\tMOV\t%s,[%s+%s+6]\n"};
    static const char* const kTop[] = {"\tMOV\t%s,[%s]\n", "\tMOV\t%s,[%s+2]\n", "\tMOV\t%s,[%s+4]\n", "\tMOV\t%s,[%s+6]\n"};
    int words = value_words(s.size);
    // Two words load low word first; four load from the highest down.
    for (int step = 0; step < words; ++step) {
        int i = words == 4 ? 3 - step : step;
        // The last branch serves both locals and parameters, the only other kinds load_memory
        // sends here.
        if (s.addrKind == ak::kDirectData)
            asm_printf(run, kDirect[i], x.dest(i), x.source_text.c_str());
        else if (s.addrKind == ak::kStackTop)
            asm_printf(run, kTop[i], x.dest(i), kStackPointerName);
        else
            asm_printf(run, kFrame[i], x.dest(i), kStackPointerName, x.source_text.c_str());
    }
}

// Chosen by the address kind, not the space field. A kind without a case is reported and nothing
// is loaded.
void load_memory(CompileRun& run, const OperandDesc& s, const LoadTexts& x)
{
    switch (s.addrKind) {
    case ak::kData: load_data(run, s, x); break;
    case ak::kXdata: load_xdata(run, x, value_words(s.size)); break;
    case ak::kCode: load_code(run, s, x); break;
    case ak::kDirectData: case ak::kLocal: case ak::kParameter: case ak::kStackTop:
        load_at_offsets(run, s, x);
        break;
    default:
        emitter_error(run, kMoveToRegEmitter, gen_text("unsupported op space - %d", s.addrKind));
        break;
    }
}

// Types are not compared, unlike in a store, so a value may be loaded into a register of another
// type of the same size. Sizes must match and be 1, 2, 4 or 8.
bool move_checks_pass(CompileRun& run, const OperandDesc& s, const OperandDesc& dest)
{
    if (dest.addrKind != ak::kRegister && dest.addrKind != ak::kCarry)
        emitter_error(run, kMoveToRegEmitter, gen_text("incorrect result space - %d", dest.addrKind));   // goes on
    if (dest.size != s.size) {
        emitter_error(run, kMoveToRegEmitter, gen_text("size difference - %ld,%ld", long{dest.size}, long{s.size}));
        return false;
    }
    if (s.size != 1 && s.size != 2 && s.size != 4 && s.size != 8) {
        emitter_error(run, kMoveToRegEmitter, gen_text("unsupported size - %ld", long{s.size}));
        return false;
    }
    return true;
}

}  // namespace

// The source descriptor is changed in place while its space is normalised; the destination is only
// read here.
void gen_move_to_reg(CompileRun& run, OperandDesc* source, OperandDesc* destination)
{
    OperandDesc& s = *source;
    const OperandDesc& dest = *destination;
    direct_kind_of_bit_data(s);
    if (s.space == operand_space::kBitData || s.space == operand_space::kSfr)
        s.space = operand_space::kDirectData;
    if (!move_checks_pass(run, s, dest))
        return;
    // Built after the normalisation, since the text is made from the descriptor as it then stands.
    LoadTexts x{reg_name(dest.reg), reg_name(s.reg), operand_text(run, s)};
    switch (s.addrKind) {
    case ak::kCarry:
        // From carry to carry nothing is printed, because the bit is already there.
        if (dest.addrKind != ak::kCarry)
            emitter_error(run, kMoveToRegEmitter, gen_text("unsupported result space for Carry - %d", dest.addrKind));
        break;
    case ak::kRegister:
        load_register(run, s, dest, x);
        break;
    case ak::kConstant:
        load_constant(run, s, dest, x);
        break;
    case ak::kAddressOfName:
        load_address_immediate(run, s, x);
        break;
    // A frame address depends on the stack pointer at run time, so it cannot be an immediate as a
    // named address can.
    case ak::kAddressOfLocal: case ak::kAddressOfParameter:
        gen_address(run, source, destination);
        break;
    default:
        // The carry takes a bit straight from memory by its text, without a word register in
        // between.
        if (dest.addrKind == ak::kCarry)
            asm_printf(run, "\tMOV\tC,%s\n", x.source_text.c_str());
        else
            load_memory(run, s, x);
        break;
    }
}
