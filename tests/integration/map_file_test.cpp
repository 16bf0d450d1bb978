// The printed map of a link of assembled modules with their debug information, against a
// golden map worked out from the map's rules: the head, the input files with their module
// names, the DATA map with a bit segment and the gaps around it, the CODE map with its free
// line, the cross reference, and the symbol table with locals, publics, segments, bit items and
// line numbers, across the first page break; and the map that a fatal stop after location
// leaves behind.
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

TEST(MapFile, AFatalStopAfterLocationLeavesTheMapWithItsMessages)
{
    // step.obj without its module end: the contents pass meets the end of the file and
    // stops the run, after the memory maps and the cross reference are written.
    Toolchain tools;
    tools.copy_data({"main.asm", "counter.asm", "step.asm"});
    tools.assemble({"main.asm", "counter.asm", "step.asm"});
    std::vector<ObjectRecord> records = tools.records("step.obj");
    ASSERT_EQ(records.back().type, REC_MODULE_END);
    records.pop_back();
    std::string cut;
    for (const ObjectRecord& record : records)
        cut.append(record.raw.begin(), record.raw.end());
    tools.write("step.obj", cut);

    ProgramRun run = tools.fambry({"main.obj", "counter.obj", "step.obj", "/Lprint", "TO", "prog"});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.out.find("FATAL(L:5):prog.abs:Wrong object file format. Unknown record type 0 "
                           "in module STEP\n"),
              std::string::npos)
        << run.out;
    std::string map = tools.text("prog.map");
    EXPECT_NE(map.find("        * * * *   CODE   * * * *\r\n"), std::string::npos);
    EXPECT_NE(map.find("Xref List :\r\n"), std::string::npos);
    const std::string messages =
        "\r\nMessages:\r\n\r\n"
        "  ERROR 5: Wrong object file format. Unknown record type 0 in module STEP\r\n";
    ASSERT_GE(map.size(), messages.size());
    EXPECT_EQ(map.substr(map.size() - messages.size()), messages);
}

}  // namespace
