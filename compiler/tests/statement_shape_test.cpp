// The code shape of loops and switches: conditions and dispatch follow the body, and the
// labels and jumps come in a fixed order around it.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "c_program.h"

namespace {

// The label lines and the jumps and branches of the text, label numbers dropped, from the
// first line after `from` on.
std::vector<std::string> flow_of(const std::string& assembly, const std::string& from)
{
    static const std::regex kFlow(R"(^(\?[A-Z]+[0-9]+:|\t(JMP|BR|B[A-Z]+)\t\?[A-Z]+[0-9]+)$)");
    static const std::regex kNumber("[0-9]+");
    std::vector<std::string> flow;
    std::istringstream lines(assembly.substr(assembly.find(from)));
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_match(line, kFlow))
            flow.push_back(std::regex_replace(line.substr(line.find_first_not_of('\t')), kNumber, ""));
    }
    return flow;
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

// With basic optimization the constants of a chain of additions are gathered into one and the
// chain keeps its value.
TEST(StatementShape, ConstantChainsAreGathered)
{
    const char* body = "void put(int n) { out = n + 48; }\n"
                       "int main(void) { int a; a = 4;"
                       " put(a + 1 + 2); put(a - 1 - 2); put(10 - a + 3 - 5); put(a - 3 + 1); return 0; }";
    for (uint32_t flags : {0u, 1u}) {
        CProgram p = compile_and_run(body, true, flags);
        ASSERT_EQ(p.result, 0) << testing::PrintToString(p.messages);
        EXPECT_EQ(p.output, "7142") << flags << "\n" << p.assembly;
        std::string code = p.assembly.substr(p.assembly.find("_main:"));
        bool gathered = code.find("\tADD\tr4,#3\n\tPUSH") != std::string::npos &&
                        code.find("\tSUB\tr4,#3\n\tPUSH") != std::string::npos;
        EXPECT_EQ(gathered, flags == 1) << code;
    }
}

}  // namespace
