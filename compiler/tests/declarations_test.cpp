// Declarations parsed into records: sizes, offsets and padding of variables and members,
// bit-field packing, derivations, enumeration values, and the redeclaration rules that merge
// a second declaration into the first.
#include <gtest/gtest.h>

#include "compile_fixture.h"
#include "model/symbol_table.h"
#include "parse/parser.h"

namespace {

class Declarations : public ::testing::Test {
protected:
    // Parses `body` and keeps every record for inspection.
    CompileRun& parse(std::string_view body)
    {
        run_ = &f.open("#line 1 \"a.c\"\n" + std::string(body) + "\n");
        parse_unit(*run_);
        return *run_;
    }
    SymbolRec* global(const char* name)
    {
        return static_cast<SymbolRec*>(lookup_symbol(*run_, name, name_space::kVariable, 0, 0));
    }
    TagInfo* tag(const char* name)
    {
        auto* entry = static_cast<TypeNameEntry*>(lookup_symbol(*run_, name, name_space::kTag, 0, 0));
        return entry ? static_cast<TagInfo*>(entry->baseType->detail) : nullptr;
    }
    static std::vector<const MemberRec*> members(const TagInfo* info)
    {
        std::vector<const MemberRec*> in_order;
        for (const MemberRec* m = info->members; m; m = m->next)
            in_order.insert(in_order.begin(), m);
        return in_order;
    }
    static int list_length(const SymbolRec* head)
    {
        int n = 0;
        for (; head && n < 100; head = head->next)
            ++n;
        return n;
    }

    CompileFixture f;
    CompileRun* run_ = nullptr;
};

TEST_F(Declarations, BitFieldsShareWordsUntilTheyOverflow)
{
    parse("struct s { int a:4; int b:4; int c:12; };");
    const TagInfo* s = tag("s");
    ASSERT_NE(s, nullptr);
    auto m = members(s);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0]->bitOffset, 0);
    EXPECT_EQ(m[1]->bitOffset, 4);
    EXPECT_EQ(m[2]->bitOffset, 0);
    EXPECT_EQ(m[0]->endOffset, 2);
    EXPECT_EQ(m[1]->endOffset, 2);
    EXPECT_EQ(m[2]->endOffset, 4);
    EXPECT_EQ(s->size, 4);
    EXPECT_EQ(s->rawSize, 4);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
}

// An unnamed field of width 0 is no member; the field after it starts the next word.
TEST_F(Declarations, ZeroWidthBitFieldClosesTheWord)
{
    parse("struct s { int a:3; int :0; int b:4; }; struct t { int a:3; int b:4; };");
    auto s = members(tag("s"));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1]->bitOffset, 0);
    EXPECT_EQ(s[1]->endOffset, 4);
    EXPECT_EQ(tag("s")->size, 4);
    EXPECT_EQ(members(tag("t"))[1]->bitOffset, 3);
    EXPECT_EQ(tag("t")->size, 2);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
}

// Whatever came before it, a union member starts at offset 0, a bit field at bit 0.
TEST_F(Declarations, UnionMembersAllStartAtZero)
{
    parse("union u { char c[5]; long i; unsigned char f0; unsigned f1 : 6; signed char f2; int :0; short s; };");
    for (const MemberRec* m : members(tag("u"))) {
        SCOPED_TRACE(m->name);
        EXPECT_EQ(m->endOffset - m->size, 0);
        EXPECT_EQ(m->bitOffset, 0);
    }
    EXPECT_EQ(tag("u")->size, 6);
}

TEST_F(Declarations, MembersArePaddedToWords)
{
    parse("struct p { char c; int i; }; struct q { char a, b, c; }; union u { char c; long l; };");
    auto p = members(tag("p"));
    EXPECT_EQ(tag("p")->size, 4);
    EXPECT_EQ(p[0]->padAfter, 1);
    EXPECT_EQ(p[1]->endOffset, 4);
    auto q = members(tag("q"));
    EXPECT_EQ(tag("q")->size, 4);
    EXPECT_EQ(q[2]->padAfter, 1);
    EXPECT_EQ(q[0]->padAfter + q[1]->padAfter, 0);
    EXPECT_EQ(tag("u")->size, 4);
    EXPECT_EQ(tag("q")->memberCount, 3);
}

TEST_F(Declarations, ExternArrayTakesTheDefinitionsSize)
{
    parse("extern int a[]; int a[10];");
    SymbolRec* a = global("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->size, 20);
    EXPECT_NE(a->storageClass, storage::kExtern);
    EXPECT_EQ(list_length(run_->declare.global_symbols), 1);
}

// A static redeclared without class was linked into the static list a second time, which
// made the list a loop.
TEST_F(Declarations, StaticRedeclaredWithoutClassStaysOnceInTheStaticList)
{
    parse("static int x; int x; int x;");
    EXPECT_EQ(list_length(run_->declare.static_symbols), 1);
    EXPECT_EQ(list_length(run_->declare.global_symbols), 0);
    EXPECT_EQ(global("x")->storageClass, storage::kStatic);
}

TEST_F(Declarations, GlobalMovesToTheStaticListWhenRedeclaredStatic)
{
    parse("int y; static int y;");
    EXPECT_EQ(list_length(run_->declare.static_symbols), 1);
    EXPECT_EQ(list_length(run_->declare.global_symbols), 0);
}

// The running offset counts whole words for arrays; the symbol keeps its type's size.
TEST_F(Declarations, ArrayKeepsItsSizeAndStorageIsEven)
{
    parse("char s[3]; int i; char c; char d;");
    EXPECT_EQ(global("s")->size, 3);
    EXPECT_EQ(global("s")->endOffset, 4);
    EXPECT_EQ(global("i")->endOffset, 6);
    EXPECT_EQ(global("c")->endOffset, 7);
    EXPECT_EQ(global("d")->endOffset, 8);
}

TEST_F(Declarations, DerivationsPutTheLastStarFirst)
{
    parse("int *a[3]; char * xdata * p; int (*fp)[4];");
    const DerivNode* a = global("a")->derivation;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->kind, deriv_kind::kArray);
    EXPECT_EQ(a->arg, 3);
    ASSERT_NE(a->next, nullptr);
    EXPECT_EQ(a->next->kind, deriv_kind::kPointer);
    const DerivNode* p = global("p")->derivation;
    ASSERT_TRUE(p && p->next);
    EXPECT_EQ(p->next->memSpace, space::kXdata);
    EXPECT_EQ(p->next->next, nullptr);
    const DerivNode* fp = global("fp")->derivation;
    ASSERT_TRUE(fp && fp->next);
    EXPECT_EQ(fp->kind, deriv_kind::kPointer);
    EXPECT_EQ(fp->next->kind, deriv_kind::kArray);
    EXPECT_EQ(global("fp")->size, 2);
}

TEST_F(Declarations, EnumerationConstantsCountOnFromTheLastValue)
{
    parse("enum e { A, B = 5, C };");
    auto* entry = static_cast<TypeNameEntry*>(lookup_symbol(*run_, "e", name_space::kTag, 0, 0));
    ASSERT_NE(entry, nullptr);
    std::vector<std::pair<std::string, int>> values;
    for (const EnumConst* c = static_cast<EnumInfo*>(entry->baseType->detail)->constants; c; c = c->next)
        values.insert(values.begin(), {c->name, c->value});
    EXPECT_EQ(values, (std::vector<std::pair<std::string, int>>{{"A", 0}, {"B", 5}, {"C", 6}}));
}

// A member's offset written as the address of a member reached through a null pointer and
// converted to an integer folds to a number, as it does in a case label: it sizes an array,
// numbers an enumerator and gives a bit field its width. An address that is no number stays
// refused.
TEST_F(Declarations, MemberOffsetThroughNullPointerIsAConstant)
{
    parse("struct r { char a; int b; long c; char d[3]; };\n"
          "char upto_c[(unsigned)&((struct r *)0)->c];\n"
          "enum e { B = (int)&((struct r *)0)->b, D1 = (int)(char *)&((struct r *)0)->d[1] };\n"
          "struct w { unsigned f : (unsigned)&((struct r *)0)->c; } bits;\n"
          "int sum = sizeof upto_c * 100 + B * 10 + D1;");
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
    EXPECT_EQ(global("upto_c")->size, 4);
    auto* entry = static_cast<TypeNameEntry*>(lookup_symbol(*run_, "e", name_space::kTag, 0, 0));
    ASSERT_NE(entry, nullptr);
    std::vector<int> values;
    for (const EnumConst* c = static_cast<EnumInfo*>(entry->baseType->detail)->constants; c; c = c->next)
        values.insert(values.begin(), c->value);
    EXPECT_EQ(values, (std::vector<int>{2, 9}));
    EXPECT_EQ(members(tag("w"))[0]->bitWidth, 4);
}

TEST_F(Declarations, AddressOfAnObjectIsNoArrayDimension)
{
    parse("int v; char a[(unsigned)&v];");
    ASSERT_FALSE(f.host.numbers().empty());
    EXPECT_EQ(f.host.numbers()[0], 231);
}

TEST_F(Declarations, TagDeclaredBeforeItsBodyIsCompleted)
{
    parse("struct s; struct s *p; struct s { int a; long b; };");
    EXPECT_EQ(tag("s")->size, 6);
    auto* p_base = static_cast<TagInfo*>(global("p")->baseType->detail);
    EXPECT_EQ(p_base, tag("s"));
}

// An enumeration with a body declares a new tag in its block, hiding an outer tag of its name:
// a structure's record stayed but drew 228, an enumeration's constants were replaced, so
// they were undeclared after the block.
TEST_F(Declarations, EnumerationInABlockHidesAnOuterTagOfItsName)
{
    parse("struct t { int a; }; enum u { U0, U1 = 7 };\n"
          "void f(void) { enum t { X } e; enum u { V = 300 } v; e = X; v = V; }\n"
          "enum u w = U1;");
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
    auto* t = static_cast<TypeNameEntry*>(lookup_symbol(*run_, "t", name_space::kTag, 0, 0));
    EXPECT_EQ(t->kind, tag_kind::kStruct);
    EXPECT_EQ(t->baseType->code, complex_code::kStruct);
    EXPECT_EQ(tag("t")->size, 2);
    EXPECT_STREQ(tag("t")->members->name, "a");
    auto* u = static_cast<TypeNameEntry*>(lookup_symbol(*run_, "u", name_space::kTag, 0, 0));
    auto* outer = static_cast<EnumInfo*>(u->baseType->detail);
    ASSERT_NE(outer->constants, nullptr);
    EXPECT_STREQ(outer->constants->name, "U1");
    EXPECT_EQ(global("w")->size, 1);
}

// The body's end drops the parameters' names; their types and stack places stay: the last
// parameter lies highest, and a char takes a whole word.
TEST_F(Declarations, ParametersOfAPrototypeAreCollectedLastFirst)
{
    parse("void g(char c, long l) { c = l; }");
    FunctionRec* g = run_->declare.function_list;
    ASSERT_TRUE(g && g->params);
    EXPECT_EQ(g->params->count, 2);
    EXPECT_EQ(g->params->totalSize, 6);
    const SymbolRec* last = g->params->first;
    EXPECT_EQ(last->size, 4);
    EXPECT_EQ(last->endOffset, 6);
    EXPECT_EQ(last->next->size, 2);
    EXPECT_EQ(last->next->endOffset, 2);
    EXPECT_EQ(last->next->storageClass, storage::kAuto);
}

TEST_F(Declarations, VoidListNamesNoParameter)
{
    parse("int h(void) { return 0; }");
    FunctionRec* h = run_->declare.function_list;
    ASSERT_TRUE(h);
    EXPECT_EQ(h->params, nullptr);
    EXPECT_EQ(h->prototype, 1);
}

TEST_F(Declarations, OldStyleParametersTakeTheirTypes)
{
    parse("int add(a, b, c) int a; long b; { return a + b + c; }");
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
    const SymbolRec* c = run_->declare.function_list->params->first;
    EXPECT_EQ(c->size, 2);   // untyped: int
    EXPECT_EQ(c->endOffset, 8);
    EXPECT_EQ(c->next->size, 4);
    EXPECT_EQ(c->next->endOffset, 6);
}

TEST_F(Declarations, FixedAddressIsKeptOnTheSymbol)
{
    parse("sfr int P1 _at_ 1030; bit flag _at_ 32.3;");
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
    SymbolRec* p1 = global("P1");
    ASSERT_EQ(p1->absolute, 1);
    EXPECT_EQ(p1->addressExpr->address, 1030);
    SymbolRec* flag = global("flag");
    ASSERT_EQ(flag->absolute, 1);
    EXPECT_EQ(flag->addressExpr->address, 32);
    EXPECT_EQ(flag->addressExpr->bit, 3);
}

}  // namespace
