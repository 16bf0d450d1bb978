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

}  // namespace
