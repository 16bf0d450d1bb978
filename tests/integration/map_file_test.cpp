// The printed map of a link of assembled modules with their debug information, against a
// golden map worked out from the map's rules: the head, the input files with their module
// names, the DATA map with a bit segment and the gaps around it, the CODE map with its free
// line, the cross reference, and the symbol table with locals, publics, segments, bit items and
// line numbers, across the first page break.
#include <gtest/gtest.h>

#include <fstream>

#include "toolchain.h"

namespace {

TEST(MapFile, PrintedMapOfAssembledModulesMatchesTheGoldenMap)
{
    Toolchain tools;
    tools.copy_data({"main.asm", "counter.asm", "step.asm"});
    tools.assemble({"main.asm", "counter.asm", "step.asm"});
    ProgramRun run = tools.fambry({"main.obj", "counter.obj", "step.obj", "/Lprint", "TO", "prog"});
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_TRUE(tools.exists("prog.abs"));
    std::ifstream golden(std::filesystem::path(XA_TEST_DATA) / "prog.map", std::ios::binary);
    EXPECT_EQ(tools.text("prog.map"), std::string(std::istreambuf_iterator<char>(golden), {}));
}

}  // namespace
