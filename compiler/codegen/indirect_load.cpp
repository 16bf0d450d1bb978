// Loads through a pointer. The pointer's offset goes into r6 unless it already is in a
// register; a far pointer's segment byte goes into ES (DATA) or CS (CODE) and the pointer
// register's select bit makes the access use it. Values of several words lie lowest word
// first in every space, so D0 always takes the word at the pointer itself.
#include <algorithm>
#include <cstring>

#include "codegen/emit_conventions.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/operand_text.h"
#include "output/asm_print.h"
#include "output/asm_writer.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;
namespace os = operand_space;

// Loads the value a pointer refers to into the destination's registers. gen_indirect first settles
// the pointer's space, has the combination checked, and then takes one of two paths, for a pointer
// in a register or for one in memory, a constant or an address. Both paths deal with a far
// pointer's segment before reading, and segment_loaded carries that fact on to the select bit and
// to the end of gen_indirect. The pointer's descriptor is changed in place on the way, so the
// order of the steps matters.
constexpr const char* kIndirectEmitter = "gen_indirect";

// `pointer` refers to the caller's own descriptor, so changes of its type and size are seen
// outside until gen_indirect sets them back. dest_regs owns the names that dw returns, which are
// valid only while this object lives.
struct IndirectLoad {
    OperandDesc& pointer;
    const OperandDesc& dest;
    RegisterNames dest_regs;
    bool segment_loaded = false;   // a far pointer's segment went into ES or CS
    const char* dw(int i) const { return dest_regs[static_cast<std::size_t>(i)].c_str(); }
};

bool is_data_operand_space(OperandSpace s) { return s == os::kData || s == os::kDirectData; }

// ES for DATA, CS for CODE; XDATA has no segment register.
const char* segment_register(OperandSpace s)
{
    // Null means that no segment move is to be printed; the callers test for it.
    if (s == os::kCode)
        return "?C_CS";
    return is_data_operand_space(s) ? "?C_ES" : nullptr;
}

bool indirect_fails(CompileRun& run, const std::string& text)
{
    emitter_error(run, kIndirectEmitter, text);
    return false;
}

// Stops at the first failure, before any load is printed. The accepted value sizes end at 8 bytes,
// four words, which is as many as the tables in read_data_register hold.
bool indirect_checks_pass(CompileRun& run, const OperandDesc& p, const OperandDesc& dest)
{
    if (p.typeCode != ot::kNearPointer && p.typeCode != ot::kFarPointer)
        return indirect_fails(run, gen_text("only spaced pointer is allowed - %d", p.typeCode));
    if (!is_data_operand_space(p.space) && p.space != os::kXdata && p.space != os::kCode)
        return indirect_fails(run, gen_text("unsupported pointed space - %d", p.space));
    if (dest.addrKind != ak::kRegister)
        return indirect_fails(run, gen_text("only register is allowed for indirect result - %d", dest.addrKind));
    if (p.size != 2 && p.size != 4)
        return indirect_fails(run, gen_text("unsupported pointer size - %ld", long{p.size}));
    int32_t z = p.pointeeSize;
    if (z != 1 && z != 2 && z != 4 && z != 8)
        return indirect_fails(run, gen_text("unsupported type size - %ld", long{z}));
    return true;
}

// For use once the segment has been dealt with and only the 16-bit offset still counts. The
// register number stays as it is.
void become_near(OperandDesc& p)
{
    p.typeCode = ot::kNearPointer;
    p.size = 2;
}

// The segment of a far pointer that lives in memory, in a constant or in an address.
void select_memory_segment(CompileRun& run, IndirectLoad& x, const std::string& t)
{
    OperandDesc& p = x.pointer;
    const char* seg = segment_register(p.space);
    if (p.addrKind == ak::kAddressOfName) {
        if (seg)
            asm_printf(run, "\tMOV.b\t%s,# SEG %s\n", seg, t.c_str());
        // Set for XDATA too, although nothing was printed: gen_indirect then marks the pointer as
        // far again.
        x.segment_loaded = true;
    } else if (p.addrKind == ak::kConstant) {
        // The segment is taken from the whole constant, so this must come before the mask. 0x21234
        // is printed as SEG 135732, and 0x1234 is left as the offset.
        if (seg)
            asm_printf(run, "\tMOV.b\t%s,# SEG %ld\n", seg, static_cast<long>(const_word(p)));
        set_const_word(p, const_word(p) & 0xFFFF);
        become_near(p);
        x.segment_loaded = true;
    } else if (p.addrKind != ak::kAddressOfLocal && p.addrKind != ak::kAddressOfParameter && seg) {
        // The segment byte is the low byte of the pointer's high word.
        OperandDesc segment = p;
        segment.typeCode = ot::kUnsignedChar;
        segment.size = 1;
        segment.pointeeType = 0;
        segment.pointeeSize = 0;
        // Words lie lowest first, so the high word starts two bytes in: for a pointer at
        // displacement 4 the segment byte is at 6.
        segment.displacement = p.displacement + 2;
        OperandDesc target{};
        target.typeCode = ot::kUnsignedChar;
        target.size = 1;
        target.addrKind = ak::kDirectData;
        // target.name points into this string, which therefore has to live until the move has been
        // generated.
        std::string name = seg;
        target.name = name.data();
        gen_move_to_mem(run, &segment, &target);
        become_near(p);
        x.segment_loaded = true;
    }
}

void load_offset_into_r6(CompileRun& run, OperandDesc& p, const std::string& t)
{
    // The assembler works out the offset of a name, so an immediate move is enough and the
    // descriptor stays unchanged.
    if (p.addrKind == ak::kAddressOfName) {
        asm_printf(run, "\tMOV\t%s,# OFFSET %s\n", kScratchPointerName, t.c_str());
        return;
    }
    // Seen as a two-byte integer, the pointer gives just its low word, the offset. The copy for r6
    // is made afterwards and so has the same size.
    p.typeCode = ot::kUnsignedInt;
    p.size = 2;
    OperandDesc r6 = p;
    register_operand(r6, kScratchPointer);
    r6.typeCode = ot::kUnsignedInt;
    gen_move_to_reg(run, &p, &r6);
}

// DATA through the pointer's own register: each word at its offset, the highest first. A
// word that lands in the pointer's register is read last, when the pointer is no longer needed.
void read_data_register(CompileRun& run, const IndirectLoad& x, const char* pr, int words)
{
    static const char* const kForms[] = {"\tMOV\t%s,[%s]\n", "\tMOV\t%s,[%s+2]\n", "\tMOV\t%s,[%s+4]\n",
                                         "\tMOV\t%s,[%s+6]\n"};
    int order[4] = {0, 1, 2, 3};
    // Only a four-word value is turned round to 3, 2, 1, 0; shorter ones are read in ascending
    // order.
    if (words == 4)
        std::reverse(order, order + 4);
    // If word 1 lands in the pointer's register, 3, 2, 1, 0 becomes 3, 2, 0, 1. Read any earlier,
    // it would overwrite the address the remaining words need. The partition is stable, so the
    // other words keep their order.
    std::stable_partition(order, order + words, [&](int i) { return std::strcmp(x.dw(i), pr) != 0; });
    for (int step = 0; step < words; ++step)
        asm_printf(run, kForms[order[step]], x.dw(order[step]), pr);
}

// Unlike DATA, CODE needs the select bit in the large model even when this load has set no
// segment.
bool code_select(const CompileRun& run, const IndirectLoad& x)
{
    return run.params.genCodeModel == code_model::kLarge || x.segment_loaded;
}

void read_through_r6(CompileRun& run, const IndirectLoad& x, int words)
{
    // The select bit is on just for the reads and is cleared after them, so a later access through
    // r6 does not use the segment by accident.
    OperandSpace space = x.pointer.space;
    if (is_data_operand_space(space)) {
        if (x.segment_loaded)
            gen_seg_select(run, 1, kScratchPointer);
        read_words_through_scratch(run, ScratchSpace::kData, x.dest_regs, words);
        if (x.segment_loaded)
            gen_seg_select(run, 0, kScratchPointer);
    } else if (space == os::kXdata) {
        read_words_through_scratch(run, ScratchSpace::kXdata, x.dest_regs, words);
    } else {
        bool select = code_select(run, x);
        if (select)
            gen_seg_select(run, 1, kScratchPointer);
        read_words_through_scratch(run, ScratchSpace::kCode, x.dest_regs, words);
        if (select)
            gen_seg_select(run, 0, kScratchPointer);
    }
}

void copy_into_r6(CompileRun& run, RegisterNumber pointer, const char* pr)
{
    if (pointer != kScratchPointer)
        asm_printf(run, "\tMOV\t%s,%s\n", kScratchPointerName, pr);
}

void load_from_memory_pointer(CompileRun& run, IndirectLoad& x, int words)
{
    // The text is made before the steps below change the descriptor it is made from.
    std::string t = operand_text(run, x.pointer);
    // The segment comes before the offset: load_offset_into_r6 may turn the descriptor into a
    // plain integer, and this test for a far pointer would then fail.
    if (x.pointer.typeCode == ot::kFarPointer)
        select_memory_segment(run, x, t);
    load_offset_into_r6(run, x.pointer, t);
    read_through_r6(run, x, words);
}

void load_from_register_pointer(CompileRun& run, IndirectLoad& x, int words)
{
    OperandDesc& p = x.pointer;
    // A far pointer fills a register pair; its low word holds the offset, and that is the register
    // whose select bit counts.
    RegisterNumber pointer = p.typeCode == ot::kFarPointer ? reg_low_word(p.reg) : p.reg;
    std::string pr = reg_name(p.reg)[0];
    if (p.typeCode == ot::kFarPointer) {
        x.segment_loaded = true;
        const char* seg = segment_register(p.space);
        if (seg)
            asm_printf(run, "\tMOV.b\t%s,%s\n", seg, reg_name(reg_low_byte(reg_high_word(p.reg)))[0].c_str());
        // p.reg still names the whole pair, so putting back type and size is enough to restore the
        // far pointer.
        become_near(p);
    }
    // DATA is read with displacements from whichever register holds the pointer, so r6 is not used
    // here.
    if (is_data_operand_space(p.space)) {
        if (x.segment_loaded)
            gen_seg_select(run, 1, pointer);
        read_data_register(run, x, pr.c_str(), words);
        if (x.segment_loaded)
            gen_seg_select(run, 0, pointer);
    } else if (p.space == os::kXdata) {
        // One word needs no stepping and is read through the pointer's own register; several words
        // go through r6, from a copy of the pointer.
        if (words == 1) {
            asm_printf(run, "\tMOVX\t%s,[%s]\n", x.dw(0), pr.c_str());
        } else {
            copy_into_r6(run, pointer, pr.c_str());
            read_words_through_scratch(run, ScratchSpace::kXdata, x.dest_regs, words);
        }
    } else {
        bool select = code_select(run, x);
        // The select bit set is that of r6, not of the pointer's register, because the reads below
        // go through r6.
        if (select)
            gen_seg_select(run, 1, kScratchPointer);
        copy_into_r6(run, pointer, pr.c_str());
        read_words_through_scratch(run, ScratchSpace::kCode, x.dest_regs, words);
        if (select)
            gen_seg_select(run, 0, kScratchPointer);
    }
}

}  // namespace

void gen_indirect(CompileRun& run, OperandDesc* pointer, OperandDesc* destination)
{
    OperandDesc& p = *pointer;
    // The space may hold the address kind of a local or a parameter instead; both are read as
    // DATA. This has to happen before the checks, which would refuse those values.
    if (p.space == ak::kLocal || p.space == ak::kParameter)
        p.space = os::kData;
    direct_kind_of_bit_data(p);
    if (p.space == os::kBitData)
        p.space = os::kDirectData;
    if (!indirect_checks_pass(run, p, *destination))
        return;
    // The register names are looked up only now, when the checks have made sure that the
    // destination is a register.
    IndirectLoad x{p, *destination, reg_name(destination->reg)};
    int words = value_words(p.pointeeSize);
    if (p.addrKind == ak::kRegister)
        load_from_register_pointer(run, x, words);
    else
        load_from_memory_pointer(run, x, words);
    // Undoes become_near, so the caller gets its pointer back as far. After a CODE load, CS is
    // also set to the constants' segment again in every model but huge, so the pointer's segment
    // does not stay behind in it.
    if (x.segment_loaded) {
        p.typeCode = ot::kFarPointer;
        p.size = 4;
        if (p.space == os::kCode && run.params.genCodeModel != code_model::kHuge)
            asm_printf(run, "\tMOV.b\t%s,# SEG %s\n", "?C_CS", segment_name(run, segment_kind::kConstants));
    }
}
