// Conversions: pointers between distances without code, everything else placed for the
// conversion emitter.
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/operation_generators.h"
#include "codegen/assignments.h"
#include "codegen/calls.h"
#include "codegen/quad_guard.h"
#include "codegen/registers.h"
#include "codegen/routine_saves.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

bool is_float(const OperandDesc& d) { return d.typeCode == ot::kFloat; }

void take_pointee(OperandDesc& d, const OperandDesc& to)
{
    d.pointeeType = to.pointeeType;
    d.pointeeSize = to.pointeeSize;
    if (to.space != 0)
        d.space = to.space;
}

// Near to near and far to far keep the place; far to near keeps the low word's place.
bool pointer_cast_in_place(OperandDesc& s, const OperandDesc& to)
{
    bool near_s = s.typeCode == ot::kNearPointer;
    bool near_t = to.typeCode == ot::kNearPointer;
    bool far_s = s.typeCode == ot::kFarPointer;
    bool far_t = to.typeCode == ot::kFarPointer;
    if (!((near_s && near_t) || (far_s && far_t) || (far_s && near_t)))
        return false;
    if (far_s && near_t) {
        s.typeCode = ot::kNearPointer;
        s.size = 2;
    }
    take_pointee(s, to);
    return true;
}

OperandType void_by_size(int32_t size)
{
    return size == 1 ? ot::kUnsignedChar : size == 2 ? ot::kUnsignedInt : ot::kUnsignedLong;
}

// Pointers convert as the unsigned integers of their size.
void pointers_as_integers(OperandDesc& s, OperandDesc& t)
{
    if (s.typeCode == ot::kNearPointer) {
        // Near to far stays a pointer conversion: the emitter adds the pointed-to segment.
        if (t.typeCode != ot::kFarPointer)
            s.typeCode = ot::kUnsignedInt;
        return;
    }
    if (s.typeCode == ot::kFarPointer)
        s.typeCode = ot::kUnsignedLong;
    if (t.typeCode == ot::kNearPointer)
        t.typeCode = ot::kUnsignedInt;
    else if (t.typeCode == ot::kFarPointer)
        t.typeCode = ot::kUnsignedLong;
}

// S loaded into `preferred` (a new register when that is taken) unless it is in one.
OperandDesc load_into(CompileRun& run, const OperandDesc& s, RegisterNumber preferred)
{
    if (s.addrKind == ak::kRegister)
        return s;
    OperandDesc placed = register_place(run, s, preferred);
    OperandDesc from = s;
    gen_move_to_reg(run, &from, &placed);
    return placed;
}

// A source goes into `place`, a part of R0-R3. When the conversion holds R0-R3 (their live
// words saved around it), it is loaded there without taking them again.
OperandDesc load_into_quad(CompileRun& run, const OperandDesc& s, RegisterNumber place, bool quad_held)
{
    if (!quad_held || s.addrKind == ak::kRegister)
        return load_into(run, s, place);
    OperandDesc placed = s;
    placed.addrKind = ak::kRegister;
    placed.reg = place;
    OperandDesc from = s;
    gen_move_to_reg(run, &from, &placed);
    return placed;
}

// A double narrowed by a routine comes back in r2:r3. The result takes a register elsewhere,
// or, with none free, r2:r3 itself, which the source gives up to the call; not when live words
// of R0-R3 were saved around the call, since they come back there after it.
OperandDesc narrowed_double_place(CompileRun& run, const OperandDesc& r, bool quad_held)
{
    if (quad_held || reg_any_free(run, r.size))
        return gen_reg_alloc(run, r);
    return in_register(run, r, reg_part(reg::kR2R3, r.size));
}

// Where the converted value goes when the source is not a constant. `quad_held`: the live
// words of R0-R3 are saved around the conversion, which has them to itself.
void place_cast_result(CompileRun& run, OperandDesc& s, OperandDesc& r, const OperandDesc& t, bool quad_held)
{
    bool float_s = is_float(s);
    bool float_t = is_float(t);
    if (t.typeCode == ot::kBit) {
        r.addrKind = ak::kCarry;
    } else if (s.typeCode == ot::kBit) {
        r = gen_reg_alloc(run, r);
    } else if (float_s && t.typeCode != ot::kDouble) {
        s = load_into(run, s, float_place(4, false));
        r.addrKind = ak::kRegister;
        r.reg = reg_part(s.reg, r.size);
    } else if (!float_s && !float_t && s.typeCode == ot::kDouble) {
        s = load_into_quad(run, s, reg::kR0R3, quad_held);
        r = narrowed_double_place(run, r, quad_held);
    } else if (!float_s && !float_t && t.typeCode == ot::kDouble) {
        s = load_into_quad(run, s, reg_part(reg::kR0R3, s.size), quad_held);
        r = in_register(run, r, reg::kR0R3);
    } else if (!float_s && !float_t && s.size < r.size) {
        if (s.addrKind == ak::kRegister && reg_can_widen(run, s.reg, r.size)) {
            r = in_register(run, r, r.size == 4 ? reg_double_of(s.reg) : reg_low_word(s.reg));
        } else {
            // With no wider register free the source gives up its own: the conversion reads
            // it into the low part before it writes the high part.
            if (s.addrKind == ak::kRegister && !reg_any_free(run, r.size))
                operand_release_reg(run, s);
            r = gen_reg_alloc(run, r);
        }
    } else if (!float_s && !float_t && r.size == 1 && s.addrKind == ak::kAddressOfName) {
        // The linker fixes an address up in a word or more, never in a byte: its low byte is
        // read from the register the address is loaded into.
        s = load_into(run, s, reg::kNone);
        r.addrKind = ak::kRegister;
        r.reg = reg_part(s.reg, r.size);
    } else if (!float_s && !float_t && s.addrKind == ak::kRegister) {
        r.reg = reg_part(s.reg, r.size);   // narrowing: the low part of the same register
    } else if (float_t && s.typeCode != ot::kDouble) {
        if (s.addrKind == ak::kRegister && reg_can_widen(run, s.reg, 4))
            r = in_register(run, r, reg_double_of(s.reg));
        else
            r = register_place(run, r, float_place(4, false));
        if (!is_reg_operand(s, reg_part(r.reg, s.size))) {
            OperandDesc from = s;
            OperandDesc to = s;
            to.addrKind = ak::kRegister;
            to.reg = reg_part(r.reg, s.size);
            gen_move_to_reg(run, &from, &to);
            s = to;
        }
    } else if (float_s && t.typeCode == ot::kDouble) {
        s = load_into_quad(run, s, float_place(4, false), quad_held);
        r = in_register(run, r, reg::kR0R3);
    } else if (s.typeCode == ot::kDouble && float_t) {
        s = load_into_quad(run, s, reg::kR0R3, quad_held);
        r = narrowed_double_place(run, r, quad_held);
    }
}

// The source's register passes to the result when both start at the same byte register.
void hand_over_register(CompileRun& run, const OperandDesc& s, const OperandDesc& r)
{
    if (s.addrKind != ak::kRegister)
        return;
    bool same_start = r.addrKind == ak::kRegister && reg_low_byte(r.reg) != 0 &&
                      reg_low_byte(r.reg) == reg_low_byte(s.reg);
    reg_set_state(run, s.reg, RegisterState::kFree);
    if (same_start)
        reg_set_state(run, r.reg, RegisterState::kTaken);
    else
        operand_release_reg(run, s);
}

// A conversion from a double in memory loads it into R0-R3; live words there are saved around
// it, and the result goes elsewhere.
RoutineSaves save_quad_for_double_source(CompileRun& run, const OperandDesc& s, const OperandDesc& t)
{
    bool saves = s.typeCode == ot::kDouble && t.typeCode != ot::kDouble && s.addrKind != ak::kRegister &&
                 s.addrKind != ak::kConstant && !reg_is_free(run, reg::kR0R3);
    return saves ? save_live_words(run, {}) : RoutineSaves{0};
}

// The saved words come back, in use again.
void restore_quad(CompileRun& run, const RoutineSaves& saves)
{
    restore_live_words(run, saves);
    for (int k = 0; k < 4; ++k)
        if ((saves.words & (1u << k)) != 0)
            reg_set_state(run, reg::kR0 + k, RegisterState::kTaken);
}

}  // namespace

OperandDesc gen_cast_op(CompileRun& run, const OperandDesc* source, const OperandDesc* target)
{
    if (!source || !target) {
        gen_error(run, " (gen_cast_op) exp must not be NULL\n");
        return OperandDesc{};
    }
    OperandDesc from = *source;
    const OperandDesc& to = *target;
    if (pointer_cast_in_place(from, to))
        return from;
    if (to.typeCode == ot::kVoid) {
        // A structure a call or ?: left in its room is discarded with the room: what is left
        // is what a call of a void function leaves.
        if (from.typeCode == ot::kStruct && from.addrKind == ak::kCallResult) {
            gen_discard(run, from);
            operand_of_type(from, ot::kVoid);
            from.size = 0;
            from.addrKind = ak::kCallResult;
            return from;
        }
        from.typeCode = ot::kVoid;
        from.pointeeType = 0;
        from.pointeeSize = 0;
        from.space = 0;
        return from;
    }
    OperandDesc s = from;
    OperandDesc t = bitfield_base_operand(to);
    if (s.typeCode == ot::kVoid)
        s.typeCode = void_by_size(s.size);
    if (s.typeCode == t.typeCode)
        return s;
    if (s.addrKind == ak::kStackTop && same_width_integers(s.typeCode, t.typeCode)) {
        s.typeCode = t.typeCode;   // the same bits: the value may stay where it is
        return s;
    }
    pointers_as_integers(s, t);
    bool floats = is_float(s) || is_float(t);
    bool read_on_top = widened_on_top(run, s, t);
    // A double on the stack top narrowed while kept values hold R0-R3 is read where it lies,
    // as a double in memory is, with those values saved around the conversion.
    long narrowed_on_top = 0;
    if (s.addrKind == ak::kStackTop && s.typeCode == ot::kDouble && t.typeCode != ot::kDouble && !quad_room(run)) {
        s = stacked_in_frame(run, s, 0);
        narrowed_on_top = stack_bytes(s.size);
    }
    if (s.addrKind == ak::kStackTop && !read_on_top)
        s = pop_stack_top_into(run, s, floats ? float_place(s.size, false) : reg::kNone);
    s = take_call_result(s);
    OperandDesc r = s;
    r.typeCode = t.typeCode;
    r.size = operand_type_size(t.typeCode);
    // A conversion to double works in R0-R3; live parts of it other than the source are saved
    // around it.
    bool in_reg = s.addrKind == ak::kRegister;
    if (in_reg)
        reg_set_state(run, s.reg, RegisterState::kFree);
    bool takes_quad = t.typeCode == ot::kDouble && s.typeCode != ot::kDouble && s.addrKind != ak::kConstant &&
                      !reg_is_free(run, reg::kR0R3);
    QuadGuard guard{0};
    if (takes_quad)
        guard = read_on_top ? quad_take_over(run, s) : quad_take(run);
    if (in_reg)
        reg_set_state(run, s.reg, RegisterState::kTaken);
    RoutineSaves saves = save_quad_for_double_source(run, s, t);
    if (s.addrKind != ak::kConstant)
        place_cast_result(run, s, r, t, saves.words != 0 || takes_quad);
    else if (to.typeCode == ot::kFarPointer && s.typeCode == ot::kNearPointer)
        r = gen_reg_alloc(run, r);   // the segment of a near address is read at run time
    // The emitter may move the source on into the result's registers: the register it was
    // loaded into here is the one to give up.
    OperandDesc loaded = s;
    gen_cast(run, &s, &r);
    // Given up before the saved words come back: it may have been loaded into one of them.
    hand_over_register(run, loaded, r);
    if (takes_quad)
        r = quad_give_back(run, guard, r);
    if (is_pointer_type(to.typeCode)) {
        r.typeCode = to.typeCode;
        r.size = to.size;
        take_pointee(r, to);
    }
    restore_quad(run, saves);
    if (narrowed_on_top != 0)
        gen_stack_adjust(run, narrowed_on_top);
    if (r.addrKind == ak::kRegister)
        reg_set_state(run, r.reg, RegisterState::kTaken);
    return leave_return_registers(run, r);
}
