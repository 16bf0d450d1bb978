// Run-time routine names by operation and type, recorded as the code uses them.
#include "codegen/runtime_routines.h"

#include <algorithm>
#include <bit>
#include <cctype>

#include "codegen/gen_error.h"
#include "output/asm_print.h"

namespace {

namespace ot = operand_type;

// The integer and float types that convert through a routine, as signed-short, unsigned-short,
// long, unsigned-long or float.
enum class ConvClass { kNone, kShortSigned, kShortUnsigned, kLong, kUnsignedLong, kFloat };

// Char types share the class of the int with the same signedness, so a signed char goes to double
// through ?c_sitod just as an int does. Double falls to kNone, for which both double name tables
// give null.
ConvClass conv_class(OperandType t)
{
    switch (t) {
    case ot::kSignedChar: case ot::kInt: return ConvClass::kShortSigned;
    case ot::kUnsignedChar: case ot::kUnsignedInt: return ConvClass::kShortUnsigned;
    case ot::kLong: return ConvClass::kLong;
    case ot::kUnsignedLong: return ConvClass::kUnsignedLong;
    case ot::kFloat: return ConvClass::kFloat;
    default: return ConvClass::kNone;
    }
}

// Switches on the type itself, not on its ConvClass, because the char types have float routines of
// their own: signed char takes ?c_sctof where int takes ?c_sitof.
const char* to_float_name(OperandType from)
{
    switch (from) {
    case ot::kSignedChar: return "?c_sctof";
    case ot::kUnsignedChar: return "?c_uctof";
    case ot::kInt: return "?c_sitof";
    case ot::kUnsignedInt: return "?c_uitof";
    case ot::kLong: return "?c_sltof";
    case ot::kUnsignedLong: return "?c_ultof";
    default: return nullptr;
    }
}

const char* to_double_name(ConvClass from)
{
    switch (from) {
    case ConvClass::kShortSigned: return "?c_sitod";
    case ConvClass::kShortUnsigned: return "?c_uitod";
    case ConvClass::kLong: return "?c_ltod";
    case ConvClass::kUnsignedLong: return "?c_ultod";
    case ConvClass::kFloat: return "?c_ftod";
    default: return nullptr;
    }
}

const char* from_double_name(ConvClass to)
{
    switch (to) {
    case ConvClass::kShortSigned: return "?c_dtosi";
    case ConvClass::kShortUnsigned: return "?c_dtoui";
    case ConvClass::kLong: return "?c_dtol";
    case ConvClass::kUnsignedLong: return "?c_dtoul";
    case ConvClass::kFloat: return "?c_dtof";
    default: return nullptr;
    }
}

const char* recorded_or_none(CompileRun& run, const char* name)
{
    // A null name must stop here: it would otherwise be made into a std::string for the list.
    // kNoRoutine is returned without being recorded, so it never reaches the EXTRN list.
    return name ? record_routine(run, name) : kNoRoutine;
}

}  // namespace

bool name_list_add(std::vector<std::string>& list, std::size_t capacity, const std::string& name)
{
    // The search comes before the capacity test, so a name already listed still succeeds when the
    // list is full.
    if (std::find(list.begin(), list.end(), name) != list.end())
        return true;
    if (list.size() >= capacity)
        return false;
    list.push_back(name);
    return true;
}

const char* record_routine(CompileRun& run, const char* name)
{
    if (!name_list_add(run.initializers.used_routines, kMaxUsedRoutines, name))
        gen_error(run, " Cannot allocate space for library name reference");
    return name;
}

const char* float_routine(CompileRun& run, GenOp op)
{
    static constexpr const char* kArith[] = {"?c_fadd", "?c_fsub", "?c_fmul", "?c_fdiv"};
    // The subscript relies on add, subtract, multiply and divide having consecutive codes in the
    // order of kArith.
    if (op >= gen_op::kAdd && op <= gen_op::kDiv)
        return record_routine(run, kArith[op - gen_op::kAdd]);
    return recorded_or_none(run, is_relation_op(op) ? "?c_fcmp" : nullptr);
}

const char* float_conv_routine(CompileRun& run, OperandType from, OperandType to)
{
    const char* name = nullptr;
    // Float to float, and double to float, end here with a null name and so give kNoRoutine;
    // double to float is named by double_conv_routine. The range test in the next branch depends
    // on the integer type codes lying between kSignedChar and kUnsignedLong.
    if (to == ot::kFloat)
        name = to_float_name(from);
    else if (from == ot::kFloat && to >= ot::kSignedChar && to <= ot::kUnsignedLong)
        name = "?c_ftol";
    else if (from == ot::kFloat && to == ot::kDouble)
        name = "?c_ftod";
    return recorded_or_none(run, name);
}

const char* long_routine(CompileRun& run, GenOp op, char letter)
{
    // Either case of the letter is accepted. The cast is needed because toupper is undefined for a
    // negative char.
    bool is_unsigned = std::toupper(static_cast<unsigned char>(letter)) == 'U';
    const char* name = nullptr;
    if (op == gen_op::kMul)
        name = is_unsigned ? "?c_ulmul" : "?c_lmul";
    else if (is_div_op(op))
        name = is_unsigned ? "?c_uldiv" : "?c_ldiv";
    return recorded_or_none(run, name);
}

int long_multiply_shift(GenOp op, const OperandDesc& right)
{
    if (op != gen_op::kMul || right.addrKind != addr_kind::kConstant)
        return 0;
    uint32_t v = const_word(right);
    // 0 is no power of two, and 1 would give a shift of 0, which callers read as no shift. A power
    // of two has a single bit set, so v & (v - 1) clears it: 8 & 7 is 0 and the result is 3, while
    // 12 & 11 is 8 and is turned down.
    if (v < 2 || (v & (v - 1)) != 0)
        return 0;
    return std::countr_zero(v);
}

const char* double_routine(CompileRun& run, GenOp op, bool reversed)
{
    const char* name = nullptr;
    // Only subtract, divide and the relations depend on operand order, so only they have a second
    // routine for exchanged operands; add and multiply ignore `reversed`.
    switch (op) {
    case gen_op::kAdd: name = "?c_dadd"; break;
    case gen_op::kSub: name = reversed ? "?c_dsubr" : "?c_dsub"; break;
    case gen_op::kMul: name = "?c_dmul"; break;
    case gen_op::kDiv: name = reversed ? "?c_divr" : "?c_ddiv"; break;
    case gen_op::kNeg: name = "?c_neg"; break;
    default:
        if (is_relation_op(op))
            name = reversed ? "?c_dcmpr" : "?c_dcmp";
        break;
    }
    return recorded_or_none(run, name);
}

const char* double_conv_routine(CompileRun& run, OperandType from, OperandType to)
{
    const char* name = nullptr;
    // Double to double has class kNone and gives kNoRoutine, as does a pair with no double in it.
    // Float to double yields the same ?c_ftod as float_conv_routine, and the list still holds it
    // once.
    if (to == ot::kDouble)
        name = to_double_name(conv_class(from));
    else if (from == ot::kDouble)
        name = from_double_name(conv_class(to));
    return recorded_or_none(run, name);
}

const char* gen_cmp_code_branch(CompileRun& run, GenOp op, const char* code, const std::string& label)
{
    // The routines leave 0 (less), 1 (equal) or 2 (greater): compared with 1 as an unsigned
    // byte, the flags are those of an unsigned compare of the two operands.
    static constexpr const char* kBranches[] = {"BG", "BCC", "BCS", "BL", "BEQ", "BNE"};
    static constexpr GenOp kBranchAs[] = {19, 18, 17, 16, 21, 20};   // 22 to 27
    // This test must come first, since both table subscripts below are computed from op and are
    // valid only for relations.
    if (!is_relation_op(op))
        return "?ERROR?";
    // A negated relation becomes its opposite plain one. Code 22, not greater, maps to 19, which
    // is entry 3 of kBranches, BL: taken for result codes 0 and 1, not for 2.
    GenOp as = op >= gen_op::kNotGreater ? kBranchAs[op - gen_op::kNotGreater] : op;
    const char* branch = kBranches[as - gen_op::kGreater];
    // The branch reads the flags this compare sets, so nothing that changes them may be printed
    // between the two.
    asm_printf(run, "\tCMP.b\t%s,#01\n", code);
    asm_printf(run, "\t%s\t%s\n", branch, label.c_str());
    return branch;
}

const char* gen_cmp_result_branch(CompileRun& run, GenOp op, const std::string& label)
{
    return gen_cmp_code_branch(run, op, "r0l", label);
}
