// Addresses of objects: frame objects by LEA from r7, named objects as address immediates,
// pointers by their value, and the stack place of a double into r6.
#include "codegen/emit_conventions.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/operand_text.h"
#include "output/asm_print.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

constexpr const char* kAddressEmitter = "gen_address";

bool is_stack_kind(AddrKind kind)
{
    return kind == ak::kAddressOfLocal || kind == ak::kAddressOfParameter || kind == ak::kLocal ||
           kind == ak::kParameter;
}

bool is_named(AddrKind kind)
{
    return kind == ak::kData || kind == ak::kDirectData || kind == ak::kXdata || kind == ak::kCode ||
           kind == ak::kAddressOfName;
}

// r6 = r7 + the double's stack offset; an offset text of "0" is a plain move.
void double_place_into_r6(CompileRun& run, const std::string& text)
{
    if (!text.empty() && text[0] == '0')
        asm_put(run, "\tMOV\tr6,r7\n");
    else
        asm_printf(run, "\tLEA\tr6,r7+%s\n", text.c_str());
}

bool address_checks_pass(CompileRun& run, const OperandDesc& object, const OperandDesc& result)
{
    if (result.addrKind != ak::kRegister && result.addrKind != ak::kAddressOfName) {
        emitter_error(run, kAddressEmitter, gen_text("illegal result space - %d", result.addrKind));
        return false;
    }
    bool sized = object.size == 1 || object.size == 2 || object.size == 4 || object.size == 8;
    if (!sized && object.typeCode != ot::kStruct) {
        emitter_error(run, kAddressEmitter, gen_text("unsupported type size - %ld", long{object.size}));
        return false;
    }
    return true;
}

}  // namespace

void gen_address(CompileRun& run, OperandDesc* object, OperandDesc* result)
{
    OperandDesc& o = *object;
    direct_kind_of_bit_data(o);
    if (o.space == operand_space::kBitData)
        o.space = operand_space::kDirectData;
    if (!address_checks_pass(run, o, *result))
        return;
    std::string t = operand_text(run, o);
    RegisterNames d = reg_name(result->addrKind == ak::kRegister ? result->reg : reg::kNone);
    bool holds_pointer = o.typeCode == ot::kNearPointer || o.typeCode == ot::kFarPointer;
    if (is_stack_kind(o.addrKind)) {
        if (o.typeCode == ot::kDouble)
            asm_printf(run, "\tLEA\tr6,%s+%s\n", kStackPointerName, t.c_str());
        else
            asm_printf(run, "\tLEA\t%s,%s+%s\n", d[0].c_str(), kStackPointerName, t.c_str());
        if (result->size == 4)
            asm_printf(run, "\tMOVS\t%s,#0\n", d[1].c_str());   // the stack lies in segment 0
    } else if (is_named(o.addrKind)) {
        // A named double's address is the name itself, as for any named object: the stack
        // pointer plus its name would be no address, and at file level no code may be written.
        result->addrKind = ak::kAddressOfName;
    } else if ((o.addrKind == ak::kRegister || o.addrKind == ak::kStackTop) && holds_pointer) {
        gen_move_to_reg(run, object, result);
    } else if (((o.addrKind == ak::kConstant || o.addrKind == ak::kRegister) && o.typeCode == ot::kDouble) ||
               o.addrKind == ak::kNoOperand) {
        double_place_into_r6(run, t);
    } else {
        emitter_error(run, kAddressEmitter, gen_text("illegal exp space and type - %d,%d", o.addrKind, o.typeCode));
    }
}
