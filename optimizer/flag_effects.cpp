// ADD, SUB and CMP set C, AC, V, N and Z in every form; MOV, MOVS, ADDS and the logic
// operations set N and Z. Only register destinations are counted for the latter, the forms
// whose flag behaviour is beyond doubt; leaving a form out only keeps a held line. A line
// that reads PSWL (or PSWH, PSW51) reads every flag at once, whatever it writes.
#include "flag_effects.h"

namespace optimizer {

bool names_status_byte(const Operand& op)
{
    return op.kind == OperandKind::Direct && op.expr.constant &&
           op.expr.value >= kStatusWordFirst && op.expr.value <= kStatusWordLast;
}

FlagSet flags_overwritten(const Instruction& ins)
{
    if (!is_two_operand(ins.mnemonic) || ins.operands.size() != 2)
        return 0;
    for (const Operand& op : ins.operands) {
        if (op.kind == OperandKind::Carry || op.kind == OperandKind::RegisterBit ||
            op.kind == OperandKind::Usp || op.kind == OperandKind::CodeTable ||
            names_status_byte(op))
            return 0;
    }
    switch (ins.mnemonic) {
    case Keyword::Add: case Keyword::Sub: case Keyword::Cmp:
        return kArithmeticFlags;
    case Keyword::Mov: case Keyword::Movs: case Keyword::Adds: case Keyword::And:
    case Keyword::Or: case Keyword::Xor:
        return ins.operands[0].kind == OperandKind::Register ? kValueFlags : 0;
    default:
        return 0;
    }
}

FlagSet flags_set_by_redundant(Keyword mnemonic)
{
    return mnemonic == Keyword::Add || mnemonic == Keyword::Sub ? kArithmeticFlags
                                                                : kValueFlags;
}

}  // namespace optimizer
