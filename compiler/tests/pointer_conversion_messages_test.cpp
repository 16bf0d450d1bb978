// Units compiled whole: a conversion with a pointer made without a cast draws the same message
// wherever it is written, as the right side of =, as an automatic or a static object's initial
// value, as a return value and as an argument: a qualifier of what a pointer leads to dropped
// (8), another type pointed to (8), a function's address for an object pointer or the converse
// (8), an integer for a pointer (359), an address for an integer (17). Where a use refuses the
// conversion it reports its own number: an assignment's pointer value leading to another type
// (356), an argument of the wrong kind (316), a return value (319), an address for a floating
// type (361). Another type pointed to may differ in a qualifier below the first level or in
// the sign of a char alone. And valid C draws nothing.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "compile_fixture.h"
#include "row_test_name.h"

namespace {

using ConversionMessages = std::vector<int>;

constexpr const char* kConversionGlobals =
    "struct U { int m; };\n"
    "int func(int x);\n"
    "void vf(int, ...);\n"
    "void f(void);\n"
    "const int ca[3] = {1};\n"
    "const struct U cu = {1};\n"
    "volatile struct U vu;\n";

// One conversion: `target` declares the type with "%" where the declared name goes, `source`
// is the value converted, declared by `parameters` ("void" when it needs nothing). A static
// initial value is tried only where it can be one (no parameter in it).
struct Conversion {
    const char* what;
    const char* target;
    const char* source;
    const char* parameters;
    ConversionMessages assigned;               // x = source, and T x = source in a function
    std::optional<ConversionMessages> initial; // a file-level T x = source
    ConversionMessages returned;
    ConversionMessages passed;
};

void PrintTo(const Conversion& c, std::ostream* out) { *out << c.target << " <- " << c.source; }

std::string declared_as(const char* target, const std::string& name)
{
    std::string text = target;
    text.replace(text.find('%'), 1, name);
    return text;
}

ConversionMessages conversion_messages(const std::string& unit)
{
    CompileFixture f;
    f.compile(std::string("#line 1 \"a.c\"\n") + kConversionGlobals + unit + "\n");
    return f.host.numbers();
}

class PointerConversions : public testing::TestWithParam<Conversion> {};

TEST_P(PointerConversions, DrawOneMessageInEveryUse)
{
    const Conversion& c = GetParam();
    std::string head = std::string("void g(") + c.parameters + ")";
    std::string assignment = head + " { " + declared_as(c.target, "x") + "; x = " + c.source + "; }";
    std::string automatic = head + " { " + declared_as(c.target, "x") + " = " + c.source + "; }";
    std::string returned = std::string("typedef ") + declared_as(c.target, "R") + ";\nR r(" + c.parameters +
                           ") { return " + c.source + "; }";
    std::string passed = std::string("void take(") + declared_as(c.target, "") + ");\n" + head + " { take(" +
                         c.source + "); }";
    EXPECT_EQ(conversion_messages(assignment), c.assigned) << assignment;
    EXPECT_EQ(conversion_messages(automatic), c.assigned) << automatic;
    if (c.initial) {
        std::string initial = declared_as(c.target, "x") + " = " + c.source + ";";
        EXPECT_EQ(conversion_messages(initial), *c.initial) << initial;
    }
    EXPECT_EQ(conversion_messages(returned), c.returned) << returned;
    EXPECT_EQ(conversion_messages(passed), c.passed) << passed;
}

const Conversion kConversions[] = {
    // What a pointer leads to keeps its qualifiers: an array, &x and a pointer to void too.
    {"const dropped", "int *%", "cp", "const int *cp", {8}, std::nullopt, {8}, {8}},
    {"const array", "int *%", "ca", "void", {8}, ConversionMessages{8}, {8}, {8}},
    {"const structure", "struct U *%", "&cu", "void", {8}, ConversionMessages{8}, {8}, {8}},
    {"volatile structure", "struct U *%", "&vu", "void", {8}, ConversionMessages{8}, {8}, {8}},
    {"const void", "const char **%", "cv", "const void *cv", {8}, std::nullopt, {8}, {8}},
    {"const to void", "void *%", "cp", "const int *cp", {8}, std::nullopt, {8}, {8}},
    {"volatile dropped", "int *%", "vp", "volatile int *vp", {8}, std::nullopt, {8}, {8}},
    // An assignment refuses a pointer value that leads to another type.
    {"another type", "int *%", "lp", "long *lp", {8, 356}, std::nullopt, {8}, {8}},
    {"another type and const", "unsigned *%", "cp", "const int *cp", {8, 8, 356}, std::nullopt, {8, 8}, {8, 8}},
    {"another structure", "struct U *%", "t", "struct V { int m; } *t", {8, 356}, std::nullopt, {8}, {8}},
    // Functions: another function type, a function for an object pointer and the converse.
    {"another function type", "int (*%)(double)", "func", "void", {8}, ConversionMessages{8}, {8}, {8}},
    {"another return type", "int (*%)()", "vf", "void", {8}, ConversionMessages{8}, {8}, {8}},
    {"function to void", "void *%", "f", "void", {8}, ConversionMessages{8}, {8}, {8}},
    {"function to char", "char *%", "&f", "void", {8}, ConversionMessages{8}, {8}, {8}},
    {"void to function", "void (*%)(void)", "vv", "void *vv", {8}, std::nullopt, {8}, {8}},
    {"function pointers", "void (*%)(void)", "fp", "int (*fp)(int)", {8}, std::nullopt, {8}, {8}},
    // Below what the pointers lead to the qualifiers must be the same: through a const int **
    // made of an int ** a const int's address could be stored into an int *.
    {"const two levels down", "const int **%", "pp", "int **pp", {8, 356}, std::nullopt, {8}, {8}},
    {"const pointer to const two levels down", "const int *const *%", "pp", "int **pp", {8, 356}, std::nullopt, {8}, {8}},
    {"const dropped two levels down", "int ***%", "p", "int *const **p", {8, 356}, std::nullopt, {8}, {8}},
    // char, signed char and unsigned char are three types, whatever a char holds.
    {"char from signed char", "char *%", "sp", "signed char *sp", {8, 356}, std::nullopt, {8}, {8}},
    {"signed char from char", "signed char *%", "cp", "char *cp", {8, 356}, std::nullopt, {8}, {8}},
    {"char from unsigned char", "char *%", "up", "unsigned char *up", {8, 356}, std::nullopt, {8}, {8}},
    // Integers and addresses.
    {"address to int", "int %", "ip", "int *ip", {17}, std::nullopt, {17}, {316}},
    {"address to char", "char %", "ca", "void", {359}, ConversionMessages{359}, {319}, {316}},
    {"int to pointer", "int *%", "i", "int i", {359}, std::nullopt, {359}, {316}},
    {"constant to pointer", "int *%", "5", "void", {359}, ConversionMessages{359}, {359}, {359}},
    {"address to float", "float %", "ip", "int *ip", {361}, std::nullopt, {319}, {316}},
    // What C allows draws nothing.
    {"null pointer", "int *%", "0", "void", {}, ConversionMessages{}, {}, {}},
    // A cast's value has the cast's type: a function's address cast to an integer is that
    // integer, converted on as any other.
    {"function cast to int", "int %", "(int)func", "void", {}, std::nullopt, {}, {}},
    {"function's address cast to unsigned", "unsigned %", "(unsigned)&func", "void", {}, std::nullopt, {}, {}},
    {"function cast to char", "char %", "(char)func", "void", {}, std::nullopt, {}, {}},
    {"function cast to long, for a double", "double %", "(long)func", "void", {}, std::nullopt, {}, {}},
    {"void null pointer to function", "void (*%)(void)", "(void *)0", "void", {}, ConversionMessages{}, {}, {}},
    {"const added", "const int *%", "ip", "int *ip", {}, std::nullopt, {}, {}},
    {"const added to what is pointed to", "int *const *%", "pp", "int **pp", {}, std::nullopt, {}, {}},
    {"const kept two levels down", "const int *const *%", "pp", "const int **pp", {}, std::nullopt, {}, {}},
    {"const added to char", "const char *%", "cp", "char *cp", {}, std::nullopt, {}, {}},
    {"from void", "int *%", "vv", "void *vv", {}, std::nullopt, {}, {}},
    {"to void", "const volatile void *%", "ca", "void", {}, ConversionMessages{}, {}, {}},
    {"function without prototype", "int (*%)()", "func", "void", {}, ConversionMessages{}, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Uses, PointerConversions, testing::ValuesIn(kConversions), RowTestName{});

// Valid C that converts, joins and compares pointers draws no message.
TEST(PointerConversions, ValidUnitsDrawNothing)
{
    const char* const kUnits[] = {
        "typedef unsigned char u8; typedef const u8 cu8;\n"
        "void g(cu8 *q, u8 *w) { q = w; }",
        "typedef int F(int); typedef F *FP; int h(int x) { return x; }\n"
        "F *p1 = h; FP p2 = &h; int (*p3)() = h;",
        "int old(); int old(x) int x; { return x; } int (*p)(int) = old;",
        "int arr[4]; int (*pa)[] = &arr; int (*pb)[4] = &arr;\n"
        "int g(void) { return pa == pb; }",
        "const char *names[] = {\"a\", \"b\"}; const int ci = 3; const volatile int *cvp = &ci;",
        "int cmp(const void *a, const void *b) { return *(const int *)a - *(const int *)b; }\n"
        "void sort(int (*c)(const void *, const void *));\nvoid g(void) { sort(cmp); }",
        "void take(const int *p); void g(int k, int *p, const int *cp)\n"
        "{ const int *r; r = k ? p : cp; r = k ? 0 : p; r = k ? p : 0; take(k ? p : cp); }",
        "void g(int *p, void *v, char *c, void (*fp)(void))\n"
        "{ int k = p == v || p < p || c == (char *)v || fp == 0 || fp == (void *)0 || (void *)0 == fp; }",
        "void g(int *p, const int *cp) { int k = cp == p || cp < p || p >= cp; }",
        "void *gen(void) { static int s; return &s; }\nconst int *gen2(int *p) { return p; }\n"
        "int *gen3(void) { return (void *)0; }\nvoid (*gen4(void))(void) { return 0; }",
        "struct S { int a; const int *p; } s, t;\nvoid g(void) { s = t; }",
        "char buf[4]; char *names[2] = {\"a\", buf};\nvoid take(char *const *p, char **q);\n"
        "void g(char *c, int k) { char *s = \"x\"; char **pp = &s; take(pp, names); c = k ? c : \"y\"; }",
    };
    for (const char* unit : kUnits) {
        SCOPED_TRACE(unit);
        EXPECT_EQ(conversion_messages(unit), ConversionMessages{});
    }
}

}  // namespace
