// The comparison and conversion emitters as they stand until their instruction
// selection is written: each records the step it was handed, so that the placement of the
// operands can be seen, and writes the lines of the few forms that function frames and calls
// need on their own (one-word register compares, folded constants).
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

void gen_rel(CompileRun& run, int32_t relation, OperandDesc* left, OperandDesc* right, const std::string& label)
{
    record(run, EmitterKind::kRel, relation, *left, right, OperandDesc{}, label);
    if (left->addrKind == ak::kConstant && right->addrKind == ak::kConstant) {
        OperandDesc holds{};
        operand_of_type(holds, operand_type::kInt);
        const_rel_op(run, relation, *left, *right, holds);
        if (const_word(holds) != 0)
            asm_printf(run, "\tBR\t%s\n", label.c_str());
        return;
    }
    std::string t = right_text(run, *right);
    if (!is_one_word(*left) || t.empty())
        return;
    asm_printf(run, "\tCMP\t%s,%s\n", reg_name(left->reg)[0].c_str(), t.c_str());
    asm_printf(run, "\t%s\t%s\n", op_mnemonic(relation, type_letter(*left), left->size).c_str(), label.c_str());
}

void gen_cast(CompileRun& run, OperandDesc* source, OperandDesc* result)
{
    record(run, EmitterKind::kCast, 0, *source, nullptr, *result, {});
    if (source->addrKind == ak::kConstant && result->addrKind == ak::kConstant)
        operand_set_const_value(run, *result, operand_const_value(run, *source));
}
