// The code shape of loops and switches: conditions and dispatch follow the body, and the
// labels and jumps come in a fixed order around it. Structure copies step their pointer back
// only where it is used again.
#include <gtest/gtest.h>

#include <sstream>

#include "c_program.h"

namespace {

std::string without_digits(std::string text)
{
    std::erase_if(text, [](char c) { return c >= '0' && c <= '9'; });
    return text;
}

// A compiler label line ("?LOOP5:"), or a jump or branch to one ("\tJMP\t?CONT6").
bool is_flow_line(const std::string& line)
{
    if (line.size() > 2 && line[0] == '?' && line.back() == ':')
        return true;
    std::size_t tab = line.find('\t', 1);
    if (line.size() < 3 || line[0] != '\t' || tab == std::string::npos || line.compare(tab, 2, "\t?") != 0)
        return false;
    std::string mnemonic = line.substr(1, tab - 1);
    return mnemonic == "JMP" || mnemonic[0] == 'B';
}

// The label lines and the jumps and branches of the text, label numbers dropped, from the
// first line after `from` on.
std::vector<std::string> flow_of(const std::string& assembly, const std::string& from)
{
    std::vector<std::string> flow;
    std::istringstream lines(assembly.substr(assembly.find(from)));
    for (std::string line; std::getline(lines, line);) {
        if (is_flow_line(line))
            flow.push_back(without_digits(line.substr(line.find_first_not_of('\t'))));
    }
    return flow;
}

// The additions and subtractions of a constant to a register other than the stack pointer.
std::size_t constant_steps(const std::string& code)
{
    std::size_t steps = 0;
    std::istringstream lines(code);
    for (std::string line; std::getline(lines, line);) {
        bool add_or_sub = line.starts_with("\tADD") || line.starts_with("\tSUB");
        std::size_t reg = line.find("\tr");
        if (add_or_sub && reg != std::string::npos && line.compare(reg, 3, "\tr7") != 0 &&
            line.find(",#") != std::string::npos)
            ++steps;
    }
    return steps;
}

using Flow = std::vector<std::string>;

const struct {
    const char* body;
    Flow flow;
} kShapes[] = {
    // The head jumps to the condition at the continue label; it jumps back while it holds.
    {"void f(int i) { while (i < 3) i = i + 1; }",
     {"JMP\t?CONT", "?LOOP:", "?CONT:", "BLT\t?T", "JMP\t?F", "?T:", "JMP\t?LOOP", "?F:", "?BRK:", "?C:"}},
    {"void f(int i) { do i = i + 1; while (i < 3); }",
     {"?LOOP:", "?CONT:", "BLT\t?T", "JMP\t?F", "?T:", "JMP\t?LOOP", "?F:", "?BRK:", "?C:"}},
    // The step follows the body at the continue label, the condition at the start label.
    {"void f(int i) { for (i = 0; i < 3; i = i + 1) ; }",
     {"JMP\t?START", "?LOOP:", "?CONT:", "?START:", "BLT\t?T", "JMP\t?F", "?T:", "JMP\t?LOOP", "?F:", "?BRK:",
      "?C:"}},
    {"void f(int i) { for (;;) { i = 1; break; } }", {"JMP\t?START", "?LOOP:", "JMP\t?BRK", "?CONT:", "?START:", "JMP\t?LOOP",
                                           "?BRK:", "?C:"}},
    // The dispatch compares the cases newest first, then jumps to the default.
    {"void f(int i) { switch (i) { case 1: i = 5; default: i = 6; case 2: i = 7; } }",
     {"JMP\t?START", "?CASE:", "?CASE:", "?CASE:", "JMP\t?BRK", "?START:", "BNE\t?F", "JMP\t?CASE", "?F:", "BNE\t?F",
      "JMP\t?CASE", "?F:", "JMP\t?CASE", "?BRK:", "?C:"}},
};

TEST(StatementShape, LoopsAndSwitchesPlaceConditionsAfterTheBody)
{
    for (const auto& shape : kShapes) {
        CProgram p = compile_and_run(shape.body, false);
        ASSERT_EQ(p.result, 0) << shape.body << testing::PrintToString(p.messages);
        EXPECT_EQ(flow_of(p.assembly, "_f:"), shape.flow) << shape.body << "\n" << p.assembly;
    }
}

// The operand of sizeof leaves no code behind: what follows it is generated as if it were not
// there, from the first temporary register on.
TEST(StatementShape, SizeofOperandLeavesNoCode)
{
    CProgram p = compile_and_run("int g(int v);\nint f(int a) { int s; s = sizeof(g(a) + a * 3); return s + a; }", false);
    ASSERT_EQ(p.result, 0) << testing::PrintToString(p.messages);
    std::string body = p.assembly.substr(p.assembly.find("_f:"));
    EXPECT_EQ(body.find("_g"), std::string::npos) << body;
    EXPECT_NE(body.find("\tMOV.w\t[r7+16],#2\n"), std::string::npos) << body;
    EXPECT_NE(body.find("\tMOV\tr4,[r7+16]\n"), std::string::npos) << body;
}

// Nothing named in the operand of sizeof is referenced by the module, since it is never
// evaluated: no function or extern object is declared external, no string gets an object, no
// run-time routine is called in. The same operands evaluated reference each of them.
TEST(StatementShape, SizeofOperandReferencesNothing)
{
    const char* declarations = "int g(void); extern int ev; extern long el;\n";
    const char* operands[] = {"g()", "ev", "bev", "\"this string is 17\"", "a * el", "h()"};
    const char* names[] = {"_g", "_ev", "_bev", "?CS_", "?c_lmul", "_h\n"};
    std::string measured, evaluated;
    for (const char* operand : operands) {
        measured += std::string(" + sizeof(") + operand + ")";
        evaluated += std::string(" + (int)(") + operand + ")";
    }
    CProgram p = compile_and_run(std::string(declarations) + "int f(long a) { extern int bev; return 0" + measured + "; }", false);
    ASSERT_EQ(p.messages, std::vector<int>{6});   // h is declared by its call all the same
    for (const char* name : names)
        EXPECT_EQ(p.assembly.find(name), std::string::npos) << name << "\n" << p.assembly;
    CProgram q = compile_and_run(std::string(declarations) + "int f(long a) { extern int bev; return 0" + evaluated + "; }", false);
    for (const char* name : names)
        EXPECT_NE(q.assembly.find(name), std::string::npos) << name << "\n" << q.assembly;
}

// With basic optimization the constants of a chain of additions are gathered into one and the
// chain keeps its value: fewer additions and subtractions of constants are left.
TEST(StatementShape, ConstantChainsAreGathered)
{
    const char* body = "void put(int n) { out = n + 48; }\n"
                       "int main(void) { int a; a = 4;"
                       " put(a + 1 + 2); put(a - 1 - 2); put(10 - a + 3 - 5); put(a - 3 + 1); return 0; }";
    std::size_t steps[2] = {};
    for (uint32_t flags : {0u, 1u}) {
        CProgram p = compile_and_run(body, true, flags);
        ASSERT_EQ(p.result, 0) << testing::PrintToString(p.messages);
        EXPECT_EQ(p.output, "7142") << flags << "\n" << p.assembly;
        std::string code = p.assembly.substr(p.assembly.find("_main:"));
        steps[flags] = constant_steps(code);
    }
    EXPECT_EQ(steps[0], 8u);
    EXPECT_EQ(steps[1], 3u);
}

}  // namespace

// A structure copy steps its destination pointer past the structure. Only where the assignment's
// value goes on (the source of an outer assignment) is the pointer stepped back, once.
TEST(StatementShape, StructureCopyStepsItsPointerBackOnlyForAUsedValue)
{
    CProgram p = compile_and_run("struct s { int a; int b; };\nstruct s g, h;\n"
                                 "void one(struct s *q) { *q = h; }\n"
                                 "void chain(struct s *q) { g = *q = h; }\n", false);
    ASSERT_EQ(p.result, 0) << testing::PrintToString(p.messages);
    std::size_t one = p.assembly.find("_one:");
    std::size_t chain = p.assembly.find("_chain:");
    ASSERT_NE(one, std::string::npos);
    ASSERT_NE(chain, std::string::npos);
    ASSERT_LT(one, chain);
    EXPECT_EQ(constant_steps(p.assembly.substr(one, chain - one)), 0u) << p.assembly;
    EXPECT_EQ(constant_steps(p.assembly.substr(chain)), 1u) << p.assembly;
}
