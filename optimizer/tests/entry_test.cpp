// The library as the hosts use it: loaded by name through the shared loader, called once
// with the record by value, answering with its result, its counters, its messages and the
// output file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "optimizer_harness.h"
#include "tool_loader.h"

namespace {

namespace fs = std::filesystem;

std::vector<SentMessage> sent;

int record_message(MsgType kind, char* tool, int number, char* file, long line, char* text)
{
    sent.push_back({kind, tool, number, file ? file : "(null)", line, text});
    return 0;
}

long stop_line = -1;

// Answers non-zero at `stop_line`, 0 everywhere else.
int answer_progress(char*, long line, int, int, int, int, int)
{
    return line == stop_line ? 1 : 0;
}

class OptimizerLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        sent.clear();
        stop_line = -1;
        folder_ = fs::temp_directory_path() /
                  ("siltern_entry_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string path(const char* name) const { return (folder_ / name).string(); }

    void write(const char* name, const std::string& text) const
    {
        std::ofstream(path(name), std::ios::binary) << text;
    }

    int call(const char* input, const char* output, uint32_t optimize_flags = kHostFlags)
    {
        OptFileSetStruct record{};
        record.msgOut = record_message;
        record.update = answer_progress;
        record.inputFile = input;
        record.outputFile = output;
        record.asmFlags = 2;
        record.optimizeFlags = optimize_flags;
        errors_ = warnings_ = 99;
        std::vector<std::string> loader_texts;
        int result = call_tool_in<OptimizeEntry>(
            XA_BIN_DIR, tool_bindings::kOptimizer,
            [&](const std::string& text) { loader_texts.push_back(text); }, record, &errors_,
            &warnings_);
        EXPECT_TRUE(loader_texts.empty());
        return result;
    }

    fs::path folder_;
    unsigned errors_ = 0;
    unsigned warnings_ = 0;
};

TEST_F(OptimizerLibrary, OptimizesAFile)
{
    write("f.asm", in_segment({"\tMOV\tr0,#5", "\tMOV\tr0,#5", "\tMOV\tr1,#9"}));
    std::string out = path("f.opt");
    EXPECT_EQ(call(path("f.asm").c_str(), out.c_str()), EXIT_CLEAN);
    EXPECT_EQ(errors_, 0u);
    EXPECT_EQ(warnings_, 0u);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(read_file(out), in_segment({"\tMOVS\tr0,#5", "\tMOV\tr1,#9"}));
}

TEST_F(OptimizerLibrary, ReadsItsInputAsText)
{
    write("crlf.asm", "\tCODESEG\r\n\tMOV\tr0,#5\r\n\tRET\r\n\tENDS\r\n\tEND\r\n\x1A junk");
    std::string out = path("crlf.opt");
    EXPECT_EQ(call(path("crlf.asm").c_str(), out.c_str(), 0), EXIT_CLEAN);
    EXPECT_EQ(read_file(out), "\tCODESEG\n\tMOV\tr0,#5\n\tRET\n\tENDS\n\tEND\n");
}

TEST_F(OptimizerLibrary, NullInputGivesThreeAndNoMessage)
{
    EXPECT_EQ(call(nullptr, path("x.opt").c_str()), EXIT_FATAL);
    EXPECT_EQ(errors_, 0u);
    EXPECT_EQ(warnings_, 0u);
    EXPECT_TRUE(sent.empty());
}

TEST_F(OptimizerLibrary, MissingInputIsOneFatalMessage)
{
    EXPECT_EQ(call(path("none.asm").c_str(), path("x.opt").c_str()), EXIT_FATAL);
    EXPECT_EQ(errors_, 1u);
    EXPECT_EQ(sent, (std::vector<SentMessage>{
                        {MSG_FATAL, "O", -1, "(null)", -1, "Could not open source input file"}}));
    EXPECT_FALSE(fs::exists(path("x.opt")));
}

TEST_F(OptimizerLibrary, UnwritableOutputIsOneFatalMessage)
{
    write("f.asm", in_segment({"\tRET"}));
    EXPECT_EQ(call(path("f.asm").c_str(), folder_.c_str()), EXIT_FATAL);
    EXPECT_EQ(errors_, 1u);
    EXPECT_EQ(sent, (std::vector<SentMessage>{
                        {MSG_FATAL, "O", -1, "(null)", -1, "Could not open output file"}}));
    EXPECT_EQ(call(path("f.asm").c_str(), nullptr), EXIT_FATAL);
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
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(read_file(out), "@C_GENERATED_FILE\n\tPUBLIC\t_f\n");
}

TEST_F(OptimizerLibrary, SyntaxErrorsGiveTwo)
{
    write("bad.asm", in_segment({"\tMOV\tr0,"}));
    EXPECT_EQ(call(path("bad.asm").c_str(), path("bad.opt").c_str()), EXIT_ERRORS);
    EXPECT_EQ(errors_, 1u);
    EXPECT_EQ(sent, (std::vector<SentMessage>{
                        {MSG_INTERNAL, "O", 2, path("bad.asm"), 2, "Syntax error"}}));
}

}  // namespace
