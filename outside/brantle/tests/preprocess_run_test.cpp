// The preprocessor's whole run: a source in, the .i file and the host's messages out.
#include "preprocess_run.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "file_size_limit.h"
#include "host_capture.h"
#include "kernel/tool_stack.h"
#include "scratch_dir.h"

namespace {

struct Outcome {
    int result;
    unsigned errors;
    unsigned warnings;
};

class PreprocessRunTest : public testing::Test {
protected:
    // Preprocesses `source` into `output` (names inside the scratch folder).
    Outcome run(const std::string& source, const std::string& output, int source_kind,
                const std::string& defines = "", const std::string& include_path = "")
    {
        std::string source_path = (folder / source).string();
        std::string output_path = (folder / output).string();
        CppFileSetStruct record{};
        record.msgOut = capture_msg_out;
        record.sourceFile = source_path.c_str();
        record.outputFile = output_path.c_str();
        record.cppFlags = (source_kind == 1 ? 0xA : 0x2) | extra_flags;
        record.defines = defines.c_str();
        record.includePath = include_path.c_str();
        record.sourceKind = source_kind;
        Outcome outcome{};
        outcome.errors = outcome.warnings = 99;
        outcome.result = preprocess_record(record, &outcome.errors, &outcome.warnings);
        return outcome;
    }

    std::string messages() const
    {
        std::string out;
        for (const CapturedMessage& m : host.messages)
            out += std::to_string(m.kind) + "(" + m.tool + ":" + std::to_string(m.number) + "):" +
                   m.file + "(" + std::to_string(m.line) + "):" + m.text + "\n";
        return out;
    }

    std::string canonical(const std::string& name) const
    {
        return std::filesystem::canonical(folder / name).string();
    }

    // Every line of the .i file `name` that carries text, as "file(line) text" with the place
    // its readers give it (a '#line N "file"' line places the line after it), the file named
    // relative to the scratch folder.
    std::vector<std::string> placed_lines(const std::string& name) const
    {
        std::vector<std::string> placed;
        std::istringstream lines(folder.read_text(name));
        std::string file;
        long number = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("#line ")) {
                number = std::stol(line.substr(6));
                file = relative(line.substr(line.find('"') + 1,
                                            line.rfind('"') - line.find('"') - 1));
                continue;
            }
            if (!line.empty())
                placed.push_back(file + "(" + std::to_string(number) + ") " + line);
            ++number;
        }
        return placed;
    }

    // Runs `source` in a child process of the test whose limit of `resource` is the one
    // `limit` gives in the child, and gives its result and messages as "result\nmessages".
    std::string run_limited(int resource, const std::function<rlim_t()>& limit,
                            const std::string& source, const std::string& output)
    {
        const std::string report = (folder / "report.txt").string();
        std::fflush(nullptr);
        pid_t child = ::fork();
        if (child == 0) {
            rlimit limits{};
            ::getrlimit(resource, &limits);
            limits.rlim_cur = limit();
            if (::setrlimit(resource, &limits) != 0)
                ::_exit(1);
            Outcome outcome = run(source, output, 0);
            std::ofstream(report) << outcome.result << "\n" << messages();
            ::_exit(0);
        }
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
            return "the child did not end cleanly";
        return folder.read_text("report.txt");
    }

    std::string relative(const std::string& path) const
    {
        for (const std::string& root : {folder.path().string(), canonical(".")}) {
            if (path.starts_with(root + "/"))
                return path.substr(root.size() + 1);
        }
        return path;
    }

    ScratchDir folder;
    HostCapture host;
    uint32_t extra_flags = 0;  // added to the record's flags
};

TEST_F(PreprocessRunTest, AssemblySourceWithIncludeMacrosAndDefinitions)
{
    folder.write_text("inc/defs.inc", "; the definitions, aren't they\n#define VALUE 10\n");
    folder.write_text("prog.asm",
                 "; it's the main file\n"
                 "#include \"defs.inc\"\n"
                 "#define SIZE 4\n"
                 "        CODESEG\n"
                 "start:  MOV R0,#SIZE   ; don't worry\n"
                 "        MOV R1,#VALUE\n"
                 "#if __GRENLOW__ == 301 && defined(__XAG3__)\n"
                 "        MOV R2,#USER\n"
                 "#endif\n"
                 "\n\n\n\n\n\n\n\n\n\n"
                 "        END\n");
    Outcome outcome = run("prog.asm", "prog.i", 1, "__GRENLOW__=301;__XAG3__=1;USER=7;",
                          (folder / "inc").string());

    EXPECT_EQ(outcome.result, EXIT_CLEAN);
    EXPECT_EQ(outcome.errors, 0u);
    EXPECT_EQ(outcome.warnings, 0u);
    EXPECT_EQ(messages(), "");
    std::string source = (folder / "prog.asm").string();
    EXPECT_EQ(folder.read_text("prog.i"),
              "#line 1 \"" + source + "\"\n"
              "; it's the main file\n"
              "#line 1 \"" + canonical("inc/defs.inc") + "\"\n"
              "; the definitions, aren't they\n"
              "#line 3 \"" + source + "\"\n"
              "\n"  // mcpp writes an empty line for a directive and for a short gap
              "        CODESEG\n"
              "start:  MOV R0,#4   ; don't worry\n"
              "        MOV R1,#10\n"
              "\n"
              "        MOV R2,#7\n"
              "#line 20 \"" + source + "\"\n"
              "        END\n");
}

TEST_F(PreprocessRunTest, TheSourceKeepsTheNameTheHostGaveIt)
{
    // The host's name for the source is kept; a file beside it gets its full path.
    folder.write_text("sub/i.inc", "INC\n");
    folder.write_text("sub/a.asm", "#include \"i.inc\"\nMAIN\n");
    std::string given = (folder / "sub/../sub/./a.asm").string();
    EXPECT_EQ(run("sub/../sub/./a.asm", "a.i", 1).result, EXIT_CLEAN);
    EXPECT_EQ(folder.read_text("a.i"), "#line 1 \"" + given + "\"\n#line 1 \"" +
                                      canonical("sub/i.inc") + "\"\nINC\n#line 2 \"" + given +
                                      "\"\nMAIN\n");
}

// "#line" lines that go into a header and come back to the source, as a translator writes
// them: every line keeps the file and line the last directive gave it, also where a directive
// names the line number that mcpp's last marker had.
TEST_F(PreprocessRunTest, LineDirectivesKeepTheirNamesOnTheWayBack)
{
    const std::string a = (folder / "a.cpp").string();
    const std::string b = (folder / "b.hpp").string();
    folder.write_text("t.c", "#line 1 \"" + a + "\"\n"
                             "#line 1 \"" + b + "\"\n"
                             "struct S {\n"
                             "#line 8 \"" + b + "\"\n"
                             "int x;\n"
                             "};\n"
                             "#line 3 \"" + b + "\"\n"
                             "int q;\n"
                             "#line 3 \"" + a + "\"\n"
                             "int y = Z;\n"
                             "#line 3\n"
                             "int z;\n");
    EXPECT_EQ(run("t.c", "t.i", 0).result, EXIT_CLEAN);
    EXPECT_EQ(placed_lines("t.i"),
              (std::vector<std::string>{"b.hpp(1) struct S {", "b.hpp(8) int x;", "b.hpp(9) };",
                                        "b.hpp(3) int q;", "a.cpp(3) int y = Z;",
                                        "a.cpp(3) int z;"}));
}

// While mcpp reads the source through a copy, the source still includes the files beside it,
// is named by the host's name, and its diagnostics name it so.
TEST_F(PreprocessRunTest, ASourceWithLineDirectivesIsStillItself)
{
    folder.write_text("src/near.h", "int near_one;\n");
    folder.write_text("src/main.c", "#include \"near.h\"\n"
                                    "const char* f = __FILE__;\n"
                                    "#error here\n"
                                    "#line 40\n"
                                    "int after;\n");
    EXPECT_EQ(run("src/main.c", "main.i", 0).result, EXIT_ERRORS);
    const std::string source = (folder / "src/main.c").string();
    std::vector<std::string> placed = placed_lines("main.i");
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0], "src/near.h(1) int near_one;");
    EXPECT_TRUE(placed[1].starts_with("src/main.c(2) const char* f =")) << placed[1];
    EXPECT_NE(placed[1].find("\"" + source + "\""), std::string::npos) << placed[1];
    EXPECT_EQ(placed[2], "src/main.c(40) int after;");
    EXPECT_EQ(messages(), "2(P:0):" + source + "(3):#error here\n");
}

// Macro replacement works on tokens: where a token of an argument, of the replacement list, of
// the text around a call or of a pasted or stringized result would join the one beside it, the
// text keeps a blank between them, and nowhere else. A blank already there stays, and # keeps
// the argument's own spelling, as ## pastes tokens as written.
TEST_F(PreprocessRunTest, MacroArgumentsStayApartFromTheTokensBesideThem)
{
    const struct {
        const char* line;
        const char* expected;
    } kCases[] = {
        {"i = NEG(-a); j = DIV(*p); k = SUB(a, -1);", "i = (- -a); j = (n / *p); k = (a- -1);"},
        {"l = NEG( -a); m = NEG(b); s = STR(-a);", "l = (- -a); m = (-b); s = \"-a\" \"-\" \"-\"-a;"},
        {"n = -ID(-a) - ID(-)-a + ID(+)+a;", "n = - -a - - -a + + +a;"},
        {"x = ID(.)5 + ID(1)ID(x) + ID(1)e + ID(1e)+5;", "x = . 5 + 1 x + 1 e + 1e +5;"},
        {"w = ID(L)\"s\" + WIDE(s);", "w = L \"s\" + L \"s\";"},
        {"e = EDGES() + EDGES(-);", "e = - - + - - -;"},
        {"c = CAT(-, -)a + CAT(, -)-a + LEFT(-v) + RIGHT(e -a);",
         "c = --a + - -a + (- -v1) + (1e -a);"},
        {"t = xstr(NEG(-a)) xstr(P(_q)) xstr( ID( a ) ID(b) );", "t = \"(--a)\" \"_q1 int\" \"a b\";"},
    };
    std::string source = "#define NEG(x) (-x)\n"
                         "#define DIV(x) (n /x)\n"
                         "#define SUB(x, y) (x-y)\n"
                         "#define STR(x) #x \"-\" \"-\"x\n"
                         "#define ID(x) x\n"
                         "#define WIDE(x) L#x\n"
                         "#define EDGES(x) -x-\n"
                         "#define CAT(a, b) a ## b\n"
                         "#define LEFT(a) (-a ## 1)\n"
                         "#define RIGHT(b) (1 ## b)\n"
                         "#define str(x) #x\n"
                         "#define xstr(x) str(x)\n"
                         "#define P(a) a ## 1 int\n";
    std::vector<std::string> expected;
    for (const auto& c : kCases) {
        source += std::string(c.line) + "\n";
        expected.push_back("t.c(" + std::to_string(14 + expected.size()) + ") " + c.expected);
    }
    folder.write_text("t.c", source);
    EXPECT_EQ(run("t.c", "t.i", 0).result, EXIT_CLEAN);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(placed_lines("t.i"), expected);
}

// Every argument keeps its edges: that of a call nested forty deep, the last of a call of as
// many arguments as a macro can take, and one beside names pasted by ## from many variable
// arguments.
TEST_F(PreprocessRunTest, MacroArgumentsStayApartInDeepAndWideCalls)
{
    std::string names = "v";
    std::string pasted = "-av";
    for (int i = 0; i < 300; ++i) {
        names += ", n";
        pasted += ", n";
    }
    std::string nested = "g(";
    for (int i = 0; i < 40; ++i)
        nested += "g(";
    nested += "-a" + std::string(41, ')');
    std::string parameters = "p0";
    std::string arguments = "0";
    for (int i = 1; i < 255; ++i) {
        parameters += ", p" + std::to_string(i);
        arguments += i < 254 ? ", " + std::to_string(i) : ", -b";
    }
    folder.write_text("t.c", "#define NEG(x) (-x)\n#define g(x) x\n"
                             "#define LAST(" + parameters + ") (-p254)\n"
                             "#define PASTE(x, ...) x ## __VA_ARGS__ (-x)\n"
                             "i = NEG(" + nested + ");\nj = LAST(" + arguments + ");\n"
                             "k = PASTE(-a, " + names + ");\n");
    EXPECT_EQ(run("t.c", "t.i", 0).result, EXIT_CLEAN);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(placed_lines("t.i"),
              (std::vector<std::string>{"t.c(5) i = (- -a);", "t.c(6) j = (- -b);",
                                        "t.c(7) k = " + pasted + " (- -a);"}));
}

// An empty argument beside ## is no token: the token pasted to it stays as it was, with no
// message, and an empty variable argument leaves the argument before it whole. Each source
// has a call beside whose argument keeps its edges.
TEST_F(PreprocessRunTest, EmptyArgumentsBesideDoubleHashAreNoTokens)
{
    const struct {
        const char* call;
        const char* expected;  // the line the call is placed on
    } kCases[] = {
        {"CAT(b,)", "t.c(4) i = (- -a) + b;"},
        {"CAT(,b)", "t.c(4) i = (- -a) + b;"},
        {"CAT(#,)", "t.c(4) i = (- -a) + #;"},
        {"V(V(CAT(,)))", "t.c(4) i = (- -a) + ;"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.call);
        host.messages.clear();
        folder.write_text("t.c", std::string("#define NEG(x) (-x)\n"
                                             "#define CAT(x, ...) x ## __VA_ARGS__\n"
                                             "#define V(...) __VA_ARGS__\n"
                                             "i = NEG(-a) + ") + c.call + ";\n");
        EXPECT_EQ(run("t.c", "t.i", 0).result, EXIT_CLEAN);
        EXPECT_EQ(messages(), "");
        EXPECT_EQ(placed_lines("t.i"), std::vector<std::string>{c.expected});
    }
}

// A call that the end of the source cuts short is an error, and the text before it keeps the
// edges of its arguments.
TEST_F(PreprocessRunTest, MacroArgumentsStayApartInASourceThatEndsInACall)
{
    folder.write_text("u.c", "#define NEG(x) (-x)\n#define f(x) x\ni = NEG(-a);\nb = f(1 x\n");
    EXPECT_EQ(run("u.c", "u.i", 0).result, EXIT_ERRORS);
    EXPECT_NE(messages().find("u.c(4):End of input within macro call started at line 4\n"),
              std::string::npos) << messages();
    std::vector<std::string> placed = placed_lines("u.i");
    ASSERT_FALSE(placed.empty());
    EXPECT_EQ(placed[0], "u.c(3) i = (- -a);");
}

// The edges of arguments come from the same run of mcpp as the text, so nothing else in the
// source can take them away: a call of a macro by its own name (mcpp paints the inner name
// not to be replaced again), the C standard's own example of it, a line of 6,000 calls, a
// self-referential macro used 3,000 times on one line, and the clock, which the text reads once.
// Under AddressSanitizer each call's work buffers are mapped and unmapped one by one, which
// takes most of the preprocessor's CPU time: there the line holds 2,000 calls.
TEST_F(PreprocessRunTest, ArgumentEdgesHoldWhateverElseTheSourceHolds)
{
#if defined(__SANITIZE_ADDRESS__) || defined(XA_SANITIZED_PRODUCT)
    constexpr int kCallsOfM = 500;
#else
    constexpr int kCallsOfM = 1'500;
#endif
    std::string calls = "big = M";
    std::string expanded = "big = 1*1*1*1";
    std::string self_references = "x = M1";
    for (int i = 1; i < kCallsOfM; ++i) {
        calls += " + M";
        expanded += " + 1*1*1*1";
    }
    for (int i = 1; i < 3000; ++i)
        self_references += " + M1";
    const struct {
        const char* name;
        std::string lines;     // between the definitions and the line of NEG(-a)
        std::string expected;  // the text of their first line
    } kCases[] = {
        {"a call by its own name", "e = ID(ID)(3) + t(t(g)(0) + t)(1);",
         "e = ID(3) + g(0) + t(1);"},
        {"a long line of calls", calls + ";", expanded + ";"},
        {"a self-referential macro at line 10", "\n\n\n\n\n" + self_references + ";",
         self_references + ";"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        host.messages.clear();
        folder.write_text("t.c", "#define NEG(x) (-x)\n#define ID(x) x\n#define t(a) a\n"
                                 "#define F(a) a\n#define M F(1)*F(1)*F(1)*F(1)\n#define M1 M1\n" +
                                     c.lines + "\ni = NEG(-a);\n");
        EXPECT_EQ(run("t.c", "t.i", 0).result, EXIT_CLEAN);
        EXPECT_EQ(messages(), "");
        std::vector<std::string> placed = placed_lines("t.i");
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_EQ(placed[0].substr(placed[0].find(' ') + 1), c.expected);
        EXPECT_EQ(placed[1].substr(placed[1].find(' ') + 1), "i = (- -a);");
    }

    host.messages.clear();
    folder.write_text("t.c", "#define NEG(x) (-x)\ns = __TIME__; d = __DATE__;\ni = NEG(-a);\n");
    EXPECT_EQ(run("t.c", "t.i", 0).result, EXIT_CLEAN);
    std::vector<std::string> placed = placed_lines("t.i");
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_TRUE(std::regex_match(
        placed[0], std::regex(R"(t\.c\(2\) s = "\d\d:\d\d:\d\d"; d = "[A-Z][a-z]{2} [ \d]\d \d{4}";)")))
        << placed[0];
    EXPECT_EQ(placed[1], "t.c(3) i = (- -a);");
}

// When the preprocessor's process cannot be had, or is stopped on its way, the source stops
// with a message and no text is written to be compiled: here the pipes to the process cannot
// be made (no descriptor is left), and the process uses up the CPU time it may take (the
// caller's limit of one second, lower than its own) in the middle of a long header, which the
// message names with the line mcpp was reading.
TEST_F(PreprocessRunTest, APreprocessorProcessRefusedOrStoppedStopsTheSource)
{
    folder.write_text("t.c", "#define NEG(x) (-x)\ni = NEG(-a);\n");
    auto one_descriptor_left = [] {
        int free_descriptor = ::dup(STDERR_FILENO);
        ::close(free_descriptor);
        return static_cast<rlim_t>(free_descriptor + 1);
    };
    std::string refused = run_limited(RLIMIT_NOFILE, one_descriptor_left, "t.c", "t.i");
    EXPECT_TRUE(refused.starts_with("3\n3(P:0):(null)(0):Can't start ")) << refused;
    EXPECT_NE(refused.find("brantle_mcpp: Too many open files\n"), std::string::npos) << refused;
    EXPECT_FALSE(std::filesystem::exists(folder / "t.i"));

    // Each use of D59 is replaced 60 times over: a second or more of CPU time in all.
    std::string header = "#define D0 (-x)\n";
    for (int i = 1; i < 60; ++i)
        header += "#define D" + std::to_string(i) + " D" + std::to_string(i - 1) + "\n";
    for (int i = 0; i < 100'000; ++i)
        header += "i = D59;\n";
    folder.write_text("long.h", header);
    folder.write_text("t.c", "#include \"long.h\"\n#define NEG(x) (-x)\ni = NEG(-a);\n");
    std::string stopped = run_limited(RLIMIT_CPU, [] { return rlim_t{1}; }, "t.c", "t.i");
    const std::string place = "2\n2(P:0):" + (folder / "long.h").string() + "(";
    const std::string text = "):The preprocessor did not end within the 1 second of CPU time it "
                             "may use\n";
    EXPECT_TRUE(stopped.starts_with(place) && stopped.ends_with(text)) << stopped;
    EXPECT_GT(std::atol(stopped.c_str() + std::min(place.size(), stopped.size())), 0) << stopped;
    EXPECT_FALSE(std::filesystem::exists(folder / "t.i"));
}

// __FILE__ names the file being read wherever it stands: in a #include that reads the same file
// once more (guarded) and in a #line that keeps the name, where its expansion changes its own
// definition while the directive still reads it.
TEST_F(PreprocessRunTest, TheFileNameMacroServesIncludeAndLineDirectives)
{
    folder.write_text("self.c", "#ifndef ONCE\n#define ONCE\n#include __FILE__\n#endif\nint x;\n");
    folder.write_text("line.c", "#line 10 __FILE__\nint y;\n");
    EXPECT_EQ(run("self.c", "self.i", 0).result, EXIT_CLEAN);
    EXPECT_EQ(run("line.c", "line.i", 0).result, EXIT_CLEAN);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(placed_lines("self.i"), (std::vector<std::string>{"self.c(5) int x;", "self.c(5) int x;"}));
    EXPECT_EQ(placed_lines("line.i"), std::vector<std::string>{"line.c(10) int y;"});
}

// A "#line" directive at line 1 whose file name is no string in the source (__FILE__, another
// macro, none at all) or whose number a macro gives: the lines after it belong to the name the
// directive gives, the source's own for __FILE__, never to the copy mcpp reads it through. A
// spliced line after the directive makes mcpp write a marker of its own (mcpp puts the joined
// line where it ends).
TEST_F(PreprocessRunTest, LineDirectivesNameTheSourceWhateverGivesTheName)
{
    const struct {
        const char* directive;
        const char* file;  // the name the lines after it have
    } cases[] = {
        {"#line 1 __FILE__", "x.c"},
        {"#line __LINE__ __FILE__", "x.c"},
        {"#line 1", "x.c"},
        {"#define NAME \"q.c\"\n#line 1 NAME", "q.c"},
        {"#define ONE 1\n#line 1\n#line ONE __FILE__", "x.c"},
        {"#define ONE 1\n#line 1 \"r.c\"\n#line ONE", "r.c"},
    };
    folder.write_text("h.h", "int h;\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.directive);
        folder.write_text("x.c", std::string(c.directive) +
                                     "\nint b;\nint c \\\n = 1;\n#include \"h.h\"\nint d;\n");
        ASSERT_EQ(run("x.c", "x.i", 0).result, EXIT_CLEAN) << messages();
        const std::string file = c.file;
        EXPECT_EQ(placed_lines("x.i"),
                  (std::vector<std::string>{file + "(1) int b;", file + "(3) int c  = 1;",
                                            "h.h(1) int h;", file + "(5) int d;"}));
        EXPECT_EQ(folder.read_text("x.i").find("brantle-"), std::string::npos);
    }
}

// A line that macro replacement begins with "#" is no directive, however it looks: the .i
// file keeps a blank in front of its "#", so neither the preprocessor's own reading of the
// markers nor the compiler or the assembler takes it for a "#line" or a "#pragma" line, and
// the lines after it keep their places. A "#pragma" written in the source stays one.
TEST_F(PreprocessRunTest, LinesThatMacrosBeginWithAHashAreText)
{
    const std::string macros = "#define D #line 300 \"evil.c\"\n"
                               "#define HASH #\n"
                               "#define PRAG #pragma foo\n"
                               "#define EMPTY\n";
    const std::string lines = "D\n"
                              "HASH line 400 \"evil2.c\"\n"
                              "  PRAG\n"
                              "EMPTY # 7 \"x\"\n"
                              "#pragma kept\n"
                              "after\n";
    const std::vector<std::string> placed_c = {
        "m.c(5)  #line 300 \"evil.c\"", "m.c(6)  # line 400 \"evil2.c\"",
        "m.c(7)   #pragma foo",           "m.c(8)  # 7 \"x\"",
        "m.c(9) #pragma kept",            "m.c(10) after"};
    folder.write_text("m.c", macros + lines);
    EXPECT_EQ(run("m.c", "m.i", 0).result, EXIT_CLEAN) << messages();
    EXPECT_EQ(placed_lines("m.i"), placed_c);

    // In assembly text the pragma written in the source is left out, as before.
    folder.write_text("m.asm", macros + lines);
    EXPECT_EQ(run("m.asm", "a.i", 1).result, EXIT_CLEAN) << messages();
    std::vector<std::string> placed_asm = placed_c;
    placed_asm.erase(placed_asm.begin() + 4);
    for (std::string& line : placed_asm)
        line.replace(0, 3, "m.asm");
    EXPECT_EQ(placed_lines("a.i"), placed_asm);
}

// The same for every way a "#" comes first on a line of text and every directive it may look
// like, in C and in assembly text: the line stands where it stood in the source, with a blank
// in front of its "#", and the line after it keeps its place; no line of the .i file begins
// with "#" but the markers.
TEST_F(PreprocessRunTest, EveryLineThatAMacroBeginsWithAHashIsText)
{
    const char* directives[] = {"line 300 \"evil.c\"", "300 \"evil.c\"", "pragma foo",
                                "pragma __brantle_place", "define X 1", "include \"h.h\"",
                                "error no", ""};
    // Six lines of definitions, `W` standing for the directive.
    const std::string definitions = "#define HASH #\n#define EMPTY\n#define M # W\n"
                                    "#define FN() HASH W\n#define F(x) x\n#define T ?\?= W\n";
    // The ways to begin a line with "#"; the last one is C's only (assembly text keeps its
    // trigraphs).
    const std::vector<std::string> uses = {"M", "   M", "FN()", "F(#) W", "HASH W", "EMPTY # W",
                                           "T"};
    auto with = [](std::string text, const std::string& directive) {
        for (std::size_t at; (at = text.find('W')) != std::string::npos;)
            text.replace(at, 1, directive);
        return text;
    };
    for (const char* directive : directives) {
        for (const std::string name : {"m.c", "m.asm"}) {
            const bool assembly = name == "m.asm";
            const std::size_t count = uses.size() - (assembly ? 1 : 0);
            std::string source = with(definitions, directive);
            for (std::size_t i = 0; i < count; ++i)
                source += with(uses[i], directive) + "\nafter" + std::to_string(i) + "\n";
            SCOPED_TRACE(name + ": " + directive);
            folder.write_text(name, source);
            ASSERT_EQ(run(name, "m.i", assembly).result, EXIT_CLEAN) << messages();
            std::vector<std::string> placed = placed_lines("m.i");
            ASSERT_EQ(placed.size(), 2 * count);
            for (std::size_t i = 0; i < count; ++i) {
                SCOPED_TRACE(uses[i]);
                const std::string at = name + "(" + std::to_string(7 + 2 * i) + ") ";
                ASSERT_TRUE(placed[2 * i].starts_with(at)) << placed[2 * i];
                const std::string text = placed[2 * i].substr(at.size());
                EXPECT_TRUE(text.starts_with(' ') &&
                            text.find_first_not_of(' ') == text.find('#')) << text;
                EXPECT_EQ(placed[2 * i + 1],
                          name + "(" + std::to_string(8 + 2 * i) + ") after" + std::to_string(i));
            }
            std::istringstream lines(folder.read_text("m.i"));
            for (std::string line; std::getline(lines, line);)
                EXPECT_TRUE(!line.starts_with('#') || line.starts_with("#line ")) << line;
        }
    }
}

// An expansion longer than its buffer is an error of the macro call, never a write past the
// buffer's end: a stringized argument whose quotes each take two bytes, and a long file name
// that __FILE__ writes many times over.
TEST_F(PreprocessRunTest, OverlongExpansionsAreErrors)
{
    std::string quotes = "\"";
    for (int i = 0; i < 15'000; ++i)
        quotes += "\\\"";
    quotes += "\"\n";
    std::string stringized = "#define S(x) #x #x\nchar *s = S(\n";
    for (int i = 0; i < 4; ++i)
        stringized += quotes;
    const std::string file_names = "#line 1 \"" + std::string(3000, 'n') + "\"\n"
                                   "#define A __FILE__ __FILE__ __FILE__\n#define B A A A\n"
                                   "#define C B B B\n#define D C C C\n#define E D D D\nE\n";
    const struct {
        const char* name;
        std::string source;
        const char* message;
    } kCases[] = {
        {"stringized", stringized + ");\n", "Buffer overflow expanding macro \"S\""},
        {"file names", file_names, "Buffer overflow expanding macro \"__FILE__\""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        host.messages.clear();
        folder.write_text("s.c", c.source);
        EXPECT_EQ(run("s.c", "s.i", 0).result, EXIT_ERRORS);
        EXPECT_NE(messages().find(c.message), std::string::npos) << messages().substr(0, 300);
    }
}

// A quotation, a comment or a paste at the edge of the text that holds it ends with the message
// the source calls for, and nothing is read or written outside mcpp's buffers (the sanitizer
// build reports any such access) nor does a run go on for ever:
// - # of a lone backslash makes "\", no string literal: in assembly text the check of the result
//   joined it to the next line inside the argument's small buffer;
// - the same literal, or an apostrophe of assembly text, which runs to the end of its line,
//   read again as an argument took in the mark that ends the argument, and the # that read
//   up to the mark read on for ever;
// - a ## b ## c of three empty arguments in assembly text, where no separator stands before
//   the empty result, read the byte in front of the expansion's buffer;
// - a line that fills the line buffer up to a comment whose blanks are kept wrote them with a
//   count of -1; a line just shorter is still taken;
// - an unterminated string of assembly text joined to a next line that does not fit the line
//   buffer was copied past its end;
// - the name of a function-like macro, given by another macro, at the end of a line: looking
//   for its "(" mcpp reads on into the next line and puts back the blank it read, which a
//   line that fills the line buffer has no room for (with and without the tracing of macro
//   calls);
// - a replacement list longer than mcpp's work buffer (each use of a parameter takes two
//   bytes in it) was copied into that buffer whole on each call.
// Each case gives the result and the messages as "kind(line):text".
TEST_F(PreprocessRunTest, QuotationsCommentsAndPastesAtTheEdgesOfTheirTexts)
{
    // "int " and about 60,000 bytes of tokens, a comment over two lines (kept as 9 blanks),
    // then `fill` bytes and a comment of four: with 5,517 bytes the comment's blanks reach the
    // buffer's limit, and the ";" after them does not fit.
    auto comment_at_limit = [](std::size_t fill) {
        auto tokens = [](std::size_t size) {
            std::string text;
            while (text.size() < size)
                text += "a+";
            return text.substr(0, size);
        };
        return "int x;\nint " + tokens(60'000) + "/* c\n c */" + tokens(fill) + "/**/;\n";
    };
    const std::string stringize = "#define S(x) #x\n#define XS(x) S(x)\n";
    // A line of `size` bytes with its line end, the most the line buffer takes.
    auto full_line = [](const std::string& head, std::size_t size) {
        std::string line = head;
        while (line.size() < size - 2)
            line += "a+";
        return line.substr(0, size - 2) + ";\n";
    };
    const std::string name_read_on = "#define F(x) x\n#define G F\n";
    const std::string trace = "#pragma MCPP debug macro_call\n";
    const char* const read_on_warning =
        "Replacement text \"F\" of macro \"G\" involved subsequent text\n";
    // 64,000 bytes with 3,200 uses of the parameter: 67,200 bytes stored.
    std::string long_list = "#define L(a) 1";
    while (long_list.size() < 64'000)
        long_list += "+a+1+1+1+1+1+1+1+1+1";
    const struct {
        const char* name;
        int source_kind;  // 0 C, 1 assembly text
        std::string source;
        int result;
        std::string messages;
    } kCases[] = {
        {"stringized backslash, assembly", 1, stringize + " DB S(\\)\n END\n", EXIT_ERRORS,
         "2(3):Unterminated string literal\n"},
        {"stringized backslash, C", 0, stringize + "char *s = S(\\);\n", EXIT_ERRORS,
         "2(3):Unterminated string literal\n"},
        {"backslash stringized twice", 0, stringize + "void f(void) { puts(XS(XS(\\))); }\n",
         EXIT_ERRORS,
         "2(3):Unterminated string literal\n"
         "1(3):Replacement text \"S(\"\\\")\" of macro \"XS\" involved subsequent text\n"},
        {"trigraph of a backslash stringized twice", 0, stringize + "p = XS(XS(?\?/)));\n",
         EXIT_ERRORS,
         "2(3):Unterminated string literal\n"
         "1(3):Replacement text \"S(\"\\\")\" of macro \"XS\" involved subsequent text\n"},
        {"apostrophe stringized, assembly", 1, stringize + " DB S(')\n DB 1)\n END\n",
         EXIT_CLEAN, ""},
        {"pastes of empty arguments, assembly", 1,
         "#define A(a,b,c) a ## b ## c\nA(,,)\n END\n", EXIT_CLEAN, ""},
        {"pastes of empty arguments, C", 0, "#define A(a,b,c) a ## b ## c\nint A(,,) x;\n",
         EXIT_CLEAN, ""},
        {"comment at the line's limit", 0, comment_at_limit(5'517), EXIT_FATAL,
         "3(3):Too long line spliced by comments\n"},
        {"comment just within the line's limit", 0, comment_at_limit(5'516), EXIT_CLEAN, ""},
        {"string joined past the line buffer, assembly", 1,
         " DB \"" + std::string(40'000, 'x') + "\n DB " + std::string(40'000, 'y') + "\"\n",
         EXIT_FATAL,
         "2(1):Unterminated string literal, catenated to the next line\n"
         "3(2):Too long logical line\n"},
        {"name read on into a full line", 0,
         name_read_on + "int y = G\n" + full_line("int z = ", 65'535), EXIT_WARNINGS,
         std::string("1(4):") + read_on_warning},
        {"name read on into a full line, traced", 0,
         trace + name_read_on + "int y = G\n" + full_line("int z = ", 65'535), EXIT_WARNINGS,
         std::string("1(5):") + read_on_warning},
        {"name read on into a full line, assembly", 1,
         name_read_on + " DB G\n" + full_line(" DB ", 65'535) + " END\n", EXIT_WARNINGS,
         std::string("1(4):") + read_on_warning},
        {"replacement list longer than the work buffer", 0, long_list + "\nint x = L(1);\n",
         EXIT_CLEAN, ""},
        {"replacement list longer than the work buffer, traced", 0,
         trace + long_list + "\nint x = L(1);\n", EXIT_CLEAN, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        host.messages.clear();
        const char* name = c.source_kind == 1 ? "edge.asm" : "edge.c";
        folder.write_text(name, c.source);
        EXPECT_EQ(run(name, "edge.i", c.source_kind).result, c.result);
        std::string shown;
        for (const CapturedMessage& m : host.messages)
            shown += std::to_string(m.kind) + "(" + std::to_string(m.line) + "):" + m.text + "\n";
        EXPECT_EQ(shown, c.messages);
    }
}

// The pragmas and directives of mcpp's own that a source may write, in C and in assembly text:
// - the text of "#error" and of "#pragma MCPP warning" is the message's, never its format: a
//   '%' in it read arguments that were not there, and "%n" wrote through one;
// - an encoding's name longer than any is refused with a warning: it was copied into a
//   buffer of 20 bytes;
// - mcpp's debugging modes but the tracing of macro calls, and the dump of its macros
//   ("put_defines", and "preprocessed", which reads such a dump back with the rest of the
//   source as it stands), wrote their reports among the lines of text, where neither the
//   compiler nor the assembler takes them: they are unknown arguments, warned about and left
//   alone; "preprocess" writes its one pragma line, which both readers skip;
// - the tracing of macro calls writes its marks as comments among the tokens, which both
//   readers take for blanks, and nothing else: a name taken from an argument and painted not
//   to be replaced kept the two bytes of its number in front of it, and a stringized stray
//   backslash was checked with the marks around the literal and refused;
// - the directives of mcpp's modes before C90 are unknown, as any other directive.
// Each case gives the result, the messages as "kind(line):text" and the lines of the .i file
// as placed_lines() gives them.
TEST_F(PreprocessRunTest, ThePreprocessorsOwnPragmasAndDirectives)
{
    struct Case {
        std::string name;
        int source_kind;  // 0 C, 1 assembly text
        std::string source;
        int result;
        std::string messages;
        std::vector<std::string> lines;  // "e(line) text", the source's extension left out
    };
    const std::string long_name(40, 'x');
    const std::string traced = "#define id1(a) a\n#define str(s) # s\n"
                               "#pragma MCPP debug macro_call\n"
                               "int x = id1(id1) ( 3 );\nchar *p = str(a\\n);\n"
                               "#pragma MCPP end_debug\nint y = id1(4);\n";
    const std::vector<std::string> traced_lines = {
        "e(4) int x = /*<id1 4:9-4:18*//*!id1:0-0 4:13-4:16*//*<id1:0-0*/id1/*>*//*>*/ ( 3 );",
        "e(5) char *p = /*<str 5:11-5:19*//*!str:0-0 5:15-5:18*//*<str:0-0*/\"a\\n\"/*>*//*>*/;",
        "e(7) int y = 4;"};
    std::vector<Case> cases = {
        {"error text with conversions", 0, "#error 100% %s%s%s%n %d\nint a;\n", EXIT_ERRORS,
         "2(1):#error 100% %s%s%s%n %d\n", {"e(2) int a;"}},
        {"warning text with conversions", 0, "#pragma MCPP warning 50% %s %n\nint a;\n",
         EXIT_WARNINGS, "1(1):#pragma MCPP warning 50% %s %n\n", {"e(2) int a;"}},
        {"warning text with conversions, assembly", 1, "#pragma MCPP warning %s%n\n A\n",
         EXIT_WARNINGS, "1(1):#pragma MCPP warning %s%n\n", {"e(2)  A"}},
        {"encoding name too long", 0, "#pragma __setlocale(\"" + long_name + "\")\nint a;\n",
         EXIT_WARNINGS, "1(1):Too long encoding name: " + long_name + "\n",
         {"e(1) #pragma __setlocale(\"" + long_name + "\")", "e(2) int a;"}},
        {"encoding name too long, assembly", 1,
         "#pragma __setlocale(\"" + long_name + "\")\n A\n", EXIT_WARNINGS,
         "1(1):Too long encoding name: " + long_name + "\n", {"e(2)  A"}},
        {"macros dumped", 0, "#define F(x) (x+1)\n#pragma MCPP put_defines\nint a = F(1);\n",
         EXIT_WARNINGS, "1(2):Unknown argument \"put_defines\"\n", {"e(3) int a = (1+1);"}},
        {"macros dumped, assembly", 1, "#define F(x) (x+1)\n#pragma MCPP put_defines\n A F(1)\n",
         EXIT_WARNINGS, "1(2):Unknown argument \"put_defines\"\n", {"e(3)  A (1+1)"}},
        {"dump read back", 0,
         "#pragma MCPP preprocessed\n#define X 1\nint b = X;\n/* Currently defined macros. */\n",
         EXIT_WARNINGS, "1(1):Unknown argument \"preprocessed\"\n", {"e(3) int b = 1;"}},
        {"preprocess", 0, "#pragma MCPP preprocess\nint a;\n", EXIT_CLEAN, "",
         {"e(1) #pragma MCPP preprocessed", "e(2) int a;"}},
        {"preprocess, assembly", 1, "#pragma MCPP preprocess\n A\n", EXIT_CLEAN, "", {"e(2)  A"}},
        {"directives before C90", 0,
         "#debug macro_call\n#put_defines\n#assert 1\n#asm\n#endasm\n#preprocessed\nint a;\n",
         EXIT_ERRORS,
         "2(1):Unknown #directive \"debug\"\n2(2):Unknown #directive \"put_defines\"\n"
         "2(3):Unknown #directive \"assert\"\n2(4):Unknown #directive \"asm\"\n"
         "2(5):Unknown #directive \"endasm\"\n2(6):Unknown #directive \"preprocessed\"\n",
         {"e(7) int a;"}},
        {"directives before C90, assembly", 1, "#debug macro_call\n#assert 1\n A\n",
         EXIT_WARNINGS,
         "1(1):Unknown #directive \"debug\"\n1(2):Unknown #directive \"assert\"\n",
         {"e(1) #debug macro_call", "e(2) #assert 1", "e(3)  A"}},
        {"traced calls", 0, traced, EXIT_CLEAN, "", traced_lines},
        {"traced calls, assembly", 1, traced, EXIT_CLEAN, "", traced_lines},
    };
    // Every debugging mode but the tracing, in both kinds of text: the text is as without it.
    for (const char* mode : {"path", "token", "expand", "if", "expression", "getc", "memory"}) {
        for (int kind : {0, 1})
            cases.push_back({std::string("debug ") + mode + (kind ? ", assembly" : ""), kind,
                             std::string("#define F(x) (x+1)\n#pragma MCPP debug ") + mode +
                                 "\nint a = F(1);\n#if F(1)\nint b;\n#endif\n",
                             EXIT_WARNINGS,
                             std::string("1(2):Unknown argument \"") + mode + "\"\n",
                             {"e(3) int a = (1+1);", "e(5) int b;"}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.messages.clear();
        const std::string extension = c.source_kind == 1 ? ".asm" : ".c";
        folder.write_text("e" + extension, c.source);
        EXPECT_EQ(run("e" + extension, "e.i", c.source_kind).result, c.result);
        std::string shown;
        for (const CapturedMessage& m : host.messages)
            shown += std::to_string(m.kind) + "(" + std::to_string(m.line) + "):" + m.text + "\n";
        EXPECT_EQ(shown, c.messages);
        std::vector<std::string> lines;
        for (std::string line : placed_lines("e.i"))
            lines.push_back(line.replace(0, 1 + extension.size(), "e"));
        EXPECT_EQ(lines, c.lines);
    }
}

// The tracing of macro calls marks the start and end of every call and argument, and those marks
// take room of their own in mcpp's buffers: a text that fits untraced may not fit traced. Each
// place that writes a run of marks stops the run with an error of the macro at its buffer's
// end, where it wrote on past it (a crash, or a sanitizer's report of a write past the
// block): the marks between a function-like macro's name and its "(" near the end of an
// expansion; the marks that lead an argument, in the call kept for diagnostics and in front
// of the argument itself; the marks that end an argument near the end of the argument buffer;
// and, untraced too, the empty arguments of a call past that end. E1024 below leaves the marks
// of 1,365 calls and no token. A call as large that fits is traced as before.
TEST_F(PreprocessRunTest, MarksOfTracedCallsStayWithinTheirBuffers)
{
    const std::string trace = "#pragma MCPP debug macro_call\n";
    const std::string empties = "#define E\n#define E4 E E E E\n#define E16 E4 E4 E4 E4\n"
                                "#define E64 E16 E16 E16 E16\n#define E256 E64 E64 E64 E64\n"
                                "#define E1024 E256 E256 E256 E256\n";
    // "1+1+...+1" of about `size` bytes, in lines of 8,000 when `lines`.
    auto ones = [](std::size_t size, bool lines = true) {
        std::string text;
        for (std::size_t i = 0; text.size() < size; ++i)
            text += lines && i % 4'000 == 3'999 ? "1+\n" : "1+";
        return text + "1";
    };
    auto list = [](const char* item, int count) {
        std::string text = item + std::string("0");
        for (int i = 1; i < count; ++i)
            text += std::string(",") + item + std::to_string(i);
        return text;
    };
    const std::string kept = empties + "#define g(x,y) x y\n#define h(x,y) g(x,y)\n";
    const std::string ended = empties + "#define g(x) x\n#define h(x) g(x)\n";
    const std::string named = empties + "#define F(x) x\n#define h(x) x ( 1 )\n#define W(a,b) a b\n"
                              "#define K " + ones(31'600, false) + "\n";
    // g's first 248 arguments come from h's list, so the argument buffer fills before the
    // call kept for diagnostics does, and the marks leading the last argument reach its end.
    std::string wide = empties + "#define g(" + list("p", 250) + ") p249\n#define h(y,x) g(";
    for (int i = 0; i < 248; ++i)
        wide += "1,";
    wide += "y,x)\n";
    std::string commas;
    for (int i = 0; i < 9; ++i)
        commas += std::string(8'000, ',') + "\n";
    const char* const kMarksOverflow = "Buffer overflow expanding macro \"h\" with its calls traced";
    const struct {
        const char* name;
        std::string definitions;
        std::string call;  // written as the value of a C declaration or of an assembly DW
        int result;
        std::string message;  // "kind:text" of the one message
    } kCases[] = {
        {"marks after a name, at the end of an expansion", trace + named,
         "W(K K K K K K K K 2,\nh(F E1024 E1024))", EXIT_FATAL,
         "3:Buffer overflow expanding macro \"W\" with its calls traced"},
        {"marks leading an argument, in the call kept", trace + kept,
         "h(" + ones(120'000) + ",\nE1024 E1024 2)", EXIT_FATAL, std::string("3:") + kMarksOverflow},
        {"marks leading an argument, copied into the call kept", trace + kept,
         "h(" + ones(100'000) + ",\nE1024 E1024 2)", EXIT_FATAL, std::string("3:") + kMarksOverflow},
        {"marks leading an argument, in the argument", trace + wide,
         "h(" + ones(112'500) + ",\nE1024 E1024 2)", EXIT_FATAL, std::string("3:") + kMarksOverflow},
        {"marks ending an argument", trace + ended, "h(" + ones(118'000) + "\nE1024 E1024)",
         EXIT_FATAL, std::string("3:") + kMarksOverflow},
        {"empty arguments", "#define g(x) x\n", "g(" + commas + ")", EXIT_FATAL,
         "3:Buffer overflow expanding macro \"g\""},
        {"a call as large that fits", trace + named, "W(K K K K K K K 2,\nh(F E1024 E1024))",
         EXIT_CLEAN, ""},
    };
    for (const auto& c : kCases) {
        for (int kind : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (kind ? ", assembly" : ""));
            host.messages.clear();
            const std::string name = kind ? "m.asm" : "m.c";
            folder.write_text(name, c.definitions + (kind ? " DW " : "int v = ") + c.call +
                                        (kind ? "\n END\n" : ";\n"));
            EXPECT_EQ(run(name, "m.i", kind).result, c.result);
            std::string shown;
            for (const CapturedMessage& m : host.messages)
                shown += std::to_string(m.kind) + ":" + m.text;
            EXPECT_EQ(shown, c.message);
        }
    }
}

// A preprocessing number is written into the expansion's buffer as it is read, character by
// character: one that copies of an argument carry past the buffer's end stops the run there
// with the buffer's message, in C and in assembly text, and one that fits passes whole.
TEST_F(PreprocessRunTest, ANumberReplacedPastTheBufferStopsTheRunAtItsEnd)
{
    const std::string digits(60'000, '1');
    const struct {
        const char* name;
        std::string text;
        int result;
    } kCases[] = {
        {"an argument copied five times", "#define F(x) x x x x x\nF(" + digits + ")", EXIT_FATAL},
        {"a macro's number copied five times",
         "#define N " + digits + "\n#define F(x) x x x x x\nF(N)", EXIT_FATAL},
        {"an argument copied four times", "#define F(x) x x x x\nF(" + digits + ")", EXIT_CLEAN},
    };
    for (const auto& c : kCases) {
        for (int kind : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (kind ? ", assembly" : ""));
            host.messages.clear();
            const std::string name = kind ? "n.asm" : "n.c";
            folder.write_text(name, c.text + (kind ? "\n END\n" : ";\n"));
            EXPECT_EQ(run(name, "n.i", kind).result, c.result);
            std::string shown;
            for (const CapturedMessage& m : host.messages)
                shown += std::to_string(m.kind) + ":" + m.text.substr(0, 40) + "\n";
            const std::string stop = "Buffer overflow scanning token \"" + digits;
            EXPECT_EQ(shown, c.result == EXIT_CLEAN ? "" : "3:" + stop.substr(0, 40) + "\n");
        }
    }
}

// A ?: in "#if" is the value of the operand it chooses wherever it stands: on the right of a
// binary operator too, where the condition once stayed behind on the stack and took the place
// of the operator's left operand (3 != (1 ? 3 : 5) was 1 != 3). An unsigned arm makes the
// other unsigned, whichever is chosen; the condition's own type does not count.
TEST_F(PreprocessRunTest, AConditionalInIfIsTheValueItChooses)
{
    folder.write_text("c.c", "#if 3 != (1 ? 3 : 5)\n#error right of !=\n#endif\n"
                             "#if !(3 == (1 ? 3 : 5))\n#error right of ==\n#endif\n"
                             "#if (1 ? 3 : 5) != 3\n#error left of !=\n#endif\n"
                             "#if 0 + (1 ? 3 : 5) != 3 || 2 * (0 ? 1 : 4) - 1 != 7\n"
                             "#error right of + and *\n#endif\n"
                             "#if 2 && (0 ? 1 : 0) || 1 - (1 ? 0 ? 5 : 6 : 7) != -5\n"
                             "#error right of && and -, nested\n#endif\n"
                             "#if 5 - (1u ? 6 : 7) > 0\n#error a signed condition\n#endif\n"
                             "#if 0 - (0 ? 2 : 1u) < 1\n#error an unsigned arm\n#endif\n"
                             "int ok;\n");
    EXPECT_EQ(run("c.c", "c.i", 0).result, EXIT_CLEAN);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(placed_lines("c.i"), std::vector<std::string>{"c.c(22) int ok;"});
}

// A source longer than 32,767 lines, and "#line" numbers past it, draw no warning, and every
// line keeps its number.
TEST_F(PreprocessRunTest, LongSourcesKeepTheirLineNumbersWithoutWarning)
{
    std::string text;
    for (int line = 1; line < 40'000; ++line)
        text += "\n";
    text += "int at_40000;\n#line 70000\nint at_70000;\n#line 99999 \"gen.c\"\nint in_gen;\n";
    folder.write_text("long.c", text);
    EXPECT_EQ(run("long.c", "long.i", 0).result, EXIT_CLEAN);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(placed_lines("long.i"),
              (std::vector<std::string>{"long.c(40000) int at_40000;", "long.c(70000) int at_70000;",
                                        "gen.c(99999) int in_gen;"}));
}

// Only the standard macros and the host's own definitions are defined: none of the names that
// the system mcpp runs on, its processor, a compiler or mcpp itself would give, nor C94's
// version.
TEST_F(PreprocessRunTest, NoHostMacrosAndNoSystemIncludeDirectories)
{
    std::string defs = "#if !defined __STDC_HOSTED__ || !defined __STDC__ || __VELCOR__ != 301\n"
                       "#error a macro is missing\n#endif\n";
    for (const char* name :
         {"unix", "__unix", "__unix__", "linux", "__linux", "__linux__", "__gnu_linux__",
          "__ELF__", "__GNUC__", "__GNUC_MINOR__", "__MCPP", "__STDC_VERSION__", "__cplusplus",
          "i386", "__i386", "__i386__", "__x86_64", "__x86_64__", "__amd64", "__amd64__",
          "__aarch64__", "__arm__", "__ppc__", "__powerpc__", "__powerpc64__", "__ppc64__",
          "__SIZE_TYPE__", "__CHAR_BIT__", "_LP64", "__LP64__"})
        defs += std::string("#ifdef ") + name + "\n#error " + name + "\n#endif\n";
    folder.write_text("defs.c", defs);
    EXPECT_EQ(run("defs.c", "defs.i", 0, "__VELCOR__=301;").result, EXIT_CLEAN);
    EXPECT_EQ(messages(), "");

    folder.write_text("sys.c", "#include <stdio.h>\n");
    EXPECT_EQ(run("sys.c", "sys.i", 0).result, EXIT_ERRORS);
    EXPECT_EQ(messages(), "2(P:0):" + (folder / "sys.c").string() +
                              "(1):Can't open include file \"stdio.h\"\n");
}

TEST_F(PreprocessRunTest, EnvironmentIncludeDirectoriesAreNotSearched)
{
    folder.write_text("envdir/x.inc", "FOUND\n");
    folder.write_text("a.asm", "#include <x.inc>\n");
    std::string before = (folder / "envdir").string();
    setenv("INCLUDE", before.c_str(), 1);
    Outcome outcome = run("a.asm", "a.i", 1);
    const char* after = std::getenv("INCLUDE");
    std::string restored = after ? after : "";
    unsetenv("INCLUDE");

    EXPECT_EQ(outcome.result, EXIT_ERRORS);
    EXPECT_EQ(restored, before);  // the host's environment is as it was
}

TEST_F(PreprocessRunTest, IncludeDirectoriesAreSearchedInTheirOrder)
{
    folder.write_text("one/x.inc", "ONE\n");
    folder.write_text("two/x.inc", "TWO\n");
    folder.write_text("two/y.inc", "Y\n");
    folder.write_text("a.asm", "#include \"x.inc\"\n#include \"y.inc\"\n");
    std::string path = (folder / "one").string() + ";" + (folder / "two").string() + ";";
    EXPECT_EQ(run("a.asm", "a.i", 1, "", path).result, EXIT_CLEAN);
    std::string text = folder.read_text("a.i");
    EXPECT_NE(text.find("\nONE\n"), std::string::npos);
    EXPECT_EQ(text.find("TWO"), std::string::npos);
    EXPECT_NE(text.find("\nY\n"), std::string::npos);
}

// Asked for, the list of the files read names every header the source opened, also one that
// gives no line (definitions only, empty, a guarded one read again), each once by its full
// path; a name that a header's "#line" gave is no file and stays out. Not asked for, there is
// no list.
TEST_F(PreprocessRunTest, ListsTheFilesReadWhenAsked)
{
    folder.write_text("defs.h", "#define SIZE 4\n");
    folder.write_text("guard.h", "#ifndef GUARD\n#define GUARD\nint g;\n#endif\n");
    folder.write_text("empty.h", "");
    folder.write_text("inc/types.h", "#include \"more.h\"\ntypedef int word;\n");
    folder.write_text("inc/more.h", "#define MORE 1\n");
    folder.write_text("renamed.h", "#line 1 \"phantom.h\"\nint r;\n");
    folder.write_text("main.c", "#include \"defs.h\"\n#include \"guard.h\"\n#include \"guard.h\"\n"
                                "#include \"types.h\"\n#include \"empty.h\"\n"
                                "#include \"renamed.h\"\nint a[SIZE];\n");
    extra_flags = CPP_LIST_FILES_READ;
    ASSERT_EQ(run("main.c", "listed.i", 0, "", (folder / "inc").string()).result, EXIT_CLEAN)
        << messages();

    std::vector<std::string> listed;
    std::istringstream lines(folder.read_text("listed.d"));
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(line.starts_with("/")) << line;
        listed.push_back(std::filesystem::canonical(line).string());
    }
    EXPECT_EQ(listed, (std::vector<std::string>{canonical("defs.h"), canonical("guard.h"),
                                                 canonical("inc/types.h"), canonical("inc/more.h"),
                                                 canonical("empty.h"), canonical("renamed.h")}));

    extra_flags = 0;
    ASSERT_EQ(run("main.c", "plain.i", 0, "", (folder / "inc").string()).result, EXIT_CLEAN);
    EXPECT_TRUE(std::filesystem::exists(folder / "plain.i"));
    EXPECT_FALSE(std::filesystem::exists(folder / "plain.d"));
}

TEST_F(PreprocessRunTest, AssemblyTextLosesPragmasAndKeepsQuietAboutApostrophes)
{
    folder.write_text("a.asm",
                 "; it's here\n#pragma warning\nA ; can't\n\"it's\" ; fine\r\nB\n");
    Outcome outcome = run("a.asm", "a.i", 1);
    EXPECT_EQ(outcome.result, EXIT_CLEAN);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(folder.read_text("a.i"), "#line 1 \"" + (folder / "a.asm").string() +
                                      "\"\n; it's here\n\nA ; can't\n\"it's\" ; fine\nB\n");
}

TEST_F(PreprocessRunTest, CSourceKeepsPragmasAndReportsAnApostrophe)
{
    folder.write_text("a.c", "#pragma pack\nint a; // it's\nchar c = 'x;\n");
    Outcome outcome = run("a.c", "a.i", 0);
    EXPECT_EQ(outcome.result, EXIT_ERRORS);
    EXPECT_EQ(outcome.errors, 1u);
    EXPECT_NE(folder.read_text("a.i").find("#pragma pack\n"), std::string::npos);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].line, 3);
}

TEST_F(PreprocessRunTest, DiagnosticsReachTheHostWithKindPlaceAndResult)
{
    const struct {
        const char* source;
        int result;
        unsigned errors;
        unsigned warnings;
        const char* messages;  // kind(line):text, with the source's name left out
    } cases[] = {
        {"A\n#error stop here\n", EXIT_ERRORS, 1, 0, "2(2):#error stop here\n"},
        {"#define X 1\n#define X 2\n", EXIT_WARNINGS, 0, 1, "1(2):The macro is redefined\n"},
        {"#if 1/0\n#endif\n#include \"none.inc\"\n", EXIT_ERRORS, 2, 0,
         "2(1):Division by zero\n2(3):Can't open include file \"none.inc\"\n"},
        {"#include \"self.asm\"\n", EXIT_FATAL, 1, 0,
         "3(1):More than 256 nesting of #include\n"},
        // mcpp joins the rest of the source to the string, up to the end of the input.
        {"; a \"quote\nA\nB\n", EXIT_ERRORS, 1, 0,
         "2(1):Unterminated string literal, catenated to the next line\n"},
        {"; see /* here\nNOP\n", EXIT_ERRORS, 1, 0,
         "2(2):End of input with unterminated comment, terminated the comment\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        host.messages.clear();
        folder.write_text("self.asm", c.source);
        Outcome outcome = run("self.asm", "self.i", 1);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.errors, c.errors);
        EXPECT_EQ(outcome.warnings, c.warnings);
        std::string shown;
        for (const CapturedMessage& m : host.messages) {
            EXPECT_EQ(m.tool, "P");
            shown += std::to_string(m.kind) + "(" + std::to_string(m.line) + "):" + m.text + "\n";
        }
        EXPECT_EQ(shown, c.messages);
        EXPECT_TRUE(std::filesystem::exists(folder / "self.i"));
    }
}

// In assembly text mcpp writes an unknown directive line as it reads it, outside its own
// numbering of the output. Each source line carries its line number, so every row shows where
// its line really stands.
TEST_F(PreprocessRunTest, PassedDirectiveLinesAndTheLinesAfterThemStandOnTheirSourceLines)
{
    const struct {
        const char* name;
        const char* source;   // a.asm
        const char* include;  // i.inc, when the source includes it
        std::vector<std::string> placed;
    } cases[] = {
        {"an unknown directive", "A1\n#foo bar\nA3\nA4\n", "",
         {"a.asm(1) A1", "a.asm(2) #foo bar", "a.asm(3) A3", "a.asm(4) A4"}},
        {"one after a skipped #if group", "A1\n#if 0\nX3\n#endif\n#foo\nA6\n", "",
         {"a.asm(1) A1", "a.asm(5) #foo", "a.asm(6) A6"}},
        {"several, with definitions between and behind them",
         "A1\n#foo\n#define X 1\n#bar\nA5\n#baz\n#qux\n#define Y 2\nA9\n", "",
         {"a.asm(1) A1", "a.asm(2) #foo", "a.asm(4) #bar", "a.asm(5) A5", "a.asm(6) #baz",
          "a.asm(7) #qux", "a.asm(9) A9"}},
        {"in an included file: first, after a skipped group and last; one right after it",
         "A1\n#include \"i.inc\"\n#warning back\nA4\n",
         "#first\nI2\n#if 0\nI4\n#endif\n#mid\nI7\n#last",
         {"a.asm(1) A1", "i.inc(1) #first", "i.inc(2) I2", "i.inc(6) #mid", "i.inc(7) I7",
          "i.inc(8) #last", "a.asm(3) #warning back", "a.asm(4) A4"}},
        {"at the very end", "A1\nA2\n#end\n", "",
         {"a.asm(1) A1", "a.asm(2) A2", "a.asm(3) #end"}},
        {"at the very end without a line end", "A1\n#if 0\nX3\n#endif\n#end", "",
         {"a.asm(1) A1", "a.asm(5) #end"}},
        {"after a dropped pragma", "A1\n#pragma x\n#foo\nA4\n", "",
         {"a.asm(1) A1", "a.asm(3) #foo", "a.asm(4) A4"}},
        // mcpp puts every line joined by backslashes on the line where it ends.
        {"continued over two lines", "A1\n#foo a \\\n b\nA4\n", "",
         {"a.asm(1) A1", "a.asm(3) #foo a  b", "a.asm(4) A4"}},
        {"a line that a macro begins with '#' is no directive", "#define H #\nH foo\nA3\n", "",
         {"a.asm(2)  # foo", "a.asm(3) A3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write_text("a.asm", c.source);
        folder.write_text("i.inc", c.include);
        EXPECT_NE(run("a.asm", "a.i", 1).result, EXIT_FATAL);
        EXPECT_EQ(placed_lines("a.i"), c.placed);
    }
}

TEST_F(PreprocessRunTest, CSourceKeepsPragmasOnTheirLinesAndPassesNoUnknownDirective)
{
    folder.write_text("a.c",
                 "int a1;\n#foo\nint a3;\n#if 0\nint x5;\n#endif\n#pragma pack(1)\n"
                 "int a8;\n#pragma inline\nint a10;\n");
    EXPECT_EQ(run("a.c", "a.i", 0).result, EXIT_ERRORS);
    EXPECT_EQ(placed_lines("a.i"),
              (std::vector<std::string>{"a.c(1) int a1;", "a.c(3) int a3;",
                                        "a.c(7) #pragma pack(1)", "a.c(8) int a8;",
                                        "a.c(9) #pragma inline", "a.c(10) int a10;"}));
    EXPECT_EQ(messages(), "2(P:0):" + (folder / "a.c").string() + "(2):Unknown #directive \"foo\"\n");
}

// C replaces the nine trigraphs first of all, in directives, code and strings; a "??" that
// begins no trigraph stays, as in the names of a function's space variants. A line joined to
// the next by "??/" moves no later line, and a message behind it names its own line. (The
// sources spell "??" as "?\?" here, where C++ has no trigraphs.)
TEST_F(PreprocessRunTest, CSourceHasItsTrigraphsReplacedAndKeepsItsLineNumbers)
{
    folder.write_text("t.c", "?\?=define TWICE(x) ((x) * 2 ?\?/\n"
                             ")\n"
                             "int a?\?(2?\?) = ?\?< 1, TWICE(1) ?\?>;\n"
                             "int b = (1 ?\?! 2) ?\?' ?\?-3;\n"
                             "char s[] = \"?\?/\"?\?/?\?/?\?=?\?)?\?( ?\?? ?\?\?= ?\?x f?\?XD ?\?\";\n"
                             "int f?\?XD(int);\n"
                             "int c = 1 + ?\?/\n"
                             "2;\n"
                             "?\?=error here\n");
    EXPECT_EQ(run("t.c", "t.i", 0).result, EXIT_ERRORS);
    EXPECT_EQ(placed_lines("t.i"),
              (std::vector<std::string>{
                  "t.c(3) int a[2] = { 1, ((1) * 2 ) };", "t.c(4) int b = (1 | 2) ^ ~3;",
                  "t.c(5) char s[] = \"\\\"\\\\#][ ?\?? ?# ?\?x f?\?XD ?\?\";",
                  "t.c(6) int f?\?XD(int);", "t.c(8) int c = 1 + 2;"}));
    EXPECT_EQ(messages(), "2(P:0):" + (folder / "t.c").string() + "(9):#error here\n");
}

// Assembly text is no C: its "??" sequences reach the assembler as they stand.
TEST_F(PreprocessRunTest, AssemblyTextKeepsItsTrigraphSequences)
{
    folder.write_text("t.asm", "?\?=X: DB 'a?\?!?\?/'\n        MOV R0,#?\?(\n");
    EXPECT_EQ(run("t.asm", "t.i", 1).result, EXIT_CLEAN);
    EXPECT_EQ(folder.read_text("t.i"), "#line 1 \"" + (folder / "t.asm").string() +
                                           "\"\n?\?=X: DB 'a?\?!?\?/'\n        MOV R0,#?\?(\n");
}

// "#if" arithmetic is done in 64 bits, and nothing in it traps or relies on a signed overflow
// of the host's: a signed +, -, *, / or % whose value is out of range is an error and leaves
// the group out; unsigned arithmetic wraps without a word; a shift is done on the bits, as C
// compilers shift them, with a warning for a negative operand, a count that C leaves
// undefined (a negative count shifts the other way) and bits shifted out of a signed value.
// A sub-expression that is not evaluated says nothing.
TEST_F(PreprocessRunTest, IfArithmeticIsDiagnosedAndNeverTraps)
{
    const std::string kMin = "(-9223372036854775807 - 1)";
    const struct {
        std::string expression;
        bool kept;
        std::string messages;  // "kind:text" lines
    } kCases[] = {
        {kMin + " / -1", false, "2:Result of \"/\" is out of range\n"},
        {kMin + " % -1", false, "2:Result of \"%\" is out of range\n"},
        {"9223372036854775807 * 2 != 0", false, "2:Result of \"*\" is out of range\n"},
        {"-3037000500 * 3037000500 < 0", false, "2:Result of \"*\" is out of range\n"},
        {"-3037000499 * -3037000499 == 9223372030926249001", true, ""},
        {"-" + kMin + " < 0", false, "2:Result of \"unary -\" is out of range\n"},
        {"9223372036854775807 + 1", false, "2:Result of \"+\" is out of range\n"},
        {"-9223372036854775807 - 2", false, "2:Result of \"-\" is out of range\n"},
        {kMin + " / 1 < 0 && " + kMin + " % 1 == 0", true,
         "1:\"/\" of negative number isn't portable\n1:\"%\" of negative number isn't portable\n"},
        {"0u - 1 == 18446744073709551615u && 18446744073709551615u * 3 == 18446744073709551613u",
         true, ""},
        {"-1 << 1 == -2", true, "1:\"<<\" of negative number isn't portable\n"},
        {"17 << -2 == 4", true, "1:Illegal shift count \"-2\"\n"},
        {"25 >> -2 == 100", true, "1:Illegal shift count \"-2\"\n"},
        {"1 << 64 == 0", true,
         "1:Illegal shift count \"64\"\n1:Result of \"<<\" is out of range\n"},
        {"1u << 64 == 0", true, "1:Illegal shift count \"64\"\n"},
        {"-8 >> 70 == -1", true,
         "1:Illegal shift count \"70\"\n1:\">>\" of negative number isn't portable\n"},
        {"1 << 63 < 0", true, "1:Result of \"<<\" is out of range\n"},
        {"0 && 9223372036854775807 * 2", false, ""},
        {"1 || " + kMin + " / -1", true, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.expression);
        host.messages.clear();
        folder.write_text("e.c", "#if " + c.expression + "\nint kept;\n#endif\n");
        run("e.c", "e.i", 0);
        std::string said;
        for (const CapturedMessage& m : host.messages)
            said += std::to_string(m.kind) + ":" + m.text + "\n";
        EXPECT_EQ(said, c.messages);
        EXPECT_EQ(folder.read_text("e.i").find("int kept;") != std::string::npos, c.kept);
    }
}

// The preprocessor is a C90 one: __STDC__ is 1, __STDC_VERSION__ is not defined, and the
// digraphs of C94 are no tokens of it ("%:define" is no directive).
TEST_F(PreprocessRunTest, ThePreprocessorIsAC90One)
{
    folder.write_text("v.c", "#ifdef __STDC_VERSION__\nint versioned;\n#endif\n"
                             "#if __STDC__ == 1\nint standard;\n#endif\n"
                             "%:define TWO 2\nint a<:TWO:>;\n");
    EXPECT_EQ(run("v.c", "v.i", 0).result, EXIT_CLEAN);
    EXPECT_EQ(placed_lines("v.i"), (std::vector<std::string>{"v.c(5) int standard;",
                                                             "v.c(7) %:define TWO 2",
                                                             "v.c(8) int a<:TWO:>;"}));
}

// The dialect takes "//" comments. Strict ANSI C (the host's strict flag) reads "//" as C90
// does where C90 gives it a meaning sources mean: before a "*", in a skipped group that a "/*"
// after it reaches into. Anywhere else, directive lines too, it stays a comment, and the first
// one draws a warning.
TEST_F(PreprocessRunTest, SlashSlashIsACommentButInStrictAnsiC)
{
    const std::string kSource = "int i = 1 //**/ 2\n"
                                ";\n"
                                "#define SLASHES // a comment\n"
                                "#define STR(x) #x\n"
                                "#define XSTR(x) STR(x)\n"
                                "char *s = XSTR(SLASHES);\n"
                                "int j = 0\n"
                                "#if 0\n"
                                "// skipped /*\n"
                                "#else\n"
                                "// */\n"
                                "+1\n"
                                "#endif // 0\n"
                                ";\n";
    const std::string kWarning = "(3):\"//\" comments are not ANSI C (only the first is reported)\n";
    // The lines without their blanks, which macro replacement may add.
    const struct {
        uint32_t flags;
        std::vector<std::string> lines;
        std::string warning;
    } kCases[] = {
        {0, {"w.c(1)inti=1", "w.c(2);", "w.c(6)char*s=\"\";", "w.c(7)intj=0", "w.c(12)+1",
             "w.c(14);"}, ""},
        {CPP_STRICT_ANSI,
         {"w.c(1)inti=1/2", "w.c(2);", "w.c(6)char*s=\"\";", "w.c(7)intj=0", "w.c(14);"},
         "1(P:0):" + (folder / "w.c").string() + kWarning},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.flags);
        extra_flags = c.flags;
        host.messages.clear();
        folder.write_text("w.c", kSource);
        EXPECT_NE(run("w.c", "w.i", 0).result, EXIT_ERRORS);
        std::vector<std::string> lines = placed_lines("w.i");
        for (std::string& line : lines)
            std::erase(line, ' ');
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(messages(), c.warning);
    }
}

// In a function-like macro of assembly text "#" stringizes a parameter only: any other "#"
// stays, as it writes an immediate operand.
TEST_F(PreprocessRunTest, AssemblyMacrosKeepTheHashOfAnImmediate)
{
    folder.write_text("m.asm", "#define LOADK(r, k) MOV r,#(k)\n"
                               "#define LOAD5(r) MOV r,#5\n"
                               "#define JUMPS(r) MOV r,#TABLE\n"
                               "#define NAMED(k) DB #k, 0\n"
                               "        LOADK(R0, 1234H)\n"
                               "        LOAD5(R1)\n"
                               "        JUMPS(R2)\n"
                               "        NAMED(hello)\n");
    EXPECT_EQ(run("m.asm", "m.i", 1).result, EXIT_CLEAN);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(placed_lines("m.i"),
              (std::vector<std::string>{"m.asm(5)         MOV R0,#(1234H)",
                                        "m.asm(6)         MOV R1,#5",
                                        "m.asm(7)         MOV R2,#TABLE",
                                        "m.asm(8)         DB \"hello\", 0"}));
}

TEST_F(PreprocessRunTest, IllegalDefinitionIsAnErrorAndTheOthersStillApply)
{
    folder.write_text("a.asm", "A B\n");
    Outcome outcome = run("a.asm", "a.i", 1, "A=1;1B=2;B=3;");
    EXPECT_EQ(outcome.result, EXIT_ERRORS);
    EXPECT_EQ(messages(), "2(P:0):" + (folder / "a.asm").string() +
                              "(0):Illegal macro name in definition \"1B=2\"\n");
    EXPECT_EQ(folder.read_text("a.i"), "#line 1 \"" + (folder / "a.asm").string() + "\"\n1 3\n");
}

TEST_F(PreprocessRunTest, MissingSourceOrUnwritableOutputGivesThree)
{
    Outcome missing = run("none.asm", "none.i", 1);
    EXPECT_EQ(missing.result, EXIT_FATAL);
    EXPECT_EQ(missing.errors, 1u);
    EXPECT_FALSE(std::filesystem::exists(folder / "none.i"));

    folder.write_text("a.asm", "A\n");
    Outcome unwritable = run("a.asm", "no/such/dir/a.i", 1);
    EXPECT_EQ(unwritable.result, EXIT_FATAL);
    EXPECT_EQ(messages(), "3(P:0):" + (folder / "none.asm").string() +
                              "(0):Can't open source file: No such file or directory\n"
                          "3(P:0):" + (folder / "no/such/dir/a.i").string() +
                              "(0):Can't write output file: No such file or directory\n");
}

// A write that fails part of the way (as on a full disk) is the step's fatal error with the
// system's reason, and no part of the output is left.
TEST_F(PreprocessRunTest, FailedWriteOfTheOutputGivesThreeWithTheReason)
{
    std::string big;
    for (int i = 0; i < 200; ++i)
        big += "int x" + std::to_string(i) + ";\n";
    folder.write_text("big.c", big);
    Outcome outcome;
    {
        FileSizeLimit limit(100);
        outcome = run("big.c", "big.i", 0);
    }
    EXPECT_EQ(outcome.result, EXIT_FATAL);
    EXPECT_EQ(messages(), "3(P:0):" + (folder / "big.i").string() +
                              "(0):Can't write output file: File too large\n");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"big.c"});
}

// A folder, a FIFO or a device is refused before mcpp sees it: mcpp would wait for a writer of
// the FIFO for ever, and read /dev/zero without end.
TEST_F(PreprocessRunTest, SourceThatIsNoReadableFileGivesThree)
{
    std::filesystem::create_directories((folder / "folder.asm").string());
    std::string folder_source = (folder / "folder.asm").string();
    std::string fifo = (folder / "fifo.c").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string output = (folder / "x.i").string();
    const struct {
        const char* source;
        const char* reason;
    } kRefused[] = {
        {nullptr, "no name given"},
        {folder_source.c_str(), "is a folder"},
        {fifo.c_str(), "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
    };
    for (const auto& c : kRefused) {
        SCOPED_TRACE(c.source ? c.source : "null");
        host.messages.clear();
        CppFileSetStruct record{};
        record.msgOut = capture_msg_out;
        record.sourceFile = c.source;
        record.outputFile = output.c_str();
        unsigned errors = 0, warnings = 0;
        EXPECT_EQ(preprocess_record(record, &errors, &warnings), EXIT_FATAL);
        EXPECT_EQ(errors, 1u);
        EXPECT_NE(messages().find(std::string("Can't open source file: ") + c.reason),
                  std::string::npos)
            << messages();
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

// mcpp reads a line as a C string: a null character ends it there, and one at the start of a
// line ends the file, so a source or a header holding one is refused with the line, and the
// text after it is never silently dropped.
TEST_F(PreprocessRunTest, ANullCharacterRefusesItsFile)
{
    using namespace std::string_literals;
    const struct {
        const char* name;
        std::string source;
        std::string header;
        const char* file;  // the file named, with the line
    } kCases[] = {
        {"at the start of a line of the source", "int f;\n\0int g = undeclared;\n"s, "", "t.c(2)"},
        {"within a line of the source", "int f;\nint g;\0 int h;\n"s, "", "t.c(2)"},
        {"at the start of a line of a header", "#include \"h.h\"\nint f;\n"s,
         "int g;\n\n\0int h;\n"s, "h.h(3)"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        host.messages.clear();
        folder.write_text("t.c", c.source);
        folder.write_text("h.h", c.header);
        Outcome outcome = run("t.c", "t.i", 0);
        EXPECT_EQ(outcome.result, EXIT_ERRORS);
        EXPECT_EQ(outcome.warnings, 0u);
        EXPECT_EQ(messages(), "2(P:0):" + (folder / c.file).string() + ":Illegal null character\n");
    }
}

// A UTF-8 byte-order mark in front of the first line of a source is skipped, as C compilers
// skip it: the directive behind it is one, and the lines keep their numbers and names.
TEST_F(PreprocessRunTest, AByteOrderMarkAtTheStartOfASourceIsSkipped)
{
    folder.write_text("inc/h.h", "int from_header;\n");
    folder.write_text("t.c", "\xEF\xBB\xBF#include \"inc/h.h\"\n"
                             "const char *f = __FILE__;\n"
                             "int later;\n");
    EXPECT_EQ(run("t.c", "t.i", 0).result, EXIT_CLEAN);
    EXPECT_EQ(messages(), "");
    const std::string source = (folder / "t.c").string();
    EXPECT_EQ(placed_lines("t.i"),
              (std::vector<std::string>{"inc/h.h(1) int from_header;",
                                        "t.c(2) const char *f = \"" + source + "\";",
                                        "t.c(3) int later;"}));

    // An assembly source the same way, with a directive line that mcpp passes through.
    folder.write_text("a.asm", "\xEF\xBB\xBF#include \"inc/h.h\"\n#foo\nMOV R0,#1\n");
    host.messages.clear();
    EXPECT_EQ(run("a.asm", "a.i", 1).result, EXIT_WARNINGS);
    EXPECT_EQ(messages(), "1(P:0):" + (folder / "a.asm").string() +
                              "(2):Unknown #directive \"foo\"\n");
    EXPECT_EQ(placed_lines("a.i"),
              (std::vector<std::string>{"inc/h.h(1) int from_header;", "a.asm(2) #foo",
                                        "a.asm(3) MOV R0,#1"}));
}

// The address space this process holds now, in bytes.
std::size_t address_space_held()
{
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// The preprocessor holds its source's text whole. A source larger than the memory there is
// (here an address space limited as "ulimit -v" limits it, with room for the tool stack and a
// little more) stops the run with a message that names the source and says why, never with an
// internal error.
TEST_F(PreprocessRunTest, ASourceLargerThanTheMemoryThereIsIsNamedWithTheReason)
{
#if defined(__SANITIZE_ADDRESS__) || defined(XA_SANITIZED_PRODUCT)
    GTEST_SKIP() << "the address space is not capped under AddressSanitizer";
#endif
    constexpr std::size_t kRoom = std::size_t{16} << 20;
    {
        std::string line;
        for (int i = 0; i < 500; ++i)
            line += "x ";
        line += '\n';
        std::ofstream big(folder / "big.c", std::ios::binary);
        for (std::size_t written = 0; written < 2 * kRoom; written += line.size())
            big << line;
    }
    auto room = [] { return address_space_held() + kernel::kToolStackSize + kRoom; };
    EXPECT_EQ(run_limited(RLIMIT_AS, room, "big.c", "big.i"),
              "3\n3(P:0):" + (folder / "big.c").string() + "(0):Not enough memory\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "big.i"));
}

TEST_F(PreprocessRunTest, EachRunInTheSameProcessStartsClean)
{
    // mcpp keeps macros, include directories and modes in globals of its own.
    folder.write_text("inc/d.inc", "INCLUDED\n");
    folder.write_text("a.asm", "#define LOCAL 1\n#include \"d.inc\"\n; it's\nUSER LOCAL\n");
    folder.write_text("b.c", "#include \"d.inc\"\nUSER LOCAL\nchar c = 'x;\n");

    EXPECT_EQ(run("a.asm", "a.i", 1, "USER=5;", (folder / "inc").string()).result, EXIT_CLEAN);
    EXPECT_NE(folder.read_text("a.i").find("\n5 1\n"), std::string::npos);

    // Without the directory, the definitions and assembler mode of the first run.
    Outcome second = run("b.c", "b.i", 0);
    EXPECT_EQ(second.result, EXIT_ERRORS);
    EXPECT_EQ(second.errors, 2u);  // the include file and the apostrophe
    EXPECT_NE(folder.read_text("b.i").find("\nUSER LOCAL\n"), std::string::npos);

    // And once more as the first time.
    host.messages.clear();
    EXPECT_EQ(run("a.asm", "c.i", 1, "USER=5;", (folder / "inc").string()).result, EXIT_CLEAN);
    EXPECT_EQ(folder.read_text("c.i"), folder.read_text("a.i"));
}

// A diagnostic longer than the steps by which mcpp's own memory buffers grow (one that quotes
// a long macro call) once overran them and broke mcpp down; it reaches the host as an error.
TEST_F(PreprocessRunTest, LongDiagnosticsReachTheHost)
{
    std::string macro_fan = "#define f(x) x f(";
    for (int i = 0; i < 900; ++i)
        macro_fan += "f(";
    macro_fan += "\nf(";
    for (int i = 0; i < 100; ++i)
        macro_fan += "f(";
    macro_fan += "1" + std::string(101, ')') + "\n";
    std::string many_arguments = "#define M(a) a\nint x = M(\n";
    for (int i = 0; i < 30'000; ++i)
        many_arguments += "y,\n";
    many_arguments += "z);\n";
    const struct {
        const char* name;
        std::string source;
        const char* message;
    } kCases[] = {
        {"a macro whose expansion keeps opening calls", macro_fan,
         "Buffer overflow expanding macro \"f\""},
        {"a call of 30,001 arguments", many_arguments,
         "More than necessary 1 argument(s) in macro call \"M( y, y,"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        host.messages.clear();
        folder.write_text("long.c", c.source);
        Outcome outcome = run("long.c", "long.i", 0);
        EXPECT_EQ(outcome.result, EXIT_ERRORS);
        ASSERT_FALSE(host.messages.empty());
        EXPECT_EQ(host.messages[0].kind, MSG_ERROR);
        EXPECT_TRUE(host.messages[0].text.starts_with(c.message))
            << host.messages[0].text.substr(0, 200);
    }
}

// Names the preprocessor cannot take are refused with the reason: an include folder longer
// than a path may be (mcpp would overrun a buffer on it) or whose name holds a line end is not
// searched, and a source whose name holds a line end is not preprocessed, since the "#line"
// lines would carry those names. The process that called goes on.
TEST_F(PreprocessRunTest, NamesThatCannotBeTakenAreRefusedWithTheReason)
{
    const std::string long_folder = "/" + std::string(4100, 'd');
    const std::string line_end = "holds a line end, which the #line lines of the preprocessed "
                                 "text cannot carry";
    folder.write_text("x\ny/h.inc", "FROM_THE_FOLDER\n");
    const struct {
        const char* name;
        std::string source;
        std::string include_path;
        const char* written;   // what the .i file holds, when it is still written
        std::string messages;  // "<source>" stands for the source's full path
    } kCases[] = {
        {"an include folder longer than a path may be", "a.asm", long_folder, "MOV R0,#1\n",
         "2(P:0):<source>(0):The include folder /" + std::string(59, 'd') +
             "... is not searched: its name has 4101 characters, 4095 at most\n"},
        {"an include folder whose name holds a line end", "b.asm",
         (folder / "x\ny").string(), "#line 1",
         "2(P:0):<source>(0):The include folder " +
             (folder / "x\\ny").string().substr(0, 60) +
             ((folder / "x\\ny").string().size() > 60 ? "..." : "") +
             " is not searched: its name " + line_end + "\n"
             "2(P:0):<source>(1):Can't open include file \"h.inc\"\n"},
        {"a source whose name holds a line end", "c\nd.asm", "", nullptr,
         "2(P:0):<source>(0):The name of the source " + line_end + "\n"},
    };
    folder.write_text("a.asm", "MOV R0,#1\n");
    folder.write_text("b.asm", "#include \"h.inc\"\n");
    folder.write_text("c\nd.asm", "MOV R0,#1\n");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        host.messages.clear();
        std::filesystem::remove(folder / "out.i");
        Outcome outcome = run(c.source, "out.i", 1, "", c.include_path);
        EXPECT_EQ(outcome.result, EXIT_ERRORS);
        std::string expected = c.messages;
        for (std::size_t at; (at = expected.find("<source>")) != std::string::npos;)
            expected.replace(at, 8, (folder / c.source).string());
        EXPECT_EQ(messages(), expected);
        if (c.written)
            EXPECT_NE(folder.read_text("out.i").find(c.written), std::string::npos);
        else
            EXPECT_FALSE(std::filesystem::exists(folder / "out.i"));
    }
    // The next run is as any other.
    host.messages.clear();
    folder.write_text("e.asm", "#define N 3\nMOV R0,#N\n");
    EXPECT_EQ(run("e.asm", "e.i", 1).result, EXIT_CLEAN);
    EXPECT_NE(folder.read_text("e.i").find("MOV R0,#3\n"), std::string::npos);
}

}  // namespace
