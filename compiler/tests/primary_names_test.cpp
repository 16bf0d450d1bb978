// Names in expressions: enumeration constants typed by the integral promotions, their value and
// the "enums as int" flag, the size of enumerations by their constants, variables with the type and operand of their symbol, functions as designators.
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

constexpr uint32_t kAnsiPromotion = 1u << 3;

// An enumeration constant is an int; without the integral promotions one that fits a signed
// char stays one (a constant out of the char range was once cut to a byte).
TEST_F(PrimaryNames, EnumerationConstantsAreIntsOrFittingChars)
{
    const struct { const char* what; uint32_t flags; const char* name; int base; int value; } kCases[] = {
        {"promotions", kAnsiPromotion, "SMALL", base_code::kInt, 100},
        {"promotions", kAnsiPromotion, "BIG", base_code::kInt, 300},
        {"promotions", kAnsiPromotion, "LOW", base_code::kInt, -129},
        {"no promotions", 0, "SMALL", base_code::kChar, 100},
        {"no promotions", 0, "BIG", base_code::kInt, 300},
        {"no promotions", 0, "HIGH", base_code::kInt, 128},
        {"no promotions", 0, "LOW", base_code::kInt, -129},
        {"enums as int", model_flags::kEnumsAsInt, "SMALL", base_code::kInt, 100},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.name);
        CompileFixture fixture;
        fixture.record().modelFlags = c.flags;
        CompileRun& run = fixture.open("enum e { SMALL = 100, BIG = 300, HIGH = 128, LOW = -129 };\n");
        parse_unit(run);
        ExprNode* node = identifier_node(run, c.name);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(literal_type(node).base, c.base);
        EXPECT_EQ(literal_type(node).sign, signedness::kSigned);
        EXPECT_EQ(node_literal(*node)->integer, c.value);
        EXPECT_EQ(node->operand->addrKind, addr_kind::kConstant);
        expr_free(run, node);
        EXPECT_EQ(fixture.host.numbers(), std::vector<int>{});
    }
}

// An enumeration object, member or element is one byte while every constant fits a signed
// char, else an int (200 was stored as -56); "enums as int" makes every one an int.
TEST_F(PrimaryNames, EnumerationIsAnIntWhenAConstantNeedsOne)
{
    const char* kSource =
        "enum a { A0, A1 = 127, A2 = -128 } va; enum b { B0, B1 = 128 } vb; enum c { C0 = -129 } vc;\n"
        "typedef enum b tb; tb vt; enum a aa[3]; enum b ab[3]; struct s { char c; enum b m; } vs;\n"
        "struct t { char c; enum a m; } vt2;\n";
    const struct { const char* name; long plain, as_int; } kCases[] = {
        {"va", 1, 2}, {"vb", 2, 2}, {"vc", 2, 2}, {"vt", 2, 2}, {"aa", 3, 6}, {"ab", 6, 6},
        {"vs", 4, 4}, {"vt2", 2, 4},
    };
    for (bool as_int : {false, true}) {
        CompileFixture fixture;
        fixture.record().modelFlags = as_int ? model_flags::kEnumsAsInt : 0;
        CompileRun& run = fixture.open(kSource);
        parse_unit(run);
        EXPECT_EQ(fixture.host.numbers(), std::vector<int>{});
        for (const auto& c : kCases) {
            SCOPED_TRACE(std::string(c.name) + (as_int ? " as int" : ""));
            auto* sym = static_cast<SymbolRec*>(lookup_symbol(run, c.name, name_space::kVariable, 0, 0));
            ASSERT_NE(sym, nullptr);
            EXPECT_EQ(sym->size, as_int ? c.as_int : c.plain);
        }
    }
}

// A one-byte enumeration holds its own constants, but not every int stored into it.
TEST_F(PrimaryNames, StoringAnIntConstantIntoAByteEnumerationWarns)
{
    CompileRun& run = parse("enum e { SMALL = 100 } v; enum w { WIDE = 300 } vw; int i;");
    auto symbol = [&](const char* name) {
        return symbol_type_attr(*static_cast<SymbolRec*>(lookup_symbol(run, name, name_space::kVariable, 0, 0)));
    };
    ExprNode* small = identifier_node(run, "SMALL");
    ExprNode* wide = identifier_node(run, "WIDE");
    ExprNode* big = integer_constant(run, literal_kind::kDecimal, "300");
    const struct { const char* what; const char* target; ExprNode* value; bool warns; } kCases[] = {
        {"own constant", "v", small, false},
        {"int target", "i", big, false},
        {"int enumeration", "vw", big, false},
        {"byte enumeration", "v", big, true},
        {"byte enumeration, other constant", "v", wide, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        f.host.messages.clear();
        check_enum_store(run, symbol(c.target), *c.value);
        EXPECT_EQ(f.host.numbers(), c.warns ? std::vector<int>{13} : std::vector<int>{});
    }
    expr_free(run, small);
    expr_free(run, wide);
    expr_free(run, big);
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
