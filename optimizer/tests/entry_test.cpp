// The library as the hosts use it: loaded by name through the shared loader, called once
// with the record by value, answering with its result, its counters, its messages and the
// output file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "host_capture.h"
#include "optimizer_harness.h"
#include "scratch_dir.h"
#include "tool_loader.h"

namespace optimizer {

namespace {

namespace fs = std::filesystem;

// Runs the optimizer through the shared loader on files in a scratch folder and checks its result,
// counters, messages and output file. Each test writes an input, sets stop_line if it wants a
// stop, and goes through call(), which builds the record and passes the fixture's two counters
// along. The capture callbacks leave what the library reported in `host`, which the test then
// compares. The fixture is built anew for each test, so no files or messages carry over.
class OptimizerLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reads stop_line when a progress call arrives, not here, so a test can set it at any time
        // before call().
        host.answer = [this](const CapturedProgress& call) {
            return call.line == stop_line ? 1 : 0;
        };
    }

    // Returns a new string, so path(...).c_str() is valid only until the end of the full
    // expression. That is enough for an argument of call(); a path needed again later is kept in
    // `out`.
    std::string path(const char* name) const { return (folder / name).string(); }
    void write(const char* name, const std::string& text) const { folder.write_text(name, text); }

    int call(const char* input, const char* output, uint32_t optimize_flags = kHostFlags)
    {
        OptFileSetStruct record{};
        record.msgOut = capture_msg_out;
        record.update = capture_update;
        record.inputFile = input;
        record.outputFile = output;
        record.asmFlags = 2;
        record.optimizeFlags = optimize_flags;
        // Start values no test expects: a 0 or 1 found afterwards must have been written by the
        // call, not left over from here.
        errors_ = warnings_ = 99;
        std::vector<std::string> loader_texts;
        int result = call_tool_in<OptimizeEntry>(
            XA_BIN_DIR, tool_bindings::kOptimizer,
            [&](const std::string& text) { loader_texts.push_back(text); }, record, &errors_,
            &warnings_);
        // Any text from the loader fails the test, so a loading problem is not taken for the
        // optimizer's own result.
        EXPECT_TRUE(loader_texts.empty());
        return result;
    }

    ScratchDir folder;
    HostCapture host;
    long stop_line = -1;  // the progress answer is non-zero at this line mark
    unsigned errors_ = 0;
    unsigned warnings_ = 0;
};

TEST_F(OptimizerLibrary, OptimizesAFile)
{
    // The second move is dropped because r0 already holds 5, and the first is shortened to MOVS.
    // The move of 9 stays a plain MOV.
    write("f.asm", in_segment({"\tMOV\tr0,#5", "\tMOV\tr0,#5", "\tMOV\tr1,#9"}));
    std::string out = path("f.opt");
    EXPECT_EQ(call(path("f.asm").c_str(), out.c_str()), EXIT_CLEAN);
    EXPECT_EQ(errors_, 0u);
    EXPECT_EQ(warnings_, 0u);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(read_file(out), in_segment({"\tMOVS\tr0,#5", "\tMOV\tr1,#9"}));
}

TEST_F(OptimizerLibrary, ReadsItsInputAsText)
{
    // Text mode turns each CR LF into LF and ends the input at the 0x1A character, so " junk"
    // never reaches the output. Flags of 0 leave the MOV unshortened.
    write("crlf.asm", "\tCODESEG\r\n\tMOV\tr0,#5\r\n\tRET\r\n\tENDS\r\n\tEND\r\n\x1A junk");
    std::string out = path("crlf.opt");
    EXPECT_EQ(call(path("crlf.asm").c_str(), out.c_str(), 0), EXIT_CLEAN);
    EXPECT_EQ(read_file(out), "\tCODESEG\n\tMOV\tr0,#5\n\tRET\n\tENDS\n\tEND\n");
}

TEST_F(OptimizerLibrary, NullInputGivesThreeAndNoMessage)
{
    EXPECT_EQ(call(nullptr, path("x.opt").c_str()), EXIT_FATAL);
    // The counters are set to 0 even when the call fails without a message.
    EXPECT_EQ(errors_, 0u);
    EXPECT_EQ(warnings_, 0u);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(OptimizerLibrary, MissingInputIsOneFatalMessage)
{
    EXPECT_EQ(call(path("none.asm").c_str(), path("x.opt").c_str()), EXIT_FATAL);
    EXPECT_EQ(errors_, 1u);
    EXPECT_EQ(host.messages, (std::vector<CapturedMessage>{
                        {MSG_FATAL, "O", -1, "(null)", -1, "Could not open source input file"}}));
    EXPECT_FALSE(fs::exists(path("x.opt")));
}

TEST_F(OptimizerLibrary, UnwritableOutputIsOneFatalMessage)
{
    write("f.asm", in_segment({"\tRET"}));
    // A folder's path cannot be opened as a file for writing, which gives the failure without
    // touching permissions.
    EXPECT_EQ(call(path("f.asm").c_str(), folder.path().c_str()), EXIT_FATAL);
    EXPECT_EQ(errors_, 1u);
    EXPECT_EQ(host.messages, (std::vector<CapturedMessage>{
                        {MSG_FATAL, "O", -1, "(null)", -1, "Could not open output file"}}));
    EXPECT_EQ(call(path("f.asm").c_str(), nullptr), EXIT_FATAL);
}

// An output that cannot be written whole, as on a full disk, is one fatal message with the
// file and the system's reason, and no part of it is left for the assembler to read.
TEST_F(OptimizerLibrary, FailedWriteOfTheOutputIsOneFatalMessageWithTheReason)
{
    // No move repeats what its register holds: r0 gets 0, 7, 14 and so on. The 200 moves take at
    // least 11 characters each, over 2,200 in all, far above the limit of 500 set below.
    std::string lines = "\tNOP";
    for (int i = 0; i < 200; ++i)
        lines += "\n\tMOV\tr" + std::to_string(i % 7) + ",#" + std::to_string(i);
    write("f.asm", in_segment({lines}));
    std::string out = path("f.opt");
    int result;
    {
        // The block keeps the limit object alive for the call alone, so it is gone before the
        // checks.
        FileSizeLimit limit(500);
        result = call(path("f.asm").c_str(), out.c_str());
    }
    EXPECT_EQ(result, EXIT_FATAL);
    EXPECT_EQ(errors_, 1u);
    EXPECT_EQ(host.messages, (std::vector<CapturedMessage>{
                                 {MSG_FATAL, "O", -1, "(null)", -1,
                                  "Could not write output file " + out + ": File too large"}}));
    EXPECT_FALSE(fs::exists(out));
    // Only the input may remain in the folder, so a leftover under some other name fails too.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"f.asm"});
}

TEST_F(OptimizerLibrary, StopAskedByTheHostGivesFour)
{
    std::string text = "@C_GENERATED_FILE\n\tPUBLIC\t_f\n\tCODESEG\n";
    for (int i = 0; i < 60; ++i)
        text += "\tMOV\tr0,#1\n";
    write("long.asm", text + "\tENDS\n\tEND\n");
    stop_line = 55;
    std::string out = path("long.opt");
    EXPECT_EQ(call(path("long.asm").c_str(), out.c_str()), EXIT_STOPPED);
    EXPECT_EQ(errors_, 0u);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(read_file(out), "@C_GENERATED_FILE\n\tPUBLIC\t_f\n");
}

TEST_F(OptimizerLibrary, SyntaxErrorsGiveTwo)
{
    write("bad.asm", in_segment({"\tMOV\tr0,"}));
    EXPECT_EQ(call(path("bad.asm").c_str(), path("bad.opt").c_str()), EXIT_ERRORS);
    // One error, not two: the syntax error is reported in a single pass, although both read the
    // line.
    EXPECT_EQ(errors_, 1u);
    EXPECT_EQ(host.messages, (std::vector<CapturedMessage>{
                        {MSG_INTERNAL, "O", 2, path("bad.asm"), 2, "Syntax error"}}));
}

}  // namespace

}  // namespace optimizer
