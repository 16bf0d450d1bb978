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

std::vector<int> messages_of(const std::string& unit)
{
    CompileFixture f;
    f.record().codeGenFlags |= 1u << 10;   // functions run in system mode unless told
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
        {"int f(int i) { int la[2] = {i, 2}; return la[0]; }", {212}},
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
        {"bit b = 1; char c = 300; float f = 2;", {}},
    };
    for (const MessageCase& c : kCases)
        expect_messages(c);
}

TEST(CastDestinations, OnlyObjectsNoWiderThanTheirTypeAreStoredInto)
{
    const MessageCase kCases[] = {
        {"void f(void) { int i; char c; (char)i = c; (unsigned)i = 1; (int *)i = 0; }", {}},
        {"void f(void) { char c; (long)c = 5; }", {333}},
        {"void f(void) { int i; (float)i = 1; }", {333}},
        {"void f(void) { (int)5 = 3; }", {333}},
        {"void f(int *p) { (long)*p = 7; }", {333}},
        {"void f(void) { int i; i = (long)i; }", {13}},   // a cast on the right is only a conversion
    };
    for (const MessageCase& c : kCases)
        expect_messages(c);
}

}  // namespace
