// The C translation: golden texts per feature, the output file written whole or not at all,
// and link mode.
#include <gtest/gtest.h>

#include <filesystem>

#include "c_writer.h"
#include "golden_files.h"

namespace {

using namespace ecpp::testing;

class GoldenTranslation : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenTranslation, WritesTheExpectedC)
{
    const GoldenCase& golden = GetParam();
    TempFolder folder;
    Translation translation = translate_golden(folder, golden.name, golden.args);
    ASSERT_EQ(translation.result, 0);
    EXPECT_EQ(translation.c_text, golden_text(golden.name, translation.c_text));
}

INSTANTIATE_TEST_SUITE_P(Features, GoldenTranslation, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& test) { return test.param.name; });

// "bit" and "sfr" name XA storage the C compiler must see: an sfr spelt as a plain byte
// would silently become RAM.
TEST(CTranslation, KeepsTheXaTypeWordsOfBitsAndSfrs)
{
    auto run = translate_text("bit ready;\nsfr port1;\nsfr unsigned char port2;\n");
    ASSERT_EQ(run->log.errors(), 0u);
    std::string text = ecpp::write_c_unit(run->unit, {});
    for (const char* line : {"bit ready;", "sfr unsigned char port1;", "sfr unsigned char port2;"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
}

// An object declared as the whole body of an if or a loop ends with that body, also when its
// class has a destructor and no constructor.
TEST(CTranslation, DestroysAnObjectDeclaredAsTheWholeBodyOfAStatement)
{
    auto run = translate_text("class Tail {\npublic:\n    ~Tail() {}\n};\n"
                              "void once(int c)\n{\n    if (c)\n        Tail t;\n}\n"
                              "void loop(int c)\n{\n    while (c--)\n        Tail t;\n}\n");
    ASSERT_EQ(run->log.errors(), 0u);
    std::string text = ecpp::write_c_unit(run->unit, {});
    std::size_t calls = 0;
    for (std::size_t at = text.find("__dt__4TailFv(&t)"); at != std::string::npos;
         at = text.find("__dt__4TailFv(&t)", at + 1))
        ++calls;
    EXPECT_EQ(calls, 2u) << text;
}

// What the C compiler refuses never reaches the output, whatever the source says.
TEST(CTranslation, HoldsNoLineCommentsOrCxxWords)
{
    for (const GoldenCase& golden : kGoldenCases) {
        TempFolder folder;
        std::string text = translate_golden(folder, golden.name, golden.args).c_text;
        EXPECT_EQ(text.rfind("#line 1 \"", 0), 0u) << golden.name;
        text.erase(0, text.find('\n'));   // the first line names the file
        EXPECT_EQ(text.find("//"), std::string::npos) << golden.name;
        for (const char* word : {"class ", "bool ", "true", "false", "operator", "::"})
            EXPECT_EQ(text.find(word), std::string::npos) << golden.name << ": " << word;
    }
}

TEST(CTranslation, AFailedSourceRemovesItsOlderTranslationAndAGoodOneReplacesIt)
{
    TempFolder folder;
    std::string source = folder.write("unit.cpp", "int f(int a) { return a; }\n");
    std::vector<std::string> args = {"", source, "-O:" + folder.path()};
    std::filesystem::path output = std::filesystem::path(folder.path()) / "unit.c";

    folder.write("unit.c", "old text\n");
    EXPECT_EQ(translate_args(args)->log.result(), 0);
    EXPECT_NE(read_file(output).find("int f__Fi(int a)"), std::string::npos);

    folder.write("unit.cpp", "int f(int a) { return a; }\nint f(int b) { return b; }\n");
    EXPECT_EQ(translate_args(args)->log.result(), 2);
    EXPECT_FALSE(std::filesystem::exists(output));
    // Nothing but the sources is left: no temporary of the output.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"unit.cpp"});
}

TEST(CTranslation, AnOutputThatCannotBePutInPlaceFailsTheRunAndLeavesNoTemporary)
{
    TempFolder folder;
    std::string source = folder.write("unit.cpp", "int f(int a) { return a; }\n");
    std::filesystem::create_directories(std::filesystem::path(folder.path()) / "unit.c");   // in the way
    std::vector<std::string> args = {"", source, "-O:" + folder.path()};
    auto blocked = translate_args(args);
    EXPECT_EQ(blocked->log.result(), 3);
    ASSERT_EQ(blocked->log.records().size(), 1u);
    EXPECT_NE(std::string(blocked->log.records()[0].text).find("unit.c"), std::string::npos);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++entries;
    EXPECT_EQ(entries, 2u);   // the source and the folder in the way
}

// Link mode writes the table of static initialisers, reading no source: the project's first
// file may be of any kind.
TEST(LinkMode, WritesTheInitialiserTableUnderTheStem)
{
    TempFolder folder;
    std::string first = folder.write("start.asm", "        END\n");
    std::filesystem::create_directories(std::filesystem::path(folder.path()) / "out");
    std::string out = folder.path() + "/out";
    for (std::string stem : {"demo", "/elsewhere/demo"}) {
        std::vector<std::string> args = {"", first, "--ecpp_dbg", "-LLINK:" + stem, "-BE:NONE",
                                         "-O:" + out, "-NOHASH", "-I", "-CCNOPREPROCESS"};
        auto run = translate_args(args);
        EXPECT_EQ(run->log.result(), 0) << stem;
        EXPECT_TRUE(run->log.records().empty());
        EXPECT_EQ(read_file(out + "/demo_lnk.c"),
                  "#line 1 \"" + out + "/demo_lnk.c\"\n"
                  "/* The static initialisers to run before main, ended by a null entry. */\n"
                  "void (*_inittab[1])(void) = { 0 };\n");
        std::filesystem::remove(out + "/demo_lnk.c");
    }
    EXPECT_FALSE(std::filesystem::exists(out + "/start.c"));
}

}  // namespace
