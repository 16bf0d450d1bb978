// The library the hosts load: its entry is found under its plain name and does the work, with
// the program that runs mcpp beside it.
#include <gtest/gtest.h>

#include <filesystem>

#include "host_capture.h"
#include "scratch_dir.h"
#include "tool_loader.h"

namespace {

struct EntryCall {
    int result;
    unsigned errors = 7, warnings = 7;
    std::vector<std::string> reports;
};

// Preprocesses `source` as assembly text into `output` with the library of `tool_folder`.
EntryCall preprocess_with(const std::string& tool_folder, const std::string& source,
                          const std::string& output)
{
    CppFileSetStruct record{};
    record.msgOut = capture_msg_out;
    record.sourceFile = source.c_str();
    record.outputFile = output.c_str();
    record.cppFlags = 0xA;
    record.defines = "";
    record.includePath = "";
    record.sourceKind = 1;
    EntryCall call{};
    call.result = call_tool_in<PreprocessEntry>(
        tool_folder, tool_bindings::kPreprocessor,
        [&](const std::string& text) { call.reports.push_back(text); }, record, &call.errors,
        &call.warnings);
    return call;
}

TEST(BrantleEntry, HostsFindAndCallIt)
{
    HostCapture host;
    ScratchDir folder;
    std::string source = folder.write_text("a.asm", "#define N 3\nMOV R0,#N\n");
    std::string output = (folder / "a.i").string();
    EntryCall call = preprocess_with(XA_BIN_DIR, source, output);
    int result = call.result;
    unsigned errors = call.errors, warnings = call.warnings;
    const std::vector<std::string>& reports = call.reports;
    EXPECT_EQ(result, EXIT_CLEAN);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(errors, 0u);
    EXPECT_EQ(warnings, 0u);
    EXPECT_EQ(folder.read_text("a.i"), "#line 1 \"" + source + "\"\n\nMOV R0,#3\n");
}

// mcpp runs in a program of its own beside the library (a fork of a host with threads could
// wait for ever on a lock another thread held): a library copied without it says which program
// it could not start, and writes nothing.
TEST(BrantleEntry, ALibraryWithoutItsMcppProgramNamesIt)
{
    ScratchDir folder;
    std::filesystem::path tools = folder / "tools";
    std::filesystem::create_directory(tools);
    std::filesystem::copy_file(std::filesystem::path(XA_BIN_DIR) / "brantle.so", tools / "brantle.so");
    std::string source = folder.write_text("a.asm", "MOV R0,#1\n");
    std::string output = (folder / "a.i").string();
    HostCapture host;
    EntryCall call = preprocess_with(tools.string(), source, output);
    EXPECT_EQ(call.result, EXIT_FATAL);
    EXPECT_TRUE(call.reports.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MSG_FATAL);
    EXPECT_EQ(host.messages[0].text,
              "Can't start " + (tools / "brantle_mcpp").string() + ": No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
