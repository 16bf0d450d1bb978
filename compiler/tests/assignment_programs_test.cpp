// Assignments compiled from C: a store converts its value to the destination's type first, a
// bit field is written into its unit with no more operations than its value needs, and
// increments and compound assignments fetch, operate and store back, directly and through
// pointers in DATA and XDATA. The code of each small function is checked line by line, and
// one program doing all of it is run.
#include <gtest/gtest.h>

#include "c_program.h"

namespace {

const char* const kAssignedObjects =
    "struct s { unsigned a:4; unsigned f:3; unsigned b:9; } x; struct s *p; unsigned v;\n"
    "int ix; int *ip; xdata int *xp; unsigned char uc; signed char sc;\n";

const struct {
    const char* what;
    const char* statements;
    const char* code;
} kAssignmentShapes[] = {
    {"0 clears the field's bits with one AND", "x.f = 0;",
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tAND\tr4,#65423\n\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r4\n"},
    {"all ones set the field's bits with one OR", "x.f = 7;",
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tOR\tr4,#112\n\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r4\n"},
    {"another constant clears the bits and sets its own", "x.f = 5;",
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tAND\tr4,#65423\n\tOR\tr4,#80\n\tMOV\tr6,# OFFSET _x\n"
     "\tMOV\t[r6],r4\n"},
    {"a value is shifted into place and cut to the field first", "x.f = v;",
     "\tMOV\tr6,# OFFSET _v\n\tMOV\tr4,[r6]\n\tASL.w\tr4,#4\n\tAND\tr4,#112\n\tMOV\tr6,# OFFSET _x\n"
     "\tMOV\tr2,[r6]\n\tAND\tr2,#65423\n\tOR\tr2,r4\n\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r2\n"},
    {"a field through a pointer: its unit fetched, ORed and stored back", "p->f = 7;",
     "\tMOV\tr6,# OFFSET _p\n\tMOV\tr4,[r6]\n\tMOV\tr2,[r4]\n\tOR\tr2,#112\n\tMOV\t[r4],r2\n"},
    {"increment and decrement add one and store back", "ix++; ix--;",
     "\tMOV\tr6,# OFFSET _ix\n\tMOV\tr4,[r6]\n\tADDS\tr4,#1\n\tMOV\tr6,# OFFSET _ix\n\tMOV\t[r6],r4\n"
     "\tMOV\tr6,# OFFSET _ix\n\tMOV\tr4,[r6]\n\tADDS\tr4,#-1\n\tMOV\tr6,# OFFSET _ix\n\tMOV\t[r6],r4\n"},
    {"an increment through a pointer is fetched, incremented and stored back", "(*ip)++;",
     "\tMOV\tr6,# OFFSET _ip\n\tMOV\tr4,[r6]\n\tMOV\tr2,[r4]\n\tADDS\tr2,#1\n\tMOV\t[r4],r2\n"},
    {"a compound assignment through a pointer into XDATA reads and writes XDATA", "*xp ^= 9;",
     "\tMOV\tr6,# OFFSET _xp\n\tMOV\tr4,[r6]\n\tMOVX\tr2,[r4]\n\tXOR\tr2,#9\n\tMOVX\t[r4],r2\n"},
    {"a char stored into an int is widened first, by its signedness", "int l; l = uc; ix = l; l = sc;",
     "\tMOV\tr6,# OFFSET _uc\n\tMOV\tr4l,[r6]\n\tMOVS\tr4h,#0\n\tMOV\t[r7+16],r4\n\tMOV\tr4,[r7+16]\n"
     "\tMOV\tr6,# OFFSET _ix\n\tMOV\t[r6],r4\n\tMOV\tr6,# OFFSET _sc\n\tMOV\tr4l,[r6]\n\tSEXT\tr4h\n"
     "\tMOV\t[r7+16],r4\n"},
};

TEST(AssignmentCode, EachStoreTakesTheOperationsItsValueNeeds)
{
    for (const auto& c : kAssignmentShapes) {
        SCOPED_TRACE(c.what);
        std::string unit = std::string(kAssignedObjects) + "void f(void) { " + c.statements + " }\n";
        CProgram p = compile_and_run(unit, false);
        ASSERT_EQ(p.result, 0) << testing::PrintToString(p.messages) << p.assembly;
        EXPECT_EQ(function_code(p.assembly, "f"), c.code) << p.assembly;
    }
}

// Each store leaves the neighbouring fields and variables as they were; a value of another
// type arrives converted.
TEST(AssignmentCode, StoresRunToTheValuesOfC)
{
    const char* const program =
        "xdata int xi; int i;\n"
        "void put(int n) { out = n + 'A'; }\n"
        "int main(void) {\n"
        "  int l;\n"
        "  x.a = 9; x.b = 300; x.f = 5; put(x.f); x.f = 0; put(x.f); x.f = 7; put(x.f);\n"
        "  v = 10; x.f = v; put(x.f); put(x.a); put(x.b == 300);\n"
        "  p = &x; p->f = 0; p->f = 7; p->f = 4; put(x.f); put(x.a); put(x.b == 300);\n"
        "  ix = 5; ix++; put(ix); ix--; ix--; put(ix);\n"
        "  i = 7; ip = &i; (*ip)++; put(i); xi = 12; xp = &xi; *xp ^= 9; put(xi);\n"
        "  uc = 200; l = uc; put(l == 200); sc = -3; l = sc; put(l == -3); ix = uc; put(ix > 0);\n"
        "  return 0;\n"
        "}\n";
    // f: 5 0 7 2, a 9, b kept; f through p: 4, a 9, b kept; ix 6 then 4; i 8; 12 ^ 9 = 5;
    // the chars' values kept through widening.
    expect_program_output(std::string(kAssignedObjects) + program, "FAHCJBEJBGEIFBBB");
}

}  // namespace
