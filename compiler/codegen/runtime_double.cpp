// Operations on two doubles through their run-time routines. A routine takes one operand in
// the register group r0-r3 (which receives the result) and the other on the stack, addressed
// by r6. Each pair of operand places has its sequence of steps: which operand is loaded into
// the registers, which is staged in the double temporary at frame offset 8, which is
// addressed, and whether the reversed routine is called because the registers hold the right
// operand.
#include <initializer_list>

#include "codegen/calls.h"
#include "codegen/emitters.h"
#include "codegen/function_frame.h"
#include "codegen/registers.h"
#include "output/asm_print.h"
#include "codegen/gen_error.h"
#include "codegen/emit_conventions.h"
#include "codegen/math_step.h"
#include "codegen/runtime_routines.h"

namespace {

namespace ak = addr_kind;

constexpr int32_t kTemporaryOffset = 8;

enum class Step {
    kLoadLeft,       // the left operand into the result registers
    kLoadRight,
    kTempAt8,        // the temporary X moves to frame offset 8
    kStoreLeft,      // the left operand into X
    kStoreRight,
    kLeftAt8,        // the left operand now lives at frame offset 8
    kRightAt8,
    kLeftOnStack,    // the left operand is reached as a frame place
    kRightOnStack,
    kAddressLeft,    // r6 addresses the left operand
    kAddressRight,
    kReversed,       // the reversed routine: registers hold the right operand
    kPlain,
    kUnsupported,
};

using Steps = std::initializer_list<Step>;
using S = Step;

// Columns by the right operand's kind: named memory, constant, frame place, registers.
int right_column(AddrKind k)
{
    if (k >= ak::kData && k <= ak::kCode)
        return 0;
    if (k == ak::kConstant)
        return 1;
    if (k == ak::kLocal || k == ak::kParameter)
        return 2;
    return k == ak::kRegister ? 3 : -1;
}

// Rows by the left operand's kind: named memory, constant, local, parameter, registers.
int left_row(AddrKind k)
{
    if (k >= ak::kData && k <= ak::kCode)
        return 0;
    switch (k) {
    case ak::kConstant: return 1;
    case ak::kLocal: return 2;
    case ak::kParameter: return 3;
    case ak::kRegister: return 4;
    default: return -1;
    }
}

// Staging a named or constant left in the temporary and loading the right.
constexpr Steps kLeftToTemp = {S::kLoadLeft, S::kTempAt8, S::kStoreLeft, S::kLeftAt8, S::kLeftOnStack,
                               S::kLoadRight, S::kAddressLeft, S::kReversed};
constexpr Steps kConstRightToTemp = {S::kLoadLeft, S::kTempAt8, S::kStoreRight, S::kRightAt8, S::kAddressRight,
                                     S::kPlain};
constexpr Steps kConstLeftToTemp = {S::kLoadRight, S::kTempAt8, S::kStoreLeft, S::kLeftAt8, S::kAddressLeft,
                                    S::kReversed};
constexpr Steps kRightLoaded = {S::kLoadRight, S::kAddressLeft, S::kReversed};
constexpr Steps kRightHeld = {S::kAddressLeft, S::kReversed};
constexpr Steps kUnsupported = {S::kUnsupported};

// The rows of the operations whose operands may change places (add, multiply): the reversed
// step there calls the same routine.
const Steps kCommutative[5][4] = {
    {kLeftToTemp, kConstRightToTemp, kLeftToTemp,
     {S::kStoreRight, S::kRightOnStack, S::kLoadLeft, S::kTempAt8, S::kStoreLeft, S::kLeftAt8, S::kLeftOnStack,
      S::kLoadRight, S::kAddressLeft, S::kReversed}},
    {kConstLeftToTemp, kUnsupported, kConstLeftToTemp, kConstLeftToTemp},
    {kRightLoaded, kConstRightToTemp, kRightLoaded, kRightHeld},
    {kRightLoaded, kRightLoaded, kRightLoaded, kRightHeld},
    {{S::kTempAt8, S::kStoreLeft, S::kLeftAt8, S::kLoadRight, S::kAddressLeft, S::kReversed},
     {S::kTempAt8, S::kStoreRight, S::kRightAt8, S::kAddressRight, S::kPlain},
     {S::kAddressRight, S::kPlain},
     kUnsupported},
};

// Subtract and divide: the operands keep their order through the reversed routine.
const Steps kOrdered[5][4] = {
    {kLeftToTemp, kConstRightToTemp, kLeftToTemp,
     {S::kStoreRight, S::kRightOnStack, S::kLoadLeft, S::kTempAt8, S::kStoreLeft, S::kLeftAt8, S::kLeftOnStack,
      S::kLoadRight, S::kAddressLeft, S::kReversed}},
    {kConstLeftToTemp, kUnsupported, kConstLeftToTemp, kConstLeftToTemp},
    {kRightLoaded, kConstRightToTemp, kRightLoaded, kRightHeld},
    {kRightLoaded, kConstRightToTemp, kRightLoaded, kRightHeld},
    {{S::kStoreLeft, S::kLeftOnStack, S::kLoadRight, S::kTempAt8, S::kStoreRight, S::kRightAt8, S::kRightOnStack,
      S::kLoadLeft, S::kAddressRight, S::kPlain},
     {S::kTempAt8, S::kStoreRight, S::kRightAt8, S::kAddressRight, S::kPlain},
     {S::kAddressRight, S::kPlain},
     kUnsupported},
};

// The operands worked on: copies, so that restaging them leaves the caller's records alone.
struct DoubleOperands {
    OperandDesc l;
    OperandDesc r;
    OperandDesc x;
};

void move_to_frame(OperandDesc& d, int32_t offset)
{
    d.frameOffset = offset;
    d.name = nullptr;
    d.displacement = 0;
}

// The operand was stored into the temporary: it is read there.
void place_in_temporary(OperandDesc& d, const OperandDesc& temporary)
{
    d.addrKind = ak::kLocal;
    d.frameOffset = temporary.frameOffset;
    d.name = nullptr;
    d.displacement = 0;
}

void call_routine(CompileRun& run, GenOp op, bool reversed)
{
    gen_call_insn(run, double_routine(run, op, reversed));
}

void run_step(CompileRun& run, const MathStep& s, DoubleOperands& o, Step step)
{
    switch (step) {
    case S::kLoadLeft: gen_move_to_reg(run, &o.l, s.res); break;
    case S::kLoadRight: gen_move_to_reg(run, &o.r, s.res); break;
    case S::kTempAt8: o.x.frameOffset = kTemporaryOffset; break;
    case S::kStoreLeft: gen_move_to_mem(run, &o.l, &o.x); break;
    case S::kStoreRight: gen_move_to_mem(run, &o.r, &o.x); break;
    case S::kLeftAt8: move_to_frame(o.l, kTemporaryOffset); break;
    case S::kRightAt8: move_to_frame(o.r, kTemporaryOffset); break;
    case S::kLeftOnStack: place_in_temporary(o.l, o.x); break;
    case S::kRightOnStack: place_in_temporary(o.r, o.x); break;
    case S::kAddressLeft: gen_address(run, &o.l, &o.x); break;
    case S::kAddressRight: gen_address(run, &o.r, &o.x); break;
    case S::kReversed: call_routine(run, s.op, true); break;
    case S::kPlain: call_routine(run, s.op, false); break;
    case S::kUnsupported:
        emitter_error(run, kMathEmitter, gen_text("unsupported right space -%d", s.r->addrKind));
        break;
    }
}

// A right operand that the operation making it left on the stack top: the routine reads it
// there, addressed by r6, and it is dropped after the call.
void right_on_stack_top(CompileRun& run, const MathStep& s)
{
    OperandDesc left = *s.l;
    if (!is_reg_operand(left, reg::kR0R3))
        gen_move_to_reg(run, &left, s.res);
    asm_put(run, "\tMOV\tr6,r7\n");
    call_routine(run, s.op, false);
    gen_stack_adjust(run, kDoubleBytes);
}

// A left operand on the stack top with the right one in the registers: the reversed routine
// reads the left there, and it is dropped after the call.
void left_on_stack_top(CompileRun& run, const MathStep& s)
{
    asm_put(run, "\tMOV\tr6,r7\n");
    call_routine(run, s.op, true);
    gen_stack_adjust(run, kDoubleBytes);
}

}  // namespace

void math_double(CompileRun& run, MathStep& s)
{
    bool commutative = s.op == gen_op::kAdd || s.op == gen_op::kMul;
    if (!commutative && s.op != gen_op::kSub && s.op != gen_op::kDiv)
        return;
    if (s.r->addrKind == ak::kStackTop && s.l->addrKind != ak::kStackTop) {
        right_on_stack_top(run, s);
        return;
    }
    if (s.l->addrKind == ak::kStackTop && is_reg_operand(*s.r, reg::kR0R3)) {
        left_on_stack_top(run, s);
        return;
    }
    int row = left_row(s.l->addrKind);
    int column = right_column(s.r->addrKind);
    if (row < 0) {
        emitter_error(run, kMathEmitter, gen_text("unsupported left space -%d", s.l->addrKind));
        return;
    }
    if (column < 0) {
        emitter_error(run, kMathEmitter, gen_text("unsupported right space -%d", s.r->addrKind));
        return;
    }
    DoubleOperands o{*s.l, *s.r, {}};
    register_operand(o.x, reg::kR0R3);
    o.x.typeCode = operand_type::kDouble;
    const Steps& steps = commutative ? kCommutative[row][column] : kOrdered[row][column];
    for (Step step : steps)
        run_step(run, s, o, step);
}
