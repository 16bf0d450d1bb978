// The checks of assignments and compound assignments: the destination must be a modifiable
// object, and the source must suit its type and the operator.
#include "expr/operators.h"

#include "codegen/operand_builders.h"
#include "expr/operator_messages.h"
#include "expr/operator_support.h"
#include "expr/pointer_conversions.h"
#include "expr/string_spaces.h"
#include "expr/type_helpers.h"
#include "model/memory_spaces.h"
#include "model/type_compare.h"
#include "run.h"

namespace {

namespace ot = operand_type;
// Decides whether an assignment may stand, returning 1 to accept it and 0 to refuse. assign_check
// first tests the destination as an object, then the operator against both type codes, and
// by_destination_type picks the rule for a bit, integer, floating, structure or pointer
// destination. Those rules return an error number, which reject reports; warnings are raised on
// the way and do not stop the assignment. Only an accepted assignment reaches the step that moves
// a string literal to the space its pointer needs.
constexpr long kPlaceAssignMissingNode = 861;

// The operators that allow a floating operand on either side. The remainder and the bitwise
// operators are left out, as C defines them for integers only.
bool is_arith_assign(int op)
{
    return op == assign_op::kAssign || op == assign_op::kMul || op == assign_op::kDiv || op == assign_op::kAdd ||
           op == assign_op::kSub;
}

bool is_bitwise_assign(int op)
{
    return op == assign_op::kAnd || op == assign_op::kXor || op == assign_op::kOr;
}

// Kinds that cannot be stored into when the operand is itself the destination. With a pending load
// the kind tells where the destination's address is held instead, so assign_check skips this test
// then.
bool refused_kind(AddrKind kind)
{
    switch (kind) {
    case addr_kind::kNone: case addr_kind::kCode: case addr_kind::kConstant: case addr_kind::kCallResult:
    case addr_kind::kRegister: case 17: case addr_kind::kStackTop: case 20:
        return true;
    default:
        return false;
    }
}

// 0 to accept, else the error number.
int bit_destination(int op, OperandType source)
{
    // A plain assignment takes any source type here; &=, ^= and |= need a bit or integer source,
    // and the rest, such as +=, are refused whatever the source.
    if (op == assign_op::kAssign)
        return 0;
    if (is_bitwise_assign(op))
        return is_bit_or_integer_code(source) ? 0 : msg::kBitOperation;
    return msg::kBitAssignment;
}

int integer_destination(CompileRun& run, int op, const ExprNode* destination, const ExprNode* source)
{
    OperandType s = source->operand->typeCode;
    if (is_bit_or_integer_code(s))
        return 0;
    // i += 1.5 passes, as the operator works on floating values; i %= 1.5 is refused.
    if (is_floating_code(s))
        return is_arith_assign(op) ? 0 : msg::kFloatingPointUse;
    if (is_pointer_code(s)) {
        const TypeAttr* type = node_type(destination);
        return type ? pointer_conversion_check(run, *type, *source, ConversionUse::kAssignment) : 0;
    }
    return msg::kRightValueType;
}

int floating_destination(CompileRun& run, int op, OperandType destination, OperandType source)
{
    if (!is_arith_assign(op))
        return msg::kFloatingAssignment;
    if (is_integer_code(source) || source == ot::kFloat)
        return 0;
    if (source == ot::kDouble) {
        // Only this direction narrows: a double put into a float is accepted with a warning, a
        // float put into a double without one.
        if (destination == ot::kFloat)
            op_warning(run, msg::kDoubleToFloat);
        return 0;
    }
    return msg::kRightValueType;
}

bool typed_same_tag(const ExprNode* a, const ExprNode* b)
{
    const TypeAttr* ta = node_type(a);
    const TypeAttr* tb = node_type(b);
    // A missing type counts as a mismatch, so a structure whose type is not known on both sides
    // cannot be assigned.
    return ta && tb && same_tagged_type(*ta, *tb);
}

int pointer_from_pointer(CompileRun& run, const ExprNode* destination, const OperandDesc& d, const ExprNode* source,
                         const OperandDesc& s)
{
    // The outcome is not used, so a difference of spaces does not by itself refuse the assignment;
    // the conversion check at the end decides.
    spaces_compatible(run, node_pointee_space(run, source), node_pointee_space(run, destination), false);
    // A larger pointer does not fit a smaller one: size 3 into size 1 warns, size 1 into size 3
    // does not.
    if (d.size < s.size)
        op_warning(run, msg::kSuspiciousPointerConversion);
    const TypeAttr* type = node_type(destination);
    return type ? pointer_conversion_check(run, *type, *source, ConversionUse::kAssignment) : 0;
}

int pointer_destination(CompileRun& run, int op, const ExprNode* destination, const OperandDesc& d,
                        const ExprNode* source, const OperandDesc& s)
{
    // The compound operators come first because they treat the source as a count: p += n needs an
    // integer, and p += q is refused even where p = q would be accepted.
    if (op == assign_op::kAdd || op == assign_op::kSub)
        return is_integer_code(s.typeCode) ? 0 : msg::kPointerAssignment;
    if (op != assign_op::kAssign)
        return msg::kPointerOperation;
    if (is_string_literal(source))
        return 0;   // stored where the pointer points (move_string_to_destination)
    const TypeAttr* type = node_type(destination);
    // Addresses of named objects and integers go straight to the conversion check; only pointer
    // values get the comparison of spaces and sizes as well.
    if (s.addrKind == addr_kind::kAddressOfName || s.addrKind == addr_kind::kAddressOfLocal ||
        is_bit_or_integer_code(s.typeCode))
        return type ? pointer_conversion_check(run, *type, *source, ConversionUse::kAssignment) : 0;
    if (is_pointer_code(s.typeCode))
        return pointer_from_pointer(run, destination, d, source, s);
    return msg::kPointerAssignment;
}

// 0 to accept, else the error number.
int by_destination_type(CompileRun& run, const ExprNode* destination, const OperandDesc& d, int op,
                        const ExprNode* source, const OperandDesc& s)
{
    OperandType dc = d.typeCode;
    if (dc == ot::kBit)
        return bit_destination(op, s.typeCode);
    if (is_integer_code(dc))
        return integer_destination(run, op, destination, source);
    if (is_floating_code(dc))
        return floating_destination(run, op, dc, s.typeCode);
    // Structures know only plain =, and both sides need the same tag; a source of size 0 is
    // refused too.
    if (dc == ot::kStruct)
        return op == assign_op::kAssign && s.typeCode == ot::kStruct && s.size > 0 && typed_same_tag(destination, source)
                   ? 0
                   : msg::kStructureOperation;
    if (is_pointer_code(dc))
        return pointer_destination(run, op, destination, d, source, s);
    return msg::kLvalueType;
}

// The destination's value as its type describes it, also when the node holds its address.
OperandDesc destination_value(CompileRun& run, const ExprNode* destination)
{
    // A copy, so the node keeps describing the address while the checks see the value behind it.
    OperandDesc d = *destination->operand;
    if (destination->pendingLoad) {
        // The pointee fields give the value's code and size; the declared type, where there is
        // one, is then applied over them.
        d.typeCode = d.pointeeType;
        d.size = d.pointeeSize;
        if (const TypeAttr* type = node_type(destination))
            operand_type_from(run, d, *type);
    }
    return d;
}

// A string constant assigned to a pointer is stored where the pointer points. A pointer's
// initializer has placed its string already.
void move_string_to_destination(CompileRun& run, const ExprNode* destination, const OperandDesc& d, int op,
                                ExprNode& source, bool initialization)
{
    const LiteralValue* lit = source.kind == expr_kind::kConstant ? node_literal(source) : nullptr;
    if (initialization || op != assign_op::kAssign || !is_pointer_code(d.typeCode) || !lit ||
        lit->kind != literal_kind::kString)
        return;
    int wanted = node_pointee_space(run, destination);
    // With no particular space wanted, the string stays where it is.
    if (wanted != space::kNone)
        string_constant_set_space(run, wanted, source);
}

int reject(CompileRun& run, int number)
{
    op_error(run, number);
    return 0;
}

}  // namespace

// The tests run from the destination itself to the pair of types, and the first that fails ends
// the check, so later ones may rely on what earlier ones established: both operands exist and the
// destination has a type.
int assign_check(CompileRun& run, ExprNode* destination, int op, ExprNode* source, const ObjectFacts& facts)
{
    if (!destination || !source || !destination->operand || !source->operand) {
        op_internal(run, kPlaceAssignMissingNode);
        return 0;
    }
    // A cast destination was checked where the cast was made (walk_cast).
    if ((!facts.lvalue && !facts.cast) || destination->castType || !destination->type)
        return reject(run, msg::kAssignmentLvalue);
    const TypeAttr& type = *destination->type;
    // An initializer has to fill const and code objects, so both tests are skipped for it. Code
    // space is tested first, so a const object placed there gets the code-space message.
    if (!facts.initialization) {
        if (object_in_code_space(type))
            return reject(run, msg::kCodeObjectModified);
        if (facts.is_const)
            return reject(run, msg::kConstModified);
    }
    const TypeAttr* source_type = node_type(source);
    // The source may lack a type, so it is tested only when present; this catches assigning the
    // result of a void function.
    if (is_void_type(type) || (source_type && is_void_type(*source_type)))
        return reject(run, msg::kAssignmentType);
    const OperandDesc d = destination_value(run, destination);
    const OperandDesc& s = *source->operand;
    if (!destination->pendingLoad && refused_kind(d.addrKind))
        return reject(run, msg::kAssignmentLvalue);
    // Tested ahead of the rules by type, so a pointer or floating operand gets the bitwise
    // message. On two bits ^= is refused, while a bit ^= an integer goes on.
    if (is_bitwise_assign(op)) {
        if (op == assign_op::kXor && d.typeCode == ot::kBit && s.typeCode == ot::kBit)
            return reject(run, msg::kBitXor);
        if (!is_bit_or_integer_code(d.typeCode) || !is_bit_or_integer_code(s.typeCode))
            return reject(run, msg::kBitwiseType);
    }
    // An array is not assignable in C, but an array parameter is really a pointer, so the two
    // parameter kinds pass.
    if (type_attr_class(type) == type_class::kArray && d.addrKind != addr_kind::kAddressOfParameter &&
        d.addrKind != addr_kind::kParameter)
        return reject(run, msg::kAssignmentLvalue);
    // p += n and p -= n step the pointer as p + n does.
    bool steps = op == assign_op::kAdd || op == assign_op::kSub;
    // This refusal returns 0 directly and adds no message here, unlike those that go through
    // reject.
    if (steps && is_pointer_code(d.typeCode) && !pointer_steps(run, d))
        return 0;
    if (int refused = by_destination_type(run, destination, d, op, source, s))
        return reject(run, refused);
    // Done only after acceptance, because it changes the source's literal.
    move_string_to_destination(run, destination, d, op, *source, facts.initialization);
    bool two_byte = d.typeCode == ot::kSignedField || d.typeCode == ot::kUnsignedField || d.typeCode == ot::kInt ||
                    d.typeCode == ot::kUnsignedInt;
    // Judged by the type codes alone, so a long source warns even when its value would fit the two
    // bytes.
    if (two_byte && (s.typeCode == ot::kLong || s.typeCode == ot::kUnsignedLong))
        op_warning(run, msg::kLosesSignificantDigits);
    // An assignment is no constant expression: x /= 0 may never be evaluated.
    bool divides = op == assign_op::kDiv || op == assign_op::kMod;
    // Only a constant divisor can be judged here; the comparison with 0.0 serves integer and
    // floating constants alike.
    if (divides && s.addrKind == addr_kind::kConstant && operand_const_value(run, s) == 0.0)
        op_warning(run, msg::kDivideByZeroConstant);
    return 1;
}
