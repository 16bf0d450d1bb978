// The arithmetic emitter as it stands until its instruction selection is written: it records
// the step it was handed, so that the placement of the operands can be seen, and writes the
// lines of the few forms that function frames and calls need on their own (one-word register
// arithmetic, folded constants).
#include "codegen/const_fold.h"
#include "codegen/emitters.h"
#include "codegen/registers.h"
#include "output/asm_print.h"
#include "output/operand_text.h"

namespace {

namespace ak = addr_kind;

OperandDesc nameless(const OperandDesc& d)
{
    OperandDesc copy = d;
    copy.name = nullptr;   // the name belongs to the caller's record
    return copy;
}

void record(CompileRun& run, EmitterKind kind, int32_t op, const OperandDesc& left, const OperandDesc* right,
            const OperandDesc& result, const std::string& label)
{
    run.codegen.pending_emits.push_back(
        {kind, op, nameless(left), right ? nameless(*right) : OperandDesc{}, nameless(result), label});
}

bool is_one_word(const OperandDesc& d)
{
    return d.addrKind == ak::kRegister && (d.size == 1 || d.size == 2);
}

char type_letter(const OperandDesc& d) { return is_signed_type(d.typeCode) ? ' ' : 'U'; }

// The right operand's text in a one-word instruction; empty when the form is not written here.
std::string right_text(const CompileRun& run, const OperandDesc& right)
{
    switch (right.addrKind) {
    case ak::kConstant: return "#" + std::to_string(static_cast<int32_t>(const_word(right)));
    case ak::kAddressOfName: return "# OFFSET " + operand_text(run, right);
    case ak::kRegister: return is_one_word(right) ? reg_name(right.reg)[0] : std::string();
    case ak::kLocal: case ak::kParameter: return "[r7+" + operand_text(run, right) + "]";
    case ak::kStackTop: return "[r7]";
    default: return {};
    }
}

}  // namespace

void gen_math(CompileRun& run, int32_t operation, OperandDesc* left, OperandDesc* right, OperandDesc* result)
{
    record(run, EmitterKind::kMath, operation, *left, right, *result, {});
    if (result->addrKind == ak::kConstant && left->addrKind == ak::kConstant) {
        const_math_op(run, operation, *left, right ? *right : OperandDesc{}, *result);
        return;
    }
    if (!is_one_word(*result) || !right)
        return;
    std::string mnemonic = op_mnemonic(operation, type_letter(*result), result->size);
    std::string d0 = reg_name(result->reg)[0];
    if (!is_reg_operand(*left, result->reg))
        gen_move_to_reg(run, left, result);
    if (right->addrKind == ak::kNoOperand) {
        asm_printf(run, "\t%s\t%s\n", mnemonic.c_str(), d0.c_str());
        return;
    }
    std::string t = right_text(run, *right);
    if (!t.empty())
        asm_printf(run, "\t%s\t%s,%s\n", mnemonic.c_str(), d0.c_str(), t.c_str());
}
