// Initialized declarations compiled whole: the data lines of static initial values in their
// initialization records and in the constant area, the messages of initializers that do not
// fit their object, and the code of automatic initializers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "compile_fixture.h"
#include "output/module_output.h"
#include "parse/parser.h"
#include "parse/unit_output.h"

namespace {

std::string module_text(CompileFixture& f, std::string_view body, CompileRun** out = nullptr)
{
    CompileRun& run = f.open("#line 1 \"u.c\"\n" + std::string(body) + "\n");
    parse_unit(run);
    if (run.output.assembly.empty())
        write_module(run);
    if (out)
        *out = &run;
    return run.output.assembly;
}

// The body of the unit's ?INIT segment.
std::string init_records(const std::string& text)
{
    std::size_t start = text.find("?INIT\tSEGMENT\n\n");
    if (start == std::string::npos)
        return "";
    start += std::string("?INIT\tSEGMENT\n").size();
    return text.substr(start, text.find("\n\tENDS", start) - start);
}

struct Refused {
    const char* source;
    std::vector<int> messages;
};

struct Layout {
    const char* source;
    const char* records;   // the ?INIT body
};

TEST(StaticInitializers, RecordsHoldTheValuesInTheirTypesForms)
{
    const Layout kCases[] = {
        {"int x = 5;", "\n\tDW\t2002h\n\tDW\tOFFSET x\n\tDW\t5"},
        // The terminator is zero fill. The count is the object's size, odd or even: after an
        // odd count a pad byte ends the record, which the start-up code steps over.
        {"char s[] = \"abc\";", "\n\tDW\t2004h\n\tDW\tOFFSET s\n\tDB\t97, 98, 99\n\tDB\t0"},
        {"char s[3] = \"abc\";", "\n\tDW\t2003h\n\tDW\tOFFSET s\n\tDB\t97, 98, 99\n\tDB\t0"},
        // Twelve zero bytes: nine on the first line, three on the second.
        {"char s[14] = \"ab\";",
         "\n\tDW\t200eh\n\tDW\tOFFSET s\n\tDB\t97, 98\n\tDB\t0, 0, 0, 0, 0, 0, 0, 0, 0\n\tDB\t0, 0, 0"},
        {"int a[4] = {1, 2};", "\n\tDW\t2008h\n\tDW\tOFFSET a\n\tDW\t1\n\tDW\t2\n\tDW\t0\n\tDW\t0"},
        {"struct { char c; int i; } x = {1, 2};", "\n\tDW\t2004h\n\tDW\tOFFSET x\n\tDB\t1\n\tDB\t0\n\tDW\t2"},
        {"struct { int a:4; int b:4; } y = {1, 2};", "\n\tDW\t2002h\n\tDW\tOFFSET y\n\tDW\t33"},
        {"struct { int a:4; int b:4; int c; } x = {1};", "\n\tDW\t2004h\n\tDW\tOFFSET x\n\tDW\t1\n\tDW\t0"},
        {"struct { struct { int p, q; } s[2]; int n; } y = { { {1, 2} }, 3 };",
         "\n\tDW\t200ah\n\tDW\tOFFSET y\n\tDW\t1\n\tDW\t2\n\tDW\t0\n\tDW\t0\n\tDW\t3"},
        // Long and floating values are hexadecimal words, the low word first.
        {"long l = 131073L;", "\n\tDW\t2004h\n\tDW\tOFFSET l\n\tDW\t01h\n\tDW\t02h"},
        {"float f = 1.5;", "\n\tDW\t2004h\n\tDW\tOFFSET f\n\tDW\t00h\n\tDW\t03fc0h"},
        {"unsigned u = 65535u; char c = 200; unsigned char b = 200;",
         "\n\tDW\t2002h\n\tDW\tOFFSET u\n\tDW\t65535"
         "\n\tDW\t2001h\n\tDW\tOFFSET c\n\tDB\t-56\n\tDB\t0"
         "\n\tDW\t2001h\n\tDW\tOFFSET b\n\tDB\t200\n\tDB\t0"},
        {"struct { char n[4]; int v; } r = {\"ab\", 5};",
         "\n\tDW\t2006h\n\tDW\tOFFSET r\n\tDB\t97, 98\n\tDB\t0, 0\n\tDW\t5"},
        // A pointer keeps the string's address; the string gets a record of its own.
        {"char *p = \"xy\";",
         "\n\tDW\t2002h\n\tDW\tOFFSET p\n\tDW\tOFFSET ?CS_1\n\tDW\t2004h\n\tDW\tOFFSET ?CS_1\n\tDB\t120, 121, 0\n\tDB\t0"},
        {"int t[2]; int *q = t;", "\n\tDW\t2002h\n\tDW\tOFFSET q\n\tDW\tOFFSET t"},
        // Values computed at compile time: folded, negated, cast, addresses of objects.
        {"int n = -1; int e = 2 + 3 * 4; int c = (char)300;",
         "\n\tDW\t2002h\n\tDW\tOFFSET n\n\tDW\t-1\n\tDW\t2002h\n\tDW\tOFFSET e\n\tDW\t14"
         "\n\tDW\t2002h\n\tDW\tOFFSET c\n\tDW\t44"},
        {"int x; int *p = &x;", "\n\tDW\t2002h\n\tDW\tOFFSET p\n\tDW\tOFFSET x"},
        // A typedef of an array without dimension leaves the typedef as it was.
        {"typedef int A[]; A a = {1, 2}; A b = {3};",
         "\n\tDW\t2004h\n\tDW\tOFFSET a\n\tDW\t1\n\tDW\t2\n\tDW\t2002h\n\tDW\tOFFSET b\n\tDW\t3"},
        {"xdata int v = 3;", "\n\tDW\t3002h\n\tDW\tOFFSET v\n\tDW\t3"},
        // Bits are set and cleared by records of their own.
        {"bit b = 1; bit c = 0;", "\n\tDW\t6144 + OFFSET b\n\n\tDW\t4096 + OFFSET c\n"},
    };
    for (const Layout& c : kCases) {
        CompileFixture f;
        std::string text = module_text(f, c.source);
        EXPECT_EQ(init_records(text), c.records) << c.source << "\n" << text;
        EXPECT_EQ(f.host.numbers(), std::vector<int>{}) << c.source;
    }
}

TEST(StaticInitializers, ThreeHundredBytesTakeACountWordAndPartialBlocksAreMarked)
{
    CompileFixture f;
    CompileRun* run = nullptr;
    std::string text = module_text(f, "char big[300] = {1, 2};\nint whole[2] = {1, 2};", &run);
    std::string records = init_records(text);
    EXPECT_NE(records.find("\n\tDW\t2000h\n\tDW\t012ch\n\tDW\tOFFSET big\n\tDB\t1\n\tDB\t2\n\tDB\t0\n"),
              std::string::npos) << records;
    EXPECT_NE(records.find("\n\tDW\t2004h\n\tDW\tOFFSET whole\n\tDW\t1\n\tDW\t2"), std::string::npos) << records;
    const std::vector<InitBlock>& blocks = run->initializers.global_blocks;
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_TRUE(blocks[0].partial);
    EXPECT_FALSE(blocks[1].partial);
}

TEST(StaticInitializers, CodeObjectsAndStaticLocalsAreLaidOut)
{
    CompileFixture f;
    std::string text = module_text(f, "code int table[3] = {1, 2, 3};\n"
                                      "int f(void) { static char n = 7; return 0; }");
    EXPECT_NE(text.find("\ntable:\n\tDW\t1\n\tDW\t2\n\tDW\t3"), std::string::npos) << text;
    // The static local's name carries its function and its number.
    EXPECT_NE(init_records(text).find("\n\tDW\t2001h\n\tDW\tOFFSET n_f_"), std::string::npos) << text;
    EXPECT_NE(init_records(text).find("\n\tDB\t7\n\tDB\t0"), std::string::npos) << text;
}

TEST(StaticInitializers, InitializersThatDoNotFitAreRefused)
{
    const Refused kCases[] = {
        {"char s[2] = \"abc\";", {204}},
        {"int b[2] = {1, 2, 3};", {203}},
        {"union { int i; char c; } u = {1, 2};", {203}},
        {"struct s { int a; }; struct s v = 1;", {117}},
        {"char m[] = {\"ab\", \"cd\"};", {114}},
        // Without the array's size the messages are those of an array with it.
        {"int m[][2] = {{1, 2, 3}, 4};", {203, 15}},
        {"struct { char n[2]; int v; } d[] = {\"abc\", 1};", {15, 204}},
        {"int z = {{1}};", {205}},
        {"int w[3] = \"ab\";", {211}},
        // &"ab" is the address of a char[3]: an array takes no address, a pointer to char takes
        // it with a warning, and a pointer to an array of another element not at all.
        {"char s[] = &\"ab\";", {211}},
        {"char *p = &\"ab\";", {8}},
        {"int (*p)[] = &\"ab\";", {211}},
        {"char (*p)[] = \"ab\";", {211}},
        {"int v = \"ab\";", {212}},
        {"int f(int p) { static int s = p; return 0; }", {212}},
        {"struct t; struct t v = {1};", {244}},
        // Brace elision below the top level warns, once for each aggregate, and goes on.
        {"int a[2][2] = { 1, 2, 3, 4 };", {15, 15}},
        {"static int f(void) { static int a[2][2] = { {1, 2}, 3, 4 }; return 0; }", {15}},
    };
    for (const Refused& c : kCases) {
        CompileFixture f;
        module_text(f, c.source);
        EXPECT_EQ(f.host.numbers(), c.messages) << c.source;
    }
}

TEST(StaticInitializers, BraceElisionTakesTheValuesFromTheEnclosingList)
{
    CompileFixture f;
    std::string text = module_text(f, "int a[2][2] = { 1, 2, {3} };");
    EXPECT_EQ(init_records(text), "\n\tDW\t2008h\n\tDW\tOFFSET a\n\tDW\t1\n\tDW\t2\n\tDW\t3\n\tDW\t0");
    EXPECT_EQ(f.host.numbers(), std::vector<int>{15});
}

// An array declared without its size has as many elements as its list fills, each element
// taking one braced item or, its braces left out, the items its scalars and strings need: the
// object's size is in its record's first word.
TEST(StaticInitializers, AnArrayWithoutSizeHasTheElementsItsListFills)
{
    const struct { const char* source; const char* head; } kCases[] = {
        {"struct { int a, b; } d[] = {{1, 2}, 3, 4};", "2008h\n\tDW\tOFFSET d\n"},
        {"struct { int a, b; } d[] = {1, 2, {3}, 4};", "200ch\n\tDW\tOFFSET d\n"},
        {"struct { char n[4]; int v; } a[] = {{\"ab\", 1}, \"cd\", 2, \"ef\"};", "2012h\n\tDW\tOFFSET a\n"},
        {"struct { char *n; int v[2]; char c; } a[] = {\"x\", 1, 2, 'p', \"y\", 3, 4, 'q'};",
         "2010h\n\tDW\tOFFSET a\n"},
        {"int m[][3] = {{1}, 4, 5, 6, 7};", "2012h\n\tDW\tOFFSET m\n"},
        {"char r[][4] = {\"ab\", {'c'}, 'd', 'e', 'f', 'g', 'h'};", "2010h\n\tDW\tOFFSET r\n"},
        {"union { int a[2]; int x; } u[] = {{{1, 2}}, 3, 4, 5};", "200ch\n\tDW\tOFFSET u\n"},
        {"struct { unsigned a : 4; unsigned : 4; unsigned b : 4; } f[] = {{1, 2}, 3, 4, 5};",
         "2006h\n\tDW\tOFFSET f\n"},
    };
    for (const auto& c : kCases) {
        CompileFixture f;
        std::string records = init_records(module_text(f, c.source));
        EXPECT_NE(records.find(std::string("\n\tDW\t") + c.head), std::string::npos) << c.source << records;
        for (int number : f.host.numbers())
            EXPECT_EQ(number, 15) << c.source;
    }
}

// A string that reaches an array of structures or pointers written without its braces (a
// member array, a row) is the value of its first element or of the first structure's first
// member, not the array's whole initializer.
TEST(StaticInitializers, AStringReachingAnArrayWithoutBracesIsAnElementsValue)
{
    CompileFixture f;
    std::string text = module_text(f, "struct { struct { char n[3]; int v; } in[2]; } a = {\"ab\", 1, \"cd\", 2};");
    EXPECT_EQ(init_records(text), "\n\tDW\t200ch\n\tDW\tOFFSET a\n\tDB\t97, 98\n\tDB\t0, 0\n\tDW\t1"
                                  "\n\tDB\t99, 100\n\tDB\t0, 0\n\tDW\t2");
    for (int number : f.host.numbers())
        EXPECT_EQ(number, 15);

    CompileFixture g;
    text = module_text(g, "typedef char *T; T m[2][2] = {\"a\", \"b\", \"c\"};");
    EXPECT_NE(init_records(text).find("\n\tDW\t2008h\n\tDW\tOFFSET m\n\tDW\tOFFSET ?CS_1\n\tDW\tOFFSET ?CS_2\n"
                                      "\tDW\tOFFSET ?CS_3\n\tDW\t0"),
              std::string::npos) << text;
    for (int number : g.host.numbers())
        EXPECT_EQ(number, 15);
}

// &"..." is the address of the string's array: a pointer to an array takes the string's
// object, placed in the space the pointer points into.
TEST(StaticInitializers, AddressOfAStringIsItsObjectsAddress)
{
    CompileFixture f;
    std::string text = module_text(f, "char (*p)[] = &\"ab\"; code char (*q)[3] = &\"cd\";");
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
    EXPECT_NE(init_records(text).find("\tDW\tOFFSET ?CS_1\n"), std::string::npos) << text;
    EXPECT_NE(init_records(text).find("\tDW\tOFFSET ?CS_2"), std::string::npos) << text;
    std::size_t code = text.find("?CODE\tSEGMENT");
    ASSERT_NE(code, std::string::npos) << text;
    EXPECT_NE(text.find("?CS_2:\n\tDB\t99, 100, 0\n", code), std::string::npos) << text;
}

// A member array without a dimension takes as many values as it is given: the block refuses
// the entries past its size once, instead of growing past the object.
TEST(StaticInitializers, EntriesBeyondTheObjectAreRefusedOnce)
{
    CompileFixture f;
    CompileRun* run = nullptr;
    module_text(f, "struct { int n; int v[]; } w = {1, {2, 3, 4, 5, 6}};", &run);
    // 279: the member without size; 209: the values past the structure.
    EXPECT_EQ(f.host.numbers(), (std::vector<int>{279, 209}));
    ASSERT_EQ(run->initializers.global_blocks.size(), 1u);
    EXPECT_LE(static_cast<long>(run->initializers.global_blocks[0].values.size()),
              run->initializers.global_blocks[0].capacity + 1);
}

// The code text of the function f, from its label to the end of its block.
std::string function_code(const std::string& text)
{
    std::size_t start = text.find("\nf:\n");
    return start == std::string::npos ? "" : text.substr(start, text.find("\n@BLOCK_FINISH", start) - start);
}

TEST(AutomaticInitializers, ScalarsAreStoredAndAggregatesCopiedFromTheirImage)
{
    CompileFixture f;
    std::string text = module_text(f, "void f(void) { int k = 5; int a[3] = {1, 2, 3}; }");
    // The image's label is numbered with the code labels.
    std::size_t at = text.find("\n?LI");
    ASSERT_NE(at, std::string::npos) << text;
    std::string label = text.substr(at + 1, text.find(':', at) - at - 1);
    EXPECT_NE(text.find("\n" + label + ":\n\tDW\t1\n\tDW\t2\n\tDW\t3\n\tENDS"), std::string::npos) << text;
    std::string code = function_code(text);
    EXPECT_NE(code.find("\tMOV.w\t[r7+"), std::string::npos) << code;
    EXPECT_NE(code.find("],#5\n"), std::string::npos) << code;
    EXPECT_NE(code.find("\tMOV\tr0,# OFFSET " + label + "\n\tMOVS\tr1,#3\n"), std::string::npos) << code;
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
}

// C90 asks an automatic aggregate's initializer list for constants; a value known only at run
// time is taken, with warning 231 for each such item, and draws no other message.
bool only_run_time_item_warnings(const std::vector<int>& numbers)
{
    return !numbers.empty() && std::all_of(numbers.begin(), numbers.end(), [](int n) { return n == 231; });
}

// An automatic aggregate's values that are known only at run time (a parameter, the address
// of a local) have zero in the image and are stored into their places after the copy; the
// address of a local once ended the compile with an exception instead.
TEST(AutomaticInitializers, ValuesKnownAtRunTimeAreStoredAfterTheImage)
{
    CompileFixture f;
    std::string text = module_text(f, "void f(int p) { int a[3] = {1, p, 3}; }");
    EXPECT_EQ(f.host.numbers(), std::vector<int>{231});
    EXPECT_NE(text.find(":\n\tDW\t1\n\tDW\t0\n\tDW\t3\n"), std::string::npos) << text;
    std::string code = function_code(text);
    std::size_t copy = code.find("\tDJNZ\t");
    std::size_t store = code.find("\tMOV\t[r7+16+2],");
    ASSERT_NE(copy, std::string::npos) << code;
    EXPECT_NE(store, std::string::npos) << code;
    EXPECT_GT(store, copy) << code;

    CompileFixture g;
    module_text(g, "int f(void) { int *a = 0; int **b[2] = { &a, &a }; return b[1] != 0; }");
    EXPECT_EQ(g.host.numbers(), (std::vector<int>{231, 231}));
}

// The bytes the code puts on the stack top (PUSH, a numeric SUB from r7) less those it takes
// off (POP, a numeric ADD to r7); the frame's own reservation is named, not numeric.
long stack_top_balance(const std::string& code)
{
    long bytes = 0;
    std::istringstream lines(code);
    for (std::string line; std::getline(lines, line);) {
        bool push = line.starts_with("\tPUSH\t");
        if (push || line.starts_with("\tPOP\t")) {
            long words = 1 + std::count(line.begin(), line.end(), ',');
            bytes += push ? 2 * words : -2 * words;
        } else if ((line.starts_with("\tSUB\tr7,#") || line.starts_with("\tADD\tr7,#")) &&
                   std::isdigit(static_cast<unsigned char>(line[9]))) {
            long amount = std::stol(line.substr(9));
            bytes += line[1] == 'S' ? amount : -amount;
        }
    }
    return bytes;
}

// The values of an automatic aggregate known only at run time are all made before the first
// is stored: with more of them than registers hold, they wait on the stack top and come off
// again for their stores. Each address of a local is as wide as the model's data pointers
// (far, segment 0, in the large ones), so what a push keeps is what its pop takes.
TEST(AutomaticInitializers, RunTimeValuesBeyondTheRegistersComeOffTheStackAgain)
{
    const char* const kSources[] = {
        "void f(void) { long v; long *p[8] = {&v, &v, &v, &v, &v, &v, &v, &v}; }",
        "void f(void) { long v; long *p = &v; long **q[2][4] = {{&p, 0, &p, &p}, {0, &p, &p, 0}}; }",
        "int g(int); void f(int n) { long b; long l[6] = {b, b + n, n, g(n), b - n, n * 2L}; }",
    };
    for (int32_t data_model : {2, 3, 4, 5}) {
        for (const char* source : kSources) {
            SCOPED_TRACE(testing::Message() << "data model " << data_model << ": " << source);
            CompileFixture f;
            f.record().dataModel = f.record().genDataModel = data_model;
            std::string code = function_code(module_text(f, source));
            EXPECT_TRUE(only_run_time_item_warnings(f.host.numbers()));
            EXPECT_EQ(stack_top_balance(code), 0) << code;
            if (data_model >= 4) {
                EXPECT_EQ(code.find("?C_DS"), std::string::npos) << code;   // no near address widened
            }
        }
    }
}

// A local char array takes a string as one at file level does: without its terminator when
// the characters fill it, refused only when they do not fit.
TEST(AutomaticInitializers, CharArrayTakesAStringThatFillsIt)
{
    CompileFixture f;
    std::string text = module_text(f, "void f(void) { char s[3] = \"abc\"; char t[5] = \"ab\"; }");
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
    // Both strings are copied from CODE, the second made as long as its array.
    EXPECT_NE(text.find("\n?CS_1:\n\tDB\t97, 98, 99\n\n\n\tDB\t0"), std::string::npos) << text;
    EXPECT_NE(text.find("\n?CS_2:\n\tDB\t97, 98, 0, 0, 0\n\n\n\tDB\t0"), std::string::npos) << text;
    std::string code = function_code(text);
    EXPECT_NE(code.find("OFFSET ?CS_1"), std::string::npos) << code;
    EXPECT_NE(code.find("OFFSET ?CS_2"), std::string::npos) << code;

    const Refused kRefused[] = {
        {"void f(void) { char s[2] = \"abc\"; }", {203}},
        {"void f(void) { int s[2] = \"a\"; }", {211}},
        {"void f(void) { int b[2] = {1, 2, 3}; }", {203}},
    };
    for (const Refused& c : kRefused) {
        CompileFixture g;
        module_text(g, c.source);
        EXPECT_EQ(g.host.numbers(), c.messages) << c.source;
    }
}

// Values known only at run time that fill every byte of the object leave nothing of the image
// to see, so it is not copied; a place they leave out (an element without an item, a bit
// field's unit) keeps the copy.
TEST(AutomaticInitializers, ImageIsCopiedOnlyWhereRunTimeValuesLeaveAPlace)
{
    const struct {
        const char* source;
        bool copied;
    } kCases[] = {
        {"void f(int p) { int a[3] = {p, p, p}; }", false},
        {"struct s { int x; long y; }; void f(int p) { struct s v[2] = {{p, p}, {p, p}}; }", false},
        {"void f(int p) { int a[3] = {p, p}; }", true},
        {"void f(int p) { int a[3] = {p, 1, p}; }", true},
        {"struct b { unsigned x : 4; unsigned y : 12; }; void f(int p) { struct b v[1] = {{p, p}}; }", true},
    };
    for (const auto& c : kCases) {
        CompileFixture f;
        std::string code = function_code(module_text(f, c.source));
        EXPECT_TRUE(only_run_time_item_warnings(f.host.numbers())) << c.source;
        EXPECT_EQ(code.find("\tDJNZ\t") != std::string::npos, c.copied) << c.source << "\n" << code;
    }
}

}  // namespace
