// Structure copies: a counted loop that moves one word per turn from the source pointer to
// the destination pointer. An object of odd size (an array of an odd number of bytes) starts
// at an odd address, where a word access would take the even byte below it, so its copy moves
// one byte per turn. The loop's registers (the source pointer when the source is not
// already in one, the counter, and a scratch word for XDATA and CODE) are taken among R0 to
// R5 where they are free; a register that holds a live value is pushed around the copy. No
// register is ever loaded over one of the two pointers.
#include <vector>

#include "codegen/assignments.h"
#include "codegen/emit_conventions.h"
#include "codegen/gen_error.h"
#include "codegen/operand_text.h"
#include "codegen/store_site.h"
#include "output/asm_print.h"
#include "output/asm_writer.h"

namespace {

namespace ak = addr_kind;

constexpr int kCopyLabelKind = 6;

struct CopyPlan {
    AddrKind k;                        // where the words go
    AddrKind from;                     // where they come from
    RegisterNumber pd;                 // destination pointer
    RegisterNumber ps;                 // source pointer
    bool ps_given;                     // the source is already a pointer register
    RegisterNumber counter = reg::kNone;
    RegisterNumber scratch = reg::kNone;
    std::vector<RegisterNumber> saved; // pushed around the copy
};

bool is_data_kind(AddrKind k)
{
    return k == ak::kData || k == ak::kDirectData || k == ak::kLocal || k == ak::kParameter;
}

bool overlaps(RegisterNumber word, RegisterNumber held)
{
    if (held == reg::kNone)
        return false;
    return word == reg_low_word(held) || word == reg_high_word(held);
}

// The first of R0 to R5 that is neither a pointer nor taken for the loop, free ones first; a
// register in use is pushed.
RegisterNumber take_loop_register(const CompileRun& run, CopyPlan& plan)
{
    auto usable = [&plan](RegisterNumber r) {
        return !overlaps(r, plan.pd) && !overlaps(r, plan.ps) && r != plan.counter && r != plan.scratch;
    };
    for (RegisterNumber r = 101; r <= 106; ++r)
        if (usable(r) && reg_is_free(run, r))
            return r;
    for (RegisterNumber r = 101; r <= 106; ++r) {
        if (usable(r)) {
            plan.saved.push_back(r);
            return r;
        }
    }
    return reg::kNone;
}

const char* register_text_kept(RegisterNumber r, RegisterNames& keep)
{
    keep = reg_name(r);
    return keep[0].c_str();
}

void load_pointers(CompileRun& run, const StoreSite& x, const CopyPlan& plan)
{
    std::string u = operand_text(run, x.dest);   // after the pushes
    std::string t = operand_text(run, x.source);
    RegisterNames keep;
    if (x.dest.addrKind != ak::kRegister) {
        if (x.dest.name)
            asm_printf(run, "\tMOV\t%s,# OFFSET %s\n", kScratchPointerName, u.c_str());
        else if (is_frame_kind(x.dest.addrKind))
            asm_printf(run, "\tLEA\t%s,%s+%s\n", kScratchPointerName, kStackPointerName, u.c_str());
    }
    if (plan.ps_given)
        return;
    const char* ps = register_text_kept(plan.ps, keep);
    if (x.source.name) {
        asm_printf(run, "\tMOV\t%s,# OFFSET %s\n", ps, t.c_str());
        if (plan.from == ak::kCode && run.params.genCodeModel == code_model::kHuge)
            asm_printf(run, "\tMOV.b\t%s,# SEG %s\n", "?C_CS", t.c_str());
    } else if (is_frame_kind(plan.from)) {
        asm_printf(run, "\tLEA\t%s,%s+%s\n", ps, kStackPointerName, t.c_str());
    }
}

// One turn of the loop: a word, or a byte when `unit` is 1.
void print_loop_body(CompileRun& run, const CopyPlan& plan, const std::string& label, int unit)
{
    RegisterNames k1, k2, k3, k4;
    const char* pd = register_text_kept(plan.pd, k1);
    const char* ps = register_text_kept(plan.ps, k2);
    const char* counter = register_text_kept(plan.counter, k3);
    std::string scratch;
    if (plan.scratch != reg::kNone)
        scratch = unit == 1 ? reg_name(reg_low_byte(plan.scratch))[0] : register_text_kept(plan.scratch, k4);
    const char* s = scratch.c_str();
    bool to_xdata = plan.k == ak::kXdata;
    if (plan.from == ak::kXdata) {
        asm_printf(run, "\tMOVX\t%s,[%s]\n", s, ps);
    } else if (plan.from == ak::kCode) {
        asm_printf(run, "\tMOVC\t%s,[%s+]\n", s, ps);
    } else if (to_xdata) {
        asm_printf(run, "\tMOV\t%s,[%s+]\n", s, ps);
    } else {
        asm_printf(run, unit == 1 ? "\tMOV.b\t[%s+],[%s+]\n" : "\tMOV.w\t[%s+],[%s+]\n", pd, ps);
    }
    if (to_xdata)
        asm_printf(run, "\tMOVX\t[%s],%s\n", pd, s);
    else if (plan.from == ak::kXdata || plan.from == ak::kCode)
        asm_printf(run, "\tMOV\t[%s+],%s\n", pd, s);
    if (plan.from == ak::kXdata)
        asm_printf(run, "\tADDS\t%s,#%d\n", ps, unit);
    if (to_xdata)
        asm_printf(run, "\tADDS\t%s,#%d\n", pd, unit);
    asm_printf(run, "\tDJNZ\t%s,%s\n", counter, label.c_str());
}

// The last byte of an odd size, through the scratch register's low byte.
void copy_last_byte(CompileRun& run, const CopyPlan& plan)
{
    RegisterNames k1, k2;
    const char* pd = register_text_kept(plan.pd, k1);
    const char* ps = register_text_kept(plan.ps, k2);
    std::string low = reg_name(reg_low_byte(plan.scratch))[0];
    if (plan.from == ak::kXdata)
        asm_printf(run, "\tMOVX\t%s,[%s]\n", low.c_str(), ps);
    else if (plan.from == ak::kCode)
        asm_printf(run, "\tMOVC\t%s,[%s+]\n", low.c_str(), ps);
    else
        asm_printf(run, "\tMOV\t%s,[%s]\n", low.c_str(), ps);
    asm_printf(run, plan.k == ak::kXdata ? "\tMOVX\t[%s],%s\n" : "\tMOV\t[%s],%s\n", pd, low.c_str());
}

void push_saved(CompileRun& run, const CopyPlan& plan)
{
    for (RegisterNumber r : plan.saved) {
        asm_printf(run, "\tPUSH\t%s\n", reg_name(r)[0].c_str());
        run.codegen.push_depth += 2;
    }
}

void pop_saved(CompileRun& run, const CopyPlan& plan)
{
    for (auto r = plan.saved.rbegin(); r != plan.saved.rend(); ++r) {
        asm_printf(run, "\tPOP\t%s\n", reg_name(*r)[0].c_str());
        run.codegen.push_depth -= 2;
    }
}

bool plan_copy(CompileRun& run, const StoreSite& x, CopyPlan& plan)
{
    plan.k = x.kind;
    plan.pd = kScratchPointer;
    if (x.kind == ak::kRegister) {
        plan.k = x.dest.space;
        plan.pd = x.dest.reg;
    } else if (x.through_pointer) {
        plan.pd = x.dest.reg;
    }
    plan.ps_given = x.source.addrKind == ak::kRegister;
    plan.from = plan.ps_given ? x.source.space : x.source.addrKind;
    plan.ps = plan.ps_given ? x.source.reg : reg::kNone;
    if (!is_data_kind(plan.k) && plan.k != ak::kXdata) {
        emitter_error(run, kStoreEmitter, gen_text("unsupported result space - %d", plan.k));
        return false;
    }
    if (!is_data_kind(plan.from) && plan.from != ak::kXdata && plan.from != ak::kCode) {
        emitter_error(run, kStoreEmitter, gen_text("unsupported op space - %d", plan.from));
        return false;
    }
    if (!plan.ps_given)
        plan.ps = take_loop_register(run, plan);
    plan.counter = take_loop_register(run, plan);
    bool odd = x.size % 2 != 0;
    if (plan.k == ak::kXdata || plan.from == ak::kXdata || plan.from == ak::kCode || odd)
        plan.scratch = take_loop_register(run, plan);
    return true;
}

}  // namespace

void store_block(CompileRun& run, const StoreSite& x)
{
    CopyPlan plan{};
    if (!plan_copy(run, x, plan))
        return;
    // Both ways the pointers end z rounded down to even past their start, the last byte of
    // an odd size being copied on its own, as gen_rewind_structure_pointer expects.
    int unit = x.size % 2 != 0 ? 1 : 2;
    unsigned turns = static_cast<unsigned>(x.size / 2 * 2 / unit);
    push_saved(run, plan);
    load_pointers(run, x, plan);
    bool select_code = plan.from == ak::kCode && run.params.genCodeModel != code_model::kSmall;
    if (select_code)
        gen_seg_select(run, 1, plan.ps);
    if (turns > 0) {
        RegisterNames keep;
        asm_printf(run, turns < 8 ? "\tMOVS\t%s,#%u\n" : "\tMOV\t%s,#%u\n", register_text_kept(plan.counter, keep),
                   turns);
        std::string label = label_name(kCopyLabelKind, ++run.next_label);
        asm_printf(run, "%s:\n", label.c_str());
        print_loop_body(run, plan, label, unit);
    }
    if (x.size % 2 != 0)
        copy_last_byte(run, plan);
    if (select_code)
        gen_seg_select(run, 0, plan.ps);
    pop_saved(run, plan);
}

void gen_rewind_structure_pointer(CompileRun& run, const OperandDesc& value, const OperandDesc& pointer)
{
    if (value.typeCode != operand_type::kStruct || pointer.addrKind != ak::kRegister ||
        pointer.reg == kScratchPointer || value.size < 2)
        return;
    RegisterNames keep;
    asm_printf(run, "\tSUB\t%s,#%d\n", register_text_kept(pointer.reg, keep), value.size / 2 * 2);
}
