// Units compiled whole: the messages of cast destinations, static initial values and the
// memory spaces that string constants and const objects are given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compile_fixture.h"

namespace {

struct MessageCase {
    const char* unit;
    std::vector<int> messages;
};

// The messages of `unit` compiled as velcor compiles it unless told otherwise: with the
// integral promotions, functions in system mode.
std::vector<int> messages_of(const std::string& unit)
{
    CompileFixture f;
    f.record().modelFlags |= 1u << 3;
    f.record().codeGenFlags |= 1u << 10;
    f.compile("#line 1 \"a.c\"\n" + unit + "\n");
    return f.host.numbers();
}

void expect_messages(const MessageCase& c)
{
    EXPECT_EQ(messages_of(c.unit), c.messages) << c.unit;
}

TEST(StaticInitialValues, OnlyValuesKnownWhenTheModuleIsWrittenAreTaken)
{
    const MessageCase kCases[] = {
        {"int x; int f(void) { static int w = x; return w; }", {212}},
        // An automatic array stores what is known only at run time after its image; C90 asks
        // for constants there (231).
        {"int f(int i) { int la[2] = {i, 2}; return la[0]; }", {231}},
        {"int f(int i) { int v = i; return v; }", {}},   // a scalar local is stored by code
        {"int a[3]; int *p = a + 1; int *q = &a[2]; int *r = a;", {}},
        {"int *p = 0;", {}},
        {"int *p = 5;", {359}},
        {"int a[2]; int k = a; long l = &a[1];", {17, 17}},
        {"int a[2]; char c = a;", {359}},
        {"char c; int *pi = &c;", {8}},
        {"void f(void); void (*fp)(void) = f; void (*gp)(void) = &f;", {}},
        {"int g(int); void (*fp)(void) = g;", {8}},
        {"int g(int); int n = g;", {359}},
        {"int n = \"ab\";", {212}},
        {"int a[2]; void *vp = a; struct s { int m; } sv; char *cp = &sv;", {8}},
        {"bit b = 1; char c = 255; float f = 2;", {}},
        // A constant beyond both readings of its target's width changes its value.
        {"char c = 300; int i = 70000L; unsigned u = -1; long l = 0xFFFFFFFFL;", {13, 13}},
    };
    for (const MessageCase& c : kCases)
        expect_messages(c);
}

// An object's own initializer stores into it although it is const.
TEST(ConstObjects, AreStoredIntoOnlyByTheirInitializers)
{
    const MessageCase kCases[] = {
        {"int f(void) { const int x = 5; char *const q = 0; return x; }", {}},
        {"int f(void) { const int x = 5; x = 6; return x; }", {329}},
        {"const int k = 1; void f(void) { k = 2; }", {329}},
    };
    for (const MessageCase& c : kCases)
        expect_messages(c);
}

// const written on a typedef name, or inside the typedef, makes the object constant as well.
TEST(ConstObjects, AreConstThroughTypedefNames)
{
    const MessageCase kCases[] = {
        {"typedef unsigned char u8; const u8 k = 3; void f(void) { k = 4; }", {329}},
        {"typedef unsigned char u8; typedef const u8 cu8; cu8 k = 3; void f(void) { k++; }", {329}},
        {"typedef unsigned char u8; void f(const u8 *p) { *p = 1; }", {329}},
        {"typedef unsigned char u8; struct s { const u8 m; int n; };"
         " void f(struct s *p) { p->m = 2; }",
         {329}},
        {"typedef int i16; void f(void) { const i16 x = 5; x += 1; }", {329}},
        // What is not const stays writable, and the initializer stores into the constant.
        {"typedef unsigned char u8; typedef const u8 cu8; const u8 k = 3; cu8 *p; u8 v;"
         " struct s { const u8 m; u8 n; } w; void f(void) { const u8 x = 5; p = &k; v = k + x; w.n = 1; }",
         {}},
    };
    for (const MessageCase& c : kCases)
        expect_messages(c);
}

TEST(CastDestinations, OnlyObjectsNoWiderThanTheirTypeAreStoredInto)
{
    const MessageCase kCases[] = {
        // The dialect stores into a cast no wider than its operand, with a warning of the
        // number C's refusal has.
        {"void f(void) { int i; char c; (char)i = c; (unsigned)i = 1; (int *)i = 0; }", {333, 333, 333}},
        {"void f(void) { char c; (long)c = 5; }", {333}},
        {"void f(void) { int i; (float)i = 1; }", {333}},
        {"void f(void) { (int)5 = 3; }", {333}},
        {"void f(int *p) { (long)*p = 7; }", {333}},
        {"void f(void) { int i; i = (long)i; }", {13}},   // a cast on the right is only a conversion
    };
    for (const MessageCase& c : kCases)
        expect_messages(c);
}

// A bit is no arithmetic operand: only the bitwise operators, comparisons for equality and
// an assignment to an integer take it.
TEST(BitOperands, AreRefusedByTheArithmeticOperators)
{
    const MessageCase kCases[] = {
        {"bit b; int i; void f(void) { i = i + b; }", {342}},
        {"bit b; int i; void f(void) { i = b - 1; }", {342}},
        {"bit b; int i; void f(void) { i = i * b; }", {346}},
        {"bit b; int i; void f(void) { i = i | b; i = b; i = i + 1; if (i == b) i = 0; }", {}},
    };
    for (const MessageCase& c : kCases)
        expect_messages(c);
}

constexpr uint32_t kConstInCode = 1u << 1;             // modelFlags
constexpr uint32_t kStringPointersInCode = 1u << 7;    // codeGenFlags
constexpr uint32_t kStringArgumentsInCode = 1u << 8;   // codeGenFlags

struct Placed {
    std::vector<int> messages;
    std::string assembly;
};

Placed compile_placed(const std::string& unit, uint32_t model_flags, uint32_t code_gen_flags)
{
    CompileFixture f;
    f.record().codeGenFlags |= (1u << 1) | (1u << 10) | code_gen_flags;   // C names with "_"
    f.record().modelFlags |= model_flags;
    f.record().codeSegName = "?CODE";
    f.record().dataSegName = "?DATA";
    f.record().xdataSegName = "?XDATA";
    f.compile("#line 1 \"a.c\"\n" + unit + "\n");
    return {f.host.numbers(), f.dir.read_text("a.asm")};
}

// The segment in whose body `label` is defined: the name on the last SEGMENT line before it.
std::string segment_of(const std::string& assembly, const std::string& label)
{
    std::size_t at = assembly.find("\n" + label + ":");
    if (at == std::string::npos)
        return "<" + label + " not defined>";
    std::size_t line = assembly.rfind("\tSEGMENT", at);
    if (line == std::string::npos)
        return "<no segment>";
    std::size_t start = assembly.rfind('\n', line) + 1;
    return assembly.substr(start, line - start);
}

struct PlacementCase {
    const char* unit;
    uint32_t model_flags;
    uint32_t code_gen_flags;
    std::vector<std::pair<std::string, std::string>> segments;   // label, segment
};

TEST(SpaceRules, StringsAndConstObjectsGoWhereTheUnitsOptionsPutThem)
{
    const PlacementCase kCases[] = {
        // A pointer initialized by a string points into CODE when the option says so.
        {"char *p = \"a\";", 0, 0, {{"?CS_1", "?DATA"}, {"_p", "?DATA"}}},
        {"char *p = \"a\";", 0, kStringPointersInCode, {{"?CS_1", "?CODE"}, {"_p", "?DATA"}}},
        {"xdata char *p = \"a\";", 0, kStringPointersInCode, {{"?CS_1", "?XDATA"}}},
        // A string argument of a char pointer parameter: the option, or the parameter's space.
        {"void f(char *s); void g(void) { f(\"a\"); }", 0, 0, {{"?CS_1", "?DATA"}}},
        {"void f(char *s); void g(void) { f(\"a\"); }", 0, kStringArgumentsInCode, {{"?CS_1", "?CODE"}}},
        {"void f(xdata char *s); void g(void) { f(\"a\"); }", 0, kStringArgumentsInCode, {{"?CS_1", "?XDATA"}}},
        // A string assigned to a pointer goes where the pointer points.
        {"code char *cp; void g(void) { cp = \"a\"; }", 0, 0, {{"?CS_1", "?CODE"}}},
        // Const objects: in CODE with the option, pointers to const point there.
        {"const int k = 5; const char s[] = \"ab\"; int v = 1;", kConstInCode, 0,
         {{"_k", "?CODE"}, {"_s", "?CODE"}, {"_v", "?DATA"}}},
        {"const int k = 5; const char s[] = \"ab\";", 0, 0, {{"_k", "?DATA"}, {"_s", "?DATA"}}},
        {"char *const q = 0; const char *r; const char *names[2];", kConstInCode, 0,
         {{"_q", "?CODE"}, {"_r", "?BSS"}, {"_names", "?BSS"}}},
        {"int f(void) { static const int t[2] = {1, 2}; return t[1]; }", kConstInCode, 0, {{"_t_f_3", "?CODE"}}},
        // An automatic pointer to const stays in the frame and points into CODE.
        {"const char m[] = \"x\"; char f(void) { const char *p = m; const int a[2] = {1, 2}; char *const q = 0;"
         " return *p + a[1]; }",
         kConstInCode, 0, {{"_m", "?CODE"}}},
    };
    for (const PlacementCase& c : kCases) {
        Placed placed = compile_placed(c.unit, c.model_flags, c.code_gen_flags);
        EXPECT_EQ(placed.messages, std::vector<int>{}) << c.unit;
        for (const auto& [label, segment] : c.segments)
            EXPECT_EQ(segment_of(placed.assembly, label), segment) << c.unit << "\n" << placed.assembly;
    }
}

// A function declared only as a space variant: a string argument takes the space of the
// variant's parameter when no variant matches the spaces the arguments point into.
TEST(SpaceRules, StringArgumentsMoveToTheSpaceOfAVariantsParameter)
{
    Placed placed = compile_placed("int len??X(xdata char *s);\nint g(void) { return len(\"abc\"); }", 0, 0);
    EXPECT_EQ(placed.messages, std::vector<int>{});
    EXPECT_NE(placed.assembly.find("CALL\t_len??X"), std::string::npos) << placed.assembly;
    EXPECT_EQ(segment_of(placed.assembly, "?CS_1"), "?XDATA") << placed.assembly;
}

}  // namespace
