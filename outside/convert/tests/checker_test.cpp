/*
 * Feeds short sources to translate_text and checks the log of the run it returns: error numbers,
 * the lines and files they name, the error count and the overall result. A table of faulty sources
 * drives the rejection test; the other tests try accepted, conditional, very deep, truncated and
 * error-heavy input. One test goes past the log into the statement tree, to see which objects a
 * jump destroys.
 */
#include <gtest/gtest.h>

#include "translate_fixture.h"

namespace ecpp {
namespace {

using testing::translate_text;

// A source with one fault, the message it must give, and the line that message names.
const struct {
    // Printed through SCOPED_TRACE when a row fails; no check reads it.
    const char* name;
    const char* source;
    int number;
    int line;
} kFaults[] = {
    {"syntax", "int f(int a) {\n  return a +;\n}\n", 20, 2},
    {"unknown type", "int f(void) {\n  Widget w;\n  return 0;\n}\n", 30, 2},
    {"unknown member", "struct S { int a; };\nint f(S* s) {\n  return s->b;\n}\n", 31, 3},
    {"no matching function", "void f(int* p);\nvoid g(void) {\n  f(1.5);\n}\n", 33, 3},
    {"ambiguous call", "void f(int a);\nvoid f(long a);\nvoid g(void) {\n  f(1.5);\n}\n", 34, 4},
    {"redefinition", "int f(int a) { return a; }\nint f(int b) { return b; }\n", 32, 2},
    {"redefined class", "struct S { int a; };\nstruct S { int b; };\n", 32, 2},
    {"member defined but never declared", "struct S { int a; };\nint S::get() { return a; }\n", 31, 2},
    {"inheritance", "class A { int a; };\nclass B : public A { int b; };\n", 50, 2},
    {"virtual", "class A {\n  virtual int f();\n};\n", 51, 2},
    {"template", "template <class T> T id(T t) { return t; }\n", 52, 1},
    {"exception", "void f(void) {\n  throw 1;\n}\n", 53, 2},
    {"namespace", "namespace n { int a; }\n", 54, 1},
    {"new", "int* f(void) {\n  return new int;\n}\n", 55, 2},
    {"nested class", "class A {\n  class B { int b; };\n  int a;\n};\n", 56, 2},
    {"class in a block", "void f(void) {\n  struct P { int x; } p;\n  p.x = 1;\n}\n", 56, 2},
    {"friend", "class A {\n  friend class B;\n};\n", 57, 2},
    {"default argument", "int f(int a = 1);\n", 58, 1},
    {"conversion operator", "class A {\n  operator int();\n};\n", 59, 2},
    {"operator outside the subset", "struct A { int a; };\nA& operator+=(A& a, int b);\n", 36, 2},
    {"global object", "class T { public: T(); };\nT t;\n", 70, 2},
    {"static object", "class T { public: ~T(); };\nvoid f(void) {\n  static T t;\n}\n", 71, 3},
    {"object array", "class T { public: T(); };\nvoid f(void) {\n  T t[3];\n}\n", 72, 3},
    {"object by value", "class T { public: T(); };\nvoid f(T t);\n", 73, 2},
    {"object returned by value", "class T { public: T(); };\nT make(void);\n", 74, 2},
    {"goto out of a block with an object",
     "class T { public: T(); ~T(); };\nvoid f(int a) {\n  {\n    T t;\n    if (a) goto out;\n  }\nout:\n  ;\n}\n",
     76, 5},
    {"no constructor for the arguments",
     "class T { public: T(int a); };\nvoid f(void) {\n  T t(1, 2);\n}\n", 33, 3},
    {"non-const member on a const object",
     "class T { int v; public: int get(); };\nint f(const T& t) {\n  return t.get();\n}\n", 33, 3},
};

TEST(Checker, EachFaultGivesItsNumberAndLine)
{
    for (const auto& c : kFaults) {
        SCOPED_TRACE(c.name);
        auto run = translate_text(c.source);
        EXPECT_EQ(run->log.result(), 2);
        // front() on an empty list is undefined, so this one is an ASSERT. It ends the whole test,
        // and the rows after a silent one are then not tried.
        ASSERT_FALSE(run->log.records().empty());
        // Only the first record is compared, so follow-up messages caused by the same fault do not
        // fail a row.
        const ConvertErrInfo& first = run->log.records().front();
        EXPECT_EQ(first.number, c.number) << first.text;
        EXPECT_EQ(first.line, c.line) << first.text;
        EXPECT_EQ(first.type, 2);
        EXPECT_NE(std::string(first.file).find("unit.cpp"), std::string::npos);
    }
}

// The subset's accepted forms, together in one unit: no message at all.
TEST(Checker, AcceptsTheSubset)
{
    // UNKNOWN_MACRO is defined neither here nor in the two headers, so a call to an undeclared
    // name must pass without a message. Point and io_write are known only through the headers
    // given below.
    const char* source = R"(#include "point.hpp"
#include "io.h"
#define LIMIT 10
class Counter {
public:
    Counter() : count(0) {}
    Counter(int start) : count(start) {}
    Counter(const Counter& other) : count(other.count) {}
    ~Counter();
    int value() const { return count; }
    static int made;
    void add(int n);
    void add(const Counter& other) { count = count + other.value(); }
private:
    int count;
};
int Counter::made = 0;
Counter::~Counter() { }
void Counter::add(int n) { count += n; made++; }
bool operator==(const Counter& a, const Counter& b) { return a.value() == b.value(); }
int twice(int& x) { x = x * 2; return x; }
int __xdata buffer[LIMIT];
void handler(void) interrupt 3 using 1 { }
int main(void) {
    Counter a;
    Counter b(5);
    Counter c = b;
    int n = 3;
    int& r = n;
    Point p;
    p.x = 1;
    io_write(p.x);
    a.add(b);
    a.add('x');
    for (int i = 0; i < LIMIT; i++) {
        Counter inner(i);
        if (inner == a) break;
        if (i > 4) continue;
    }
#ifdef FAST
    a.add(1);
#else
    a.add(2);
#endif
    twice(r);
    return a.value() + UNKNOWN_MACRO(n);
}
)";
    auto run = translate_text(source, {{"point.hpp", "struct Point { int x; int y; };\n"},
                                       {"io.h", "typedef unsigned char byte;\nvoid io_write(byte b);\n"}});
    // Prints every stray message before the result is checked, so a failure shows which construct
    // was refused.
    for (const ConvertErrInfo& record : run->log.records())
        ADD_FAILURE() << record.file << ":" << record.line << ": " << record.number << " " << record.text;
    EXPECT_EQ(run->log.result(), 0);
}

// Each exit of a block lists the objects it destroys: the loop's break leaves `inner`, the
// return leaves both; the block itself lists its own.
TEST(Checker, JumpsRecordTheObjectsTheyLeave)
{
    auto run = translate_text("class T { public: T(); ~T(); };\n"
                              "int f(int a) {\n  T outer;\n  while (a) {\n    T inner;\n"
                              "    if (a > 2) break;\n    if (a > 1) return 1;\n  }\n  return 0;\n}\n");
    ASSERT_EQ(run->log.errors(), 0u);
    const Function* f = nullptr;
    for (const auto& function : run->unit.functions)
        if (function->name == "f")
            f = function.get();
    // Stops here if no function kept the source name `f`, since the lines below dereference the
    // pointer.
    ASSERT_TRUE(f);
    const Stmt& body = *f->body;
    ASSERT_EQ(body.objects.size(), 1u);
    EXPECT_EQ(body.objects[0]->name, "outer");
    // Index 0 is the declaration of `outer`, so index 1 is the while and its body[0] the loop's
    // block. In that block `inner` comes first and the two ifs follow at 1 and 2, each holding its
    // jump at body[0].
    const Stmt& loop_block = *body.body[1]->body[0];
    const Stmt& brk = *loop_block.body[1]->body[0];
    const Stmt& ret = *loop_block.body[2]->body[0];
    ASSERT_EQ(brk.objects.size(), 1u);
    EXPECT_EQ(brk.objects[0]->name, "inner");
    ASSERT_EQ(ret.objects.size(), 2u);
    // The list runs in order of declaration, outermost first, which is the reverse of the order in
    // which C++ destroys them.
    EXPECT_EQ(ret.objects[0]->name, "outer");
    EXPECT_EQ(ret.objects[1]->name, "inner");
}

TEST(Checker, OverloadsPreferExactThenTheOneConversion)
{
    // f(2) and f("x") each have a fitting overload. f(2.5) has no exact match, but a double
    // converts to int and never to a pointer, so one candidate is left; with int and long
    // overloads the fault table expects error 34 instead.
    auto run = translate_text("void f(int a);\nvoid f(char* p);\nvoid g(long a);\n"
                              "void h(void) {\n  f(2);\n  f(\"x\");\n  f(2.5);\n  g(1);\n}\n");
    EXPECT_EQ(run->log.errors(), 0u);
}

TEST(Checker, HeaderErrorNamesTheHeader)
{
    auto run = translate_text("#include \"bad.hpp\"\nint main(void) { return 0; }\n",
                              {{"bad.hpp", "// a header\nclass A : B { };\n"}});
    ASSERT_EQ(run->log.records().size(), 1u);
    const ConvertErrInfo& record = run->log.records().front();
    EXPECT_EQ(record.number, 50);
    EXPECT_EQ(record.line, 2);
    EXPECT_NE(std::string(record.file).find("bad.hpp"), std::string::npos);
}

TEST(Checker, HppFromIncludeFolderIsReadOnce)
{
    // Must outlive the run below, which finds the header only through the -I option. A second
    // reading would define Shape twice, a fault that the table above lists as 32.
    testing::TempFolder includes;
    includes.write("shape.hpp", "struct Shape { int w; };\n");
    auto run = translate_text("#include \"shape.hpp\"\n#include \"shape.hpp\"\nShape s;\n", {},
                              {"-I" + includes.path()});
    EXPECT_EQ(run->log.records().size(), 0u);
    auto missing = translate_text("#include \"none.hpp\"\n");
    ASSERT_EQ(missing->log.records().size(), 1u);
    EXPECT_EQ(missing->log.records().front().number, 10);
}

TEST(Checker, DefinitionsInBothBranchesOfAConditionalAreNoRedefinition)
{
    // Without the conditional these two definitions would be the redefinition that the fault table
    // expects.
    auto run = translate_text("#if FAST\nint f(int a) { return a; }\n#else\nint f(int a) { return -a; }\n#endif\n");
    EXPECT_EQ(run->log.errors(), 0u);
}

TEST(Checker, OnlyBranchesOfOneConditionalExcludeEachOther)
{
    const struct {
        const char* source;
        // One error where both definitions can be compiled together: two separate #if blocks may
        // both hold, and a block nested in the same branch adds to that branch. Zero where an
        // #else or #elif of a shared conditional parts them, however deep either one sits and even
        // after an inner conditional has closed.
        unsigned errors;
    } cases[] = {
        {"#if A\n#if B\nint f(int a) { return a; }\n#else\nint f(int a) { return -a; }\n"
         "#endif\n#endif\n", 0},
        {"#if A\n#if B\nint f(int a) { return a; }\n#endif\n#elif C\n"
         "int f(int a) { return -a; }\n#endif\n", 0},
        {"#if A\nint f(int a) { return a; }\n#endif\n#if B\nint f(int a) { return -a; }\n"
         "#endif\n", 1},
        {"#if A\n#if B\n#else\n#endif\nint f(int a) { return a; }\n#else\n#if C\n"
         "int f(int a) { return -a; }\n#endif\n#endif\n", 0},
        {"#if A\nint f(int a) { return a; }\n#if B\nint f(int a) { return -a; }\n#endif\n"
         "#endif\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(translate_text(c.source)->log.errors(), c.errors);
    }
}

// Conditionals nested as deep as a generated source may nest them cost the same at every
// depth, in time, in memory and in stack: a definition in each branch of the innermost one is
// still told apart from one outside them all.
TEST(Checker, DeeplyNestedConditionalsAreTranslated)
{
    constexpr int kDepth = 50'000;
    std::string source;
    for (int i = 0; i < kDepth; ++i)
        source += "#if L" + std::to_string(i) + "\n";
    // This #else belongs to the innermost #if, L49999; the loop below then closes all the levels.
    source += "int f(int a) { return a; }\n#else\nint f(int a) { return -a; }\n";
    for (int i = 0; i < kDepth; ++i)
        source += "#endif\n";
    EXPECT_EQ(translate_text(source)->log.errors(), 0u);
    // The added definition stands outside every conditional and so clashes with both branches, yet
    // it counts as one error, not two.
    EXPECT_EQ(translate_text(source + "int f(int a) { return 0; }\n")->log.errors(), 1u);
}

TEST(Checker, ManyErrorsKeepTheFirstHundredRecords)
{
    std::string source;
    for (int i = 0; i < 150; ++i)
        source += "int f" + std::to_string(i) + "(int a = 1);\n";
    auto run = translate_text(source);
    // Counting goes on after the log has stopped storing records, so the total stays true.
    EXPECT_EQ(run->log.errors(), 150u);
    EXPECT_EQ(run->log.records().size(), 100u);
    EXPECT_EQ(run->log.records().back().line, 100);
    EXPECT_EQ(run->log.result(), 2);
}

// Every prefix of a valid source must be read without a fault of our own (the sanitizer tree
// runs this too).
TEST(Checker, CutSourcesNeverCrash)
{
    const std::string source =
        "class C { int v; public: C(int a) : v(a) {} ~C() {} int get() const { return v; } };\n"
        "int operator+(const C& a, const C& b) { return a.get() + b.get(); }\n"
        "int f(int (*p)(int), char s[4]) { C c(1); /* note */ return c.get() + \"s\"[0] + 'c'; }\n";
    // Runs from the empty text up to and including the whole source.
    for (std::size_t cut = 0; cut <= source.size(); ++cut) {
        auto run = translate_text(source.substr(0, cut));
        // A cut can fall inside a token or right after a complete declaration, so both success and
        // errors are accepted; only a result above 2 fails.
        EXPECT_LE(run->log.result(), 2);
    }
}

}  // namespace
}  // namespace ecpp
