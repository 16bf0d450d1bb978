// Running mcpp in its own child process: what it wrote comes back, and an input that breaks
// it down or outgrows the memory budget ends the child only, which tells what ran out.
#include "mcpp_call.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "mcpp_breakdown.h"
#include "mcpp_pipe.h"

#include "scratch_dir.h"

namespace {

std::string nested_calls(int depth)
{
    std::string text = "#define f(x) x\n";
    for (int i = 0; i < depth; ++i)
        text += "f(";
    return text + "1" + std::string(static_cast<std::size_t>(depth), ')') + "\n";
}

TEST(McppCall, BringsBackTheTextAndTheDiagnostics)
{
    ScratchDir folder;
    std::string source = folder.write_text("a.asm", "#define N 3\nMOV R0,#N\n#bad\n");
    McppOutput output = run_mcpp({"-N", "-I-", "-j", "-a", source});
    EXPECT_TRUE(output.completed);
    EXPECT_NE(output.text.find("MOV R0,#3\n"), std::string::npos);
    EXPECT_NE(output.diagnostics.find("bad"), std::string::npos);
}

// Two runs may go on at once, each finished when its caller wants it; the text may come
// piece by piece. A run that is never finished ends with its object.
TEST(McppCall, RunsGoOnAtOnceAndTheTextMayBeTakenPieceByPiece)
{
    // Longer than one piece on the pipe.
    ScratchDir folder;
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "int v" + std::to_string(i) + " = N;\n";
    std::string source = folder.write_text("a.c", "#define N 7\n" + text);
    const std::vector<std::string> arguments = {"-N", "-I-", "-j", source};
    { McppRun left_alone(arguments); }
    McppRun first(arguments);
    McppOutput whole = run_mcpp(arguments);
    std::string pieces;
    std::size_t count = 0;
    McppOutput streamed = first.finish([&](std::string_view piece) {
        pieces += piece;
        ++count;
    });
    EXPECT_TRUE(whole.completed);
    EXPECT_TRUE(streamed.completed);
    EXPECT_EQ(streamed.text, "");
    EXPECT_GT(count, 1u);
    EXPECT_EQ(pieces, whole.text);
    EXPECT_NE(pieces.find("int v19999 =  7 ;"), std::string::npos);
}

TEST(McppCall, AChildThatBreaksDownLeavesTheRunIncomplete)
{
    ScratchDir folder;
    std::string source = folder.write_text("a.asm", "MOV\n");
    McppOutput output = run_mcpp({"-N", "-I-", "-I", "/" + std::string(4100, 'd'), source});
    EXPECT_FALSE(output.completed);
    EXPECT_EQ(output.text, "");
}

TEST(McppCall, GrowingBeyondTheMemoryBudgetIsMcppsOwnFatalError)
{
#if defined(__SANITIZE_ADDRESS__) || defined(XA_SANITIZED_PRODUCT)
    GTEST_SKIP() << "the address space is not capped under AddressSanitizer";
#endif
    // mcpp takes a quarter of a megabyte for each level of nested macro calls, and their
    // expansion grows with the square of the depth.
    ScratchDir folder;
    std::string deep = folder.write_text("deep.asm", nested_calls(3000));
    McppOutput output = run_mcpp({"-N", "-I-", "-j", "-a", deep});
    EXPECT_NE(output.diagnostics.find("fatal error: Out of memory"), std::string::npos);

    // The same nesting within the budget is preprocessed.
    std::string shallow = folder.write_text("shallow.asm", nested_calls(300));
    output = run_mcpp({"-N", "-I-", "-j", "-a", shallow});
    EXPECT_TRUE(output.completed);
    EXPECT_EQ(output.diagnostics.find("fatal"), std::string::npos);
    EXPECT_NE(output.text.find("\n1\n"), std::string::npos);
}

// What ran out in the child is told by its exit status: a write to its files in memory past
// a limit on the size of files (as "ulimit -f" sets it, the hard limit too), and a stack
// that ran out (a long chain of macros under a small stack). Each runs in a child of the test
// that sets the limit.
TEST(McppCall, TheChildTellsWhatRanOut)
{
#if defined(__SANITIZE_ADDRESS__) || defined(XA_SANITIZED_PRODUCT)
    constexpr bool kFaultsTakenBySanitizers = true;
#else
    constexpr bool kFaultsTakenBySanitizers = false;
#endif
    ScratchDir folder;
    std::string wide = folder.write_text("wide.asm", std::string(4000, 'x') + "\n");
    std::string chain = "#define A0 1\n";
    for (int i = 1; i < 5000; ++i)
        chain += "#define A" + std::to_string(i) + " A" + std::to_string(i - 1) + "\n";
    std::string chained = folder.write_text("chain.c", chain + "int v = A4999;\n");
    const struct {
        const char* name;
        int resource;
        rlim_t limit;
        std::vector<std::string> arguments;
        int status;
    } kCases[] = {
        {"file size", RLIMIT_FSIZE, 1000, {"-N", "-I-", "-a", wide},
         mcpp_pipe::kWriteFailed + EFBIG},
        {"stack", RLIMIT_STACK, 256 << 10, {"-N", "-I-", "-3", chained},
         mcpp_pipe::kStackExhausted},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        if (c.resource == RLIMIT_STACK && kFaultsTakenBySanitizers)
            continue;  // the sanitizers report a stack that ran out themselves
        std::fflush(nullptr);
        pid_t child = ::fork();
        if (child == 0) {
            rlimit limit{c.limit, c.limit};
            if (::setrlimit(c.resource, &limit) != 0)
                ::_exit(200);
            McppOutput output = run_mcpp(c.arguments);
            ::_exit(!output.completed && WIFEXITED(output.end_status)
                        ? WEXITSTATUS(output.end_status)
                        : 201);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.status);
    }
}

// What the preprocessor says for each way the child ended: the limit met, or an internal error
// when the child broke down otherwise.
TEST(McppCall, EachEndOfTheChildHasItsMessage)
{
    auto exited = [](int code) { return code << 8; };
    const struct {
        int end_status;
        rlim_t stack;
        MsgType kind;
        bool names_output;
        std::string text;
    } kCases[] = {
        {exited(mcpp_pipe::kStackExhausted), 256 << 10, MSG_FATAL, false,
         "Not enough stack: the preprocessor used up the 256 KiB of stack it may use "
         "(ulimit -s)"},
        {exited(mcpp_pipe::kStackExhausted), RLIM_INFINITY, MSG_FATAL, false,
         "Not enough stack: the preprocessor used up all the stack it may use (ulimit -s)"},
        {exited(mcpp_pipe::kMemoryExhausted), RLIM_INFINITY, MSG_FATAL, false,
         "Not enough memory: the preprocessor used up the 512 MiB it may use"},
        {exited(mcpp_pipe::kWriteFailed + EFBIG), RLIM_INFINITY, MSG_FATAL, true,
         "Can't write output file: File too large"},
        {exited(1), RLIM_INFINITY, MSG_INTERNAL, false, "Internal error in the preprocessor"},
        {SIGSEGV, RLIM_INFINITY, MSG_INTERNAL, false, "Internal error in the preprocessor"},
        {-1, RLIM_INFINITY, MSG_INTERNAL, false, "Internal error in the preprocessor"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        BreakdownMessage message = breakdown_message(c.end_status, c.stack);
        EXPECT_EQ(message.kind, c.kind);
        EXPECT_EQ(message.names_output, c.names_output);
        EXPECT_EQ(message.text, c.text);
    }
}

}  // namespace
