// Operand preparation shared by the operation, assignment, fetch and address generators.
#include "codegen/operand_prepare.h"

#include "codegen/emitters.h"
#include "codegen/held_operands.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"
#include "output/asm_print.h"

namespace ak = addr_kind;

long stack_bytes(int32_t size) { return (static_cast<long>(size) + 1) & ~1L; }

void mark_register(CompileRun& run, const OperandDesc& d)
{
    if (d.addrKind == ak::kRegister)
        reg_set_state(run, d.reg, RegisterState::kTaken);
}

RegisterNumber reg_part(RegisterNumber r, int width)
{
    switch (width) {
    case 1: return reg_low_byte(r);
    case 2: return is_quad_reg(r) ? reg::kR0 + 4 * (r - reg::kR0R3) : reg_low_word(r);
    case 4: return reg_double_of(r);
    default: return r;
    }
}

RegisterNumber float_place(int width, bool right_operand)
{
    if (width == 8)
        return reg::kR0R3;   // the one group that holds a double
    RegisterNumber pair = right_operand ? reg::kR0R1 : reg::kR0R1 + 1;   // R0:R1 or R2:R3
    return reg_part(pair, width);
}

OperandDesc in_register(CompileRun& run, const OperandDesc& d, RegisterNumber r)
{
    OperandDesc placed = d;
    placed.addrKind = ak::kRegister;
    placed.reg = r;
    reg_set_state(run, r, RegisterState::kTaken);
    return placed;
}

OperandDesc register_place(CompileRun& run, const OperandDesc& d, RegisterNumber preferred)
{
    if (preferred != reg::kNone && reg_is_free(run, preferred))
        return in_register(run, d, preferred);
    return gen_reg_alloc(run, d);
}

OperandDesc pop_stack_top_into(CompileRun& run, const OperandDesc& d, RegisterNumber preferred)
{
    if (d.addrKind != ak::kStackTop)
        return d;
    if (d.size == 8)
        make_double_room(run);
    OperandDesc place = register_place(run, d, preferred);
    OperandDesc top = d;
    if (place.reg != reg::kNone)   // else no register could be had, which is reported
        gen_move_to_reg(run, &top, &place);
    gen_stack_adjust(run, stack_bytes(d.size));
    return place;
}

OperandDesc pop_stack_top(CompileRun& run, const OperandDesc& d)
{
    return pop_stack_top_into(run, d, reg::kNone);
}

bool quad_room(CompileRun& run)
{
    make_double_room(run);
    return reg_is_free(run, reg::kR0R3);
}

void pop_double_operands(CompileRun& run, OperandDesc& l, OperandDesc& r)
{
    if (l.addrKind != ak::kStackTop || is_reg_operand(take_call_result(r), reg::kR0R3) || !quad_room(run))
        return;
    if (r.addrKind == ak::kStackTop)
        r = pop_stack_top_into(run, r, reg::kR0R3);
    else
        l = pop_stack_top_into(run, l, reg::kR0R3);
}

OperandDesc stacked_in_frame(const CompileRun& run, const OperandDesc& d, long depth)
{
    // Frame offsets count from the stack pointer the frame is addressed from, which the pushes
    // so far have moved down by their depth.
    OperandDesc place = d;
    place.addrKind = ak::kLocal;
    place.frameOffset = static_cast<int32_t>(depth - run.codegen.push_depth);
    place.displacement = 0;
    place.name = nullptr;
    place.reg = reg::kNone;
    return place;
}

namespace {

// A word of the stack, `at` bytes above its top, as an operand text.
std::string stack_word(long at)
{
    return at == 0 ? "[r7]" : "[r7+" + std::to_string(at) + "]";
}

OperandDesc word_operand()
{
    OperandDesc word{};
    operand_of_type(word, operand_type::kUnsignedInt);
    return word;
}

// Whether `buried` can come off from under `above_bytes` without a word to copy through: it
// fills whole words and is at least as wide, so each word above can move down by an exchange
// with the buried word in the register that word goes to.
bool lifts_through_own_words(const OperandDesc& buried, long above_bytes)
{
    return buried.size % 2 == 0 && buried.size >= above_bytes;
}

// Whether a register of `width` bytes is free and, taken, leaves a word free beside it when
// the lift copies through one.
bool room_to_lift(CompileRun& run, int width, bool copies_through_word)
{
    if (!reg_any_free(run, width))
        return false;
    if (!copies_through_word)
        return true;
    uint32_t mask = run.codegen.reg_mask;
    OperandDesc trial = word_operand();
    trial.size = width;
    reg_set_state(run, gen_reg_alloc(run, trial).reg, RegisterState::kTaken);
    bool room = reg_any_free(run, 2);
    run.codegen.reg_mask = mask;
    return room;
}

// The buried value's words come into `into` while the words above it move down by `gap`: the
// words above land on the buried value's upper words, each exchanged (through r6, which
// points at its place) with the buried word there, which goes to its register; the lower
// buried words, which nothing lands on, are read where they are.
void exchange_down(CompileRun& run, RegisterNumber into, long above_bytes, long gap)
{
    RegisterNames words = reg_name(into);
    long untouched = (gap - above_bytes) / 2;
    asm_printf(run, "\tLEA\tr6,r7+%ld\n", gap);
    for (long at = 0; at < above_bytes; at += 2) {
        const std::string& w = words[static_cast<std::size_t>(untouched + at / 2)];
        asm_printf(run, "\tMOV\t%s,%s\n\tXCH\t%s,[r6]\n", w.c_str(), stack_word(at).c_str(), w.c_str());
        if (at + 2 < above_bytes)
            asm_put(run, "\tADDS\tr6,#2\n");
    }
    for (long k = 0; k < untouched; ++k)
        asm_printf(run, "\tMOV\t%s,%s\n", words[static_cast<std::size_t>(k)].c_str(),
                   stack_word(above_bytes + 2 * k).c_str());
}

}  // namespace

bool lift_from_under(CompileRun& run, OperandDesc& buried, const OperandDesc& above)
{
    long above_bytes = stack_bytes(above.size);
    bool own_words = lifts_through_own_words(buried, above_bytes);
    if (buried.addrKind != ak::kStackTop || above.addrKind != ak::kStackTop ||
        !room_to_lift(run, buried.size, !own_words))
        return false;
    OperandDesc into = gen_reg_alloc(run, buried);
    long gap = stack_bytes(buried.size);
    if (own_words) {
        exchange_down(run, into.reg, above_bytes, gap);
    } else {
        OperandDesc scratch = gen_reg_alloc(run, word_operand());
        OperandDesc from = stacked_in_frame(run, buried, above_bytes);
        gen_move_to_reg(run, &from, &into);
        // Word by word from the top end, so that no word is overwritten before it is read.
        std::string t = reg_name(scratch.reg)[0];
        for (long at = above_bytes - 2; at >= 0; at -= 2)
            asm_printf(run, "\tMOV\t%s,%s\n\tMOV\t%s,%s\n", t.c_str(), stack_word(at).c_str(),
                       stack_word(at + gap).c_str(), t.c_str());
        reg_set_state(run, scratch.reg, RegisterState::kFree);
    }
    gen_stack_adjust(run, gap);
    buried = into;
    return true;
}

void lift_from_under_pushed(CompileRun& run, OperandDesc& buried, OperandDesc& other)
{
    OperandDesc held = take_call_result(other);
    if (held.addrKind != ak::kRegister || other.typeCode == operand_type::kStruct)
        return;
    // Room once the other value is pushed: a register for the buried value, and a word beside
    // it when the lift copies through one.
    uint32_t mask = run.codegen.reg_mask;
    reg_set_state(run, held.reg, RegisterState::kFree);
    bool room = room_to_lift(run, buried.size, !lifts_through_own_words(buried, stack_bytes(other.size)));
    run.codegen.reg_mask = mask;
    if (!room)
        return;
    push_register_value(run, other);
    lift_from_under(run, buried, other);
}

void exchange_stacked_doubles(CompileRun& run)
{
    // A word register to exchange through: a free one, else one borrowed on the stack.
    bool borrowed = !reg_any_free(run, 2);
    std::string t = "r5";
    RegisterNumber taken = reg::kNone;
    if (borrowed) {
        asm_printf(run, "\tPUSH\t%s\n", t.c_str());
    } else {
        taken = gen_reg_alloc(run, word_operand()).reg;
        t = reg_name(taken)[0];
    }
    long base = borrowed ? 2 : 0;
    asm_printf(run, "\tLEA\tr6,r7+%ld\n", base + 8);
    for (long at = base; at < base + 8; at += 2) {
        std::string upper = stack_word(at);
        asm_printf(run, "\tMOV\t%s,%s\n\tXCH\t%s,[r6]\n\tMOV\t%s,%s\n", t.c_str(), upper.c_str(), t.c_str(),
                   upper.c_str(), t.c_str());
        if (at + 2 < base + 8)
            asm_put(run, "\tADDS\tr6,#2\n");
    }
    if (borrowed)
        asm_printf(run, "\tPOP\t%s\n", t.c_str());
    else
        reg_set_state(run, taken, RegisterState::kFree);
}

bool double_stays_on_top(CompileRun& run, const OperandDesc& stacked, const OperandDesc& other)
{
    if (stacked.typeCode != operand_type::kDouble || stacked.addrKind != ak::kStackTop || other.typeCode == operand_type::kDouble ||
        other.addrKind == ak::kStackTop)
        return false;
    make_double_room(run);   // kept values that can leave R0-R3 leave it either way
    return true;
}

void right_double_on_top(CompileRun& run, bool right_waited, const OperandDesc& l, const OperandDesc& r)
{
    bool both_stacked = l.addrKind == ak::kStackTop && r.addrKind == ak::kStackTop &&
                        l.typeCode == operand_type::kDouble && r.typeCode == operand_type::kDouble;
    if (right_waited && both_stacked)
        exchange_stacked_doubles(run);
}

bool widened_on_top(const CompileRun& run, const OperandDesc& s, const OperandDesc& t)
{
    return s.addrKind == ak::kStackTop && s.typeCode != operand_type::kDouble &&
           t.typeCode == operand_type::kDouble && !reg_is_free(run, reg::kR0R3);
}

bool stays_on_top(CompileRun& run, const OperandDesc& stacked, const OperandDesc& other)
{
    bool widened_there = other.addrKind != ak::kStackTop && widened_on_top(run, stacked, other);
    return widened_there || double_stays_on_top(run, stacked, other);
}

OperandDesc take_result_registers(CompileRun& run, const OperandDesc& d)
{
    if (d.addrKind != ak::kCallResult && d.addrKind != ak::kCallResultThroughR0)
        return d;
    OperandDesc r = take_call_result(d);
    mark_register(run, r);
    return r;
}

OperandDesc carry_in_register(CompileRun& run, const OperandDesc& d)
{
    if (d.addrKind != addr_kind::kCarry)
        return d;
    OperandDesc byte{};
    operand_of_type(byte, operand_type::kUnsignedChar);
    return cast_to(run, d, byte);
}

void carry_beside_value(CompileRun& run, OperandDesc& l, OperandDesc& r)
{
    auto plain_value = [](const OperandDesc& d) {
        return d.typeCode != operand_type::kBit && d.addrKind != addr_kind::kConstant &&
               d.addrKind != addr_kind::kNoOperand;
    };
    if (plain_value(r))
        l = carry_in_register(run, l);
    if (plain_value(l))
        r = carry_in_register(run, r);
}

OperandDesc prepare_operand(CompileRun& run, const OperandDesc& d)
{
    return take_result_registers(run, pop_stack_top(run, d));
}

void drop_value(CompileRun& run, const OperandDesc& d)
{
    if (d.addrKind == ak::kStackTop)
        gen_stack_adjust(run, stack_bytes(d.size));
    else if (d.typeCode != operand_type::kStruct)
        operand_release_reg(run, take_call_result(d));
    else if (d.addrKind == ak::kRegister)
        operand_release_reg(run, d);   // a structure in a register is its address there
}

namespace {

// A structure in a register is its address there: the address moves to a register of its
// width, and stays where it is when none is free.
OperandDesc structure_address_moved(CompileRun& run, const OperandDesc& d)
{
    bool far = is_double_reg(d.reg);
    OperandDesc address = d;
    address.typeCode = far ? operand_type::kFarPointer : operand_type::kNearPointer;
    address.size = far ? 4 : 2;
    if (!reg_any_free(run, address.size))
        return d;
    OperandDesc moved = gen_reg_alloc(run, address);
    gen_move_to_reg(run, &address, &moved);
    reg_set_state(run, d.reg, RegisterState::kFree);
    moved.typeCode = d.typeCode;
    moved.size = d.size;
    return moved;
}

}  // namespace

OperandDesc leave_return_registers(CompileRun& run, OperandDesc d)
{
    if (d.addrKind != ak::kRegister || !is_return_reg(d.reg))
        return d;
    if (d.typeCode == operand_type::kStruct)
        return structure_address_moved(run, d);
    int width = d.size;
    OperandDesc source = d;
    OperandDesc moved = d;
    // Kept values that can leave their registers for the stack do so first: pushed, this
    // result would sit above them and hold them in their registers until it came off.
    if (spill_for_register(run, width)) {
        moved = gen_reg_alloc(run, d);
        gen_move_to_reg(run, &source, &moved);
    } else {
        moved.addrKind = ak::kStackTop;
        moved.reg = reg::kNone;
        gen_move_to_mem(run, &source, &moved);
    }
    reg_set_state(run, d.reg, RegisterState::kFree);
    return moved;
}
