// Units compiled whole: the messages the operators and calls of a function body report,
// and the code a call's arguments get.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compile_fixture.h"

namespace {

constexpr const char* kGlobals =
    "int i, j; unsigned int u; long l; float fl; double d; char c;\n"
    "bit b1, b2;\n"
    "int *p, *q; char *cp; void *vp; int arr[3];\n"
    "struct s { int a; } st, *sp; struct t { int b; } tt, *tp;\n"
    "const int ci = 1; code int ki = 2; sfr int sf _at_ 0x440;\n"
    "int two(int a, int b); int none(void); int old(); long fixed(long a, ...);\n"
    "int listed(a, b) int a, b; { return a + b; }\n"
    "int listed_prototyped(int a); int listed_prototyped(a) int a; { return a; }\n"
    "int prototyped_listed(a) int a; { return a; } int prototyped_listed(int a);\n"
    "void isr(void) interrupt 3 using 1 priority 1 { }\n"
    "void in_user(void) user { }\n";

// One unit: the globals, then a function with the given body.
struct Unit {
    Unit()
    {
        f.record().codeGenFlags |= 1u << 10;   // functions run in system mode unless told
    }

    std::vector<int> compile_body(const std::string& body, const std::string& head = "void test(void)")
    {
        f.compile(std::string("#line 1 \"a.c\"\n") + kGlobals + head + " { " + body + " }\n");
        return f.host.numbers();
    }

    std::string assembly() { return f.dir.read_text("a.asm"); }

    CompileFixture f;
};

std::vector<int> messages_of(const std::string& body)
{
    Unit unit;
    return unit.compile_body(body);
}

TEST(OperatorMessages, OperatorsReportTheirMessages)
{
    const struct { const char* body; std::vector<int> messages; } kCases[] = {
        {"i = 1 / 0;", {62}},
        {"int z = 1 / 0; i = z;", {62}},   // refused while the tree is built: nothing left to free twice
        {"i = sizeof(two);", {332}},
        {"i = sizeof(void);", {309}},
        {"i = sizeof(int (void));", {332}},
        // An extern declaration may name an incomplete type; its size may not be asked for.
        {"extern struct incomplete xs; i = sizeof(xs);", {549}},
        {"i = (xdata int) c;", {550}},
        {"i = (far int) c;", {551}},
        {"p = (int *) i;", {}},   // a pointer's own distance is no qualifier of the cast
        {"i = *i;", {320}},
        {"i = *vp;", {354}},   // a void expression, whose value nothing takes
        // A string literal stands for the address of its first character (once 320).
        {"c = *\"z\";", {}},
        {"i = *L\"ab\";", {}},
        {"c = *(\"ab\" + 1);", {}},
        {"c = *(i ? \"ab\" : \"cd\");", {}},
        {"i = p + q;", {343}},
        {"i = i - p;", {345}},
        {"i = st + i;", {342}},
        {"i = fl % i;", {347}},
        {"i = st * i;", {346}},
        {"i = fl << i;", {349}},
        {"b1 = b1 ^ b2;", {452}},
        {"i = fl & i;", {352}},
        {"i = -st;", {336}},
        {"i = ~fl;", {338}},
        {"i = ~p;", {340}},
        {"i = ~two;", {339}},
        {"i = !st;", {358}},
        {"p = &sf;", {527}},
        {"ci++;", {329}},
        {"ki++;", {344}},
        {"arr++;", {328}},
        {"5++;", {327}},
        {"if (p < fl) i = 1;", {350}},
        {"if (st < i) i = 1;", {351}},
        {"if (p == cp) i = 1;", {10}},
        {"if (sp == tp) i = 1;", {9}},
        {"i = i ? st : i;", {380}},
        {"st = i ? st : tt;", {380}},   // structures of two tags
        {"st = i ? st : st;", {}},
        {"ci = 2;", {329}},
        {"ki = 2;", {344}},
        {"i = st;", {361}},
        {"fl %= i;", {363}},
        {"b1 -= i;", {365}},
        {"p = fl;", {356}},
        {"p *= i;", {357}},
        {"st = tt;", {358}},
        {"i = l;", {13}},
        {"fl = d;", {518}},
        {"p = 5;", {359}},
        {"i = p;", {17}},
        {"i = (struct s) i;", {367}},
        {"i = (int) st;", {367}},
        {"(void) st; (void) *sp; (void) arr; (void) two;", {}},   // void discards any value
        // *&f and *(k ? &f : &g) are functions again (once 320).
        {"i = (*&none)() + (**&none)() + (*(i ? &none : &none))();", {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(messages_of(c.body), c.messages);
    }
}

// A conditional with a void branch is void: its branches are made for their effects, and
// nothing joins their values, whatever they held (a constant cast to void drew internal error
// 609, a structure cast to void 610). A constant cast to void is no constant any more.
TEST(OperatorMessages, VoidBranchesAndVoidConstants)
{
    const struct { const char* body; std::vector<int> messages; } kCases[] = {
        {"i ? (void)0 : (void)none(); i ? (void)none() : (void)0;", {}},
        {"i ? (void)st : (void)d; i ? (void)0 : (void)(c = 4); (i ? (void)0 : (void)1), j = 2;", {}},
        {"i ? (void)l : (void)(i ? (void)0 : (void)fl); (void)(i ? (void)0 : (void)1);", {}},
        {"i = (void)0;", {354}},
        {"i = i ? (void)0 : (void)1;", {354}},
        {"i = (i ? (void)0 : (void)1) + 1;", {342}},
        // *vp is a void expression too: it stands where a value is discarded, as a branch of a
        // void conditional among them, and any use of its value is refused.
        {"*vp; (void)*vp; *vp, i = 1; i ? *vp : *vp; i ? *vp : (void)0; (void)(i ? *vp : (void)none());", {}},
        {"i = *vp + 1; i = sizeof *vp; if (*vp) i = 1;", {342, 309, 353}},
        {"enum { e = (void)0 };", {231}},
        {"static int k = (void)0;", {361}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(messages_of(c.body), c.messages);
    }
}

// A conditional, a comma, an assignment and a unary plus give values, never objects, though
// their operands are objects: storing into one is refused with 355 and taking its address with
// 334. The conditional's value in its register was taken for a place to store into (an
// internal error 610); the others stored into their last operand or gave its address. The
// objects they reach through an address stay objects.
TEST(OperatorMessages, ValuesOfOperatorsAreNoAssignmentDestinations)
{
    const struct { const char* body; std::vector<int> messages; } kCases[] = {
        {"(i ? i : c) = 5;", {355}},
        {"(i ? l : l) += 5;", {355}},
        {"c = (i ? c : c) = 5;", {355}},
        {"(i, c) = 3;", {355}},
        {"(i = c) = 3;", {355}},
        {"(i += 2) = 3;", {355}},
        {"+i = 3;", {355}},
        {"*(i ? &c : &c) = 3;", {}},
        {"*(i, &c) = 3;", {}},
        {"(c) = 3; i = c = 4; i = +c;", {}},
        {"p = &(i, j);", {334}},
        {"p = &(i = j);", {334}},
        {"p = &+i;", {334}},
        {"p = &(i ? i : j);", {334}},
        {"p = &*(i ? &i : &j); p = &(i, arr)[1]; p = &(p = q)[2];", {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(messages_of(c.body), c.messages);
    }
}

// An array member or an array element stands for a pointer to its own first element: sums
// and differences with it, and comparisons of them, are what they are for that pointer.
TEST(OperatorMessages, ArraysOfMembersAndElementsAreAddressesOfTheirElements)
{
    constexpr const char* kArrays =
        "struct F { char sz[90]; int w[5]; char m[3][4]; } *fp;\n"
        "char rows[3][4]; char (*rp)[4]; char *cp; int *ip; unsigned int n; int i;\n";
    const struct { const char* body; std::vector<int> messages; } kCases[] = {
        {"i = (int)((fp->sz + n) - (char *)fp);", {}},
        {"i = (fp->sz + n) == (char *)fp;", {}},
        {"cp = fp->sz + n;", {}},
        {"i = fp->sz + n - fp->sz;", {}},
        {"ip = fp->w + n;", {}},
        {"i = fp->w + 1 < ip;", {}},
        {"cp = fp->m[1] + n;", {}},
        {"rp = fp->m + 1;", {}},
        {"cp = rows[1] + n;", {}},
        {"i = rows[2] - cp;", {}},
        {"rp = rows + 1; i = rp - rows;", {}},
        {"rp = &rows[1]; rp = &fp->m[2];", {}},
        {"char (*mp)[90] = &fp->sz; i = mp != 0;", {}},
        {"i = fp->sz + n - ip;", {8}},   // the element types differ: char and int
        {"i = fp->w + 1 == cp;", {10}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.body);
        CompileFixture f;
        f.compile(std::string("#line 1 \"a.c\"\n") + kArrays + "void test(void) { " + c.body + " }\n");
        EXPECT_EQ(f.host.numbers(), c.messages);
    }
}

// An object whose structure or union type is still incomplete is an object all the same: its
// address can be taken, compared and stored; its value, its members and its size cannot be used,
// and its value is not read even to be thrown away.
TEST(OperatorMessages, AddressOfAnObjectOfIncompleteTypeIsTaken)
{
    constexpr const char* kIncomplete =
        "struct S; union U; extern struct S x, y; extern union U u;\n"
        "struct S *sp; union U *up; void *vp; int i;\n";
    const struct { const char* unit; std::vector<int> messages; } kCases[] = {
        {"struct S *p = &x; union U *const q[1] = {&u};", {}},
        {"typedef struct S S_t; extern S_t xt; S_t *pt = &xt;", {}},
        {"struct S *f(void) { return &x; }", {}},
        {"void f(void) { extern struct S x; struct S *r = &x; sp = &(x); up = &u; vp = &x; i = &x == sp; }", {}},
        {"void f(void) { i = sizeof &x; }", {}},
        {"void f(void) { i = sizeof x; }", {549}},
        {"void f(void) { y = x; }", {358}},
        {"void f(void) { y = *&x; }", {358}},
        // Its value is read where a statement, a cast to void, ?: or a comma takes it.
        {"void f(void) { x; u; }", {358, 358}},
        {"void f(void) { (void) x; (const void) u; }", {358, 358}},
        {"void f(void) { i ? x : y; (void)(i ? x : y); }", {358, 358, 358, 358}},
        {"void f(void) { x, i; i, u; (void)(i, x); }", {358, 358, 358}},
        // A callee and *sp draw their own messages, and only those.
        {"void f(void) { x(); }", {314}},
        {"void f(void) { *sp; (void) *sp; i ? *sp : *sp; }", {320, 320, 320, 320}},
        {"void f(void) { i = x.a; }", {384}},
        {"void f(void) { i = (&x)->a; }", {384}},
        {"void f(void) { sp = &x + 1; }", {244}},
        {"void f(void) { vp = &sp->a; }", {384}},
        {"void f(void) { vp = &(i + 1); }", {334}},   // a value is no object
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.unit);
        CompileFixture f;
        f.compile(std::string("#line 1 \"a.c\"\n") + kIncomplete + c.unit + "\n");
        EXPECT_EQ(f.host.numbers(), c.messages);
    }
}

// *p of a pointer to an array of unknown size is that array, standing for the address of its
// first element; the pointer itself has nothing of known size to step over, so p + n, p[n],
// ++p and p += n are refused, as for a pointer to void or to an incomplete structure.
TEST(OperatorMessages, PointerToArrayOfUnknownSizeReachesButDoesNotStep)
{
    constexpr const char* kUnsized =
        "typedef int row[]; int words[4]; int (*pv)[] = &words; row *rp; int *ip; int i;\n"
        "struct S *sp; void *vp;\n";
    const struct { const char* body; std::vector<int> messages; } kCases[] = {
        {"i = (*pv)[2] + (*rp)[i] + **pv; ip = *pv + 1; ip = &(*rp)[3]; (*pv)[1] += 2;", {}},
        {"pv = pv + 1;", {244}},
        {"pv = pv - 1;", {244}},
        {"pv++;", {244}},
        {"pv += 1;", {244}},
        {"rp -= i;", {244}},
        {"i = pv[0][2];", {244}},
        {"i = rp[i][1];", {244}},
        {"i = sizeof *pv;", {309}},
        {"vp += 1;", {244}},
        {"i = sp[1].a;", {244}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.body);
        CompileFixture f;
        f.compile(std::string("#line 1 \"a.c\"\n") + kUnsized + "void test(void) { " + c.body + " }\n");
        EXPECT_EQ(f.host.numbers(), c.messages);
    }
}

// A cast cannot move an address to another memory space: a converted pointer points where its
// operand pointed, and a space the cast names that is another memory, written in the cast or
// in a typedef, is dropped with 550. An integer cast to a pointer points where the type says.
TEST(OperatorMessages, CastsOfPointersKeepTheSpaceTheyPointInto)
{
    constexpr const char* kSpaces =
        "xdata int *xp; int *p; code int *cp; int i;\n"
        "typedef xdata int *xip; typedef int *ip; typedef data int *dip;\n";
    const struct { const char* body; std::vector<int> messages; } kCases[] = {
        {"i = ((xdata int *)xp)[1];", {550}},   // a space written in a cast, always
        {"i = ((int *)xp)[1] + *((char *)cp + 1);", {}},
        {"i = ((xip)xp)[1] + ((ip)xp)[1];", {}},
        {"i = ((xip)p)[1];", {550}},
        {"i = ((dip)cp)[1];", {550}},
        {"i = ((dip)p)[1];", {}},
        {"i = *(xip)0x100 + *(dip)0x100;", {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.body);
        CompileFixture f;
        f.compile(std::string("#line 1 \"a.c\"\n") + kSpaces + "void test(void) { " + c.body + " }\n");
        EXPECT_EQ(f.host.numbers(), c.messages);
    }
}

TEST(OperatorMessages, CallsReportTheirMessages)
{
    const struct { const char* body; std::vector<int> messages; } kCases[] = {
        {"i();", {314}},
        {"two(1, 2, 3);", {315}},
        {"none(1);", {315}},
        {"two(1);", {317}},
        {"two(st, 1);", {316}},
        {"old(b1);", {391}},
        {"fixed();", {317}},
        {"isr();", {520}},
        {"fixed(1, st, 2.5);", {}},   // the tail passes unchecked
        // A call through a cast pointer is checked against the cast's type.
        {"((int (*)(int, int))none)(1, 2);", {}},
        {"((int (*)(int))two)(1, 2);", {315}},
        {"((int (*)(int))two)();", {317}},
        {"((int (*)(int))two)(st);", {316}},
        // A function defined with an identifier list has no prototype: another number of
        // arguments is no constraint violation. A prototype of it brings the count back.
        {"listed(); listed(1, 2, 3);", {}},
        {"listed_prototyped(); listed_prototyped(1, 2);", {317, 315}},
        {"prototyped_listed(); prototyped_listed(1, 2);", {317, 315}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(messages_of(c.body), c.messages);
    }
}

TEST(OperatorMessages, UserFunctionCalledFromAnInterruptFunction)
{
    Unit unit;
    EXPECT_EQ(unit.compile_body("in_user();", "void handler(void) interrupt 5 using 2 priority 2"),
              std::vector<int>{546});
}

// A "..." prototype's fixed parameters are converted like any prototyped parameter: the
// int constant 1 goes to the long parameter as four bytes; the tail is passed as it is.
TEST(OperatorMessages, FixedParametersOfAVariadicPrototypeAreConverted)
{
    Unit unit;
    EXPECT_EQ(unit.compile_body("fixed(1, 2);"), std::vector<int>{});
    std::string text = unit.assembly();
    // Six bytes of arguments are released after the call: the long and the int.
    EXPECT_NE(text.find("CALL\tfixed\n\tADD\tr7,#6\n"), std::string::npos) << text;
}

// A string constant converts to a pointer to void without a cast, as to a pointer to char:
// passed, assigned or given as an initial value it draws no warning; to a pointer to int it
// is suspicious.
TEST(OperatorMessages, StringsConvertToVoidPointersSilently)
{
    const struct { const char* unit; std::vector<int> messages; } kCases[] = {
        {"void f(const void *p); void g(void) { f(\"abc\"); }", {}},
        {"void h(void *p); void g(void) { h(\"abc\"); }", {}},
        {"void h(void *p); char buf[4]; void g(void) { h(buf); }", {}},
        {"void *vp = \"abc\"; const void *cvp = \"def\";", {}},
        {"void *vp; void g(void) { void *lv = \"abc\"; vp = \"def\"; vp = lv; }", {}},
        {"void *table[2] = {\"ab\", \"cd\"};", {}},
        {"void k(int *p); void g(void) { k(\"abc\"); }", {8}},
        {"int ia[2] = \"a\";", {211}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.unit);
        CompileFixture f;
        f.compile(std::string("#line 1 \"a.c\"\n") + c.unit + "\n");
        EXPECT_EQ(f.host.numbers(), c.messages);
    }
}

// A function's name initializes a pointer to a function type named through a typedef, as
// it does a pointer to the function type written out; another function type is suspicious.
TEST(OperatorMessages, FunctionsInitializePointersToTypedefFunctionTypes)
{
    constexpr const char* kTypes = "typedef int F(int, int); typedef F *FP; typedef long G(long);\n"
                                   "static int f2(int a, int b) { return a - b; }\n";
    const struct { const char* unit; std::vector<int> messages; } kCases[] = {
        {"F *g1 = f2;", {}},
        {"FP g2 = f2;", {}},
        {"F *ga[2] = {f2, f2};", {}},
        {"struct ops { F *op; } table = {f2};", {}},
        {"G *q = f2;", {8}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.unit);
        CompileFixture f;
        f.compile(std::string("#line 1 \"a.c\"\n") + kTypes + c.unit + "\n");
        EXPECT_EQ(f.host.numbers(), c.messages);
    }
}

// The name of a memory-space variant has a letter for every pointer argument, also when a
// "..." prototype takes more pointers than it declares.
TEST(OperatorMessages, VariantLettersCountTheArguments)
{
    CompileFixture f;
    f.compile("#line 1 \"a.c\"\n"
              "void show??XDD(char *format, ...);\n"
              "void show??X(char *format, ...);\n"
              "char *dp; xdata char *xp;\n"
              "void test(void) { show(dp, dp, xp); }\n");
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
    std::string text = f.dir.read_text("a.asm");
    EXPECT_NE(text.find("CALL\tshow??XDD\n"), std::string::npos) << text;
}

}  // namespace
