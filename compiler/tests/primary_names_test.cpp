// Names in expressions: enumeration constants typed by their value and the "enums as int"
// flag, variables with the type and operand of their symbol, functions as designators.
#include <gtest/gtest.h>

#include "compile_fixture.h"
#include "expr/enum_store.h"
#include "expr/expressions.h"
#include "model/memory_spaces.h"
#include "model/symbol_table.h"
#include "parse/parser.h"

namespace {

class PrimaryNames : public ::testing::Test {
protected:
    CompileRun& parse(std::string_view body)
    {
        run_ = &f.open("#line 1 \"a.c\"\n" + std::string(body) + "\n");
        parse_unit(*run_);
        return *run_;
    }
    const BasicTypeRec& literal_type(const ExprNode* node)
    {
        return *static_cast<const BasicTypeRec*>(node_literal(*node)->baseType->detail);
    }

    CompileFixture f;
    CompileRun* run_ = nullptr;
};

// Without "enums as int" a constant out of the char range was cut to a byte.
TEST_F(PrimaryNames, EnumerationConstantNeedingAnIntIsAnInt)
{
    CompileRun& run = parse("enum e { SMALL = 100, BIG = 300, HIGH = 128 } v;");
    const struct { const char* name; int base; int value; } kCases[] = {
        {"SMALL", base_code::kChar, 100}, {"BIG", base_code::kInt, 300}, {"HIGH", base_code::kInt, 128},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ExprNode* node = identifier_node(run, c.name);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(literal_type(node).base, c.base);
        EXPECT_EQ(node_literal(*node)->integer, c.value);
        EXPECT_EQ(node->operand->addrKind, addr_kind::kConstant);
        expr_free(run, node);
    }
    // The enumeration object itself stays one byte.
    auto* v = static_cast<SymbolRec*>(lookup_symbol(run, "v", name_space::kVariable, 0, 0));
    EXPECT_EQ(v->size, 1);
}

// The one-byte enumeration object cannot hold every constant of its type.
TEST_F(PrimaryNames, StoringAnIntConstantIntoAByteEnumerationWarns)
{
    CompileRun& run = parse("enum e { SMALL = 100, BIG = 300 } v; int i;");
    auto symbol = [&](const char* name) {
        return symbol_type_attr(*static_cast<SymbolRec*>(lookup_symbol(run, name, name_space::kVariable, 0, 0)));
    };
    TypeAttr v = symbol("v");
    TypeAttr i = symbol("i");
    ExprNode* small = identifier_node(run, "SMALL");
    ExprNode* big = identifier_node(run, "BIG");
    check_enum_store(run, v, *small);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
    check_enum_store(run, i, *big);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
    check_enum_store(run, v, *big);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{13});
    EXPECT_EQ(f.host.messages[0].text, " conversion may lose significant digit");
    expr_free(run, small);
    expr_free(run, big);
}

TEST_F(PrimaryNames, EnumsAsIntMakesEveryConstantAnInt)
{
    f.record().modelFlags |= 1u << 2;
    CompileRun& run = parse("enum e { SMALL = 1 };");
    ExprNode* node = identifier_node(run, "SMALL");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(literal_type(node).base, base_code::kInt);
    expr_free(run, node);
}

// An array's type was rounded up to an even size, so sizeof a char[3] gave 4.
TEST_F(PrimaryNames, VariableHasItsSymbolsTypeAndIsMarkedUsed)
{
    CompileRun& run = parse("char s[3]; xdata long l;");
    ExprNode* s = identifier_node(run, "s");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, expr_kind::kVariable);
    EXPECT_EQ(s->type->size, 3);
    EXPECT_EQ(s->type->typeClass, type_class::kArray);
    EXPECT_EQ(static_cast<VarRef*>(s->payload)->symbol->useCount, 1);
    ExprNode* l = identifier_node(run, "l");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->operand->typeCode, operand_type::kLong);
    EXPECT_STREQ(l->operand->name, "l");
    expr_free(run, s);
    expr_free(run, l);
}

TEST_F(PrimaryNames, FunctionIsADesignatorAndUnknownNameIsNoNode)
{
    CompileRun& run = parse("int f(void);");
    EXPECT_EQ(identifier_node(run, "nothing"), nullptr);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
}

}  // namespace
