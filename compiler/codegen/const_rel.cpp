// Folding of comparisons and of the logical not on constants. Values are compared as their
// type reads them: bytes signed or unsigned, words cut to the type's width, floats as floats.
// Doubles never reach the comparison: their size fails the checks. A NaN on either side makes
// the left operand greater, as the run-time compare routines find it, so that a comparison
// gives the same whether it is folded or made at run time.
#include <cmath>

#include "codegen/const_fold.h"
#include "codegen/gen_error.h"

namespace {

namespace ot = operand_type;

bool rel_operands_agree(CompileRun& run, const OperandDesc& l, const OperandDesc& r, const OperandDesc& res)
{
    if (l.size != r.size) {
        gen_error(run, gen_text(" (const_rel_op) operands size difference - %ld,%ld\n", long{l.size}, long{r.size}));
        return false;
    }
    if (res.size != 2) {
        gen_error(run, gen_text(" (const_rel_op) result size illegal - %ld\n", long{res.size}));
        return false;
    }
    const struct { const OperandDesc& d; const char* side; } kSides[] = {{r, "right"}, {l, "left"}, {res, "result"}};
    for (const auto& s : kSides) {
        if (!is_arith_type(s.d.typeCode)) {
            gen_error(run, gen_text(" (const_rel_op) unsupported %s type - %d\n", s.side, s.d.typeCode));
            return false;
        }
    }
    if (l.typeCode != r.typeCode) {
        gen_error(run, gen_text(" (const_rel_op) operands type difference - %d,%d\n", l.typeCode, r.typeCode));
        return false;
    }
    if (res.typeCode != ot::kInt) {
        gen_error(run, gen_text(" (const_rel_op) result type illegal - %d\n", res.typeCode));
        return false;
    }
    if (l.size != 1 && l.size != 2 && l.size != 4) {
        gen_error(run, gen_text(" (const_rel_op) unsupported operand size - %ld\n", long{l.size}));
        return false;
    }
    return true;
}

// -1, 0 or 1 as `l` is below, equal to or above `r`.
template <typename T>
int order(T l, T r)
{
    return l < r ? -1 : l > r ? 1 : 0;
}

// The relation (with the negated ones read as their equivalents) on an ordering.
bool relation_holds(GenOp op, int ord)
{
    switch (op) {
    case gen_op::kGreater: case gen_op::kNotLessEqual: return ord > 0;
    case gen_op::kGreaterEqual: case gen_op::kNotLess: return ord >= 0;
    case gen_op::kLess: case gen_op::kNotGreaterEqual: return ord < 0;
    case gen_op::kLessEqual: case gen_op::kNotGreater: return ord <= 0;
    case gen_op::kEqual: case gen_op::kNegatedNotEqual: return ord == 0;
    default: return ord != 0;   // not equal
    }
}

// The ordering of two floating values; a NaN on either side orders the left one above.
template <typename Real>
int floating_order(Real l, Real r)
{
    return std::isnan(l) || std::isnan(r) ? 1 : order(l, r);
}

// The ordering of the two constants of `type`; false for a type that is not compared.
bool compare(OperandType type, const OperandDesc& l, const OperandDesc& r, int& ord)
{
    switch (type) {
    case ot::kSignedChar:
        ord = order(static_cast<int8_t>(const_byte(l)), static_cast<int8_t>(const_byte(r)));
        return true;
    case ot::kUnsignedChar:
        ord = order(const_byte(l), const_byte(r));
        return true;
    case ot::kInt: case ot::kLong:
        ord = order(static_cast<int32_t>(narrowed_word(type, const_word(l))),
                    static_cast<int32_t>(narrowed_word(type, const_word(r))));
        return true;
    case ot::kUnsignedInt: case ot::kUnsignedLong:
        ord = order(narrowed_word(type, const_word(l)), narrowed_word(type, const_word(r)));
        return true;
    default:
        return false;
    }
}

void fold_not(const OperandDesc& l, OperandDesc& res)
{
    OperandType t = l.typeCode;
    if (t == ot::kSignedChar || t == ot::kUnsignedChar)
        set_const_word(res, const_byte(l) == 0 ? 1 : 0);
    else if (t >= ot::kInt && t <= ot::kUnsignedLong)
        set_const_word(res, narrowed_word(t, const_word(l)) == 0 ? 1 : 0);
}

void fold_relation(GenOp op, const OperandDesc& l, const OperandDesc& r, OperandDesc& res)
{
    OperandType t = l.typeCode;
    int ord = 0;
    if (t == ot::kFloat) {
        set_const_word(res, relation_holds(op, floating_order(const_float(l), const_float(r))) ? 1 : 0);
    } else if (compare(t, l, r, ord)) {
        set_const_word(res, relation_holds(op, ord) ? 1 : 0);
    }
}

}  // namespace

bool constant_relation_holds(CompileRun& run, GenOp relation, const OperandDesc& left, const OperandDesc& right)
{
    // Two doubles are compared here: the checks of const_rel_op stop at four bytes.
    if (left.typeCode == ot::kDouble && right.typeCode == ot::kDouble)
        return relation_holds(relation, floating_order(const_double(left), const_double(right)));
    OperandDesc result{};
    operand_of_type(result, ot::kInt);
    const_rel_op(run, relation, left, right, result);
    return const_word(result) != 0;
}

void const_rel_op(CompileRun& run, GenOp op, const OperandDesc& left, const OperandDesc& right,
                  OperandDesc& result)
{
    if (!rel_operands_agree(run, left, right, result))
        return;
    if (op == gen_op::kNot)
        fold_not(left, result);
    else if (is_relation_op(op))
        fold_relation(op, left, right, result);
}
