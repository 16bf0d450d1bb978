// Expression evaluation: absolute folding, relocatable results with their fixup steps, label
// differences, bit selection, the unary operators, division, the step limit, and the operand
// stack.
#include <gtest/gtest.h>

#include <climits>

#include "evaluate/evaluator.h"
#include "object_format.h"
#include "run.h"
#include "symbols.h"
#include "scan/tokens.h"

namespace {

// A step is one fixup operation with its operand. The defaulted comparison lets a test check a
// whole vector of steps at once, so both the order and the number of steps must match.
struct Step {
    int op;
    int32_t operand;
    bool operator==(const Step&) const = default;
};

// GoogleTest finds this operator through the namespace of Step and prints the differing steps when
// a comparison fails. It has to stay in the same namespace as the type.
std::ostream& operator<<(std::ostream& out, const Step& s)
{
    return out << "{" << s.op << ", " << s.operand << "}";
}

// Pairs up the two parallel arrays of an operand. Only the first stepCount entries count; whatever
// the arrays hold beyond them is not looked at.
std::vector<Step> steps(const AsmOperand& op)
{
    std::vector<Step> all;
    for (int i = 0; i < op.stepCount; ++i)
        all.push_back({op.stepOp[i], op.stepOperand[i]});
    return all;
}

// Each test gets a fresh fixture, so symbols, messages and the operand stack never carry over from
// another test. The leaf helpers push an operand and pop it at once, which leaves the stack as it
// was and lets tests combine operands as plain values. Only tests that push leaves themselves
// exercise the stack across several operands.
class Evaluation : public ::testing::Test {
protected:
    // The tests evaluate as pass 2 does unless they set the flag themselves; the difference of
    // code labels depends on it.
    Evaluation() : run(AsmFileSetStruct{}) { run.first_pass = false; }

    void label(const std::string& name, int32_t segment, int32_t value, int32_t region,
               int32_t kind = SYM_DATA_LABEL, int32_t space = MEM_DATA)
    {
        SymbolDefinition def;
        def.request = kind;
        def.name = name;
        def.segment_id = segment;
        def.space = space;
        def.value = value;
        def.code_region = region;
        // No source is assembled here, so the mark that pass 2 has reached the definition is set
        // by hand. The returned pointer is used unchecked: the definition has to succeed, so give
        // each label of a test its own name.
        define_symbol(run, def)->defined_in_pass2 = true;
    }
    // The leaf takes an unsigned value, so a negative number passes as its 32-bit pattern: -7 goes
    // in as FFFFFFF9h and is compared as signed again through value().
    AsmOperand number(int32_t value)
    {
        push_number_leaf(run, static_cast<uint32_t>(value));
        return operand_pop(run);
    }
    AsmOperand symbol(const std::string& name)
    {
        push_symbol_leaf(run, name);
        return operand_pop(run);
    }
    AsmOperand binary(const AsmOperand& l, const AsmOperand& r, int op) { return asm_expr_binary(run, l, r, op); }
    AsmOperand unary(const AsmOperand& o, int op) { return asm_expr_unary(run, o, op); }
    // The messages of the current line, and a new line.
    std::vector<int> reported()
    {
        std::vector<int> numbers;
        for (const auto& m : run.diagnostics.output)
            numbers.push_back(m.number);
        // Clearing makes each call return only what was reported since the previous one. A test
        // that skips a call would find the older messages in its next check.
        run.diagnostics.output.clear();
        return numbers;
    }

    AsmRun run;
};

TEST_F(Evaluation, AbsoluteOperatorsFoldAndWrap)
{
    const struct {
        int32_t left;
        int op;
        int32_t right;
        int32_t value;
    } cases[] = {
        {10, T_MINUS, 3, 7},
        {6, T_STAR, 7, 42},
        {INT_MAX, T_PLUS, 1, INT_MIN},      // wraps without a message
        {-7, T_SLASH, 2, -3},               // truncating
        {-7, T_OP_MOD, 2, -1},              // the sign of the left
        {INT_MIN, T_SLASH, -1, INT_MIN},    // defined: the quotient 80000000h
        {INT_MIN, T_OP_MOD, -1, 0},         // and the remainder 0
        {-16, T_OP_SHR, 2, -4},             // arithmetic
        {1, T_OP_SHL, 33, 2},               // by the count AND 31
        {3, T_OP_LT, 5, 1},
        {-1, T_OP_GT, 5, 0},                // signed
        {0xF0, T_OP_AND, 0x3C, 0x30},
        {0xF0, T_OP_XOR, 0x3C, 0xCC},
        {5, T_OP_NE, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " op " + std::to_string(c.op) + " " + std::to_string(c.right));
        AsmOperand result = binary(number(c.left), number(c.right), c.op);
        EXPECT_EQ(result.value(), c.value);
        EXPECT_EQ(result.relocatable, 0);
        EXPECT_EQ(result.space, MEM_NUMBER);
        EXPECT_TRUE(reported().empty());
    }
}

TEST_F(Evaluation, UnaryOperatorsOnAbsoluteValues)
{
    const struct {
        int op;
        int32_t value;
        int32_t result;
    } cases[] = {
        {T_OP_NOT, 0, -1},          {T_MINUS, 5, -5},          {T_OP_HIGH, 0x1234, 0x12},
        {T_OP_LOW, 0x1234, 0x34},   {T_OP_SEG, 0x123456, 0x12}, {T_OP_OFFSET, 0x123456, 0x3456},
        {T_OP_HIGHW, 0x12345678, 0x1234}, {T_OP_LOWW, 0x12345678, 0x5678},
        {T_OP_HIGH, -1, 0xFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        EXPECT_EQ(unary(number(c.value), c.op).value(), c.result);
    }
    unary(number(5), T_OP_SIZE);
    EXPECT_EQ(reported(), std::vector<int>{16});
}

TEST_F(Evaluation, DivisionByZeroIsReportedAndPerformsNothing)
{
    // The message comes with a usable result: the remainder by zero is 0.
    EXPECT_EQ(binary(number(7), number(0), T_OP_MOD).value(), 0);
    EXPECT_EQ(reported(), std::vector<int>{23});
    label("LAB", 1, 4, 1);
    AsmOperand result = binary(symbol("LAB"), number(0), T_SLASH);
    // The label's own step is all that is left; no division step was added to it.
    EXPECT_EQ(steps(result), (std::vector<Step>{{FIXOP_ADD, 4}}));
    EXPECT_EQ(reported(), (std::vector<int>{8}));  // the relocatable division comes first
}

TEST_F(Evaluation, LabelDifferences)
{
    label("D1", 1, 4, 1);
    label("D2", 1, 10, 1);
    // Both labels lie in segment 1 and region 1, so the base cancels out and 10 - 4 leaves the
    // plain number 6.
    AsmOperand data = binary(symbol("D2"), symbol("D1"), T_MINUS);
    EXPECT_EQ(data.relocatable, 0);
    EXPECT_EQ(data.value(), 6);
    EXPECT_EQ(data.space, MEM_NUMBER);
    EXPECT_EQ(data.simple, 1);

    label("C1", 1, 4, 0, SYM_CODE_LABEL, MEM_CODE);
    label("C2", 1, 10, 0, SYM_CODE_LABEL, MEM_CODE);
    // Same segment and same values as the data pair, but code labels in region 0: the difference
    // stays relocatable in pass 2.
    AsmOperand code = binary(symbol("C2"), symbol("C1"), T_MINUS);
    EXPECT_EQ(code.relocatable, 1);
    EXPECT_EQ(code.simple, 0);  // message 9 where it is encoded
    run.first_pass = true;
    EXPECT_EQ(binary(symbol("C2"), symbol("C1"), T_MINUS).relocatable, 0);  // pass 1 counts sizes
    EXPECT_TRUE(reported().empty());
}

TEST_F(Evaluation, RelocatableResultsCarryTheirSteps)
{
    label("LAB", 1, 0x20, 1);
    // Steps run from left to right, starting with the label: add 20h, negate, add 5. That is how a
    // label on the right of a minus is expressed without a subtracting step.
    EXPECT_EQ(steps(binary(number(5), symbol("LAB"), T_MINUS)),
              (std::vector<Step>{{FIXOP_ADD, 0x20}, {FIXOP_NEG, 0}, {FIXOP_ADD, 5}}));
    // The product is folded to 12 before it meets the label, so it costs one step and not two.
    AsmOperand twelve = binary(number(3), number(4), T_STAR);
    EXPECT_EQ(steps(binary(symbol("LAB"), twelve, T_PLUS)), (std::vector<Step>{{FIXOP_ADD, 0x20}, {FIXOP_ADD, 12}}));
    EXPECT_TRUE(reported().empty());
    // Multiplying a relocatable value draws message 8, yet the step is still recorded.
    EXPECT_EQ(steps(binary(symbol("LAB"), number(2), T_STAR)), (std::vector<Step>{{FIXOP_ADD, 0x20}, {FIXOP_MUL, 2}}));
    EXPECT_EQ(reported(), std::vector<int>{8});
    AsmOperand seg = unary(symbol("LAB"), T_OP_SEG);
    EXPECT_EQ(steps(seg), (std::vector<Step>{{FIXOP_ADD, 0x20}, {FIXOP_SEG, 0}}));
    EXPECT_EQ(seg.space, MEM_NUMBER);
}

TEST_F(Evaluation, SizeTakesOnlyASegmentNameOrAnExternal)
{
    SymbolDefinition seg;
    seg.request = SYM_SEGMENT;
    seg.name = "?CODE";
    seg.segment_id = 1;
    define_symbol(run, seg);
    AsmOperand size = unary(symbol("?CODE"), T_OP_SIZE);
    EXPECT_EQ(steps(size), (std::vector<Step>{{FIXOP_ADD, 0}, {FIXOP_SIZE, 0}}));
    EXPECT_EQ(size.space, MEM_NUMBER);
    EXPECT_TRUE(reported().empty());
    // Adding 0 changes no value, but the operand is then a sum and no longer the bare segment
    // name, so SIZE refuses it.
    unary(binary(symbol("?CODE"), number(0), T_PLUS), T_OP_SIZE);
    EXPECT_EQ(reported(), std::vector<int>{16});
}

TEST_F(Evaluation, BitSelection)
{
    SymbolDefinition word;
    word.request = SYM_EQU_REGISTER;
    word.name = "X";
    word.number = 1;
    define_symbol(run, word);
    // The copy keeps the request kind; only the name, the number and the byte flag differ.
    SymbolDefinition byte = word;
    byte.name = "Y";
    byte.number = 2;
    byte.byte_register = true;
    define_symbol(run, byte);
    // The rows evaluate their operands while the table is built, so both registers must be defined
    // above it. Expected addresses: 21h.3 is 21h * 8 + 3 = 10Bh, 400h.5 is 200h + 5, word register
    // 1 gives 1 * 16 + 3 = 13h, and byte register 2 gives 2 * 8 + 3, the same 13h.
    const struct {
        const char* name;
        AsmOperand byte;
        int32_t address;
    } cases[] = {
        {"21h.3", number(0x21), 0x10B},
        {"400h.5", number(0x400), 0x205},
        {"X.3, word register", symbol("X"), 0x13},
        {"Y.3, byte register 2", symbol("Y"), 0x13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bit number follows from the first character of the row's name: 5 for a name starting
        // with '4', otherwise 3. A new row has to fit this.
        AsmOperand bit = binary(c.byte, number(c.name[0] == '4' ? 5 : 3), T_DOT);
        EXPECT_EQ(bit.value(), c.address);
        EXPECT_EQ(bit.space, MEM_BIT);
        EXPECT_TRUE(reported().empty());
    }
    // The value equals that of the first row, so it is the code space that makes the selection
    // fail.
    label("CODEBYTE", 0, 0x21, 0, SYM_CODE_ADDRESS, MEM_CODE);
    binary(symbol("CODEBYTE"), number(1), T_DOT);
    EXPECT_EQ(reported(), std::vector<int>{16});
}

TEST_F(Evaluation, MessagesOfMixedOperands)
{
    label("LAB", 1, 0, 1);
    label("DLAB", 0, 0x30, 0, SYM_DATA_ADDRESS, MEM_DATA);
    label("CLAB", 0, 0x40, 0, SYM_CODE_ADDRESS, MEM_CODE);
    binary(symbol("LAB"), number(1), T_OP_EQ);
    EXPECT_EQ(reported(), std::vector<int>{8});
    // Two absolute addresses from different spaces, data and code, do not mix.
    binary(symbol("DLAB"), symbol("CLAB"), T_PLUS);
    EXPECT_EQ(reported(), std::vector<int>{405});
    SymbolDefinition reg;
    reg.request = SYM_EQU_REGISTER;
    reg.name = "R";
    define_symbol(run, reg);
    binary(symbol("R"), number(1), T_PLUS);
    EXPECT_EQ(reported(), std::vector<int>{6});
}

TEST_F(Evaluation, MoreThanTwentyStepsAreNotSimple)
{
    label("LAB", 1, 0, 1);
    AsmOperand op = symbol("LAB");
    // The label brings one step and each addition appends another without merging, so 19 additions
    // reach exactly 20. The next one is not stored, and simple drops to 0 to show that the steps
    // are incomplete.
    for (int i = 0; i < 19; ++i)
        op = binary(op, number(1), T_PLUS);
    EXPECT_EQ(op.stepCount, 20);
    EXPECT_EQ(op.simple, 1);
    op = binary(op, number(1), T_PLUS);
    EXPECT_EQ(op.stepCount, 20);
    EXPECT_EQ(op.simple, 0);
}

TEST_F(Evaluation, EmptyStackGivesANeutralAbsoluteZero)
{
    AsmOperand op = operand_pop(run);
    EXPECT_EQ(reported(), std::vector<int>{300});
    EXPECT_EQ(op.defined, 1);
    EXPECT_EQ(op.relocatable, 0);
    EXPECT_EQ(op.value(), 0);
    EXPECT_EQ(op.space, MEM_NUMBER);
}

TEST_F(Evaluation, UndefinedNamesBecomePlaceholders)
{
    // Reading the unknown name creates its placeholder but reports nothing yet; the message waits
    // for expression_end.
    AsmOperand op = symbol("LATER");
    EXPECT_EQ(op.defined, 0);
    AsmSymbol* placeholder = run.symbols.lookup("LATER");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->kind, SYM_PLACEHOLDER);
    push_symbol_leaf(run, "LATER");
    expression_end(run);
    ASSERT_EQ(run.diagnostics.output.size(), 1u);
    EXPECT_EQ(run.diagnostics.output[0].number, 7);
    EXPECT_EQ(run.diagnostics.output[0].text, "Expression is not defined - LATER");
}

// Message 7 names the first name of its own expression that is not defined, so that a user
// can tell which of several names is unknown. The rows run one after another on one run: a
// name left over from an earlier expression would show in a later row.
TEST_F(Evaluation, AnUndefinedExpressionNamesItsFirstUnknownName)
{
    label("KNOWN", 1, 4, 1);
    label("ALSO", 1, 6, 1);
    const struct {
        std::vector<std::string> names;  // added up in this order
        std::string text;                // what message 7 says, "" for no message
    } cases[] = {
        {{"KNOWN", "MISSING"}, "Expression is not defined - MISSING"},
        {{"MISSING", "KNOWN"}, "Expression is not defined - MISSING"},
        {{"KNOWN", "ALSO"}, ""},
        {{"KNOWN", "FIRST", "SECOND"}, "Expression is not defined - FIRST"},
        {{"ALSO", "SECOND"}, "Expression is not defined - SECOND"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting the expression anew is what keeps a name from the previous row out of this
        // row's message.
        expression_start(run);
        push_symbol_leaf(run, c.names[0]);
        // Each further name is added as soon as it is pushed, so the sum builds up from the left
        // and one operand remains for expression_end.
        for (std::size_t i = 1; i < c.names.size(); ++i) {
            push_symbol_leaf(run, c.names[i]);
            apply_binary(run, T_PLUS);
        }
        expression_end(run);
        std::vector<std::string> texts;
        for (const auto& m : run.diagnostics.output)
            texts.push_back(m.text);
        run.diagnostics.output.clear();
        EXPECT_EQ(texts, c.text.empty() ? std::vector<std::string>{}
                                        : std::vector<std::string>{c.text});
    }
}

TEST_F(Evaluation, FoldingComputesTheStepsOrRefuses)
{
    label("LAB", 1, 2, 1);
    AsmOperand op = binary(binary(symbol("LAB"), number(3), T_STAR), number(1), T_PLUS);
    // Discards message 8 of the multiplication, so that the check below sees only what the folding
    // reports.
    reported();
    // The steps are carried out in order: 2, times 3 is 6, plus 1 is 7.
    EXPECT_EQ(expr_fold_steps(run, op).value(), 7);
    EXPECT_TRUE(reported().empty());
    // A HIGH step cannot be folded and gives message 9. The unary operator itself reported
    // nothing, as the list holds that single number.
    expr_fold_steps(run, unary(symbol("LAB"), T_OP_HIGH));
    EXPECT_EQ(reported(), std::vector<int>{9});
}

}  // namespace
