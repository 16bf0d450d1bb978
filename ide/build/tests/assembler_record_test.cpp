// The assembler's record for an assembly source and its preprocessor's record.
#include "assembler_record.h"

#include <gtest/gtest.h>

#include "record_fixture.h"

namespace {

// Checks, word by word, the record made for the assembler and the preprocessor record derived from
// it. Each test edits the project's or the file's option set in a RecordFixture, fills the record
// through this helper and compares the result. The record points at text kept in the fixture's
// storage, so the fixture has to outlive it. The preprocessor tests fill the assembler's record
// first, because the second record is built from it.
AsmFileSetStruct fill(RecordFixture& f)
{
    return fill_assembler_record(f.project, f.file, kIdeCallbacks, f.storage);
}

std::vector<std::string> segment_names(const AsmFileSetStruct& r)
{
    return {text(r.textSegName),  text(r.codeSegName),  text(r.dataSegName),
            text(r.ddataSegName), text(r.xdataSegName), text(r.bdataSegName),
            text(r.bitSegName),   text(r.bssSegName)};
}

// Same order as the list segment_names() returns, so the two compare as whole vectors.
const std::vector<std::string> kFixedNames = {"?TEXT",  "?CODE",  "?DATA", "?DDATA",
                                              "?XDATA", "?BDATA", "?BIT",  "?BSS"};

TEST(AssemblerRecord, DefaultProjectFillsEveryWord)
{
    RecordFixture f;
    AsmFileSetStruct r = fill(f);
    EXPECT_EQ(r.msgOut, msg_out);
    EXPECT_EQ(r.update, IsCancelled);
    // 0x43 is 0x01 + 0x02 + 0x40: macro preprocessor, case sensitivity and branch expansion are on
    // by default, as the rows of the next test show by turning each off.
    EXPECT_EQ(r.asmFlags, 0x43u);
    EXPECT_EQ(text(r.predefines), "__GRENLOW__=301;__KORVANTIS__=301;__XA__=1;__XAG3__=1;");
    EXPECT_EQ(text(r.includePath), "/x/Include");
    EXPECT_EQ(r.codeModel, 4);
    EXPECT_EQ(r.dataModel, 3);
    // The low byte carries the register count, here 8; choosing 16 registers gives 0x0A10, with
    // the high byte unchanged.
    EXPECT_EQ(r.registerCount, 0x0A08u);
    EXPECT_EQ(r.chip, 1);
    EXPECT_EQ(r.objectFlags, 0x0Fu);
    EXPECT_EQ(r.listingFlags, 0x1Bu);
    EXPECT_EQ(text(r.listTitle), "");
    EXPECT_EQ(r.dateText, nullptr);
    EXPECT_EQ(r.pageWidth, 80);
    EXPECT_EQ(r.pageLength, 60);
    EXPECT_EQ(text(r.moduleName), "");
    EXPECT_EQ(segment_names(r), kFixedNames);
    // These words stay null, unlike the title and the module name, which are empty texts by
    // default.
    for (const char* word : {r.farCodeSegName, r.farDataSegName, r.initSegName, r.stackSegName,
                             r.heapSegName, r.farHeapSegName})
        EXPECT_EQ(word, nullptr);
    EXPECT_EQ(r.spare37, 0);
}

// Each row changes one option from its default and compares the whole word, so a change that also
// disturbs another bit of that word fails. For example, turning BranchExpand off takes 0x40 from
// 0x43 and leaves 0x03, while turning ListXref on adds 0x20 to 0x1B and gives 0x3B.
TEST(AssemblerRecord, EachOptionSetsItsBit)
{
    using SettingsEdit = void (*)(CAssemblerSettings&);
    const struct {
        const char* option;
        SettingsEdit edit;
        // A pointer to member lets one loop check flags, listing, object and register words alike.
        uint32_t AsmFileSetStruct::*word;
        uint32_t expected;
    } cases[] = {
        {"MacroPreprocessor", [](auto& s) { s.SetMacroPreprocessor(0); }, &AsmFileSetStruct::asmFlags, 0x42},
        {"CaseSensitive", [](auto& s) { s.SetCaseSensitive(0); }, &AsmFileSetStruct::asmFlags, 0x41},
        {"NopElimination", [](auto& s) { s.SetNopElimination(1); }, &AsmFileSetStruct::asmFlags, 0x47},
        {"OverlapCodeData", [](auto& s) { s.SetOverlapCodeData(1); }, &AsmFileSetStruct::asmFlags, 0x4B},
        {"WordAccessSfr", [](auto& s) { s.SetWordAccessSfr(1); }, &AsmFileSetStruct::asmFlags, 0x53},
        {"SourceOptionsPriority", [](auto& s) { s.SetSourceOptionsPriority(1); }, &AsmFileSetStruct::asmFlags, 0x63},
        {"BranchExpand", [](auto& s) { s.SetBranchExpand(0); }, &AsmFileSetStruct::asmFlags, 0x03},
        {"PageBreak", [](auto& s) { s.SetPageBreak(0); }, &AsmFileSetStruct::listingFlags, 0x19},
        {"GenerateListing", [](auto& s) { s.SetGenerateListing(1); }, &AsmFileSetStruct::listingFlags, 0x1F},
        {"ListSymbols", [](auto& s) { s.SetListSymbols(0); }, &AsmFileSetStruct::listingFlags, 0x13},
        {"ListXref", [](auto& s) { s.SetListXref(1); }, &AsmFileSetStruct::listingFlags, 0x3B},
        {"ListDate", [](auto& s) { s.SetListDate(0); }, &AsmFileSetStruct::listingFlags, 0x1B},
        {"GenerateObject", [](auto& s) { s.SetGenerateObject(0); }, &AsmFileSetStruct::objectFlags, 0x07},
        {"Registers", [](auto& s) { s.SetRegisters(1); }, &AsmFileSetStruct::registerCount, 0x0A10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // A new fixture for every row keeps the edits from adding up.
        RecordFixture f;
        c.edit(f.project.AsmSettings);
        EXPECT_EQ(fill(f).*c.word, c.expected);
    }
}

// Only the file's own Names page gives segment names; the project's are never used for them.
TEST(AssemblerRecord, FixedNamesWithoutTheFilesOwnNamesPage)
{
    RecordFixture f;
    // No override flag is set yet, so neither PRJCODE nor OWNCODE may show up; the module name, in
    // contrast, does come from the project's set.
    f.project.AsmSettings.SetCodeSeg("PRJCODE");
    f.project.AsmSettings.SetModuleName("prj");
    f.file.AsmSettings.SetCodeSeg("OWNCODE");
    AsmFileSetStruct r = fill(f);
    EXPECT_EQ(segment_names(r), kFixedNames);
    EXPECT_EQ(text(r.moduleName), "prj");

    // The flag switches the module name too: the file's own is empty, so "prj" goes away.
    f.file.AsmSettings.SetNamesOverride(1);
    r = fill(f);
    EXPECT_EQ(text(r.codeSegName), "OWNCODE");
    EXPECT_EQ(text(r.moduleName), "");
}

TEST(AssemblerRecord, OwnHugeModelsExtendDefaultNamesWithTheModule)
{
    RecordFixture f;
    CAssemblerSettings& own = f.file.AsmSettings;
    // These are list positions, not codes: position 2 of the code models and position 4 of the
    // data models both become code 5, huge. The General flag brings in the models and the Names
    // flag the module name, so the test needs both.
    own.SetCodeModel(2);
    own.SetDataModel(4);
    own.SetGeneralOverride(1);
    own.SetModuleName("uart");
    own.SetNamesOverride(1);
    AsmFileSetStruct r = fill(f);
    EXPECT_EQ(r.codeModel, 5);
    EXPECT_EQ(r.dataModel, 5);
    EXPECT_EQ(text(r.codeSegName), "?CODE_uart");
    EXPECT_EQ(text(r.dataSegName), "?DATA_uart");
    EXPECT_EQ(text(r.ddataSegName), "?DDATA_uart");
    EXPECT_EQ(text(r.bdataSegName), "?BDATA_uart");
    EXPECT_EQ(text(r.bitSegName), "?BIT_uart");
    EXPECT_EQ(text(r.bssSegName), "?BSS_uart");
    // The huge models leave the xdata and text names alone.
    EXPECT_EQ(text(r.xdataSegName), "?XDATA");
    EXPECT_EQ(text(r.textSegName), "?TEXT");

    // A name that differs from its default gets no suffix, even with the huge code model still on.
    own.SetCodeSeg("MYCODE");
    EXPECT_EQ(text(fill(f).codeSegName), "MYCODE");
}

// The chip macro is the project compiler set's, even for an assembly source whose own
// General page names another chip.
TEST(AssemblerRecord, ChipMacroFollowsTheProjectsCompilerSet)
{
    RecordFixture f;
    f.project.CompilerSettings.SetChip(1);
    f.file.AsmSettings.SetChip(2);
    f.file.AsmSettings.SetGeneralOverride(1);
    AsmFileSetStruct r = fill(f);
    // Position 2 from the file's own page gives chip code 3, while the macro below still names the
    // chip at position 1 of the project's compiler set.
    EXPECT_EQ(r.chip, 3);
    EXPECT_EQ(text(r.predefines), "__GRENLOW__=301;__KORVANTIS__=301;__XA__=1;__XAS3__=1;");
}

TEST(AssemblerRecord, DefaultPreprocessorRecord)
{
    RecordFixture f;
    AsmFileSetStruct assembler = fill(f);
    CppFileSetStruct cpp = fill_asm_preprocessor_record(assembler, f.project, f.file, f.storage);
    EXPECT_EQ(cpp.msgOut, msg_out);
    EXPECT_EQ(cpp.update, IsCancelled);
    EXPECT_EQ(cpp.cppFlags, 0x0Au);
    // The assembler's predefines come first, followed by one macro for the code model and one for
    // the data model.
    EXPECT_EQ(text(cpp.defines), "__GRENLOW__=301;__KORVANTIS__=301;__XA__=1;__XAG3__=1;"
                                 "__CODELARGE__=1;__DATAMEDIUM__=1;");
    EXPECT_EQ(text(cpp.includePath), "/x/Include");
    // The texts are equal, so this compares the addresses.
    EXPECT_NE(cpp.includePath, assembler.includePath);   // a copy of its own
    EXPECT_EQ(cpp.sourceKind, 1);
}

TEST(AssemblerRecord, PreprocessorDefinesAndFlagsFromTheGeneralPage)
{
    RecordFixture f;
    f.project.AsmSettings.SetDefines("A=1;\r\nB=2;\r\n");
    f.project.AsmSettings.SetSourceOptionsPriority(1);
    f.project.AsmSettings.SetCaseSensitive(0);
    AsmFileSetStruct assembler = fill(f);
    CppFileSetStruct cpp = fill_asm_preprocessor_record(assembler, f.project, f.file, f.storage);
    // Against the default 0x0A, the two edits together clear 0x02 and set 0x04.
    EXPECT_EQ(cpp.cppFlags, 0x0Cu);
    // The user's definitions follow the model macros; the line break between them stays and the
    // one at the end is dropped.
    EXPECT_TRUE(std::string(cpp.defines).ends_with("__DATAMEDIUM__=1;A=1;\r\nB=2;"));

    // A text this long shows that the definitions are not cut to a fixed length.
    std::string long_definitions(100'000, 'D');
    CAssemblerSettings& own = f.file.AsmSettings;
    own.SetDefines(long_definitions);
    own.SetCodeModel(0);
    own.SetDataModel(1);
    own.SetGeneralOverride(1);
    // The assembler's record is filled again, since the preprocessor's record is built from it and
    // the old one still reflects the project's set.
    assembler = fill(f);
    cpp = fill_asm_preprocessor_record(assembler, f.project, f.file, f.storage);
    // The file's definitions stand right after its model macros, so the project's A and B are
    // replaced, not added to.
    EXPECT_TRUE(
        std::string(cpp.defines).ends_with("__CODESMALL__=1;__DATASMALL__=1;" + long_definitions));
}

}  // namespace
