// Running mcpp in its own child process: what it wrote comes back, and an input that breaks
// it down or outgrows the memory budget ends its run only, which tells what ran out.
#include "mcpp_call.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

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

// A source that mcpp reads for long in little memory: a tree of headers, each including the
// next twice, `depth` deep, so that the last is read 2^depth times.
std::string header_tree(ScratchDir& folder, int depth)
{
    for (int i = 0; i < depth; ++i) {
        const std::string next = "#include \"h" + std::to_string(i + 1) + ".h\"\n";
        folder.write_text("h" + std::to_string(i) + ".h", next + next);
    }
    folder.write_text("h" + std::to_string(depth) + ".h", "int x;\n");
    return folder.write_text("tree.c", "#include \"h0.h\"\n");
}

// mcpp's text with each run of blanks written as one.
std::string with_single_blanks(const std::string& text)
{
    std::string single;
    for (char c : text)
        if (c != ' ' || single.empty() || single.back() != ' ')
            single += c;
    return single;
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

// Runs go on at once, those of one start too, each finished when its caller wants it, in either
// order; the text may come piece by piece. Each run of a start has its own arguments and a
// fresh state of mcpp's: a definition of one is unknown to the other. Runs that are never
// finished end with their object.
TEST(McppCall, RunsGoOnAtOnceAndTheTextMayBeTakenPieceByPiece)
{
    // Longer than one piece on the pipe.
    ScratchDir folder;
    std::string text = "#ifndef N\n#define N 7\n#endif\n";
    for (int i = 0; i < 8000; ++i)
        text += "int v" + std::to_string(i) + ";\n";
    std::string source = folder.write_text("a.c", text + "int last = N;\n");
    const std::vector<std::string> arguments = {"-N", "-I-", "-j", source};
    const std::vector<std::string> defined = {"-N", "-I-", "-j", "-D", "N=8", source};
    { McppRuns left_alone({arguments, defined}); }
    McppOutput whole = run_mcpp(arguments);
    ASSERT_TRUE(whole.completed);
    EXPECT_NE(whole.text.find("int v7999;\nint last = 7;"), std::string::npos);

    for (bool defined_first : {false, true}) {
        SCOPED_TRACE(defined_first ? "the forked run finished first" : "in the order given");
        McppRuns runs({arguments, defined});
        McppOutput plain;
        McppOutput other;
        if (defined_first)
            other = runs.finish(1);
        std::string pieces;
        std::size_t count = 0;
        plain = runs.finish(0, [&](std::string_view piece) {
            pieces += piece;
            ++count;
        });
        if (!defined_first)
            other = runs.finish(1);
        EXPECT_TRUE(plain.completed);
        EXPECT_EQ(plain.text, "");
        EXPECT_GT(count, 1u);
        EXPECT_EQ(pieces, whole.text);
        EXPECT_TRUE(other.completed);
        EXPECT_NE(other.text.find("int last = 8;"), std::string::npos);
        EXPECT_EQ(other.text.find(" 7;"), std::string::npos);
    }
}

// mcpp keeps its macros in lists by a hash of their names, ordered by name, and compares a
// name looked for with those of its list: a stored name shorter than the name looked for ends
// inside its own block, and the compare must stop there (as the sanitizers check). A pushed
// definition is a copy of its block, which holds no file name.
TEST(McppCall, NamesOfOneListAreComparedWithinTheirBlocks)
{
    const struct {
        const char* name;
        const char* definition;
        std::string source;
        std::vector<const char*> expected;  // lines of the output, in order
    } kCases[] = {
        {"a name looked for in the source", "__CODELARGE__=1",
         "int test_sub_undeclared_third_arg;\n", {"\nint test_sub_undeclared_third_arg;\n"}},
        {"a name defined after a shorter one", "zzzzlaaaa=1",
         "#define A_long_macro_name_for_pushing 1\nA_long_macro_name_for_pushing zzzzlaaaa\n",
         {"\n1 1\n"}},
        {"a definition pushed and popped before a shorter one", "zzzzlaaaa=1",
         "#define A_long_macro_name_for_pushing 1\n"
         "#pragma MCPP push_macro(\"A_long_macro_name_for_pushing\")\n"
         "#undef A_long_macro_name_for_pushing\n"
         "#define A_long_macro_name_for_pushing 2\n"
         "A_long_macro_name_for_pushing\n"
         "#pragma MCPP pop_macro(\"A_long_macro_name_for_pushing\")\n"
         "A_long_macro_name_for_pushing zzzzlaaaa\n",
         {"\n2\n", "\n1 1\n"}},
    };
    ScratchDir folder;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        std::string source = folder.write_text("a.c", c.source);
        McppOutput output = run_mcpp({"-N", "-I-", "-e", "iso8859-1", "-j", "-D", c.definition, source});
        ASSERT_TRUE(output.completed);
        EXPECT_EQ(output.diagnostics, "");
        const std::string text = with_single_blanks(output.text);
        std::size_t at = 0;
        for (const char* line : c.expected) {
            at = text.find(line, at);
            ASSERT_NE(at, std::string::npos) << line << " in\n" << text;
        }
    }
}

// The macro table grows with the number of macros. Thousands of names of many lengths, so that
// every list holds several and the table doubles again and again, keep what each one was
// given across the growth: a definition pushed before it and popped after, a name defined
// again, one taken away.
TEST(McppCall, EveryMacroKeepsItsDefinitionWhileTheTableGrows)
{
    constexpr int kNames = 6'000;
    auto name = [](int i) {
        return "m" + std::string(static_cast<std::size_t>(i % 37), '_') + std::to_string(i);
    };
    std::string source = "#define " + name(0) + " pushed\n#pragma MCPP push_macro(\"" + name(0) +
                         "\")\n#undef " + name(0) + "\n";
    for (int i = 0; i < kNames; ++i)
        source += "#define " + name(i) + " " + std::to_string(i) + "\n";
    source += "#undef " + name(1) + "\n#define " + name(1) + " again\n#undef " + name(2) +
              "\n#pragma MCPP pop_macro(\"" + name(0) + "\")\n";
    for (int i = 0; i < kNames; ++i)
        source += name(i) + "\n";

    ScratchDir folder;
    McppOutput output =
        run_mcpp({"-N", "-I-", "-e", "iso8859-1", "-j", folder.write_text("a.c", source)});
    ASSERT_TRUE(output.completed);
    EXPECT_EQ(output.diagnostics, "");
    std::vector<std::string> replaced;   // the text lines, without blanks
    std::istringstream lines(output.text);
    for (std::string line; std::getline(lines, line);) {
        std::erase(line, ' ');
        if (!line.empty() && line[0] != '#')
            replaced.push_back(line);
    }
    ASSERT_EQ(replaced.size(), static_cast<std::size_t>(kNames));
    EXPECT_EQ(replaced[0], "pushed");
    EXPECT_EQ(replaced[1], "again");
    EXPECT_EQ(replaced[2], name(2));
    for (int i = 3; i < kNames; ++i)
        ASSERT_EQ(replaced[static_cast<std::size_t>(i)], std::to_string(i)) << name(i);
}

// A run that breaks down leaves its result incomplete, and the other run of its start whole,
// whichever is finished first. What the program writes to its standard error (here the C
// library's word on the overrun, or the sanitizer's report where mcpp is instrumented) reaches
// the host's, where mcpp's diagnostics never go. The overrun is this test's own doing: its
// report is taken here and goes no further.
TEST(McppCall, AChildThatBreaksDownLeavesTheRunIncomplete)
{
#if defined(XA_SANITIZED_PRODUCT)
    const char* const kOverrunWord = "runtime error: index 4100 out of bounds";
#else
    const char* const kOverrunWord = "buffer overflow detected";
#endif
    ScratchDir folder;
    std::string source = folder.write_text("a.asm", "MOV\n#bad\n");
    const std::vector<std::string> broken = {"-N", "-I-", "-I", "/" + std::string(4100, 'd'), source};
    const std::vector<std::string> sound = {"-N", "-I-", "-j", "-a", source};

    testing::internal::CaptureStderr();
    McppOutput output = run_mcpp(broken);
    std::string written = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(output.completed);
    EXPECT_EQ(output.failure, 0);  // no limit met
    EXPECT_EQ(output.text, "");
    EXPECT_NE(written.find(kOverrunWord), std::string::npos) << written;

    for (bool broken_first : {false, true}) {
        SCOPED_TRACE(broken_first ? "the broken run finished first" : "in the order given");
        testing::internal::CaptureStderr();
        McppRuns runs({sound, broken});
        McppOutput other;
        if (broken_first)
            other = runs.finish(1);
        McppOutput whole = runs.finish(0);
        if (!broken_first)
            other = runs.finish(1);
        written = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(whole.completed);
        EXPECT_NE(whole.text.find("MOV"), std::string::npos);
        EXPECT_NE(whole.diagnostics.find("bad"), std::string::npos);
        EXPECT_EQ(written.find("bad"), std::string::npos) << written;
        EXPECT_FALSE(other.completed);
    }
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

// What ran out in a run is told on its own pipe, whether it is the program's first run or the
// one it forked: a write to its files in memory past a limit on the size of files (as "ulimit
// -f" sets it, the hard limit too), a stack that ran out (a long chain of macros under a
// small stack), and CPU time used up (a tree of headers read a quarter of a million times, under
// a limit whose hard limit is as low as its soft one, where the system would kill the run
// without a word). Each runs in a child of the test that sets the limit, beside a small run.
TEST(McppCall, EachRunTellsWhatRanOut)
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
    std::string tree = header_tree(folder, 18);
    const std::vector<std::string> small = {"-N", "-I-", folder.write_text("small.c", "int a;\n")};
    const struct {
        const char* name;
        int resource;
        rlim_t limit;
        std::vector<std::string> arguments;
        int failure;
    } kCases[] = {
        {"file size", RLIMIT_FSIZE, 1000, {"-N", "-I-", "-a", wide},
         mcpp_pipe::kWriteFailed + EFBIG},
        {"stack", RLIMIT_STACK, 256 << 10, {"-N", "-I-", "-3", chained},
         mcpp_pipe::kStackExhausted},
        {"CPU time", RLIMIT_CPU, 2, {"-N", "-I-", tree}, mcpp_pipe::kCpuTimeExhausted},
    };
    for (const auto& c : kCases) {
        if (c.resource == RLIMIT_STACK && kFaultsTakenBySanitizers)
            continue;  // the sanitizers report a stack that ran out themselves
        for (std::size_t limited : {0u, 1u}) {
            SCOPED_TRACE(std::string(c.name) + (limited == 0 ? ", the first run" : ", forked"));
            std::fflush(nullptr);
            pid_t child = ::fork();
            if (child == 0) {
                rlimit limit{c.limit, c.limit};
                if (::setrlimit(c.resource, &limit) != 0)
                    ::_exit(200);
                McppRuns runs(limited == 0 ? std::vector{c.arguments, small}
                                           : std::vector{small, c.arguments});
                McppOutput output = runs.finish(limited);
                ::_exit(output.completed ? 201 : output.failure);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), c.failure);
        }
    }
}

// A program started with its standard input and output closed puts none of its files there: a
// run's output, which it writes to its standard output on purpose, would otherwise land on its
// diagnostics (or the other way round), and the text would come back as an error.
TEST(McppCall, ClosedStandardDescriptorsTakeNoneOfTheRunsFiles)
{
    ScratchDir folder;
    std::string source = folder.write_text("a.asm", "#define N 3\nMOV R0,#N\n#bad\n");
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child == 0) {
        ::close(STDIN_FILENO);
        ::close(STDOUT_FILENO);
        McppOutput output = run_mcpp({"-N", "-I-", "-j", "-a", source});
        bool right = output.completed && output.text.find("MOV R0,#3\n") != std::string::npos &&
                     output.diagnostics.find("bad") != std::string::npos &&
                     output.diagnostics.find("MOV") == std::string::npos;
        ::_exit(right ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The ids of the processes this process started that still run.
std::vector<pid_t> own_children()
{
    std::vector<pid_t> children;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream list(task.path() / "children");
        for (pid_t pid = 0; list >> pid;)
            children.push_back(pid);
    }
    return children;
}

// A signal from outside that ends the program is named: the run did not complete, and gave no
// reason of its own. (Its source is a FIFO nobody writes to, so it waits until the signal.)
TEST(McppCall, TheSignalThatEndedTheProgramIsTold)
{
    ScratchDir folder;
    const std::string fifo = (folder / "never.c").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<pid_t> before = own_children();
    McppRuns runs({{"-N", "-I-", fifo}});
    pid_t program = -1;
    for (pid_t pid : own_children())
        if (std::find(before.begin(), before.end(), pid) == before.end())
            program = pid;
    ASSERT_GT(program, 0);
    ASSERT_EQ(::kill(program, SIGTERM), 0);
    McppOutput output = runs.finish(0);
    EXPECT_FALSE(output.completed);
    EXPECT_EQ(output.failure, 0);
    EXPECT_EQ(output.end_signal, SIGTERM);
}

// What the preprocessor says for each way a run failed: the limit met, the signal that ended
// the program (a fault's is an internal error, one from outside is fatal), or an internal
// error when it broke down otherwise (no reason given, or one it does not know).
TEST(McppCall, EachEndOfTheChildHasItsMessage)
{
    const struct {
        int failure;
        int end_signal;
        rlim_t stack;
        MsgType kind;
        bool names_output;
        std::string text;
        unsigned cpu_seconds = kMcppCpuSeconds;
    } kCases[] = {
        {mcpp_pipe::kStackExhausted, 0, 256 << 10, MSG_FATAL, false,
         "Not enough stack: the preprocessor used up the 256 KiB of stack it may use "
         "(ulimit -s)"},
        {mcpp_pipe::kStackExhausted, 0, RLIM_INFINITY, MSG_FATAL, false,
         "Not enough stack: the preprocessor used up all the stack it may use (ulimit -s)"},
        {mcpp_pipe::kMemoryExhausted, 0, RLIM_INFINITY, MSG_FATAL, false,
         "Not enough memory: the preprocessor used up the 512 MiB it may use"},
        {mcpp_pipe::kCpuTimeExhausted, 0, RLIM_INFINITY, MSG_ERROR, false,
         "The preprocessor did not end within the 20 seconds of CPU time it may use"},
        {mcpp_pipe::kCpuTimeExhausted, 0, RLIM_INFINITY, MSG_ERROR, false,
         "The preprocessor did not end within the 1 second of CPU time it may use", 1},
        {mcpp_pipe::kWriteFailed + EFBIG, 0, RLIM_INFINITY, MSG_FATAL, true,
         "Can't write output file: File too large"},
        {0, SIGKILL, RLIM_INFINITY, MSG_FATAL, false,
         "The preprocessor's process was ended by signal 9 (Killed)"},
        {0, SIGTERM, RLIM_INFINITY, MSG_FATAL, false,
         "The preprocessor's process was ended by signal 15 (Terminated)"},
        {0, SIGSEGV, RLIM_INFINITY, MSG_INTERNAL, false,
         "Internal error in the preprocessor: its process ended by signal 11 (Segmentation "
         "fault)"},
        {0, SIGABRT, RLIM_INFINITY, MSG_INTERNAL, false,
         "Internal error in the preprocessor: its process ended by signal 6 (Aborted)"},
        {0, 0, RLIM_INFINITY, MSG_INTERNAL, false, "Internal error in the preprocessor"},
        {1, 0, RLIM_INFINITY, MSG_INTERNAL, false, "Internal error in the preprocessor"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        BreakdownMessage message =
            breakdown_message(c.failure, c.end_signal, c.stack, c.cpu_seconds);
        EXPECT_EQ(message.kind, c.kind);
        EXPECT_EQ(message.names_output, c.names_output);
        EXPECT_EQ(message.text, c.text);
    }
}

}  // namespace
