// Labels, jumps, comparisons, arithmetic placement, function heads and tails and calls: the
// placement of an operation's operands is checked on the registers its result takes and on
// the instructions around the emitter's. The jumps of loops, switches, bit comparisons and
// condition values compiled from C are checked in control_flow_programs_test.cpp.
#include <gtest/gtest.h>

#include "codegen/calls.h"
#include "codegen/function_frame.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"
#include "codegen_fixture.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

// A code generator run made ready for operations without compiling any C. The base is built for
// the given data and code models, then the constructor sets the optimizer flags and starts the
// generator and the register set afresh, so each test begins with label number 1 and no register
// taken by an earlier one.
struct FlowRun : CodegenRun {
    explicit FlowRun(bool branch_expansion = true, int data_model = 2, int code_model = 2)
        : CodegenRun(data_model, code_model)
    {
        // 9 sets bits 0 and 3 and clears the others; without branch expansion the whole word is 0.
        run.params.optimizeFlags = branch_expansion ? 9u : 0u;
        gen_init(run);
        gen_reset_regs(run);
    }
    const std::string& code() const { return run.output.code; }
    // Gives a value that already lives in a register. Only the type code is changed after
    // register_operand, so a type whose size differs from the register's needs its size set by the
    // caller. Taking the register makes later placement work around it, as it would for a live
    // value. Going by the expected texts, 103 is r2, 104 is r3 and 105 is r4, while 202 is the
    // pair r2 and r3.
    OperandDesc in_reg(OperandType type, RegisterNumber r)
    {
        OperandDesc d{};
        register_operand(d, r);
        d.typeCode = type;
        reg_set_state(run, r, RegisterState::kTaken);
        return d;
    }
};

// Describes a value on the stack top but pushes nothing: a test that checks the stack balance must
// set push_depth to the operand's size itself.
OperandDesc stack_top(OperandType type)
{
    OperandDesc d{};
    operand_of_type(d, type);
    d.addrKind = ak::kStackTop;
    return d;
}

// Describes a variable in the frame. Offsets are in bytes, so operands used together are spaced by
// their size, such as 0 and 4 for two floats.
OperandDesc local(OperandType type, int32_t offset)
{
    OperandDesc d{};
    operand_of_type(d, type);
    d.addrKind = ak::kLocal;
    d.frameOffset = offset;
    return d;
}

// All kinds draw on one counter, so a number identifies a label within its unit whatever its
// prefix. gen_init restarts the counter, which is why the label after three others is number 1
// again.
TEST(CodeLabels, NumberFromOneInEachUnitAcrossKinds)
{
    FlowRun r;
    EXPECT_EQ(new_label(r.run, label_kind::kTrue).number, 1);
    EXPECT_EQ(new_label(r.run, label_kind::kBreak).number, 2);
    EXPECT_EQ(label_text(new_label(r.run, label_kind::kFarReturn)), "?RET3");
    gen_init(r.run);
    EXPECT_EQ(label_text(new_label(r.run, label_kind::kStart)), "?START1");
}

// A list becomes an array that ends at an entry with number 0. An empty list still gives an array,
// holding just that end mark, so callers can walk it without a null check.
TEST(CodeLabels, ListsJoinAndBecomeArrays)
{
    FlowRun r;
    CodeLabel* empty = label_list_to_array(r.run, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty[0].number, 0);
    JumpListNode* a = label_list_push(r.run, nullptr, label_kind::kFalse, 1);
    JumpListNode* b = label_list_push(r.run, nullptr, label_kind::kFalse, 2);
    // Joining puts the new label in front, then the first list, then the second: 3, 1, 2. The
    // placed labels below come out in the same order.
    JumpListNode* joined = label_list_join(r.run, a, b, label_kind::kFalse, 3);
    CodeLabel* labels = label_list_to_array(r.run, joined);
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(labels[0].number, 3);
    EXPECT_EQ(labels[1].number, 1);
    EXPECT_EQ(labels[2].number, 2);
    EXPECT_EQ(labels[3].number, 0);
    gen_place_labels(r.run, labels);
    EXPECT_EQ(r.code(), "?F3:\n?F1:\n?F2:\n");
    // A single plain label makes the conversion give null, even though the three labels behind it
    // were converted before. Null therefore means a list that cannot be converted, not an empty
    // one.
    JumpListNode* with_plain = label_list_push(r.run, joined, label_kind::kPlain, 4);
    EXPECT_EQ(label_list_to_array(r.run, with_plain), nullptr);
    label_list_free(r.run, with_plain);
    gen_jump_label(r.run, CodeLabel{label_kind::kTrue, 0});   // no label: nothing
    EXPECT_EQ(r.code(), "?F3:\n?F1:\n?F2:\n");
}

// With no right operand the operator is not applied: kLess is given, yet the jump is the one for a
// value equal to zero. The function creates the label itself and returns it for the caller to
// place.
TEST(ConditionalJumps, ValueWithoutRightOperandIsTestedAgainstZero)
{
    FlowRun r;
    OperandDesc x = r.in_reg(ot::kInt, 105);
    CodeLabel f = gen_jump_if_false(r.run, gen_op::kLess, x, nullptr);
    EXPECT_EQ(label_text(f), "?F2");
    EXPECT_EQ(r.code(), "\tCMP\tr4,#0\n\tBEQ\t?F2\n");
}

// A bit equals 1 exactly when it is set, so JB replaces loading the bit and comparing it with a
// constant.
TEST(ConditionalJumps, BitAgainstOneTestsTheBitAlone)
{
    FlowRun r;
    // The operand holds a pointer to non-const characters, so the name is a static array rather
    // than a string literal.
    static char name[] = "_b";
    OperandDesc bit{};
    operand_of_type(bit, ot::kBit);
    bit.addrKind = ak::kBitVariable;
    bit.name = name;
    OperandDesc one = int_const(ot::kInt, 1);
    gen_case_jump(r.run, gen_op::kEqual, bit, &one, CodeLabel{label_kind::kCase, 7});
    EXPECT_EQ(r.code(), "\tJB\t_b,?CASE7\n");
}

// The word must leave the stack before the compare, because the ADD that moves r7 also sets the
// flags and would destroy the result the jump reads.
TEST(ConditionalJumps, StackTopOperandsArePoppedBeforeTheCompare)
{
    FlowRun r;
    r.run.codegen.push_depth = 2;
    OperandDesc top = stack_top(ot::kInt);
    OperandDesc five = int_const(ot::kInt, 500);
    gen_rel_op(r.run, gen_op::kEqual, &top, &five, "?T9");
    std::size_t adjust = r.code().find("ADD\tr7,#2");
    std::size_t compare = r.code().find("CMP");
    ASSERT_NE(adjust, std::string::npos) << r.code();
    EXPECT_LT(adjust, compare);
    EXPECT_EQ(r.run.codegen.push_depth, 0);
    EXPECT_NE(r.code().find("\tCMP\tr"), std::string::npos) << r.code();   // compared in a register
}

// A right operand on the stack top whose type differs from the left one only in its sign is
// read there: the conversion changes no bit, and popping it would need a register that a
// full set does not have.
TEST(MathPlacement, RightOperandOfTheOtherSignednessStaysOnTheStack)
{
    // Each expected text works on the low word at [r7] first, then on the high word at [r7+2], so
    // that ADDC gets the carry of the ADD. r7 moves last: moving it sooner would shift the offsets
    // and overwrite that carry.
    const struct {
        const char* what;
        OperandType left;
        RegisterNumber reg;
        OperandType right;
        GenOp op;
        const char* code;
    } kCases[] = {
        {"long and unsigned long", ot::kUnsignedLong, 202, ot::kLong, gen_op::kAnd,
         "\tAND\tr2,[r7]\n\tAND\tr3,[r7+2]\n\tADD\tr7,#4\n"},
        {"unsigned long and long", ot::kLong, 202, ot::kUnsignedLong, gen_op::kAdd,
         "\tADD\tr2,[r7]\n\tADDC\tr3,[r7+2]\n\tADD\tr7,#4\n"},
        {"int and unsigned int", ot::kInt, 103, ot::kUnsignedInt, gen_op::kOr, "\tOR\tr2,[r7]\n\tADD\tr7,#2\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        FlowRun r;
        // With all three pairs taken there is no register to pop the right operand into, so a
        // conversion that needs one would end in a message instead of this code.
        for (RegisterNumber pair : {201, 202, 203})
            reg_set_state(r.run, pair, RegisterState::kTaken);
        OperandDesc l{};
        register_operand(l, c.reg);
        l.typeCode = c.left;
        OperandDesc top = stack_top(c.right);
        // The depth starts at the operand's own size, 4 for the longs and 2 for the int, so it is
        // 0 afterwards only if exactly that operand was released.
        r.run.codegen.push_depth = static_cast<long>(top.size);
        OperandDesc result = gen_math_op(r.run, c.op, &l, &top);
        EXPECT_EQ(r.code(), c.code);
        EXPECT_TRUE(is_reg_operand(result, c.reg));
        EXPECT_EQ(r.run.codegen.push_depth, 0);
        EXPECT_TRUE(r.texts().empty());
    }
}

// Both results come from one division of a register pair, and the test works back from the
// result's register to the pair. The half that holds the wanted result must stay taken and the
// other must be given back, or each division would use up a register.
TEST(MathPlacement, DivisionWidensTheDividendToAPair)
{
    for (GenOp op : {gen_op::kDiv, gen_op::kMod}) {
        FlowRun r;
        OperandDesc a = local(ot::kInt, 0);
        OperandDesc b = local(ot::kInt, 2);
        OperandDesc q = math_of(r.run, op, a, b);
        EXPECT_EQ(q.size, 2);
        ASSERT_TRUE(is_word_reg(q.reg)) << q.reg;
        // A quotient is in the low word already; a remainder is in the word above it. A remainder
        // in 104, for instance, leads to 103 and so to the pair 202.
        RegisterNumber low = op == gen_op::kDiv ? q.reg : q.reg - 1;
        RegisterNumber wide = reg_double_of(low);
        ASSERT_TRUE(is_double_reg(wide)) << r.code();
        // The pair's low word is divided; the quotient stays there, the remainder above it.
        EXPECT_NE(r.code().find("\tDIV.d\t" + reg_name(wide)[0] + ","), std::string::npos) << r.code();
        RegisterNumber expected = op == gen_op::kDiv ? reg_low_word(wide) : reg_high_word(wide);
        EXPECT_EQ(q.reg, expected);
        EXPECT_FALSE(reg_is_free(r.run, q.reg));
        RegisterNumber other = op == gen_op::kDiv ? reg_high_word(wide) : reg_low_word(wide);
        EXPECT_TRUE(reg_is_free(r.run, other));
    }
}

// The integer counts elements: 3 times a pointee size of 4 adds 12 bytes. The sum keeps the
// pointer type and the pointee size, so further arithmetic on it scales the same way.
TEST(MathPlacement, PointerPlusIntegerScalesByThePointee)
{
    FlowRun r;
    OperandDesc p = local(ot::kNearPointer, 0);
    p.pointeeType = ot::kLong;
    p.pointeeSize = 4;
    p.space = operand_space::kData;
    OperandDesc sum = math_of(r.run, gen_op::kAdd, p, int_const(ot::kInt, 3));
    ASSERT_EQ(sum.addrKind, ak::kRegister);
    EXPECT_NE(r.code().find("\tADD\t" + reg_name(sum.reg)[0] + ",#12\n"), std::string::npos) << r.code();
    EXPECT_EQ(sum.typeCode, ot::kNearPointer);
    EXPECT_EQ(sum.pointeeSize, 4);
}

TEST(MathPlacement, FloatAndDoubleOperationsUseTheirRegisters)
{
    FlowRun r;
    OperandDesc f = math_of(r.run, gen_op::kAdd, local(ot::kFloat, 0), local(ot::kFloat, 4));
    EXPECT_EQ(f.reg, 202);
    EXPECT_NE(r.code().find("\tCALL\t?c_fadd\n"), std::string::npos) << r.code();
    // The float result holds r2 and r3, which the double operation needs too. Left taken, it would
    // be saved around the call and the double would end on the stack, as in the next test.
    operand_release_reg(r.run, f);
    OperandDesc d = math_of(r.run, gen_op::kMul, local(ot::kDouble, 8), local(ot::kDouble, 16));
    EXPECT_EQ(d.reg, reg::kR0R3);
    EXPECT_NE(r.code().find("\tCALL\t?c_dmul\n"), std::string::npos) << r.code();
}

// The routine returns its double in r0 to r3, which would overwrite the live value in r2. Room for
// the result is therefore reserved before r2 is pushed. After the call the saved r2 is at [r7] and
// the room starts at [r7+2]; once r2 is popped, the result is the stack top and the depth is its 8
// bytes.
TEST(MathPlacement, ADoubleOperationSavesLiveValuesInR0ToR3)
{
    FlowRun r;
    OperandDesc live = r.in_reg(ot::kInt, 103);
    OperandDesc d = math_of(r.run, gen_op::kAdd, local(ot::kDouble, 0), local(ot::kDouble, 8));
    const std::string saved = "\tSUB\tr7,#8\n\tPUSH\tr2\n";
    const std::string restored =
        "\tCALL\t?c_dadd\n\tMOV\t[r7+2],r0\n\tMOV\t[r7+4],r1\n\tMOV\t[r7+6],r2\n\tMOV\t[r7+8],r3\n\tPOP\tr2\n";
    EXPECT_EQ(r.code().substr(0, saved.size()), saved) << r.code();
    ASSERT_GE(r.code().size(), restored.size());
    // Only the start and the end of the code are compared; the instructions that pass the operands
    // are left open.
    EXPECT_EQ(r.code().substr(r.code().size() - restored.size()), restored) << r.code();
    EXPECT_EQ(d.addrKind, ak::kStackTop);
    EXPECT_EQ(r.run.codegen.push_depth, 8);
    EXPECT_FALSE(reg_is_free(r.run, live.reg));
    EXPECT_TRUE(reg_is_free(r.run, reg::kR0));
}

// The call alone is not enough: the routine's name must also be entered in the list of used
// routines.
TEST(MathPlacement, NegatingADoubleCallsTheRoutine)
{
    FlowRun r;
    OperandDesc d = local(ot::kDouble, 0);
    gen_math_result_op(r.run, gen_op::kNeg, &d, nullptr, nullptr);
    EXPECT_NE(r.code().find("\tCALL\t?c_neg\n"), std::string::npos) << r.code();
    const auto& used = r.run.initializers.used_routines;
    EXPECT_NE(std::find(used.begin(), used.end(), "?c_neg"), used.end());
}

// A field of 3 bits at position 4 has the mask 7 * 16 = 112. Unsigned, it is shifted right by 4.
// Signed, it goes left by 16 - 4 - 3 = 9 so that its top bit becomes the word's sign, then
// arithmetically right by 16 - 3 = 13. Field bits 101 give 80, then 0A000h, then -3.
TEST(BitFields, ExtractedByMaskAndShifts)
{
    struct Case {
        OperandType type;
        std::vector<std::pair<std::string, std::string>> steps;   // mnemonic, immediate
    };
    const Case cases[] = {
        {ot::kUnsignedField, {{"AND", "#112"}, {"LSR.w", "#4"}}},
        {ot::kSignedField, {{"AND", "#112"}, {"ASL.w", "#9"}, {"ASR.w", "#13"}}},
    };
    for (const Case& c : cases) {
        FlowRun r;
        OperandDesc field = local(ot::kUnsignedInt, 0);
        field.typeCode = c.type;
        field.bitWidth = 3;
        field.bitPos = 4;
        OperandDesc v = bitfield_extract(r.run, field);
        ASSERT_EQ(v.addrKind, ak::kRegister);
        std::string reg = reg_name(v.reg)[0];
        std::size_t at = 0;
        for (const auto& [mnemonic, immediate] : c.steps) {
            // Each search starts where the step before was found, so the steps must come in this
            // order, though other instructions may stand between them.
            at = r.code().find("\t" + mnemonic + "\t" + reg + "," + immediate + "\n", at);
            ASSERT_NE(at, std::string::npos) << mnemonic << " " << immediate << "\n" << r.code();
        }
        EXPECT_EQ(v.typeCode, c.type == ot::kSignedField ? ot::kInt : ot::kUnsignedInt);
    }
}

// Three casts with different costs: far to near keeps the register number and emits nothing, an
// int cast to a bit ends in the carry flag, and a constant is converted at compile time with its
// sign extended, so -2 becomes 0FFFFFFFEh.
TEST(CastPlacement, PointerDistancesBitsAndConstants)
{
    FlowRun r;
    OperandDesc far = r.in_reg(ot::kFarPointer, 203);
    OperandDesc near{};
    operand_of_type(near, ot::kNearPointer);
    near.pointeeType = ot::kInt;
    near.pointeeSize = 2;
    OperandDesc cut = cast_to(r.run, far, near);
    EXPECT_EQ(r.code(), "");   // a far pointer cut to near needs no code
    EXPECT_EQ(cut.reg, 203);
    EXPECT_EQ(cut.typeCode, ot::kNearPointer);

    OperandDesc bit{};
    operand_of_type(bit, ot::kBit);
    OperandDesc flag = cast_to(r.run, local(ot::kInt, 0), bit);
    EXPECT_EQ(flag.addrKind, ak::kCarry);

    OperandDesc lng{};
    operand_of_type(lng, ot::kLong);
    OperandDesc widened = cast_to(r.run, int_const(ot::kInt, -2), lng);
    EXPECT_EQ(widened.addrKind, ak::kConstant);
    EXPECT_EQ(const_word(widened), 0xFFFFFFFEu);
}

FunctionHead head_of(const char* name, int32_t kind)
{
    // The head keeps a pointer to the name, so the text must outlive this call. It is shared: a
    // second call changes the name in a head made earlier, so use one head at a time.
    static std::string text;
    text = name;
    return FunctionHead{text.data(), kind, 0, 0, 0, 2, 0};
}

TEST(FunctionHeads, StatusWordsAndStack)
{
    FlowRun r;
    r.run.params.modelFlags |= 1u << 5;   // plain assembler source: no "@" lines
    FunctionHead isr = head_of("_tick", function_kind::kInterrupt);
    isr.vector = 5;
    isr.bank = 1;
    isr.priority = 3;
    gen_function_prologue(r.run, isr, OperandDesc{});
    // The status word is ((bank + 8) * 16 + priority) * 256, the 8 standing for system mode: (9 *
    // 16 + 3) * 256 is 9300h for bank 1 and priority 3. The vector number 5 only appears in the
    // symbol names.
    EXPECT_NE(r.code().find("PUBLIC ?c_int5, ?c_psw5\n?c_psw5\tEQU\t09300h\n"), std::string::npos) << r.code();
    EXPECT_NE(r.code().find("_tick:\n?c_int5:\n"), std::string::npos);

    struct Case {
        int32_t kind;
        int32_t stack;
        const char* psw;
        const char* stack_line;
    };
    const Case cases[] = {
        {function_kind::kMainSystem, 256, "?c_psw0\tEQU\t08000h\n", "\tDW\t? 128\n"},
        {function_kind::kMainUser, 0, "?c_psw0\tEQU\t00h\n", nullptr},
    };
    for (const Case& c : cases) {
        FlowRun m;
        // The length is in bytes while the DW line reserves words, so 256 gives 128. With a length
        // of 0 no such line may appear, which the null stack_line stands for.
        m.run.params.stackLength = c.stack;
        gen_function_prologue(m.run, head_of("_main", c.kind), OperandDesc{});
        EXPECT_NE(m.code().find(c.psw), std::string::npos) << m.code();
        EXPECT_EQ(m.code().find("\tDW\t? ") != std::string::npos, c.stack_line != nullptr);
        if (c.stack_line) {
            EXPECT_NE(m.code().find(c.stack_line), std::string::npos);
        }
    }
}

// The offset is the number of bytes between r7 and the parameters before the frame is made: a
// return address of 2 bytes, or 4 under code model 4, plus 2 for the hidden result pointer. Saving
// all registers adds 16 and saving the low four adds 8, so 2 + 16 is 18.
TEST(FunctionHeads, EntryOffsetCountsReturnAddressHiddenPointerAndSaves)
{
    struct Case {
        int code_model;
        int data_model;
        bool structure;
        uint32_t flags;
        long entry;
    };
    const Case cases[] = {
        {2, 2, false, 0, 2},
        {4, 2, false, 0, 4},
        {2, 2, true, 0, 4},
        {2, 2, false, function_head_flags::kSaveAll, 18},
        {2, 2, false, function_head_flags::kSaveLow, 10},
    };
    for (const Case& c : cases) {
        // FlowRun takes the data model before the code model, the reverse of the table's order.
        FlowRun r(true, c.data_model, c.code_model);
        OperandDesc returns{};
        returns.typeCode = c.structure ? ot::kStruct : ot::kInt;
        FunctionHead h = head_of("_f", function_kind::kOrdinary);
        h.flags = c.flags;
        gen_function_prologue(r.run, h, returns);
        EXPECT_EQ(r.run.codegen.entry_offset, c.entry);
    }
}

// The head is written before the frame size is known, so it subtracts the symbol ?FS1, which the
// tail defines as 6 after the code. The tail mirrors the head: the registers were pushed before
// the frame was made, so the frame must go before they are popped.
TEST(FunctionHeads, TailReleasesFrameAndDefinesItsSize)
{
    FlowRun r;
    r.run.params.textSegName = "?PR";
    FunctionHead h = head_of("_f", function_kind::kOrdinary);
    h.flags = function_head_flags::kSaveLow;
    gen_function_prologue(r.run, h, OperandDesc{});
    gen_function_epilogue(r.run, h, 6);
    EXPECT_NE(r.code().find("?PR\tSEGMENT\n_f:\n@BLOCK_START _f\n"), std::string::npos) << r.code();
    EXPECT_NE(r.code().find("\tPUSH\tR0,R1,R2,R3\n\tSUB\tr7,# OFFSET ?FS1\n"), std::string::npos);
    EXPECT_NE(r.code().find("?C2:\n\tADD\tr7,# OFFSET ?FS1\n\tPOP\tR0,R1,R2,R3\n\tRET\n@BLOCK_FINISH _f\n"
                            "\tENDS\n?FS1\tEQU\t6\n\n"),
              std::string::npos);
}

OperandDesc function_address(const char* name)
{
    OperandDesc f{};
    f.typeCode = ot::kNearPointer;
    f.pointeeType = ot::kFunction;
    f.size = 2;
    f.addrKind = ak::kAddressOfName;
    // The name field is not const, hence the cast; the string literal behind it must not be
    // written to.
    f.name = const_cast<char*>(name);
    return f;
}

// The call context remembers the set that was pushed, because the registers in use can change
// while arguments are passed. The argument's 2 bytes are removed first, then r2 and r3 are popped
// together, although r3 has been released by then.
TEST(Calls, SavedRegistersArePoppedAsPushed)
{
    FlowRun r;
    r.in_reg(ot::kInt, 103);
    OperandDesc r3 = r.in_reg(ot::kInt, 104);
    OperandDesc result{};
    operand_of_type(result, ot::kInt);
    CallContext ctx = gen_push_live_regs(r.run, result);
    EXPECT_EQ(ctx.saved, 4);
    // The argument consumes the value in R3: the set in use shrinks, the set pushed does not.
    gen_pass_argument(r.run, ctx, &r3);
    operand_release_reg(r.run, r3);
    OperandDesc placed = gen_func_call(r.run, ctx, function_address("_g"), result);
    EXPECT_EQ(r.code(), "\tPUSH\tr2,r3\n\tPUSH\tr3\n\tCALL\t_g\n\tADD\tr7,#2\n\tPOP\tr2,r3\n");
    EXPECT_EQ(r.run.codegen.push_depth, 0);
    EXPECT_EQ(placed.addrKind, ak::kCallResult);
    EXPECT_FALSE(reg_is_free(r.run, reg::kR0));
}

// A structure argument reached through a register is copied from the address there, which
// then serves nothing: kept taken, it left the calls of a long expression short of registers.
TEST(Calls, StructureArgumentGivesBackTheRegisterOfItsAddress)
{
    FlowRun r;
    OperandDesc s = r.in_reg(ot::kStruct, 105);
    // Without this the operand would have the size of the register holding the address. The 6
    // bytes make a stack room of 6 and a loop of 3 word moves.
    s.size = 6;
    s.space = operand_space::kData;
    CallContext ctx{};
    gen_pass_argument(r.run, ctx, &s);
    EXPECT_EQ(r.code(), "\tSUB\tr7,#6\n\tLEA\tr6,r7+0\n\tMOVS\tr0,#3\n?C1:\n\tMOV.w\t[r6+],[r4+]\n\tDJNZ\tr0,?C1\n");
    EXPECT_EQ(ctx.args, 6);
    EXPECT_TRUE(reg_is_free(r.run, 105));
    EXPECT_TRUE(r.texts().empty());
}

// A live r0 is pushed on its own before the room for the double, so it lies beneath the result.
// Only r2, pushed after the room, can be popped by the call; r0 stays on the stack, and the depth
// is 2 + 8 = 10.
TEST(Calls, LiveR0IsPushedAndADoubleResultLeavesR0ToR3First)
{
    FlowRun r;
    r.in_reg(ot::kInt, reg::kR0);
    r.in_reg(ot::kInt, 103);
    OperandDesc result{};
    operand_of_type(result, ot::kDouble);
    CallContext ctx = gen_push_live_regs(r.run, result);
    EXPECT_TRUE(reg_is_free(r.run, reg::kR0));
    OperandDesc placed = gen_func_call(r.run, ctx, function_address("_d"), result);
    EXPECT_EQ(r.code(), "\tPUSH\tr0\n\tSUB\tr7,#8\n\tPUSH\tr2\n\tCALL\t_d\n"
                        "\tMOV\t[r7+2],r0\n\tMOV\t[r7+4],r1\n\tMOV\t[r7+6],r2\n\tMOV\t[r7+8],r3\n\tPOP\tr2\n");
    EXPECT_EQ(placed.addrKind, ak::kStackTop);
    EXPECT_EQ(r.run.codegen.push_depth, 10);
}

// A far pointer must be loaded into a register pair before the call. With no pair free, the
// generator reports the expression and emits no call at all, rather than one through a wrong
// address.
TEST(Calls, FarIndirectCallNeedsAFreePair)
{
    FlowRun r;
    for (RegisterNumber pair : {201, 202, 203})
        reg_set_state(r.run, pair, RegisterState::kTaken);
    OperandDesc pointer = local(ot::kFarPointer, 0);
    pointer.pointeeType = ot::kFunction;
    CallContext ctx{};
    OperandDesc result{};
    operand_of_type(result, ot::kInt);
    gen_func_call(r.run, ctx, pointer, result);
    ASSERT_EQ(r.texts().size(), 1u);
    EXPECT_NE(r.texts()[0].find("Cannot perform far indirect call - simplify expression"), std::string::npos);
    EXPECT_EQ(r.code().find("CALL"), std::string::npos);
}

TEST(Calls, NullOperandsAreReported)
{
    FlowRun r;
    CallContext ctx{};
    gen_pass_argument(r.run, ctx, nullptr);
    EXPECT_EQ(r.numbers(), std::vector<int>{610});
    FlowRun m;
    // A second run keeps this message apart from the one above, so it is the first in its own
    // list. The returned operand has type code 0, by which a caller can tell that there is no
    // result.
    OperandDesc none = gen_math_result_op(m.run, gen_op::kAdd, nullptr, nullptr, nullptr);
    EXPECT_EQ(none.typeCode, 0);
    EXPECT_NE(m.texts()[0].find("(gen_math_result_op) Left exp must not be NULL"), std::string::npos);
}

}  // namespace
