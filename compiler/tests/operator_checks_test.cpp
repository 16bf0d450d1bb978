// The operator builders' type checks and the call checks, on operands declared at file
// level: which messages each refused or doubtful operation reports, and that a refused one
// gives no node.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "codegen/operand_builders.h"
#include "codegen/registers.h"
#include "compile_fixture.h"
#include "expr/calls.h"
#include "expr/expressions.h"
#include "expr/operators.h"
#include "expr/tree_node.h"
#include "expr/tree_types.h"
#include "parse/parser.h"

namespace {

constexpr const char* kDeclarations =
    "int i, j; unsigned int u; long l; float fl; double d; char c;\n"
    "bit b1, b2;\n"
    "int *p, *q; char *cp; void *vp; int arr[3];\n"
    "struct s { int a; } st, *sp; struct t { int b; } tt, *tp;\n"
    "extern struct incomplete xs;\n"
    "const int ci = 1; code int ki = 2; sfr int sf _at_ 0x440;\n"
    "int two(int a, int b); int none(void); int old(); long fixed(long a, ...);\n"
    "void isr(void) interrupt 3 using 1 priority 1;\n"
    "void in_user(void) user;\n";

class OperatorChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        run_ = &f.open(std::string("#line 1 \"a.c\"\n") + kDeclarations);
        parse_unit(*run_);
        ASSERT_EQ(f.host.numbers(), std::vector<int>{});
        f.host.messages.clear();
    }

    // A node for a declared name, or for an integer or floating constant.
    ExprNode* leaf(const std::string& text)
    {
        CompileRun& run = *run_;
        if (text[0] >= '0' && text[0] <= '9')
            return text.find('.') != std::string::npos ? floating_constant(run, text)
                                                       : integer_constant(run, 2, text);
        if (text[0] == '"')
            return string_constant(run, string_token_new(run, text.c_str(), static_cast<long>(text.size())));
        ExprNode* node = identifier_node(run, text);
        EXPECT_NE(node, nullptr) << text;
        return node;
    }

    // What the tree node of a declared name or a constant tells of the object it designates.
    ObjectFacts facts_of(const std::string& text)
    {
        CompileRun& run = *run_;
        TreeNode* tree = tree_leaf(run, leaf(text));
        ObjectFacts facts = tree_object_facts(*tree);
        tree_free(run, tree);
        return facts;
    }

    // sizeof of a declared name or a constant, as the parser builds it.
    ExprNode* sizeof_of(const std::string& text)
    {
        CompileRun& run = *run_;
        return tree_eval_value(run, tree_build(run, tree_op::kSizeof, tree_leaf(run, leaf(text)), nullptr));
    }

    std::vector<int> numbers()
    {
        std::vector<int> n = f.host.numbers();
        f.host.messages.clear();
        return n;
    }

    CompileFixture f;
    CompileRun* run_ = nullptr;
};

struct BinaryCase {
    const char* left;
    const char* op;   // "+", "-", "*", "/", "%", "<<", "&", "^", "|"
    const char* right;
    std::vector<int> messages;
    bool refused;
};

ExprNode* apply_binary(CompileRun& run, ExprNode* l, const std::string& op, ExprNode* r)
{
    if (op == "+" || op == "-")
        return expr_additive(run, l, r, op[0]);
    if (op == "*" || op == "/" || op == "%")
        return expr_multiplicative(run, l, r, op[0]);
    if (op == "<<")
        return expr_shift(run, l, r, kShiftLeftToken);
    return expr_bitwise(run, l, r, op[0]);
}

TEST_F(OperatorChecks, ArithmeticOperatorsRefuseOrWarnByOperandType)
{
    const BinaryCase kCases[] = {
        {"p", "+", "q", {343}, true},          // two pointers added
        {"i", "-", "p", {345}, true},          // a pointer subtracted from an integer
        {"p", "+", "fl", {357}, true},
        {"st", "+", "i", {342}, true},
        {"vp", "+", "i", {244}, true},         // nothing to scale by
        {"p", "-", "cp", {8}, false},          // pointers to different types
        {"p", "-", "q", {}, false},
        {"fl", "%", "i", {347}, true},
        {"st", "*", "i", {346}, true},
        {"fl", "<<", "i", {349}, true},
        {"b1", "^", "b2", {452}, true},
        {"fl", "&", "i", {352}, true},
        {"b1", "&", "b2", {}, false},
        {"i", "+", "p", {}, false},
    };
    CompileRun& run = *run_;
    for (const BinaryCase& c : kCases) {
        SCOPED_TRACE(std::string(c.left) + " " + c.op + " " + c.right);
        ExprNode* result = apply_binary(run, leaf(c.left), c.op, leaf(c.right));
        EXPECT_EQ(numbers(), c.messages);
        EXPECT_EQ(result == nullptr, c.refused);
        expr_free(run, result);
    }
}

// The node that carries a result decides its C type: a float operand wins over an integer
// of the same size on either side, and the difference of two pointers is an int.
TEST_F(OperatorChecks, ResultTypeFollowsTheFloatingOperandOnEitherSide)
{
    CompileRun& run = *run_;
    const struct { const char* left; const char* op; const char* right; OperandType code; } kCases[] = {
        {"l", "*", "fl", operand_type::kFloat}, {"fl", "*", "l", operand_type::kFloat},
        {"l", "+", "fl", operand_type::kFloat}, {"l", "/", "fl", operand_type::kFloat},
        {"i", "*", "u", operand_type::kUnsignedInt}, {"p", "-", "q", operand_type::kInt},
        {"2", "+", "p", operand_type::kNearPointer},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.left) + " " + c.op + " " + c.right);
        ExprNode* result = apply_binary(run, leaf(c.left), c.op, leaf(c.right));
        ASSERT_NE(result, nullptr);
        OperandDesc typed{};
        operand_type_from(run, typed, *result->type);
        EXPECT_EQ(typed.typeCode, c.code);
        expr_free(run, result);
        gen_reset_regs(run);   // each case stands for a statement of its own
    }
    EXPECT_EQ(numbers(), std::vector<int>{});
}

// A division or remainder by a zero constant refuses the operation (error 62) only in a
// constant expression, and not in the operand of a sizeof inside one; anywhere else it may
// never be evaluated, draws warning 62 and is made.
TEST_F(OperatorChecks, DivisionByZeroConstantIsRefusedOnlyInConstantExpressions)
{
    CompileRun& run = *run_;
    ExprState& state = run.parse.expressions;
    const struct { const char* left; char op; const char* right; int constant; int unevaluated; bool refused; } kCases[] = {
        {"i", '/', "0", 0, 0, false},
        {"i", '%', "0", 0, 0, false},
        {"1", '/', "0", 0, 0, false},
        {"d", '/', "0.0", 0, 0, false},
        {"l", '%', "0", 0, 1, false},
        {"1", '/', "0", 1, 0, true},
        {"1", '%', "0", 1, 0, true},
        {"1.0", '/', "0", 1, 0, true},
        {"1", '%', "0", 1, 1, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.left << " " << c.op << " " << c.right << " (constant expression "
                                        << c.constant << ", unevaluated " << c.unevaluated << ")");
        state.constant_expression = c.constant;
        state.unevaluated = c.unevaluated;
        ExprNode* result = expr_multiplicative(run, leaf(c.left), leaf(c.right), c.op);
        EXPECT_EQ(result == nullptr, c.refused);
        ASSERT_EQ(f.host.messages.size(), 1u);
        EXPECT_EQ(f.host.messages[0].number, 62);
        EXPECT_EQ(f.host.messages[0].kind, c.refused ? MSG_ERROR : MSG_WARNING);
        f.host.messages.clear();
        expr_free(run, result);
        gen_reset_regs(run);
    }
    state.constant_expression = 1;
    ExprNode* product = expr_multiplicative(run, leaf("i"), leaf("0"), '*');
    EXPECT_NE(product, nullptr);
    expr_free(run, product);
    state.constant_expression = 0;
    EXPECT_EQ(numbers(), std::vector<int>{}) << "a multiplication by 0 is no division";
}

// A refused operation on two constants (a division by zero in a constant expression) frees
// both once and gives no node.
TEST_F(OperatorChecks, RefusedConstantOperationLeavesNoNode)
{
    CompileRun& run = *run_;
    run.parse.expressions.constant_expression = 1;
    EXPECT_EQ(expr_multiplicative(run, leaf("1"), leaf("0"), '/'), nullptr);
    run.parse.expressions.constant_expression = 0;
    EXPECT_EQ(numbers(), std::vector<int>{62});
    ExprNode* folded = expr_multiplicative(run, leaf("6"), leaf("7"), '*');
    ASSERT_NE(folded, nullptr);
    ASSERT_NE(node_literal(*folded), nullptr);
    EXPECT_EQ(node_literal(*folded)->integer, 42);
    expr_free(run, folded);
}

TEST_F(OperatorChecks, ComparisonLogicalAndConditionalChecks)
{
    CompileRun& run = *run_;
    const struct { const char* kind; const char* left; const char* right; int accepted; std::vector<int> messages; } kCases[] = {
        {"<", "p", "fl", 0, {350}},
        {"<", "st", "i", 0, {351}},
        {"<", "i", "b1", 0, {351}},     // a bit variable is no relational operand
        {"==", "i", "b1", 1, {}},
        {"==", "p", "cp", 1, {10}},
        {"==", "sp", "tp", 1, {9}},     // same shape, different tags
        {"==", "p", "vp", 1, {}},
        {"!", "st", nullptr, 0, {358}},
        {"!", "p", nullptr, 1, {}},
        {"?:", "fl", "p", 0, {357}},
        {"?:", "fl", "d", 1, {}},       // either arm may be the double
        {"?:", "d", "fl", 1, {}},
        {"?:", "st", "i", 0, {380}},
        {"?:", "st", "tt", 0, {380}},
        {"?:", "p", "cp", 1, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.left) + " " + c.kind + " " + (c.right ? c.right : ""));
        ExprNode* l = leaf(c.left);
        ExprNode* r = c.right ? leaf(c.right) : nullptr;
        int result = 0;
        if (std::string(c.kind) == "!")
            result = expr_logical_check(run, l);
        else if (std::string(c.kind) == "?:")
            result = expr_conditional_check(run, l, r) != 0;
        else
            result = expr_relation_check(run, std::string(c.kind) == "<" ? 20 : 18, l, r);
        EXPECT_EQ(result, c.accepted);
        EXPECT_EQ(numbers(), c.messages);
        expr_free(run, l);
        expr_free(run, r);
    }
}

TEST_F(OperatorChecks, UnaryOperatorsRefuseByOperand)
{
    CompileRun& run = *run_;
    const struct { int op; const char* operand; std::vector<int> messages; } kCases[] = {
        {unary_op::kAddress, "sf", {527}},
        {unary_op::kMinus, "st", {336}},
        {unary_op::kComplement, "fl", {338}},
        {unary_op::kComplement, "p", {340}},
        {unary_op::kComplement, "two", {339}},
        {unary_op::kComplement, "1.5", {337}},
        {unary_op::kNot, "st", {358}},
        {unary_op::kIndirection, "i", {320}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.op) + " " + c.operand);
        EXPECT_EQ(expr_unary(run, leaf(c.operand), c.op), nullptr);
        EXPECT_EQ(numbers(), c.messages);
    }
    // The increments step modifiable objects of scalar types.
    const struct { int op; const char* operand; int message; } kSteps[] = {
        {unary_op::kPreIncrement, "5", 327},
        {unary_op::kPreIncrement, "ci", 329},
        {unary_op::kPreIncrement, "ki", 344},
        {unary_op::kPostIncrement, "arr", 328},
    };
    for (const auto& c : kSteps) {
        SCOPED_TRACE(std::to_string(c.op) + " " + c.operand);
        EXPECT_EQ(expr_incdec(run, 1, leaf(c.operand), c.op, facts_of(c.operand)), nullptr);
        EXPECT_EQ(numbers(), std::vector<int>{c.message});
    }
    // *vp reads nothing: it is a void value.
    ExprNode* pointee = expr_unary(run, leaf("vp"), unary_op::kIndirection);
    ASSERT_NE(pointee, nullptr);
    EXPECT_EQ(pointee->operand->typeCode, operand_type::kVoid);
    EXPECT_TRUE(numbers().empty());
    expr_free(run, pointee);
    // A long is complemented like the shorter integers, a variable or a constant (told as long
    // when it is read).
    for (const char* operand : {"l", "70000"}) {
        ExprNode* complemented = expr_unary(run, leaf(operand), unary_op::kComplement);
        EXPECT_NE(complemented, nullptr) << operand;
        expr_free(run, complemented);
    }
    EXPECT_EQ(numbers(), std::vector<int>{548});
    // The result of a unary operator is no L-value: its address is refused as the tree says.
    for (int inner : {tree_op::kAddress, tree_op::kMinus, tree_op::kPreIncrement}) {
        TreeNode* operand = tree_build(run, inner, tree_leaf(run, leaf("i")), nullptr);
        EXPECT_EQ(tree_eval_value(run, tree_build(run, tree_op::kAddress, operand, nullptr)), nullptr) << inner;
        EXPECT_EQ(numbers(), std::vector<int>{333}) << inner;
    }
}

TEST_F(OperatorChecks, SizeofGivesUnsignedConstants)
{
    CompileRun& run = *run_;
    const struct { const char* operand; int size; } kCases[] = {
        {"\"abc\"", 4}, {"l", 4}, {"arr", 6}, {"st", 2}, {"c", 1}, {"1.5", 8},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.operand);
        ExprNode* size = sizeof_of(c.operand);
        ASSERT_NE(size, nullptr);
        EXPECT_EQ(node_literal(*size)->integer, c.size);
        EXPECT_EQ(size->operand->typeCode, operand_type::kUnsignedInt);
        expr_free(run, size);
    }
    EXPECT_TRUE(numbers().empty());
    // A function and an incomplete structure have no size.
    const struct { const char* operand; int message; } kRefused[] = {{"two", 332}, {"xs", 549}};
    for (const auto& c : kRefused) {
        SCOPED_TRACE(c.operand);
        EXPECT_EQ(sizeof_of(c.operand), nullptr);
        EXPECT_EQ(numbers(), std::vector<int>{c.message});
    }
}

TEST_F(OperatorChecks, AssignmentChecksByDestinationAndOperator)
{
    CompileRun& run = *run_;
    const struct { const char* destination; int op; const char* source; int accepted; std::vector<int> messages; } kCases[] = {
        {"ci", assign_op::kAssign, "i", 0, {329}},
        {"ki", assign_op::kAssign, "i", 0, {344}},
        {"5", assign_op::kAssign, "i", 0, {355}},
        {"arr", assign_op::kAssign, "p", 0, {355}},
        {"i", assign_op::kAssign, "st", 0, {361}},
        {"fl", assign_op::kMod, "i", 0, {363}},
        {"i", assign_op::kOr, "fl", 0, {352}},
        {"b1", assign_op::kSub, "i", 0, {365}},
        {"b1", assign_op::kXor, "b2", 0, {452}},
        {"p", assign_op::kAssign, "fl", 0, {356}},
        {"p", assign_op::kMul, "i", 0, {357}},
        {"st", assign_op::kAssign, "tt", 0, {358}},
        {"i", assign_op::kAssign, "l", 1, {13}},
        {"fl", assign_op::kAssign, "d", 1, {518}},
        {"p", assign_op::kAssign, "0", 1, {}},
        {"p", assign_op::kAssign, "5", 1, {359}},
        {"i", assign_op::kAssign, "p", 1, {17}},
        {"p", assign_op::kAssign, "cp", 0, {8, 356}},   // the type comparison's warning first
        {"p", assign_op::kAssign, "vp", 1, {}},
        {"st", assign_op::kAssign, "st", 1, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.destination) + " op" + std::to_string(c.op) + " " + c.source);
        ExprNode* destination = leaf(c.destination);
        ExprNode* source = leaf(c.source);
        EXPECT_EQ(assign_check(run, destination, c.op, source, facts_of(c.destination)), c.accepted);
        EXPECT_EQ(numbers(), c.messages);
        expr_free(run, destination);
        expr_free(run, source);
    }
}

TEST_F(OperatorChecks, CastsRefuseAggregatesAndDropSpaces)
{
    CompileRun& run = *run_;
    ExprNode* structure = leaf("st");
    ExprNode* i = leaf("i");
    TypeAttr to_int = *i->type;
    to_int.memSpace = space::kNone;
    to_int.distance = distance::kNone;
    expr_free(run, i);
    EXPECT_EQ(expr_cast(run, structure, to_int, true, true, false), nullptr);
    EXPECT_EQ(numbers(), std::vector<int>{367});

    TypeAttr in_xdata = to_int;
    in_xdata.memSpace = space::kXdata;
    in_xdata.distance = distance::kFar;
    ExprNode* cast = expr_cast(run, leaf("c"), in_xdata, true, true, false);
    ASSERT_NE(cast, nullptr);
    EXPECT_EQ(numbers(), (std::vector<int>{550, 551}));
    EXPECT_EQ(cast->operand->typeCode, operand_type::kInt);
    expr_free(run, cast);
}

// Call checks: the callee's arguments are handed over as nodes that stand in for subtrees.
class CallChecks : public OperatorChecks {
protected:
    ExprNode* call(const char* callee, const std::vector<const char*>& arguments)
    {
        std::vector<TreeNode*> trees;
        for (auto it = arguments.rbegin(); it != arguments.rend(); ++it)
            trees.push_back(reinterpret_cast<TreeNode*>(leaf(*it)));
        return expr_call(*run_, leaf(callee), trees,
                         [](TreeNode* tree) { return reinterpret_cast<ExprNode*>(tree); });
    }
};

TEST_F(CallChecks, ArgumentCountsAndTypes)
{
    CompileRun& run = *run_;
    const struct { const char* callee; std::vector<const char*> arguments; std::vector<int> messages; } kCases[] = {
        {"i", {}, {314}},
        {"two", {"1", "2", "3"}, {315}},
        {"none", {"1"}, {315}},
        {"two", {"1"}, {317}},
        {"two", {"st", "1"}, {316}},
        {"old", {"b1"}, {391}},
        {"fixed", {}, {317}},
        {"isr", {}, {520}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.callee);
        ExprNode* result = call(c.callee, c.arguments);
        EXPECT_EQ(numbers(), c.messages);
        expr_free(run, result);
    }
    run.parse.function.in_interrupt_function = true;
    ExprNode* result = call("in_user", {});
    EXPECT_EQ(numbers(), std::vector<int>{546});
    expr_free(run, result);
}

// A checked argument whose parameter record has no type takes its type from the argument;
// a structure has no such type and the call ends with internal error 608, not silently.
TEST_F(CallChecks, ArgumentWithoutParameterTypeIsAnInternalError)
{
    CompileRun& run = *run_;
    ExprNode* designator = leaf("two");
    FunctionRec* two = static_cast<FuncRef*>(designator->payload)->function;
    expr_free(run, designator);
    SymbolRec* second = two->params->first;   // the list holds the last parameter first
    BaseTypeRec* kept = std::exchange(second->baseType, nullptr);
    ExprNode* result = call("two", {"1", "st"});
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(numbers(), std::vector<int>{608});
    ExprNode* promoted = call("two", {"1", "c"});
    EXPECT_NE(promoted, nullptr);
    EXPECT_TRUE(numbers().empty());
    expr_free(run, promoted);
    second->baseType = kept;
}

}  // namespace
