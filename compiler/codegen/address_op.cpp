// Taking an object's address: named objects give an address immediate, frame objects and
// pointers a register. The pointer is far where the object may lie outside segment 0: DATA in
// the large data models, CODE in the huge code model, or an object that needs its full
// address.
#include "codegen/assignments.h"
#include "codegen/emit_conventions.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/operand_prepare.h"
#include "codegen/registers.h"
#include "output/asm_print.h"
#include "run.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

bool is_address_of_kind(AddrKind k)
{
    return k == ak::kAddressOfName || k == ak::kAddressOfLocal || k == ak::kAddressOfParameter;
}

bool has_named_address(AddrKind k)
{
    return k == ak::kAddressOfName || k == ak::kBitData || k == ak::kData || k == ak::kDirectData ||
           k == ak::kXdata || k == ak::kCode;
}

bool needs_far_pointer(const CompileRun& run, const OperandDesc& x)
{
    int data_model = run.params.genDataModel;
    bool large_data = data_model == 4 || data_model == 5;
    AddrKind k = x.addrKind;
    bool data_kind = k == ak::kBitData || k == ak::kData || k == ak::kDirectData || k == ak::kLocal ||
                     k == ak::kParameter;
    return (large_data && data_kind) || (run.params.genCodeModel == 5 && k == ak::kCode) || x.fixedPlace == 1;
}

int register_width(RegisterNumber r)
{
    if (is_byte_reg(r))
        return 1;
    if (is_word_reg(r))
        return 2;
    return is_double_reg(r) ? 4 : is_quad_reg(r) ? 8 : 0;
}

// Frame and directly addressable places are plain DATA to a pointer.
void settle_space(OperandDesc& p)
{
    if (p.space == ak::kLocal || p.space == ak::kParameter || p.space == operand_space::kDirectData ||
        p.space == operand_space::kBitData)
        p.space = operand_space::kData;
}

// `pointer_type` kNone: near or far as the object's place needs.
OperandDesc pointer_to(const CompileRun& run, const OperandDesc& x, OperandType pointer_type)
{
    OperandDesc p = x;
    p.pointeeType = x.typeCode;
    p.pointeeSize = x.size;
    p.space = x.addrKind;
    if (pointer_type == ot::kNone)
        pointer_type = needs_far_pointer(run, x) ? ot::kFarPointer : ot::kNearPointer;
    p.typeCode = pointer_type;
    p.size = operand_type_size(p.typeCode);
    return p;
}

// Where the address goes: the object's own register when it is wide enough, else a new one.
void place_address_result(CompileRun& run, const OperandDesc& x, OperandDesc& p)
{
    if (has_named_address(x.addrKind)) {
        p.addrKind = ak::kAddressOfName;
        return;
    }
    if (x.addrKind == ak::kRegister && register_width(x.reg) >= p.size) {
        p.addrKind = ak::kRegister;
        p.reg = p.size == 2 ? reg_low_word(x.reg) : reg_double_of(x.reg);
        p.name = nullptr;
        reg_set_state(run, p.reg, RegisterState::kTaken);
        return;
    }
    OperandDesc shape = p;
    p = gen_reg_alloc(run, shape);
}

// The emitter leaves a double's frame place in r6, where the double routines take it; the
// address the operator asked for goes into the result's register.
void move_double_place(CompileRun& run, const OperandDesc& x, const OperandDesc& result)
{
    bool in_frame = x.addrKind == ak::kLocal || x.addrKind == ak::kParameter;
    if (x.typeCode != ot::kDouble || !in_frame || result.addrKind != ak::kRegister)
        return;
    RegisterNumber low = reg_low_word(result.reg);
    if (low != kScratchPointer)
        asm_printf(run, "\tMOV\t%s,r6\n", reg_name(low)[0].c_str());
}

OperandDesc address_op(CompileRun& run, const OperandDesc* object, OperandType pointer_type)
{
    if (!object) {
        gen_error(run, " exp must not be NULL\n");
        return OperandDesc{};
    }
    OperandDesc x = take_result_registers(run, pop_stack_top(run, *object));
    OperandDesc result;
    bool pointer_value = is_pointer_type(x.typeCode) && (x.addrKind == ak::kRegister || x.addrKind == ak::kConstant);
    if (is_address_of_kind(x.addrKind) || pointer_value) {
        result = x;
        if (!is_pointer_type(x.typeCode)) {
            result.pointeeType = x.typeCode;
            result.pointeeSize = x.size;
            result.space = x.addrKind;
            result.typeCode = ot::kNearPointer;
            result.size = 2;
        }
    } else {
        result = pointer_to(run, x, pointer_type);
        place_address_result(run, x, result);
        gen_address(run, &x, &result);
        move_double_place(run, x, result);
    }
    operand_release_reg(run, x);
    mark_register(run, result);
    result = leave_return_registers(run, result);
    settle_space(result);
    return result;
}

}  // namespace

OperandDesc gen_address_op(CompileRun& run, const OperandDesc* object)
{
    return address_op(run, object, ot::kNone);
}

OperandDesc frame_address_in_register(CompileRun& run, const OperandDesc& d)
{
    if (d.addrKind != ak::kAddressOfLocal && d.addrKind != ak::kAddressOfParameter)
        return d;
    OperandDesc object = d;
    OperandDesc place = gen_reg_alloc(run, d);
    gen_address(run, &object, &place);
    return place;
}

OperandDesc gen_address_op_as(CompileRun& run, const OperandDesc* object, OperandType pointer_type)
{
    return address_op(run, object, pointer_type);
}
