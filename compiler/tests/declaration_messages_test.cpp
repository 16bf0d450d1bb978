// Declarations through the whole compile: each refused or doubtful declaration is reported
// with its number and its exact text, as the host receives it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <regex>

#include "compile_fixture.h"

namespace {

std::string unit(std::string_view body)
{
    return "#line 1 \"a.c\"\n" + std::string(body) + "\n";
}

void expect_silent(std::initializer_list<std::string_view> bodies)
{
    for (std::string_view body : bodies) {
        SCOPED_TRACE(body);
        CompileFixture f;
        f.compile(unit(body));
        EXPECT_EQ(f.host.numbers(), std::vector<int>{}) << testing::PrintToString(f.host.numbers());
    }
}

const struct {
    std::string_view body;
    int number;
    std::string_view text;
} kMessages[] = {
    {"enum q x;", 99, " enum q must be previously defined"},
    {"sfr int x = 1 _at_ 1030;", 201, " variable in SFR space cannot be initializated"},
    {"nonvolatile nonvolatile int x;", 206, " twice \"nonvolatile\" keyword appearance"},
    {"char * xdata code p;", 218, " twice XA memory specifier appearance"},
    {"sfr int *p _at_ 1030;", 239, " SFR space must be only for basic types "},
    {"int f(void) = 1;", 249, " function declaration may not be initialized"},
    {"int f(int a) int a; { }", 251, " mismatch of new and old style parameter declaration"},
    {"int f(a) int b; { }", 262, " b is not a parameter"},
    {"int f(a) int a; int a; { }", 263, " a duplicate parameter declaration"},
    {"int x = 1; int x = 2;", 368, "x is initialized more then once"},
    {"void f(void) { static sfr int x; }", 526, "Cannot used SFR space for local variable"},
    {"static extern int x;", 217, " twice storage class appearance"},
    // "typedef" is a storage class wherever it stands among the specifiers.
    {"static int typedef T;", 217, " twice storage class appearance"},
    {"int typedef extern T;", 217, " twice storage class appearance"},
    {"int typedef typedef T;", 217, " twice storage class appearance"},
    {"int typedef;", 561, "Need an identifier to declarate"},
    {"int typedef T = 1;", 248, " initialization is not allowed for T"},
    {"int typedef T _at_ 0x20;", 102, " declaration syntax error"},
    {"int f(int typedef a);", 102, " declaration syntax error"},
    {"int f(a) int typedef a; { return 0; }", 102, " declaration syntax error"},
    {"int typedef f(void) { return 1; }", 102, " declaration syntax error"},
    {"large int typedef F(void);", 102, " declaration syntax error"},
    {"int typedef nonvolatile T;", 102, " declaration syntax error"},
    {"struct s { int a; }; struct s int x;", 219, " more type specifiers after complex one"},
    {"int void x;", 220, " not only \"void\" specifier"},
    {"unsigned float x;", 221, " non-permitted combination with \"float\" specifier"},
    {"float unsigned x;", 221, " non-permitted combination with \"unsigned\" specifier"},
    {"long long x;", 221, " non-permitted combination with \"long\" specifier"},
    {"int int x;", 221, " non-permitted combination with \"int\" specifier"},
    {"struct s { int a; }; struct s { int b; };", 227, " duplicate structure/union tag s"},
    {"enum e { A }; enum e { B };", 228, " duplicate enum tag e"},
    {"enum e { A = 40000 };", 229, " enumerated value out of range"},
    {"enum e { A, B, A };", 230, " name A repetition in enumerated list"},
    {"int f(enum { A } a, enum { A } b);", 230, " name A repetition in enumerated list"},
    // A prototype's enumeration constants are out of scope after it.
    {"int f(enum { A, B } a); int x = B;", 312, " undeclared name B"},
    {"enum { A }; int A;", 234, " duplicate name A"},
    {"void v;", 244, " zero v type size"},
    {"int x; char x;", 253, "Type mismatch in redeclaration of x "},
    {"extern int *(*p)(void); int (*p)(void);", 253, "Type mismatch in redeclaration of p "},
    // A function type without a parameter list agrees only with a prototype without "..."
    // whose parameters' types no default argument promotion changes.
    {"int (*p)(); int (*p)(char);", 253, "Type mismatch in redeclaration of p "},
    {"int (*p)(float); int (*p)();", 253, "Type mismatch in redeclaration of p "},
    {"int (*p)(); int (*p)(unsigned short);", 253, "Type mismatch in redeclaration of p "},
    {"int (*p)(); int (*p)(int, ...);", 253, "Type mismatch in redeclaration of p "},
    {"auto int x;", 254, " global variable may not be in auto/register class"},
    {"sfr int p;", 255, " variable in SFR space must have absolute address"},
    {"char * sfr p;", 256, " illegal SFR specifier for pointer/array"},
    {"bit x[2];", 257, " illegal modifiers with BIT specifier"},
    {"char a[40000]; char b[30000];", 258, " global memory size is too big"},
    {"sfr int p _at_ 2048;", 261, " Address of variable out of range"},
    {"void f(void) { extern int x = 1; }", 264, " extern variables may not be initialized"},
    {"void f(void) { bit b; }", 265, " illegal BIT specifier in local area"},
    {"void f(void) { char a[40000]; char b[30000]; }", 266, " local memory size is too big"},
    {"typedef bit *BP;", 267, " illegal typedef's modifier with BIT in BP"},
    {"int f(int a, int a);", 268, " name a repetition in parameter list"},
    {"int f(static int a);", 269, " parameter may not be in the static/extern storage class"},
    {"int f(xdata int i);", 278, " memory space specifier is not allowed for parameters"},
    {"int f(bit b);", 270, " illegal BIT specifier in parameter area"},
    {"int f(void v);", 271, " zero size of parameter"},
    {"struct s { int a; int a; };", 273, " name a repetition in structure declaration"},
    {"struct s { long a : 4; };", 275, "Bit fields must be signed or unsigned int"},
    {"struct s { long : 0; };", 275, "Bit fields must be signed or unsigned int"},
    {"struct s { int a : 17; };", 276, "Bit field is too large"},
    {"struct s { int a : 3; int b : 0; };", 276, "Bit field is too large"},
    {"struct s { int f(void); };", 277, " direct function declaration may not be a structure member"},
    {"void f(void) { xdata int x; }", 278, " memory space specifier is not allowed for local variable"},
    {"struct s { xdata int x; };", 278, " memory space specifier is not allowed for struct/union member"},
    {"struct s { char *xdata q; };", 278, " memory space specifier is not allowed for struct/union member"},
    {"struct s { code char a[4]; };", 278, " memory space specifier is not allowed for struct/union member"},
    {"typedef int *P; struct s { code P p; };", 278,
     " memory space specifier is not allowed for struct/union member"},
    {"char * xdata f(void);", 278, " memory space specifier is not allowed for return value"},
    {"xdata int f(void);", 278, " memory space specifier is not allowed for return value"},
    {"struct s { struct t x; };", 279, " struct member x zero size"},
    {"typedef int T; typedef char T;", 369, " type name repetition T"},
    {"union u { bit a; };", 478, " BIT type is not allowed inside union"},
    {"struct s { int a; bit b; };", 479, " not only BIT types inside a structure"},
    {"struct s { char a[30000]; char b[30000]; char c[30000]; };", 511, "fatal - struct/union too big"},
    {"void f(void) { int x _at_ 0x20; }", 513, " local variable can't be locate by address"},
    {"extern int x _at_ 0x20;", 513, " external variable  can't be locate by address"},
    {"int x = 1 _at_ 0x20;", 514, " variable located by address can't be initializated"},
    {"int a[0];", 552, " size of array must be at least one element "},
    {"typedef xdata int X;", 553, " space for new type cannot be effected "},
    {"typedef far int F;", 554, " distance qualifier is not characteristics of type "},
    {"void f(void) { far int x; }", 555, " local variable cannot have distance qualifier "},
    {"int a; xdata int b _at_ a;", 556, " illegal expression"},
    {"int x _at_ 32.3;", 558, " illegal used bit offset for variable "},
    {"typedef int;", 561, "Need an identifier to declarate"},
};

TEST(DeclarationMessages, EachIsReportedWithItsText)
{
    for (const auto& c : kMessages) {
        SCOPED_TRACE(c.body);
        CompileFixture f;
        f.compile(unit(c.body));
        auto found = std::find_if(f.host.messages.begin(), f.host.messages.end(),
                                  [&](const CapturedMessage& m) { return m.number == c.number; });
        ASSERT_NE(found, f.host.messages.end()) << testing::PrintToString(f.host.numbers());
        EXPECT_EQ(found->text, c.text);
    }
}

// The space word of a pointer member or of a returned pointer names where it points: the
// member itself stays with its structure, and a returned value lies in no space.
TEST(DeclarationMessages, PointersIntoASpaceAreTakenAsMembersAndReturnValues)
{
    expect_silent({"struct s { const code char *a; const char code *b; xdata int *c; };",
                   "struct s { code char *names[2]; xdata int (*rows)[4]; };",
                   "typedef xdata int *XP; struct s { XP p; };",
                   "xdata int *f(void); typedef xdata int *XP; XP g(void);"});
}

TEST(DeclarationMessages, RedeclarationWithAnotherTypeWarnsThenRefuses)
{
    CompileFixture f;
    EXPECT_EQ(f.compile(unit("int x; char x;")), 2);
    ASSERT_EQ(f.host.numbers(), (std::vector<int>{8, 253}));
    EXPECT_EQ(f.host.messages[0].kind, MSG_WARNING);
    EXPECT_EQ(f.host.messages[0].text, " suspicious pointer conversion");
}

TEST(DeclarationMessages, AgreeingRedeclarationsAreSilent)
{
    expect_silent({"int x; int x;", "extern int a[]; int a[10];", "int g; extern int g;",
                   "struct s; struct s { int a; } v;",
                   "struct s { int a : 3; int : 0; unsigned : 0; signed b : 2; } v = {1, 1};",
                   "union u { int x; unsigned : 0; long y; } v = {2};",
                   "int (*p)(); int (*p)(int); int (*q)(long, char *); int (*q)();",
                   "int (*r)(void); int (*r)(); int (*t)(); int (*t)(double);",
                   "int g(int (*)()); int g(int (*)(int)); int g(int (*h)(int)) { return h(1); }"});
}

// An enumeration declared in a parameter list has the list's scope: its tag and constants
// neither clash with nor hide the names around the declaration; a definition's body sees them.
// A typedef name behind a declarator's '*' is the declarator's name: a parameter, a local or
// a member may take it.
TEST(DeclarationMessages, ParameterListsHaveScopesOfTheirOwn)
{
    expect_silent({"enum { A = 1 }; int f(enum { A = 4, B } e); int a[A];",
                   "enum e { A }; int f(enum e { B } x); enum e v = A;",
                   "int f(enum { A, B } e); int B;",
                   "int f(int (*g)(enum { A, B } e), int a[sizeof(int)]); int A;",
                   "enum { A = 1 }; int f(enum { A = 4, B } e) { return e == B ? A : 0; } int a[A];",
                   "typedef int x; int f(int (*x)); int f(int (*x)) { return *x; }",
                   "typedef int x; struct s { int (*x); } v;\n"
                   "int g(void) { int w; int (* const x) = &w; return *x; }"});
}

// Objects, functions, typedef names and enumeration constants share one name space: one scope
// declares a name as one kind only, and a second declaration of another kind is refused on its
// own line, at file level and in a block alike. In a block inside, a declaration of any kind
// hides one of any kind around it, without a word. (The scope matrices among the C programs
// run every pair of kinds, in every place.)
TEST(DeclarationMessages, OneScopeDeclaresANameAsOneKindOnly)
{
    const struct {
        std::string_view text;
        bool again_at_file_level;   // may be declared a second time in the same scope
        bool again_in_block;
    } kKinds[] = {{"int n;", true, false},
                  {"int n(void);", true, true},
                  {"typedef int n;", false, false},
                  {"enum { n = 1 };", false, false}};
    // The errors reported on `line`, or on any line for 0.
    auto errors_on = [](const CompileFixture& f, long line) {
        return std::count_if(f.host.messages.begin(), f.host.messages.end(), [&](const CapturedMessage& m) {
            return m.kind == MSG_ERROR && (line == 0 || m.line == line);
        });
    };
    for (bool in_block : {false, true}) {
        for (const auto& first : kKinds) {
            for (const auto& second : kKinds) {
                std::string outer(first.text), inner(second.text);
                bool again = &first == &second && (in_block ? first.again_in_block : first.again_at_file_level);
                if (!again) {
                    std::string one_scope = in_block ? "void f(void)\n{\n" + outer + "\n" + inner + "\n}"
                                                     : outer + "\n" + inner;
                    SCOPED_TRACE(one_scope);
                    CompileFixture f;
                    f.compile(unit(one_scope));
                    EXPECT_EQ(errors_on(f, in_block ? 4 : 2), 1) << testing::PrintToString(f.host.numbers());
                }
                std::string nested = in_block ? "void f(void)\n{\n" + outer + "\n{\n" + inner + "\n}\n}"
                                              : outer + "\nvoid f(void)\n{\n" + inner + "\n}";
                SCOPED_TRACE(nested);
                CompileFixture f;
                f.compile(unit(nested));
                EXPECT_EQ(errors_on(f, 0), 0) << testing::PrintToString(f.host.numbers());
            }
        }
    }
}

// A declaration that is no definition may name an incomplete structure or union as a parameter
// type; a definition's parameter is an object of its body and needs the size, on its own line.
TEST(DeclarationMessages, IncompleteParameterTypesAreRefusedInDefinitionsOnly)
{
    expect_silent({"struct s; void f(struct s); void g(struct s v);",
                   "union u; typedef union u U; int h(U, int); int (*p)(U);",
                   "struct s; void f(void (*cb)(struct s), int n) { (void)cb; (void)n; }",
                   "struct s; void f(struct s); struct s { int a; }; void f(struct s v) { (void)v; }"});
    const struct {
        std::string_view body;
        long line;
    } refused[] = {
        {"struct s;\nvoid f(int a,\n       struct s v) { }", 3},
        {"struct s; typedef struct s S;\nvoid f(S v) { }", 2},
        {"struct s;\nvoid f(v)\nstruct s v; { }", 3},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.body);
        CompileFixture f;
        f.compile(unit(c.body));
        auto found = std::find_if(f.host.messages.begin(), f.host.messages.end(),
                                  [](const CapturedMessage& m) { return m.number == 271; });
        ASSERT_NE(found, f.host.messages.end()) << testing::PrintToString(f.host.numbers());
        EXPECT_EQ(found->line, c.line);
        EXPECT_EQ(std::count_if(f.host.messages.begin(), f.host.messages.end(),
                                [](const CapturedMessage& m) { return m.number == 271; }),
                  1);
    }
}

// A function's return type is compared whole wherever the function is reached, also when one
// declaration spells it with a typedef name and the other writes it out.
TEST(DeclarationMessages, ReturnTypesOfPointedFunctionsAgreeThroughTypedefs)
{
    expect_silent({"typedef int *IP; extern IP (*p)(void); int *(*p)(void);",
                   "typedef int (*OP)(int); extern OP (*q)(char); int (*(*q)(char))(int);",
                   "typedef int (*OP)(int); OP (*g(void))(char); int (*(*g(void))(char))(int);",
                   "typedef int (*OP)(int); typedef OP (*G)(char);"
                   " void f(void) { int (*(*a)(char))(int); G b = a; a = b; }"});
}

// const and volatile written on a typedef name qualify the type it stands for: declarations
// and assignments that spell the same qualified type with and without the name agree.
TEST(DeclarationMessages, QualifiersOnTypedefNamesQualifyTheirType)
{
    expect_silent({"typedef unsigned char u8; extern const u8 t[2]; const unsigned char t[2] = {1, 2};",
                   "typedef unsigned char u8; const volatile u8 *r; extern const volatile unsigned char *r;",
                   "typedef unsigned char u8; typedef u8 byte;"
                   " void f(void) { const u8 *p; const unsigned char *q; const byte *b; p = q; q = p; b = q; }",
                   "typedef unsigned char u8;"
                   " void f(void) { volatile u8 *v; volatile unsigned char c; v = &c; }"});
}

TEST(DeclarationMessages, QualifiersOfTypedefNamesAreNotDiscardedSilently)
{
    CompileFixture f;
    f.compile(unit("typedef const unsigned char cu8; void f(void) { cu8 *p = 0; unsigned char *q; q = p; }"));
    EXPECT_EQ(f.host.numbers(), (std::vector<int>{8}));
    // A volatile dropped draws 8 as a const does, in an assignment as in an argument.
    CompileFixture g;
    EXPECT_EQ(g.compile(unit("typedef volatile unsigned char vu8;"
                             " void f(void) { vu8 *p = 0; unsigned char *q; q = p; }")),
              1);
    EXPECT_EQ(g.host.numbers(), (std::vector<int>{8}));
}

// Widths outside the unit are refused but the fields still take their initial values: the
// masks built from them stay within the unit.
TEST(DeclarationMessages, RefusedFieldWidthsStillInitialize)
{
    CompileFixture f;
    f.compile(unit("struct { int a : -1; int b : 100; unsigned c : 0; } s = {1, 2, 3};"));
    EXPECT_EQ(f.host.numbers(), (std::vector<int>{276, 276, 276})) << testing::PrintToString(f.host.numbers());
}

// A constant address moved far from a displaced name is folded without overflowing the sum.
TEST(DeclarationMessages, FarMovedAddressInitializes)
{
    CompileFixture f;
    f.compile(unit("char a[4]; char *p = &a[3] + 2147483647L; char *q = &a[3] - 2147483647L - 1;"));
    EXPECT_EQ(f.host.numbers(), std::vector<int>{}) << testing::PrintToString(f.host.numbers());
}

// The space written before a local pointer's '*' is where it points: the pointer itself is kept
// in the frame, so no space message, and it still points into that space. A parameter written
// as an array is such a pointer too.
TEST(DeclarationMessages, PointerIntoAnotherSpaceIsAccepted)
{
    for (std::string_view body : {"int f(void) { xdata int *p = 0; return *p; }",
                                  "char f(void) { code char *p = 0; return *p; }",
                                  "int f(void) { ddata int *p = 0; return *p; }",
                                  "char f(code char t[]) { return t[0]; }",
                                  "char f(xdata char t[][4]) { return t[1][2]; }",
                                  "typedef char row[4]; char f(code row r) { return r[3]; }"}) {
        SCOPED_TRACE(body);
        CompileFixture f;
        f.compile(unit(body));
        EXPECT_EQ(f.host.numbers(), std::vector<int>{}) << testing::PrintToString(f.host.numbers());
    }
}

// In the tiny and small data models every pointer is near, a pointer to a function too, whose
// calls in the large code model are far: its address takes one word, which a call through it
// reaches in the one code segment of the program. That is no truncation of a far the source
// wrote and draws no warning; a far the source writes in those models still does, once.
TEST(DeclarationMessages, PointersToFunctionsAreNearWithoutWarningInSmallDataModels)
{
    const std::string pointers =
        "typedef int (*fn_t)(int);\n"
        "struct ops { int (*op)(int); fn_t next; };\n"
        "int twice(int v) { return v * 2; }\n"
        "int (*table[3])(int) = { twice, twice, twice };\n"
        "int apply(int (*f)(int), fn_t g, int v) { int (*h)(int) = f; return h(v) + g(v); }\n";
    for (int32_t data_model : {1, 2}) {
        SCOPED_TRACE(data_model);
        CompileFixture f;
        f.record().genCodeModel = 4;
        f.record().dataModel = f.record().genDataModel = data_model;
        f.compile(unit(pointers));
        EXPECT_EQ(f.host.numbers(), std::vector<int>{}) << testing::PrintToString(f.host.numbers());
        std::string text = f.dir.read_text("a.asm");
        EXPECT_TRUE(std::regex_search(text, std::regex(R"(table:\s+DB \?\s+6\n)"))) << text;
    }
    for (std::string_view body : {"char far *p;", "int (* far fp)(int);", "struct s { char far *m; } v;"}) {
        SCOPED_TRACE(body);
        CompileFixture f;
        f.record().genCodeModel = 4;
        f.record().dataModel = f.record().genDataModel = 2;
        f.compile(unit(body));
        EXPECT_EQ(f.host.numbers(), std::vector<int>{559}) << testing::PrintToString(f.host.numbers());
    }
}

}  // namespace
