// The compiler's record for a source: every word from the default sets, each category taken
// from the file only when its override flag is set, and the bit assignments the compiler reads.
#include "compiler_record.h"

#include <gtest/gtest.h>

#include <functional>

#include "record_fixture.h"

namespace {

using Edit = std::function<void(CCompilerSettings&)>;

// Does nothing and answers 0. Its address is what counts, since DefaultProjectFillsEveryWord
// checks that this very function comes back in the record's msgOut. The parameter types have to
// match the callback type that HostCallbacks holds.
int test_msg_out(MsgType, char*, int, char*, long, char*)
{
    return 0;
}

int test_update(char*, long, int, int, int, int, int)
{
    return 0;
}

// The order is message callback first, then update callback. The object is constant and lives as
// long as the program, so every fill in these tests can share it.
constexpr HostCallbacks kTestCallbacks{test_msg_out, test_update};

// Builds the record from the settings as they stand at the call and returns it by value. A later
// edit of the project or file does not show in a record already taken, so tests that change
// settings midway call this again.
CompileFileSetStruct fill_compile(RecordFixture& f)
{
    return fill_compiler_record(f.project, f.file, kTestCallbacks, f.storage);
}

// Pins the whole record for an untouched fixture. The single-bit cases further down are these
// default words with one bit changed, so a changed default here shifts their expected values too.
TEST(CompilerRecord, DefaultProjectFillsEveryWord)
{
    RecordFixture f;
    CompileFileSetStruct r = fill_compile(f);
    EXPECT_EQ(r.msgOut, test_msg_out);
    EXPECT_EQ(r.update, test_update);
    // The fill names no files: all seven file pointers are expected to be null, not to point at
    // empty strings.
    for (const char* name : {r.sourceFile, r.asmFile, r.preprocFile, r.objectFile, r.debugFile,
                             r.optFile, r.listFile})
        EXPECT_EQ(name, nullptr);
    EXPECT_EQ(r.generalFlags, 0x08u);
    EXPECT_EQ(text(r.predefines), "__VELCOR__=301;__KORVANTIS__=301;__XA__=1;__XAG3__=1;");
    EXPECT_EQ(text(r.includePath), "/x/Include");
    EXPECT_EQ(r.maxErrors, 25);
    EXPECT_EQ(r.maxWarnings, 100);
    EXPECT_EQ(r.chip, 1);
    // 0x48 is bit 3 (ANSI promotion) plus bit 6 (SFR as static), the two model options that are on
    // by default.
    EXPECT_EQ(r.modelFlags, 0x48u);
    EXPECT_EQ(r.codeModel, 4);
    EXPECT_EQ(r.dataModel, 3);
    // The code and data models each appear twice in the record, and both copies have to carry the
    // same converted number.
    EXPECT_EQ(r.genCodeModel, 4);
    EXPECT_EQ(r.genDataModel, 3);
    // 0xE47 has bits 0, 1, 2, 6, 9, 10 and 11 set. Underscores, interrupt code and startup code
    // account for bits 1, 2 and 6; the table below has no option for bits 0, 9, 10 and 11 and
    // expects them set in each of its code generation cases.
    EXPECT_EQ(r.codeGenFlags, 0xE47u);
    EXPECT_EQ(r.heapLength, 0);
    EXPECT_EQ(r.stackLength, 256);
    EXPECT_EQ(r.registerCount, 8);
    EXPECT_EQ(r.optimizeFlags, 0x01u);
    EXPECT_EQ(r.objectFlags, 0x0Fu);
    EXPECT_EQ(text(r.moduleName), "");
    const std::pair<const char*, const char*> names[] = {
        {r.textSegName, "?TEXT"},       {r.codeSegName, "?CODE"},
        {r.dataSegName, "?DATA"},       {r.ddataSegName, "?DDATA"},
        {r.xdataSegName, "?XDATA"},     {r.bdataSegName, "?BDATA"},
        {r.bitSegName, "?BIT"},         {r.bssSegName, "?BSS"},
        {r.farCodeSegName, "?FARCODE"}, {r.farDataSegName, "?FARDATA"},
        {r.initSegName, "?INIT"},       {r.stackSegName, "?STACK"},
        {r.heapSegName, "?HEAP"},       {r.farHeapSegName, "?FARHEAP"},
    };
    // The names are compared as text, unlike the file pointers above, because the record has to
    // deliver the characters and not a particular address.
    for (const auto& [value, expected] : names)
        EXPECT_EQ(text(value), expected);
    // Both spare words are expected to be 0 here, whereas the Embedded C++ pipeline test expects
    // spare43 to be 1 in its nemrath call.
    EXPECT_EQ(r.spare41, 0);
    EXPECT_EQ(r.spare43, 0);
}

// Each option sets its own bit; the model bits as the compiler reads them (const in CODE is
// bit 1, constant numbers as int bit 4), the optimization bits by the option's meaning.
TEST(CompilerRecord, EachOptionSetsItsBit)
{
    // Each row flips one option away from its default and gives the complete word expected
    // afterwards. Options that are on by default are therefore switched off: StartupCode clears
    // bit 6, so 0xE47 becomes 0xE07, while ModuleTextSegs adds bit 12 and gives 0x1E47.
    const struct {
        const char* option;
        Edit edit;
        // A pointer to member lets one loop read a different word for each row. It accepts only
        // fields declared as uint32_t, so a field of another type needs a check of its own.
        uint32_t CompileFileSetStruct::*word;
        uint32_t expected;
    } cases[] = {
        {"StrictAnsi", [](auto& s) { s.SetStrictAnsi(1); }, &CompileFileSetStruct::generalFlags, 0x09},
        {"GenerateAsmSource", [](auto& s) { s.SetGenerateAsmSource(1); }, &CompileFileSetStruct::generalFlags, 0x0A},
        {"IgnoreWarnings", [](auto& s) { s.SetIgnoreWarnings(1); }, &CompileFileSetStruct::generalFlags, 0x0C},
        {"MacroPreprocessor", [](auto& s) { s.SetMacroPreprocessor(0); }, &CompileFileSetStruct::generalFlags, 0x00},
        {"SourceOptionsPriority", [](auto& s) { s.SetSourceOptionsPriority(1); }, &CompileFileSetStruct::generalFlags, 0x18},
        {"CharUnsigned", [](auto& s) { s.SetCharUnsigned(1); }, &CompileFileSetStruct::modelFlags, 0x49},
        {"ConstInCode", [](auto& s) { s.SetConstInCode(1); }, &CompileFileSetStruct::modelFlags, 0x4A},
        {"EnumsInt", [](auto& s) { s.SetEnumsInt(1); }, &CompileFileSetStruct::modelFlags, 0x4C},
        {"AnsiPromotion", [](auto& s) { s.SetAnsiPromotion(0); }, &CompileFileSetStruct::modelFlags, 0x40},
        {"ConstNumberInt", [](auto& s) { s.SetConstNumberInt(1); }, &CompileFileSetStruct::modelFlags, 0x58},
        {"ViaAssembler", [](auto& s) { s.SetViaAssembler(1); }, &CompileFileSetStruct::modelFlags, 0x68},
        {"SfrStatic", [](auto& s) { s.SetSfrStatic(0); }, &CompileFileSetStruct::modelFlags, 0x08},
        {"Underscores", [](auto& s) { s.SetUnderscores(0); }, &CompileFileSetStruct::codeGenFlags, 0xE45},
        {"InterruptCode", [](auto& s) { s.SetInterruptCode(0); }, &CompileFileSetStruct::codeGenFlags, 0xE43},
        {"OverlapCodeData", [](auto& s) { s.SetOverlapCodeData(1); }, &CompileFileSetStruct::codeGenFlags, 0xE4F},
        {"FuncTextSegs", [](auto& s) { s.SetFuncTextSegs(1); }, &CompileFileSetStruct::codeGenFlags, 0xE57},
        {"WordAccessSfr", [](auto& s) { s.SetWordAccessSfr(1); }, &CompileFileSetStruct::codeGenFlags, 0xE67},
        {"StartupCode", [](auto& s) { s.SetStartupCode(0); }, &CompileFileSetStruct::codeGenFlags, 0xE07},
        {"StrPointersInCode", [](auto& s) { s.SetStrPointersInCode(1); }, &CompileFileSetStruct::codeGenFlags, 0xEC7},
        {"StrArgsInCode", [](auto& s) { s.SetStrArgsInCode(1); }, &CompileFileSetStruct::codeGenFlags, 0xF47},
        {"ModuleTextSegs", [](auto& s) { s.SetModuleTextSegs(1); }, &CompileFileSetStruct::codeGenFlags, 0x1E47},
        {"BasicOpt", [](auto& s) { s.SetBasicOpt(0); }, &CompileFileSetStruct::optimizeFlags, 0x00},
        {"InstrShortening", [](auto& s) { s.SetInstrShortening(1); }, &CompileFileSetStruct::optimizeFlags, 0x03},
        {"DeadCodeElim", [](auto& s) { s.SetDeadCodeElim(1); }, &CompileFileSetStruct::optimizeFlags, 0x05},
        {"Peephole", [](auto& s) { s.SetPeephole(1); }, &CompileFileSetStruct::optimizeFlags, 0x09},
        {"NopElimination", [](auto& s) { s.SetNopElimination(1); }, &CompileFileSetStruct::optimizeFlags, 0x11},
        {"AutoDependency", [](auto& s) { s.SetAutoDependency(0); }, &CompileFileSetStruct::objectFlags, 0x0E},
        {"DebugInfo", [](auto& s) { s.SetDebugInfo(0); }, &CompileFileSetStruct::objectFlags, 0x0D},
        {"LineDebugInfo", [](auto& s) { s.SetLineDebugInfo(0); }, &CompileFileSetStruct::objectFlags, 0x0B},
        {"GenerateObject", [](auto& s) { s.SetGenerateObject(0); }, &CompileFileSetStruct::objectFlags, 0x07},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // A new fixture for each row keeps the edit of one row from leaking into the next, whose
        // expected value assumes that all other options are at their defaults.
        RecordFixture f;
        c.edit(f.project.CompilerSettings);
        // Comparing the entire word, not just the one bit, also catches an option that disturbs a
        // neighbouring bit of the same word.
        EXPECT_EQ(fill_compile(f).*c.word, c.expected);
    }
}

TEST(CompilerRecord, NumbersAndChoicesAreConverted)
{
    RecordFixture f;
    CCompilerSettings& s = f.project.CompilerSettings;
    // The setters take the settings' own numbers, which differ from those in the record: chip 2
    // becomes 3, code model 0 becomes 2, data model 4 becomes 5 and register choice 1 becomes 16.
    // Lengths and message limits pass unchanged.
    s.SetChip(2);
    s.SetCodeModel(0);
    s.SetDataModel(4);
    s.SetRegisters(1);
    s.SetHeapLength(0x1234);
    s.SetStackLength(512);
    s.SetMaxErrors(7);
    s.SetMaxWarnings(9);
    CompileFileSetStruct r = fill_compile(f);
    EXPECT_EQ(r.chip, 3);
    // The last macro names the chip, so it changes along with the chip word: __XAH4__ here,
    // __XAG3__ for the default project.
    EXPECT_EQ(text(r.predefines), "__VELCOR__=301;__KORVANTIS__=301;__XA__=1;__XAH4__=1;");
    EXPECT_EQ(r.codeModel, 2);
    EXPECT_EQ(r.genCodeModel, 2);
    EXPECT_EQ(r.dataModel, 5);
    EXPECT_EQ(r.genDataModel, 5);
    EXPECT_EQ(r.registerCount, 16);
    EXPECT_EQ(r.heapLength, 0x1234);
    EXPECT_EQ(r.stackLength, 512);
    EXPECT_EQ(r.maxErrors, 7);
    EXPECT_EQ(r.maxWarnings, 9);
}

// A category comes from the file only when the file sets its override flag; the others stay
// the project's, and the flags of one category never pull another along.
TEST(CompilerRecord, EachCategoryFollowsItsOwnOverride)
{
    RecordFixture f;
    CCompilerSettings& own = f.file.CompilerSettings;
    // The edits go to the file's own settings, and at first only the optimization override is set.
    // The other three values are stored but must not reach the record yet.
    own.SetInstrShortening(1);
    own.SetOptOverride(1);
    own.SetCodeModel(2);       // Model page not in force: stays the project's
    own.SetStackLength(1000);  // Code generation page not in force
    own.SetCodeSeg("OWNCODE"); // Names page not in force
    CompileFileSetStruct r = fill_compile(f);
    // 0x03 is basic optimization (bit 0) plus instruction shortening (bit 1), the latter set only
    // in the file.
    EXPECT_EQ(r.optimizeFlags, 0x03u);
    EXPECT_EQ(r.codeModel, 4);
    EXPECT_EQ(r.stackLength, 256);
    EXPECT_EQ(text(r.codeSegName), "?CODE");

    // Setting the flags is enough to bring in the values stored earlier: code model 2 now arrives
    // as 5, the stack length as 1000 and the segment name as OWNCODE.
    own.SetModelOverride(1);
    own.SetCodeGenOverride(1);
    own.SetNamesOverride(1);
    r = fill_compile(f);
    EXPECT_EQ(r.codeModel, 5);
    EXPECT_EQ(r.stackLength, 1000);
    EXPECT_EQ(text(r.codeSegName), "OWNCODE");
}

// "Treat SFR as static" is edited on the General page and follows that page's override.
TEST(CompilerRecord, SfrStaticFollowsTheGeneralOverride)
{
    RecordFixture f;
    CCompilerSettings& own = f.file.CompilerSettings;
    own.SetSfrStatic(0);
    own.SetModelOverride(1);
    // The model override alone leaves bit 6 as the project has it, although the bit sits in the
    // model word. One word can thus mix two categories.
    EXPECT_EQ(fill_compile(f).modelFlags, 0x48u);
    own.SetGeneralOverride(1);
    // With the general override added, the file's 0 clears bit 6: 0x48 less 0x40 is 0x08.
    EXPECT_EQ(fill_compile(f).modelFlags, 0x08u);
}

// The chip macro is the project's even when the file's General page gives the chip word.
TEST(CompilerRecord, ChipMacroFollowsTheProjectSet)
{
    RecordFixture f;
    f.file.CompilerSettings.SetChip(1);
    f.file.CompilerSettings.SetGeneralOverride(1);
    CompileFileSetStruct r = fill_compile(f);
    // The file's chip 1 arrives as 2, while the macro list stays the same as for the default
    // project.
    EXPECT_EQ(r.chip, 2);
    EXPECT_EQ(text(r.predefines), "__VELCOR__=301;__KORVANTIS__=301;__XA__=1;__XAG3__=1;");
}

// Only some default names get an underscore and the module name: code, data and bss are extended,
// while xdata and far code stay plain. A name the user has set, such as MYBIT, comes through as it
// is.
TEST(CompilerRecord, HugeModelsExtendTheDefaultNamesWithTheModule)
{
    RecordFixture f;
    CCompilerSettings& s = f.project.CompilerSettings;
    s.SetCodeModel(2);
    s.SetDataModel(4);
    s.SetModuleName("uart");
    s.SetBitSeg("MYBIT");
    CompileFileSetStruct r = fill_compile(f);
    EXPECT_EQ(text(r.codeSegName), "?CODE_uart");
    EXPECT_EQ(text(r.dataSegName), "?DATA_uart");
    EXPECT_EQ(text(r.bssSegName), "?BSS_uart");
    EXPECT_EQ(text(r.bitSegName), "MYBIT");
    EXPECT_EQ(text(r.xdataSegName), "?XDATA");
    EXPECT_EQ(text(r.farCodeSegName), "?FARCODE");

    // An empty module name does not suppress the extension; the underscore stays at the end.
    s.SetModuleName("");
    EXPECT_EQ(text(fill_compile(f).codeSegName), "?CODE_");
}

}  // namespace
