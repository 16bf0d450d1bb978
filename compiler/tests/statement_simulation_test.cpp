// Statements and expression trees compiled from C, run on the simulator.
#include <gtest/gtest.h>

#include "c_program.h"

namespace {

TEST(StatementSimulation, Smoke)
{
    CProgram p = compile_and_run("int main(void) { int i; i = 3; out = i + 48; return 0; }");
    EXPECT_EQ(p.result, 0) << testing::PrintToString(p.messages);
    EXPECT_TRUE(p.stopped_at_breakpoint) << p.stop << "\n" << p.assembly;
    EXPECT_EQ(p.output, "3") << p.assembly;
}

}  // namespace
