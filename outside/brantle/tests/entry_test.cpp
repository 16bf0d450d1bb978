// The library the hosts load: its entry is found under its plain name and does the work.
#include <gtest/gtest.h>

#include "scratch_dir.h"
#include "tool_loader.h"

namespace {

TEST(BrantleEntry, HostsFindAndCallIt)
{
    ScratchDir folder;
    std::string source = folder.write_text("a.asm", "#define N 3\nMOV R0,#N\n");
    std::string output = (folder / "a.i").string();
    CppFileSetStruct record{};
    record.sourceFile = source.c_str();
    record.outputFile = output.c_str();
    record.cppFlags = 0xA;
    record.defines = "";
    record.includePath = "";
    record.sourceKind = 1;
    unsigned errors = 7, warnings = 7;
    std::vector<std::string> reports;
    int result = call_tool_in<PreprocessEntry>(
        XA_BIN_DIR, tool_bindings::kPreprocessor,
        [&](const std::string& text) { reports.push_back(text); }, record, &errors, &warnings);
    EXPECT_EQ(result, EXIT_CLEAN);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(errors, 0u);
    EXPECT_EQ(warnings, 0u);
    EXPECT_EQ(folder.read_text("a.i"), "#line 1 \"" + source + "\"\n\nMOV R0,#3\n");
}

}  // namespace
