// The library as the host loads it: Convert, then GetErrInfo for that call's records.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "run_program.h"

#include "tool_entries.h"
#include "translate_fixture.h"

namespace {

// Loads convert.so at run time and drives it through its two entry points, as a host program
// would. SetUp opens the library and resolves both symbols, call passes an argument vector to
// Convert, and info_ then copies out the records which that call left inside the library. Those
// records belong to the latest Convert call, so a test must query them before it calls again.
class ConvertLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        // RTLD_NOW makes an unresolved function fail here with a dlerror text instead of in the
        // middle of a test.
        handle_ = dlopen(XA_BIN_DIR "/convert.so", RTLD_NOW | RTLD_LOCAL);
        ASSERT_TRUE(handle_) << dlerror();
        convert_ = reinterpret_cast<TranslateEntry>(dlsym(handle_, "Convert"));
        info_ = reinterpret_cast<TranslatorInfoEntry>(dlsym(handle_, "GetErrInfo"));
        ASSERT_TRUE(convert_ && info_);
    }
    void TearDown() override
    {
        // TearDown runs even when an assertion in SetUp failed, so the handle can still be null
        // here.
        if (handle_)
            dlclose(handle_);
    }
    int call(std::vector<std::string> args)
    {
        // The pointers lead into the strings of args, which is held by value and so outlives the
        // Convert call. No null pointer ends the array; argc alone bounds it.
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        return convert_(static_cast<int>(argv.size()), argv.data());
    }

    void* handle_ = nullptr;
    TranslateEntry convert_ = nullptr;
    TranslatorInfoEntry info_ = nullptr;
};

TEST_F(ConvertLibrary, AnswersResultsAndCopiesAtMostMaxRecords)
{
    ecpp::testing::TempFolder folder;
    std::string bad = folder.write("bad.cpp", "int f(int a = 1);\nint g(int b = 2);\n");
    EXPECT_EQ(call({"", bad, "-O:" + folder.path()}), 2);
    std::vector<ConvertErrInfo> records(3);
    // With every byte set to 0x7f, an int the library leaves alone reads 0x7f7f7f7f, which is how
    // the untouched second record is recognised below.
    std::memset(records.data(), 0x7f, records.size() * sizeof(ConvertErrInfo));
    EXPECT_EQ(info_(records.data(), 1), 1);
    EXPECT_EQ(records[0].type, 2);
    EXPECT_EQ(records[0].line, 1);
    EXPECT_EQ(std::string(records[0].file), bad);
    EXPECT_EQ(records[1].type, 0x7f7f7f7f);   // max 1: nothing written past the first
    // Reading does not use the records up: after one was copied with max 1, a second query still
    // returns both, one for each bad line.
    EXPECT_EQ(info_(records.data(), 3), 2);

    std::string good = folder.write("good.cpp", "int f(int a) { return a; }\n");
    EXPECT_EQ(call({"", good, "-O:" + folder.path(), "-BE:NONE"}), 0);
    // A successful call leaves no records, so the two of the failed call before it are gone.
    EXPECT_EQ(info_(records.data(), 3), 0);

    EXPECT_EQ(call({"", good, "-Q"}), 3);
    EXPECT_EQ(info_(records.data(), 3), 1);
    EXPECT_EQ(records[0].number, 2);
}

std::string times(const std::string& text, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += text;
    return out;
}

// The deepest nesting of each kind the translator takes, and one level more, with the caller's
// stack as small as "ulimit -s 1024" makes it: the first translates, the second is refused.
TEST_F(ConvertLibrary, DeepestNestingWithASmallStack)
{
    // Each limit counts in the unit of its own generator. The else-if chain repeats n - 1 times
    // because the opening if is the first level, so 1018 means 1018 ifs in all.
    const struct {
        const char* name;
        std::function<std::string(int)> source;
        int limit;
    } kKinds[] = {
        {"blocks", [](int n) { return "void f() {\n" + times("{\n", n) + times("}\n", n) + "}\n"; },
         1024},
        {"else-if chain",
         [](int n) {
             return "int f(int a) { if (a == 0) return 0;\n" +
                    times("else if (a == 1) return 1;\n", n - 1) + "return 2; }\n";
         },
         1018},
        {"binary chain", [](int n) { return "int f(int a) { return a" + times(" + a", n) + "; }\n"; },
         1018},
        {"conditional chain",
         [](int n) { return "int f(int a) { return " + times("a ? 1 : ", n) + "0; }\n"; }, 1018},
        {"parentheses",
         [](int n) { return "int f(int a) { return " + times("(", n) + "a" + times(")", n) + "; }\n"; },
         254},
        {"unary operators",
         [](int n) { return "int f(int a) { return " + times("- ", n) + "a; }\n"; }, 254},
        {"pointer declarator", [](int n) { return "int " + times("*", n) + "p;\n"; }, 1022},
    };
    ecpp::testing::TempFolder folder;
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        for (int depth : {kind.limit, kind.limit + 1}) {
            std::string source = folder.write("deep.cpp", kind.source(depth));
            int result = run_in_child_with_stack(std::size_t{1} << 20, [&] {
                return call({"", source, "-O:" + folder.path()});
            });
            EXPECT_EQ(result, depth == kind.limit ? 0 : 2) << depth;
        }
    }
}

TEST_F(ConvertLibrary, LongTextsAreCutInsideTheirFields)
{
    ecpp::testing::TempFolder folder;
    std::string long_name(2000, 'x');
    EXPECT_EQ(call({"", "-" + long_name}), 3);
    ConvertErrInfo record;
    ASSERT_EQ(info_(&record, 1), 1);
    // A length of exactly the field size less one shows that the text fills the field and that its
    // last byte is the terminator.
    EXPECT_EQ(std::strlen(record.file), sizeof record.file - 1);
    EXPECT_EQ(std::strlen(record.text), sizeof record.text - 1);
}

}  // namespace
