// Sources that nest as deep as the compiler's limits admit, and one step deeper, compiled by
// the velcor program with a 1 MiB stack (as under "ulimit -s 1024"), also with a limited
// address space ("ulimit -v"): every depth within the limits compiles, or stops on a limit of
// another kind, with a message; one step past a limit is that limit's message. Nothing may end
// by a signal. The sanitizer tree runs these too. The preprocessor's limits are named as well.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "run_program.h"
#include "scratch_dir.h"

namespace {

const std::filesystem::path kDeepVelcor = std::filesystem::path(XA_BIN_DIR) / "velcor";
constexpr std::size_t kSmallStack = std::size_t{1} << 20;

std::string deep_repeat(const std::string& text, int count)
{
    std::string out;
    out.reserve(text.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        out += text;
    return out;
}

struct DeepCase {
    const char* name;
    std::function<std::string(int)> source;  // the source nested `depth` deep
    int limit;                               // the deepest the compiler takes
    const char* within;                      // a message the deepest source gets, or "" for none
    const char* past;                        // the message one level deeper gets
};

const DeepCase kDeepCases[] = {
    {"a chain of ?:",
     [](int n) { return "int f(int a){ return " + deep_repeat("a ? 1 :\n", n) + " 0; }\n"; },
     2999, "", "fatal -  Expression too complex"},
    {"a chain of +",
     [](int n) { return "int f(int a){ return a" + deep_repeat("\n+ a", n) + "; }\n"; }, 2999,
     "", "fatal -  Expression too complex"},
    {"unary minus",
     [](int n) { return "int f(int a){ return " + deep_repeat("-\n", n) + "a; }\n"; }, 2999, "",
     "fatal -  Expression too complex"},
    {"nested calls",
     [](int n) {
         return "int g(int a) { return a; }\nint f(int a){ return " + deep_repeat("g(\n", n) +
                "a" + deep_repeat(")", n) + "; }\n";
     },
     1499, "", "fatal -  Expression too complex"},
    {"parentheses",
     [](int n) {
         return "int f(int a){ return " + deep_repeat("(\n", n) + "a" + deep_repeat("\n)", n) +
                "; }\n";
     },
     49992, "", "fatal -  Parser stack overflow"},
    {"blocks",
     [](int n) { return "void f(void){\n" + deep_repeat("{\n", n) + deep_repeat("}\n", n) + "}\n"; },
     24996, "", "fatal -  Parser stack overflow"},
    {"an else-if chain",
     [](int n) {
         return "void f(int a){ if (a) ;\n" + deep_repeat("else if (a) ;\n", n - 1) + "}\n";
     },
     14284, "Segment size overflowed", "fatal -  Parser stack overflow"},
    {"pointer parts of a declarator",
     [](int n) { return "int " + deep_repeat("*", n) + "p;\n"; }, 1000, "",
     "fatal -  Declaration too complex"},
    {"parameter lists nested in parameter lists",
     [](int n) {
         return "void f(" + deep_repeat("void (*)(\n", n) + "void" + deep_repeat(")", n) + ");\n";
     },
     33329, "", "fatal -  Parser stack overflow"},
    {"braces around a scalar's initializer",
     [](int n) { return "int x = " + deep_repeat("{\n", n) + "1" + deep_repeat("\n}", n) + ";\n"; },
     99990, "illegal initialization bracketing", "fatal -  Parser stack overflow"},
};

// velcor on `source` with a small stack: its exit code (128 and more: ended by a signal) and
// what it printed.
ProgramRun compile_with_small_stack(const ScratchDir& folder, const std::string& source)
{
    folder.write_text("deep.c", source);
    ProgramSetting setting;
    setting.stack_limit = kSmallStack;
    setting.environment = {{"TMPDIR", folder.path().string()}};
    return run_program(kDeepVelcor, {"/Ccm:s", "/Cdm:s", "deep.c"}, folder.path(), setting);
}

TEST(DeepSource, EveryDepthTheLimitsAdmitEndsWithAResultOrAMessage)
{
    for (const DeepCase& c : kDeepCases) {
        SCOPED_TRACE(c.name);
        ScratchDir folder;
        ProgramRun deepest = compile_with_small_stack(folder, c.source(c.limit));
        if (*c.within) {
            EXPECT_EQ(deepest.exit_code, 2) << deepest.out << deepest.err;
            EXPECT_NE(deepest.out.find(c.within), std::string::npos) << deepest.out;
        } else {
            EXPECT_EQ(deepest.exit_code, 0) << deepest.out << deepest.err;
        }
        ProgramRun past = compile_with_small_stack(folder, c.source(c.limit + 1));
        EXPECT_EQ(past.exit_code, 2) << past.out << past.err;
        EXPECT_NE(past.out.find(c.past), std::string::npos) << past.out;
        EXPECT_EQ(past.err, "");
    }
}

// Under "ulimit -v" the tool stack's full size cannot be reserved; a smaller one is, and never
// the caller's 1 MiB in its place. Every depth the limits admit still ends with a result or a
// message (the parameter lists, whose compile takes more memory than the limit leaves, with
// "no more memory"), never by a signal, and the expressions compile.
TEST(DeepSource, UnderALimitedAddressSpaceNoDepthEndsByASignal)
{
#if defined(XA_SANITIZED_PRODUCT)
    GTEST_SKIP() << "the sanitizers cannot run with a limited address space";
#endif
    for (const DeepCase& c : kDeepCases) {
        SCOPED_TRACE(c.name);
        ScratchDir folder;
        folder.write_text("deep.c", c.source(c.limit));
        ProgramSetting setting;
        setting.stack_limit = kSmallStack;
        setting.address_space_limit = std::size_t{128} << 20;
        setting.environment = {{"TMPDIR", folder.path().string()}};
        ProgramRun run =
            run_program(kDeepVelcor, {"/Ccm:s", "/Cdm:s", "deep.c"}, folder.path(), setting);
        ASSERT_TRUE(run.exit_code == 0 || run.exit_code == 2)
            << "exit code " << run.exit_code << "\n" << run.out << run.err;
        if (run.exit_code == 2) {
            EXPECT_NE(run.out.find("):"), std::string::npos) << run.out;
        }
        if (std::string(c.name).starts_with("a chain") || std::string(c.name) == "nested calls") {
            EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
        }
    }
}

// The preprocessor's limits are named too, with the place it was reading, never an internal
// error: macro calls nested 1,000 deep need more stack than 512 KiB, whether the source or a
// header it includes holds them; nested 5,000 deep under a 1 MiB stack (as above) they either
// compile or stop on the memory or the stack the preprocessor may use, which the message names
// (what they cost is mcpp's own matter).
TEST(DeepSource, ThePreprocessorsLimitsAreNamed)
{
#if defined(XA_SANITIZED_PRODUCT)
    GTEST_SKIP() << "the sanitizers neither cap the memory nor leave the faults to the product";
#endif
    const auto nested_calls = [](int depth) {
        return "#define F(x) (x)\nint v = " + deep_repeat("F(", depth) + "1" +
               deep_repeat(")", depth) + ";\n";
    };
    const std::string stack_message =
        "Not enough stack: the preprocessor used up the 512 KiB of stack it may use "
        "(ulimit -s)\n";
    const struct {
        const char* name;
        std::string source;
        std::string header;  // deep.h, when not empty
        std::size_t stack;
        bool may_compile;
        std::string message;                 // the start of the message when it stops
        std::vector<const char*> limits;     // the words, one of which names the limit met
    } kCases[] = {
        {"nested macro calls", nested_calls(5000), "", kSmallStack, true, "FATAL(P:0):deep.c(",
         {"memory", "stack"}},
        {"calls nested past the stack", "\n" + nested_calls(1000), "", std::size_t{512} << 10,
         false, "FATAL(P:0):deep.c(3):" + stack_message, {"stack"}},
        {"calls nested past the stack in a header", "int a;\n#include \"deep.h\"\n",
         nested_calls(1000), std::size_t{512} << 10, false, "FATAL(P:0):deep.h(2):" + stack_message,
         {"stack"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ScratchDir folder;
        folder.write_text("deep.c", c.source);
        if (!c.header.empty())
            folder.write_text("deep.h", c.header);
        ProgramSetting setting;
        setting.stack_limit = c.stack;
        setting.environment = {{"TMPDIR", folder.path().string()}};
        ProgramRun run = run_program(kDeepVelcor, {"deep.c"}, folder.path(), setting);
        EXPECT_EQ(run.out.find("INTERNAL"), std::string::npos) << run.out;
        if (c.may_compile && run.exit_code == 0) {
            EXPECT_TRUE(std::filesystem::exists(folder / "deep.obj")) << run.out;
            continue;
        }
        EXPECT_EQ(run.exit_code, 2) << run.out << run.err;
        const std::string after_source = run.out.substr(run.out.find("deep.c...\n") + 10);
        EXPECT_TRUE(after_source.starts_with(c.message)) << run.out;
        const std::string first_line = after_source.substr(0, after_source.find('\n'));
        bool named = false;
        for (const char* limit : c.limits)
            named = named || first_line.find(limit) != std::string::npos;
        EXPECT_TRUE(named) << run.out;
    }
}

}  // namespace
