// Libraries made by the librarian from assembled modules: the linker takes from them exactly
// the members that resolve open externals, also those that only another member needs, and the
// program is the same as when the same modules are linked as object files; a member comes out
// of the library as it went in.
#include <gtest/gtest.h>

#include "tool_contract.h"
#include "toolchain.h"

namespace {

class LibraryLink : public ::testing::Test {
protected:
    LibraryLink()
    {
        tools.copy_data({"main.asm", "counter.asm", "step.asm", "unused.asm"});
        tools.assemble({"main.asm", "counter.asm", "step.asm", "unused.asm"});
    }

    Toolchain tools;
};

TEST_F(LibraryLink, MembersArePulledByNeedAndGiveTheSameProgram)
{
    // main needs counter, counter needs step; unused stands first in the library.
    ToolCall library = tools.make_library("x.lib", {"unused.obj", "counter.obj", "step.obj"});
    ASSERT_EQ(library.result, EXIT_CLEAN) << library.messages;

    ProgramRun from_objects =
        tools.fambry({"main.obj", "counter.obj", "step.obj", "/Fhex", "TO", "objects"});
    ProgramRun from_library = tools.fambry({"main.obj", "x.lib", "/Fhex", "TO", "library"});
    EXPECT_EQ(from_objects.exit_code, 0) << from_objects.out;
    EXPECT_EQ(from_library.exit_code, 0) << from_library.out;
    EXPECT_NE(from_library.out.find("library - 0 error[s],0 warning[s].\n"), std::string::npos)
        << from_library.out;
    std::string hex = tools.text("library.hex");
    EXPECT_EQ(hex, tools.text("objects.hex"));
    EXPECT_EQ(hex.find("EEEE"), std::string::npos);  // unused's bytes were not taken

    // The map names the members taken, in the order the search took them.
    ProgramRun mapped = tools.fambry({"main.obj", "x.lib", "/Lprint", "TO", "library"});
    EXPECT_EQ(mapped.exit_code, 0) << mapped.out;
    std::string map = tools.text("library.map");
    EXPECT_NE(map.find("Input files:\r\n"
                       "  main.obj  (main.asm)\r\n"
                       "  x.lib  (counter.asm)\r\n"
                       "  x.lib  (step.asm)\r\n"
                       "\r\n"),
              std::string::npos)
        << map;
    EXPECT_EQ(map.find("UNUSED"), std::string::npos);

    // The program runs: R0 counts up to the limit 3, which the counter keeps at 40h, and the
    // counter's bit (bit 2 of the bit segment at 20h) is set.
    xasim::Simulator sim;
    xasim::StopInfo stop = tools.run(sim, "library.hex");
    EXPECT_EQ(stop.reason, xasim::StopReason::Breakpoint) << stop.describe();
    EXPECT_EQ(sim.reg(0), 3);
    EXPECT_EQ(sim.read16(xasim::Space::Data, 0x40), 3);
    EXPECT_EQ(sim.read8(xasim::Space::Data, 0x20), 0x04);
}

TEST_F(LibraryLink, AnExtractedMemberIsTheAssembledObject)
{
    ToolCall library = tools.make_library("x.lib", {"unused.obj", "counter.obj", "step.obj"});
    ASSERT_EQ(library.result, EXIT_CLEAN) << library.messages;
    ToolCall extracted = tools.extract_member("x.lib", "COUNTER", "again");
    EXPECT_EQ(extracted.result, EXIT_CLEAN) << extracted.messages;
    EXPECT_EQ(tools.text("again.OBJ"), tools.text("counter.obj"));
}

TEST_F(LibraryLink, AMissingMemberLeavesTheExternalOpen)
{
    ToolCall library = tools.make_library("x.lib", {"unused.obj", "counter.obj"});
    ASSERT_EQ(library.result, EXIT_CLEAN) << library.messages;
    ProgramRun run = tools.fambry({"main.obj", "x.lib", "/Fhex", "TO", "library"});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.out.find("ERROR(L:16):library.hex:Unresolved external symbol 'step' in file "
                           "'counter.asm'\n"),
              std::string::npos)
        << run.out;
}

}  // namespace
