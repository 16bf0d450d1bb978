// Conditional jumps built on the comparisons. With branch expansion a conditional branch goes
// straight to its target; without it a far target is reached by the inverted condition
// branching over a JMP.
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/operation_generators.h"
#include "codegen/assignments.h"
#include "codegen/registers.h"
#include "run.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

// Without a right operand the value is tested against 0: the relation becomes "not equal".
OperandDesc test_against_zero(GenOp& relation, OperandDesc& left)
{
    // An untyped value is read as unsigned of its own width: size 1 becomes unsigned char, 2
    // unsigned int, anything else unsigned long. The change is made in the caller's operand, so
    // the comparison that follows sees both sides with one type.
    if (left.typeCode == ot::kVoid)
        left.typeCode = left.size == 1 ? ot::kUnsignedChar : left.size == 2 ? ot::kUnsignedInt : ot::kUnsignedLong;
    OperandDesc zero{};
    operand_of_type(zero, left.typeCode);
    // The zero takes the size of the tested value, whatever its type alone would give, so both
    // sides agree in width.
    zero.size = left.size;
    if (left.typeCode == ot::kBit)
        zero.addrKind = ak::kNoOperand;
    // This overwrites the caller's relation, so whatever was passed in is ignored when there is no
    // right operand.
    relation = gen_op::kNotEqual;
    return zero;
}

// A bit tested against zero does not count here, because test_against_zero marks its right side
// kNoOperand; it goes through the ordinary single comparison.
bool two_bit_variables(GenOp relation, const OperandDesc& l, const OperandDesc& r)
{
    return is_equality_op(relation) && l.typeCode == ot::kBit && r.typeCode == ot::kBit &&
           l.addrKind != ak::kConstant && r.addrKind != ak::kConstant && r.addrKind != ak::kNoOperand;
}

OperandDesc bit_one()
{
    OperandDesc k{};
    operand_of_type(k, ot::kBit);
    set_const_word(k, 1);
    k.addrKind = ak::kNoOperand;
    return k;
}

// Two bits compared: the left bit decides which test of the right bit applies. `to_returned`
// is the relation of the right bit to 1 that leads to the returned label when the left bit is 0.
void compare_two_bits(CompileRun& run, GenOp to_returned, const OperandDesc& l, const OperandDesc& r,
                      const CodeLabel& returned, const CodeLabel& local)
{
    CodeLabel inner = new_label(run, label_kind::kInner);
    OperandDesc k = bit_one();
    GenOp other = negate_relation(to_returned);
    // A left bit of 1 goes to the inner label; falling through means it is 0. For "equal" with a
    // false label returned, to_returned is kEqual: left 0 and right 1 jump to the returned label,
    // while left 1 reaches the inner test, which jumps there when right is not 1.
    gen_rel_op(run, gen_op::kEqual, &l, &k, label_text(inner));
    if (run.codegen.branch_expansion) {
        gen_rel_op(run, to_returned, &r, &k, label_text(returned));
        gen_jump_label(run, local);
        gen_place_label(run, inner);
        gen_rel_op(run, other, &r, &k, label_text(returned));
    } else {
        // Here the tests are turned round: each branches to the nearby local label, and the plain
        // jump after it covers the distance to the returned label.
        gen_rel_op(run, other, &r, &k, label_text(local));
        gen_jump_label(run, returned);
        gen_place_label(run, inner);
        gen_rel_op(run, to_returned, &r, &k, label_text(local));
        gen_jump_label(run, returned);
    }
    gen_place_label(run, local);
}

CodeLabel conditional_jump(CompileRun& run, GenOp relation, OperandDesc l, const OperandDesc* right,
                           bool returns_false)
{
    // This must come before any use of the relation or the left operand, since it may rewrite
    // both.
    OperandDesc r = right ? *right : test_against_zero(relation, l);
    CodeLabel first = new_label(run, returns_false ? label_kind::kTrue : label_kind::kFalse);
    CodeLabel returned = new_label(run, returns_false ? label_kind::kFalse : label_kind::kTrue);
    if (two_bit_variables(relation, l, r)) {
        // Bits differ exactly when a left 0 meets a right 1 or the reverse, so "equal" leads to
        // the false label through right == 1, and a wanted true label needs the negated relation.
        compare_two_bits(run, returns_false ? relation : negate_relation(relation), l, r, returned, first);
        return returned;
    }
    // The returned label is left unplaced for the caller; control falls through when the jump is
    // not taken.
    GenOp to_returned = returns_false ? negate_relation(relation) : relation;
    if (run.codegen.branch_expansion) {
        gen_rel_op(run, to_returned, &l, &r, label_text(returned));
    } else {
        gen_rel_op(run, negate_relation(to_returned), &l, &r, label_text(first));
        gen_jump_label(run, returned);
        gen_place_label(run, first);
    }
    return returned;
}

}  // namespace

CodeLabel gen_jump_if_false(CompileRun& run, GenOp relation, OperandDesc left, const OperandDesc* right)
{
    return conditional_jump(run, relation, left, right, true);
}

CodeLabel gen_jump_if_true(CompileRun& run, GenOp relation, OperandDesc left, const OperandDesc* right)
{
    return conditional_jump(run, relation, left, right, false);
}

void gen_case_jump(CompileRun& run, GenOp relation, OperandDesc left, const OperandDesc* right,
                   const CodeLabel& label)
{
    OperandDesc r = right ? *right : test_against_zero(relation, left);
    if (run.codegen.branch_expansion) {
        gen_rel_op(run, relation, &left, &r, label_text(label));
        return;
    }
    CodeLabel over = new_label(run, label_kind::kFalse);
    gen_rel_op(run, negate_relation(relation), &left, &r, label_text(over));
    gen_jump_label(run, label);
    gen_place_label(run, over);
}

OperandDesc gen_bool_from_labels(CompileRun& run, const CodeLabel* false_labels)
{
    OperandDesc value{};
    operand_of_type(value, ot::kInt);
    // One register is taken before the paths split, so both write their value to the same place.
    value = gen_reg_alloc(run, value);
    OperandDesc one{};
    constant_operand_of(one, ot::kInt, 1);
    gen_move_to_reg(run, &one, &value);
    // Falling in from above means true: 1 is loaded and the zero below is jumped over. Only the
    // false labels lead to the load of 0.
    CodeLabel done = gen_jump_forward(run);
    gen_place_labels(run, false_labels);
    OperandDesc zero{};
    constant_operand_of(zero, ot::kInt, 0);
    gen_move_to_reg(run, &zero, &value);
    gen_place_label(run, done);
    // Done after the paths have met, so that it applies to both values alike.
    return leave_return_registers(run, value);
}
