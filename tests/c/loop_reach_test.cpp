// A loop whose body grows byte by byte across the reach of the branch that closes it: each
// size is compiled by velcor in the small code model with the optimizer and without it,
// linked and run on the simulator, and both runs must print what the same loop computes
// here. Around the edge of the reach the loop's closing branch stands at its last short
// distance, behind code that the assembler's label alignment may lengthen, and the optimizer
// changes the code in front of it; the build must succeed at every size.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "c_program.h"
#include "scratch_dir.h"

namespace {

// The body holds kStatements statements: the first `stores` store the counter into the array
// (9 bytes of code each), the others increment it (10 bytes), so that consecutive numbers of
// stores give bodies of consecutive sizes, 26 of them, with the sizes at which the closing
// branch reaches back to the loop's head exactly well inside.
constexpr int kStatements = 25;
constexpr int kRounds = 10;

std::string loop_program(int stores)
{
    std::string body;
    for (int j = 0; j < kStatements; ++j)
        body += j < stores ? "        a[" + std::to_string(j % 4) + "] = s;\n" : "        s++;\n";
    return "sfr unsigned char out _at_ 0x7FF;\n"
           "unsigned int a[4];\n"
           "static void show_hex(unsigned int v)\n"
           "{\n"
           "    int shift;\n"
           "    for (shift = 12; shift >= 0; shift -= 4)\n"
           "        out = \"0123456789ABCDEF\"[(v >> shift) & 15];\n"
           "    out = '\\n';\n"
           "}\n"
           "int main(void)\n"
           "{\n"
           "    int i;\n"
           "    unsigned int s = 1;\n"
           "    for (i = 0; i < " + std::to_string(kRounds) + "; i++) {\n" + body +
           "    }\n"
           "    show_hex(s);\n"
           "    show_hex((unsigned int)(a[0] + a[1] + a[2] + a[3]));\n"
           "    return 0;\n"
           "}\n";
}

std::string hex_line(uint16_t v)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04X\n", static_cast<unsigned>(v));
    return text;
}

// What the loop prints, computed with 16-bit unsigned arithmetic as the XA does.
std::string loop_output(int stores)
{
    uint16_t s = 1;
    uint16_t a[4] = {};
    for (int round = 0; round < kRounds; ++round) {
        for (int j = 0; j < kStatements; ++j) {
            if (j < stores)
                a[j % 4] = s;
            else
                ++s;
        }
    }
    return hex_line(s) + hex_line(static_cast<uint16_t>(a[0] + a[1] + a[2] + a[3]));
}

TEST(LoopReach, LoopsAcrossTheBranchReachBuildAndRunAlikeWithAndWithoutTheOptimizer)
{
    const MemoryModel small{'s', 's'};
    for (int stores = 0; stores <= kStatements; ++stores) {
        ScratchDir sources;
        std::ofstream(sources / "loop.c") << loop_program(stores);
        const std::string expected = loop_output(stores);
        for (bool optimized : {true, false}) {
            SCOPED_TRACE(std::to_string(stores) + " stores, " +
                         (optimized ? "optimized" : "not optimized"));
            ScratchDir work;
            std::vector<std::string> switches;
            if (!optimized)
                switches.push_back("/Pnoopt");
            CProgramRun run = build_and_run(sources.path(), {"loop", {}, "", "", {}}, small, work.path(),
                                            1'000'000, switches);
            ASSERT_TRUE(run.stage.empty()) << "the " << run.stage << " step failed:\n" << run.log;
            EXPECT_EQ(run.output, expected) << run.stop.describe();
            EXPECT_EQ(run.stop.reason, xasim::StopReason::JumpToSelf) << run.stop.describe();
        }
    }
}

}  // namespace
