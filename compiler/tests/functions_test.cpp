// Function declarations and definitions through the whole compile: the XA attributes and
// their checks, old-style parameter lists, redeclarations, goto labels, and the marks that
// blocks and "#line" changes leave in the assembly text.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "compile_fixture.h"
#include "model/symbol_table.h"
#include "parse/parser.h"

namespace {

std::string unit(std::string_view body)
{
    return "#line 1 \"a.c\"\n" + std::string(body) + "\n";
}

const CapturedMessage* find_message(const CompileFixture& f, int number)
{
    auto found = std::find_if(f.host.messages.begin(), f.host.messages.end(),
                              [&](const CapturedMessage& m) { return m.number == number; });
    return found == f.host.messages.end() ? nullptr : &*found;
}

std::size_t count_of(const std::string& text, std::string_view part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(Functions, MainTakesBankAndPriorityZeroWithoutWarnings)
{
    CompileFixture f;
    f.record().codeGenFlags |= 1u << 10;
    f.compile(unit("int main(void) { return 0; }"));
    EXPECT_TRUE(f.host.numbers().empty());
    std::string text = f.dir.read_text("a.asm");
    // The reset vector's word: system mode, bank 0, priority 0.
    EXPECT_NE(text.find("?c_psw0\tEQU\t08000h\n"), std::string::npos) << text;
}

TEST(Functions, InterruptFunctionTakesDefaultBankAndPriority)
{
    CompileFixture f;
    f.compile(unit("void isr(void) interrupt 3 { }"));
    ASSERT_EQ(f.host.numbers(), (std::vector<int>{519, 519}));
    EXPECT_EQ(f.host.messages[0].text, "Using default register bank for interrupt function");
    EXPECT_EQ(f.host.messages[1].text, "Using default priority for interrupt function");
    EXPECT_EQ(f.host.messages[0].kind, MSG_WARNING);
    std::string text = f.dir.read_text("a.asm");
    // Bank 1 and priority 7 in system mode: ((1 + 8) * 16 + 7) * 256.
    EXPECT_NE(text.find("PUBLIC ?c_int3, ?c_psw3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("?c_psw3\tEQU\t09700h\n"), std::string::npos) << text;
    EXPECT_NE(text.find("isr:\n"), std::string::npos) << text;
    EXPECT_NE(text.find("?c_int3:\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\tRET\n"), std::string::npos) << text;
}

TEST(Functions, GivenAttributesNeedNoDefault)
{
    CompileFixture f;
    f.compile(unit("void isr(void) interrupt 3 using 1 priority 5 { }"));
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
    EXPECT_NE(f.dir.read_text("a.asm").find("?c_psw3\tEQU\t09500h\n"), std::string::npos);
}

const struct {
    std::string_view body;
    std::vector<int> numbers;
    std::string_view text;   // of the first message
} kAttributeCases[] = {
    {"void f(void) interrupt 256 { }", {301}, " constant out of range"},
    // The run-time library serves vectors 1 to 71: 0 is the reset vector, main's.
    {"void f(void) interrupt 0 { }", {301}, " constant out of range"},
    {"void f(void) interrupt 72 { }", {301}, " constant out of range"},
    {"void f(void) interrupt 71 using 1 priority 1 { }", {}, ""},
    {"void f(void) interrupt 1 using 4 priority 1 { }", {301, 519}, " constant out of range"},
    {"void f(void) interrupt 1 using 1 priority 16 { }", {301, 519}, " constant out of range"},
    {"void f(void) interrupt 1 interrupt 2 using 1 priority 1 { }", {522},
     "Dublicated using of reserved keyword interrupt"},
    {"void f(void) interrupt 1 using 1 using 2 priority 1 { }", {522}, "Dublicated using of reserved keyword using"},
    {"void f(void) interrupt 1 using 1 priority 1 priority 1 { }", {522},
     "Dublicated using of reserved keyword priority"},
    {"void f(void) interrupt 1 using 1 priority 1 saveregs saveregs { }", {522},
     "Dublicated using of reserved keyword saveregs"},
    {"void f(void) interrupt 1 using 1 priority 1 saveregbank saveregbank { }", {522},
     "Dublicated using of reserved keyword savregbank"},
    {"void f(void) interrupt 1 using 1 priority 1 system system { }", {522},
     "Dublicated using of reserved keyword system"},
    {"void f(void) interrupt 1 using 1 priority 1 user user { }", {522, 545},
     "Dublicated using of reserved keyword user"},
    {"void f(void) using 2 { }", {523}, "Enable use using only for interrupt function"},
    {"void f(void) priority 2 { }", {523}, "Enable use priority only for interrupt function"},
    {"void f(void) saveregbank { }", {523}, "Enable use saveregbank only for interrupt function"},
    {"void main(void) interrupt 1 { }", {524}, "Cannot use 'interrupt' for function main"},
    {"void f(int a) interrupt 1 using 1 priority 1 { a = 0; }", {443},
     " interrupt function cannot accept arguments"},
    {"int f(void) interrupt 1 using 1 priority 1 { return 0; }", {444}, " interrupt function cannot return value"},
    {"void a(void) interrupt 5 using 1 priority 1 { } void b(void) interrupt 5 using 1 priority 1 { }", {445},
     " duplicate interrupt number in function b"},
    {"void f(void) interrupt 2 user using 1 priority 1 { }", {545}, "interrupt function must be in system mode"},
    {"static void main(void) { }", {560}, "Function shoud not be static "},
    {"static void f(void) interrupt 2 using 1 priority 1 { }", {560}, "Function shoud not be static "},
    {"void main(void) using 2 priority 3 { }", {}, ""},
};

TEST(Functions, AttributeChecks)
{
    for (const auto& c : kAttributeCases) {
        SCOPED_TRACE(c.body);
        CompileFixture f;
        f.record().codeGenFlags |= 1u << 10;
        f.compile(unit(c.body));
        ASSERT_EQ(f.host.numbers(), c.numbers);
        if (!c.numbers.empty()) {
            EXPECT_EQ(f.host.messages[0].text, c.text);
        }
    }
}

TEST(Functions, MainIgnoresInterruptAndKeepsVectorZero)
{
    CompileFixture f;
    f.compile(unit("void main(void) interrupt 1 { }"));
    std::string text = f.dir.read_text("a.asm");
    EXPECT_NE(text.find("?c_psw0\tEQU\t08000h\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("?c_int1"), std::string::npos) << text;
}

const struct {
    std::string_view body;
    int number;
    std::string_view text;
} kParameterAndRedeclarationCases[] = {
    {"int f(a, b) int a; int c; { return a + b; }", 262, " c is not a parameter"},
    {"int f(a) int a; int a; { return a; }", 263, " a duplicate parameter declaration"},
    {"int f(a);", 283, " mismatch of parameter declaration style"},
    {"int f(int a, void);", 284, " illegal parameter declaration with \"void\" "},
    {"int f(void v) { return 0; }", 284, " illegal parameter declaration with \"void\" "},
    {"int f(int a) int a; { return a; }", 251, " mismatch of new and old style parameter declaration"},
    {"int f(void) { return 0; } int f(void) { return 1; }", 245, " duplicate function f definition"},
    {"int f(int a); int f(long a);", 246, " type mismatch in function f redeclaration"},
    {"int f(int a); int f(int a, int b);", 246, " type mismatch in function f redeclaration"},
    {"int f(int a) { return a; } int f(long a);", 246, " type mismatch in function f redeclaration"},
    {"void f(void) interrupt 1 using 1 priority 1; void f(void) interrupt 2;", 246,
     " type mismatch in function f redeclaration"},
    // A float of an identifier list comes as a double, which a prototype must declare.
    {"int f(float a); int f(a) float a; { return (int)a; }", 246, " type mismatch in function f redeclaration"},
    {"int f(a) float a; { return (int)a; } int f(float a);", 246, " type mismatch in function f redeclaration"},
    // An unsigned char comes as an int, an unsigned short as an unsigned int.
    {"int f(unsigned a); int f(a) unsigned char a; { return a; }", 246, " type mismatch in function f redeclaration"},
    {"int f(int a); int f(a) unsigned short a; { return a; }", 246, " type mismatch in function f redeclaration"},
    {"int f(int a); int f(a) long a; { return (int)a; }", 246, " type mismatch in function f redeclaration"},
    // A block's declaration that disagrees with the file's, or with another block's, of the
    // same function: the file's record stays in scope beside the block's.
    {"long f(void); void g(void) { extern int f(void); }", 246, " type mismatch in function f redeclaration"},
    {"long f(void); void g(void) { extern long f(void); } void h(void) { extern int f(void); }", 246,
     " type mismatch in function f redeclaration"},
    {"long f(); void g(void) { extern long f(long); } void h(void) { extern long f(int); }", 246,
     " type mismatch in function f redeclaration"},
    {"void g(void) { extern long f(void); } int f(void) { return 0; }", 246, " type mismatch in function f redeclaration"},
    {"auto int f(void);", 236, " function may not be in auto/register class"},
    {"void g(void) { static int f(void); }", 237, " function may not be in static class here"},
    {"int f(int) { return 0; }", 235, " parameter must have a name in function definition"},
    {"int f(void)[2];", 238, " function may not return array/function"},
    {"bit f(void) { return 0; }", 243, " illegal return value type BIT"},
    {"int f(void) { }", 5, " function should return a value"},
    {"void f(int a) { }", 1, " parameter a declared but not used"},
    {"void f(void) { int v; }", 1, " variable v declared but not used"},
};

TEST(Functions, ParameterAndRedeclarationMessages)
{
    for (const auto& c : kParameterAndRedeclarationCases) {
        SCOPED_TRACE(c.body);
        CompileFixture f;
        f.compile(unit(c.body));
        const CapturedMessage* m = find_message(f, c.number);
        ASSERT_NE(m, nullptr) << testing::PrintToString(f.host.numbers());
        EXPECT_EQ(m->text, c.text);
    }
}

TEST(Functions, AgreeingDeclarationsAndDefinitionAreSilent)
{
    for (std::string_view body :
         {"int f(int a); int f(int a) { return a; }", "int f(); int f(int a) { return a; }",
          "int f(int a) { return a; } int f(int b);", "void f(void) interrupt 1 using 1; void f(void) priority 2;",
          "int f(a, b) int a; long b; { return a + b; } int f();",
          "int f(double a, int b); int f(a, b) float a; int b; { return (int)a + b; }",
          "int f(a) float a; { return (int)a; } int f(double b);",
          // Chars and shorts of an identifier list come as the ints a prototype declares.
          "int f(int a, int b, int c); int f(a, b, c) unsigned char a; char b; short c; { return a + b + c; }",
          "int f(a) signed char a; { return a; } int f(int b);",
          "unsigned f(unsigned a); unsigned f(a) unsigned short a; { return a; }",
          "typedef int F(int); F g; int g(int a) { return a; }",
          "int apply(int (*op)(int x), int v) { return op(v); }",
          // register is a storage class, no part of a parameter's type.
          "int f(int a, int b); int f(register int a, register int b) { return a + b; }",
          "int f(register int *p); int f(int *p); int f(int *p) { return *p; }",
          "int f(int n); int f(n) register int n; { return n; }",
          "int f(register int a); int (*p)(int a) = f;",
          // A function declared in a block leaves scope with it: the file's prototype is in
          // scope again, and a sibling block may give the name to an object.
          "int f(int a); int g(void) { { extern int f(); } return f(1); }",
          "long f(void); int g(void) { extern long f(void); return (int)f(); } int h(void) { return (int)f(); }",
          "void g(void) { { extern int f(void); f(); } { int f = 1; f++; } }"}) {
        SCOPED_TRACE(body);
        CompileFixture f;
        f.record().codeGenFlags |= 1u << 10;   // as the hosts ask: system mode unless told otherwise
        f.compile(unit(body));
        EXPECT_EQ(f.host.numbers(), std::vector<int>{}) << testing::PrintToString(f.host.numbers());
    }
}

// A body after a declarator that declares no function has no function to hold its names:
// they are refused, and nothing of them is used afterwards.
TEST(Functions, BodyWithoutFunctionRefusesItsNames)
{
    CompileFixture f;
    EXPECT_EQ(f.compile(unit("int x { int y; static int z; y = z; }")), 2);
    ASSERT_FALSE(f.host.numbers().empty());
    EXPECT_EQ(f.host.numbers()[0], 102);
}

TEST(Functions, LabelMessages)
{
    const struct {
        std::string_view body;
        std::vector<int> numbers;
        std::string_view text;
    } cases[] = {
        {"void f(void) { goto done; }", {285}, " label done not defined"},
        {"void f(void) { spare: ; }", {4}, " label spare not used"},
        {"void f(void) { x: x: goto x; }", {286}, " duplicate label x definition"},
        {"void f(void) { goto x; x: ; } void g(void) { goto x; x: ; }", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        CompileFixture f;
        f.compile(unit(c.body));
        ASSERT_EQ(f.host.numbers(), c.numbers);
        if (!c.numbers.empty()) {
            EXPECT_EQ(f.host.messages[0].text, c.text);
        }
    }
}

TEST(Functions, LabelsAreNamedAfterTheirFunction)
{
    CompileFixture f;
    f.compile(unit("void f(void) { goto done; done: ; } void g(void) { done: goto done; }"));
    std::string text = f.dir.read_text("a.asm");
    EXPECT_NE(text.find("\tJMP\tdone?f\n"), std::string::npos) << text;
    EXPECT_NE(text.find("done?f:"), std::string::npos) << text;
    EXPECT_NE(text.find("done?g:"), std::string::npos) << text;
    EXPECT_NE(text.find("\tJMP\tdone?g\n"), std::string::npos) << text;
}

TEST(Functions, NestedBlocksWithDeclarationsGetBlockMarkersUnderDebug)
{
    std::string body =
        "void f(void) { int a; a = 1; { int b; b = a; { int c; c = b; } } { a = 2; } }";
    CompileFixture f;
    f.record().objectFlags |= 2;
    f.compile(unit(body));
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
    std::string text = f.dir.read_text("a.asm");
    EXPECT_EQ(count_of(text, "@BLOCK_START EMPTY\n"), 2u) << text;
    EXPECT_EQ(count_of(text, "@BLOCK_FINISH EMPTY\n"), 2u) << text;
    EXPECT_LT(text.find("@BLOCK_START EMPTY"), text.find("@BLOCK_FINISH EMPTY"));

    CompileFixture plain;
    plain.compile(unit(body));
    EXPECT_EQ(plain.dir.read_text("a.asm").find("EMPTY"), std::string::npos);
}

// A frame whose locals add up to an odd size is rounded to a word, so that R7 stays even
// and the words in the frame and the parameters above it stay aligned.
TEST(Functions, FrameSizeIsEvenWithOddLocals)
{
    const struct {
        const char* body;
        const char* frame;   // the size the frame-size symbol is given
    } kFrames[] = {
        {"int f(int x) { char a; char b; int c; char d; a = b = d = 1; c = 2; return a + b + c + d + x; }", "22"},
        {"int f(void) { char a; { char b; { char c; c = 1; b = c; } } a = 1; return a; }", "20"},
        {"int f(void) { char a[3]; a[0] = 1; return a[0]; }", "20"},
    };
    const std::regex frame_size(R"(\?FS\d+\tEQU\t(\d+)\n)");
    for (const auto& c : kFrames) {
        SCOPED_TRACE(c.body);
        CompileFixture f;
        f.compile(unit(c.body));
        EXPECT_EQ(f.host.numbers(), std::vector<int>{});
        std::string text = f.dir.read_text("a.asm");
        std::smatch found;
        ASSERT_TRUE(std::regex_search(text, found, frame_size)) << text;
        EXPECT_EQ(found[1].str(), c.frame) << text;
    }
}

// The caller of a function that returns a structure pushes the address of the room it
// reserved as one word in every data model, as the callee reads it, and removes exactly
// what it pushed.
TEST(Functions, StructureResultAddressIsOneWordInEveryDataModel)
{
    for (int32_t data_model = 1; data_model <= 5; ++data_model) {
        SCOPED_TRACE(data_model);
        CompileFixture f;
        f.record().dataModel = f.record().genDataModel = data_model;
        f.compile(unit("struct v { int a, b, c; };\nstruct v mk(int a);\n"
                       "int g(void) { struct v r; r = mk(1); return r.b; }"));
        EXPECT_EQ(f.host.numbers(), std::vector<int>{});
        std::string text = f.dir.read_text("a.asm");
        std::size_t head = text.find("\ng:\n");
        std::size_t call = text.find("CALL\tmk", head);
        ASSERT_NE(call, std::string::npos) << text;
        std::string before = text.substr(head, call - head);
        EXPECT_EQ(before.find("PUSH\tr5,r4"), std::string::npos) << text;
        // One argument word and the address word.
        EXPECT_NE(text.find("\tADD\tr7,#4\n", call), std::string::npos) << text;
    }
}

// An included file's lines between the unit's own: each change of file closes the one left
// and opens the one entered; a "#line" that stays in the file marks nothing.
TEST(Functions, LineIntoAnotherFileMarksTheChange)
{
    CompileFixture f;
    f.compile("#line 1 \"a.c\"\nint x;\n#line 1 \"b.h\"\nint y;\n#line 3 \"b.h\"\nint z;\n"
              "#line 3 \"a.c\"\nint w;\n");
    std::string text = f.dir.read_text("a.asm");
    std::vector<std::string> markers;
    for (std::size_t at = text.find("@FILE_"); at != std::string::npos; at = text.find("@FILE_", at + 1))
        markers.push_back(text.substr(at, text.find('\n', at) - at));
    EXPECT_EQ(markers, (std::vector<std::string>{"@FILE_START a.c", "@FILE_FINISH a.c", "@FILE_START b.h",
                                                 "@FILE_FINISH b.h", "@FILE_START a.c", "@FILE_FINISH a.c"}))
        << text;
}

// A text segment per module: each function's code goes to the segment the file header
// declared, named after the module the run chose when the host named none (null or empty),
// and after the default text segment when the host named no text segment either.
TEST(Functions, CodeGoesToTheModulesDeclaredTextSegment)
{
    for (const char* module : {static_cast<const char*>(nullptr), "", "Given"}) {
        SCOPED_TRACE(module ? module : "(null)");
        CompileFixture f;
        f.record().codeGenFlags |= 1u << 12;
        f.record().moduleName = module;
        f.compile(unit("int f(void) { return 1; }\nint g(void) { return f(); }"));
        EXPECT_TRUE(f.host.numbers().empty());
        const std::string segment = module && *module ? "?TEXT_Given" : "?TEXT_a";
        std::string text = f.dir.read_text("a.asm");
        EXPECT_NE(text.find(segment + "\tSEGMENT CODE WORD ALIGN 2 PAGEZERO PUBLIC\n"),
                  std::string::npos) << text;
        EXPECT_EQ(count_of(text, "\n" + segment + "\tSEGMENT\n"), 2u) << text;
        EXPECT_EQ(count_of(text, "?TEXT_\t"), 0u) << text;
    }
}

class FunctionRecords : public ::testing::Test {
protected:
    CompileRun& parse(std::string_view body)
    {
        run_ = &f.open(unit(body));
        parse_unit(*run_);
        return *run_;
    }
    std::vector<FunctionRec*> named(const char* name) { return functions_named(*run_, name); }

    CompileFixture f;
    CompileRun* run_ = nullptr;
};

// A declaration after a definition, with another function declared between them, once freed
// the definition: the function became external and lost its static locals.
TEST_F(FunctionRecords, DeclarationAfterDefinitionKeepsTheDefinition)
{
    parse("int f(void) { static int s; s = 1; return s; } int g(void); int f(void);");
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
    std::vector<FunctionRec*> records = named("f");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->kind, function_kind::kDefinition);
    EXPECT_NE(records[0]->storageClass, storage::kExtern);
    ASSERT_NE(records[0]->locals, nullptr);
    ASSERT_NE(records[0]->locals->closedStatics, nullptr);
    EXPECT_STREQ(records[0]->locals->closedStatics->name, "s");
}

TEST_F(FunctionRecords, LaterDeclarationReplacesAnEarlierOne)
{
    parse("int f(int a); int g(void); int f(int b);");
    std::vector<FunctionRec*> records = named("f");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->storageClass, storage::kExtern);
}

// The second body of a function defined twice once went into the first one's scope through
// a record the table had already freed.
TEST_F(FunctionRecords, SecondDefinitionIsCompiledApart)
{
    parse("int f(void) { static int s; s = 1; return s; } int f(void) { static int t; t = 2; return t; }");
    EXPECT_EQ(f.host.numbers(), std::vector<int>{245});
    std::vector<FunctionRec*> records = named("f");
    ASSERT_EQ(records.size(), 1u);
    ASSERT_TRUE(records[0]->locals && records[0]->locals->closedStatics);
    EXPECT_STREQ(records[0]->locals->closedStatics->name, "s");
    EXPECT_EQ(records[0]->locals->closedStatics->next, nullptr);
}

TEST_F(FunctionRecords, DefinitionTakesAttributesOfItsDeclaration)
{
    parse("void isr(void) interrupt 4 using 2 priority 9 saveregs; void isr(void) { }");
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
    std::vector<FunctionRec*> records = named("isr");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->kind, function_kind::kDefinition);
    EXPECT_EQ(records[0]->interruptVector, 4);
    EXPECT_EQ(records[0]->registerBank, 2);
    EXPECT_EQ(records[0]->priority, 9);
    EXPECT_EQ(records[0]->saveRegs & 1, 1);
    EXPECT_EQ(records[0]->mode, 1);
}

// A function without small or large follows the compile's code model; a given one is kept.
TEST_F(FunctionRecords, ModelIsTheGivenOneOrNone)
{
    parse("void f(void); small void g(void); large void h(void);");
    EXPECT_EQ(named("f")[0]->model, 0);
    EXPECT_EQ(named("g")[0]->model, 1);
    EXPECT_EQ(named("h")[0]->model, 2);
}

}  // namespace
