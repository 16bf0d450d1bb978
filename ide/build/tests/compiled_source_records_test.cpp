// The preprocessor, optimizer and assembler records of a C source, taken from its compiler
// record.
#include "compiled_source_records.h"

#include <gtest/gtest.h>

#include "compiler_record.h"
#include "record_fixture.h"

namespace {

// Checks how the records for the preprocessor, the optimizer and the assembler are derived from
// one compiler record. Most tests change the project's or the file's settings, fill the compiler
// record from them and pass it to the filler under test; two set bits in a blank compiler record
// by hand, so that single flags can be followed. The compiler record has to be filled first
// because each filler reads it. The preprocessor's filler also takes the project and the file,
// since the definitions come from their settings.
constexpr const char* kDefaultDefines =
    "__VELCOR__=301;__KORVANTIS__=301;__XA__=1;__XAG3__=1;__CODELARGE__=1;__DATAMEDIUM__=1;";

// Settings must be changed before this call to reach the compiler record. The records derived
// later share the same storage.
CompileFileSetStruct compiler_record(RecordFixture& f)
{
    return fill_compiler_record(f.project, f.file, kIdeCallbacks, f.storage);
}

TEST(CompiledSourceRecords, DefaultPreprocessorRecord)
{
    RecordFixture f;
    CompileFileSetStruct compiler = compiler_record(f);
    CppFileSetStruct cpp = fill_c_preprocessor_record(compiler, f.project, f.file, f.storage);
    EXPECT_EQ(cpp.msgOut, msg_out);
    EXPECT_EQ(cpp.update, IsCancelled);
    EXPECT_EQ(cpp.sourceFile, nullptr);
    EXPECT_EQ(cpp.outputFile, nullptr);
    EXPECT_EQ(cpp.cppFlags, 0x02u);
    EXPECT_EQ(text(cpp.defines), kDefaultDefines);
    // Two char pointers are compared by address here, so a copy with equal text would fail; text()
    // is used where the contents count.
    EXPECT_EQ(cpp.includePath, compiler.includePath);   // the compiler's own string
    EXPECT_EQ(cpp.spare7, 0);
    EXPECT_EQ(cpp.sourceKind, 0);
}

TEST(CompiledSourceRecords, PreprocessorFlagsFromTheGeneralFlags)
{
    // Bit 1 (0x02) is there by default and stays. Strict ANSI adds 0x01 and source options
    // priority adds 0x04, so both together give 0x07.
    const struct {
        BOOL strict, priority;
        uint32_t expected;
    } cases[] = {{1, 0, 0x03}, {0, 1, 0x06}, {1, 1, 0x07}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        RecordFixture f;
        f.project.CompilerSettings.SetStrictAnsi(c.strict);
        f.project.CompilerSettings.SetSourceOptionsPriority(c.priority);
        CompileFileSetStruct compiler = compiler_record(f);
        EXPECT_EQ(fill_c_preprocessor_record(compiler, f.project, f.file, f.storage).cppFlags,
                  c.expected);
    }
}

// The models come from the set the Model page selects, the definitions from the set the
// General page selects, and the final line end of the definitions is cut.
TEST(CompiledSourceRecords, DefinesTakeModelsAndDefinitionsFromTheirPages)
{
    RecordFixture f;
    CCompilerSettings& own = f.file.CompilerSettings;
    own.SetCodeModel(0);
    own.SetDataModel(0);
    // Only the model override is on at first: the file's models 0 and 0 give __CODESMALL__ and
    // __DATATINY__, while its OWN=1; is ignored in favour of the project's definitions. The line
    // end between A and B stays.
    own.SetModelOverride(1);
    own.SetDefines("OWN=1;\r\n");
    f.project.CompilerSettings.SetDefines("A=1;\r\nB=2;\r\n");
    CompileFileSetStruct compiler = compiler_record(f);
    CppFileSetStruct cpp = fill_c_preprocessor_record(compiler, f.project, f.file, f.storage);
    EXPECT_EQ(text(cpp.defines), "__VELCOR__=301;__KORVANTIS__=301;__XA__=1;__XAG3__=1;"
                                 "__CODESMALL__=1;__DATATINY__=1;A=1;\r\nB=2;");

    // The compiler record is not filled again, so the change shows that the definitions are read
    // from the settings at each call. The file's text replaces the project's instead of being
    // added to it.
    own.SetGeneralOverride(1);
    cpp = fill_c_preprocessor_record(compiler, f.project, f.file, f.storage);
    EXPECT_TRUE(std::string(cpp.defines).ends_with("__DATATINY__=1;OWN=1;"));
}

// Definitions once went through a buffer of 260 characters.
TEST(CompiledSourceRecords, LongDefinitionsPassWhole)
{
    RecordFixture f;
    std::string definitions = "LONG=" + std::string(100'000, '9') + ";";
    f.project.CompilerSettings.SetDefines(definitions);
    CompileFileSetStruct compiler = compiler_record(f);
    CppFileSetStruct cpp = fill_c_preprocessor_record(compiler, f.project, f.file, f.storage);
    EXPECT_EQ(text(cpp.defines), kDefaultDefines + definitions);
}

TEST(CompiledSourceRecords, DefaultOptimizerRecord)
{
    RecordFixture f;
    CompileFileSetStruct compiler = compiler_record(f);
    OptFileSetStruct opt = fill_optimizer_record(compiler);
    EXPECT_EQ(opt.msgOut, msg_out);
    EXPECT_EQ(opt.update, IsCancelled);
    EXPECT_EQ(opt.asmFlags, 0x82u);
    EXPECT_EQ(opt.codeModel, 4);
    EXPECT_EQ(opt.dataModel, 3);
    EXPECT_EQ(opt.registerCount, 0x0A08u);
    EXPECT_EQ(opt.chip, 1);
    EXPECT_EQ(opt.optimizeFlags, 0x01u);
}

TEST(CompiledSourceRecords, OptimizerTakesFlagsFromTheCompilerRecord)
{
    CompileFileSetStruct compiler{};
    // Bits 3 and 5 are absent from 0xE47 and are added here; they pass to the same places in
    // asmFlags, joined by bit 4 of the general flags, which gives 0xBA. The bits of 0xE47 add
    // nothing to the expected value.
    compiler.codeGenFlags = 0xE47 | 0x08 | 0x20;   // overlap, word SFRs
    compiler.generalFlags = 0x10;                  // source options priority
    compiler.optimizeFlags = 0xFF;
    compiler.registerCount = 16;
    OptFileSetStruct opt = fill_optimizer_record(compiler);
    EXPECT_EQ(opt.asmFlags, 0x82u | 0x08 | 0x10 | 0x20);
    // Only the low five bits pass, so 0xFF becomes 0x1F.
    EXPECT_EQ(opt.optimizeFlags, 0x1Fu);
    // The count sits in the low byte under a fixed 0x0A00: 16 gives 0x0A10, and the default 8
    // gives 0x0A08.
    EXPECT_EQ(opt.registerCount, 0x0A10u);
}

TEST(CompiledSourceRecords, DefaultAssemblerRecord)
{
    RecordFixture f;
    CompileFileSetStruct compiler = compiler_record(f);
    AsmFileSetStruct a = fill_compiled_assembler_record(compiler, f.storage);
    EXPECT_EQ(a.msgOut, msg_out);
    EXPECT_EQ(a.update, IsCancelled);
    // These must be null pointers; an empty string would not pass.
    for (const char* word : {a.sourceFile, a.objectFile, a.listFile, a.preprocFile, a.debugFile,
                             a.predefines, a.includePath, a.listTitle, a.dateText})
        EXPECT_EQ(word, nullptr);
    EXPECT_EQ(a.asmFlags, 0x82u);
    EXPECT_EQ(a.codeModel, 4);
    EXPECT_EQ(a.dataModel, 3);
    EXPECT_EQ(a.registerCount, 0x0A08u);
    EXPECT_EQ(a.chip, 1);
    EXPECT_EQ(a.objectFlags, 0x0Fu);
    EXPECT_EQ(a.listingFlags, 0x1Fu);
    EXPECT_EQ(a.pageWidth, 25);
    EXPECT_EQ(a.pageLength, 80);
    EXPECT_EQ(text(a.moduleName), "");
    // Without a module name the segment names have no suffix; the module name "uart" turns this
    // one into "?CODE_uart".
    EXPECT_EQ(text(a.codeSegName), "?CODE");
    EXPECT_EQ(text(a.farDataSegName), "?FARDATA");
    EXPECT_EQ(text(a.farHeapSegName), "?FARHEAP");
    EXPECT_EQ(a.optimizeFlags, 0x01u);
}

// The assembler's nop elimination (bit 2) follows the compiler's redundancy elimination
// (bit 4), its branch expansion (bit 6) the compiler's nop elimination (bit 3); both only under
// basic optimization (bit 0).
TEST(CompiledSourceRecords, AssemblerOptimizationBitsFollowTheCompilersMeaning)
{
    // For example, 0x19 holds bits 0, 3 and 4, so 0x40 and 0x04 join the base 0x82 to make 0xC6.
    // Bits 1 and 2 of the compiler's flags add nothing.
    const struct {
        uint32_t optimize;
        uint32_t expected;
    } cases[] = {
        {0x01, 0x82}, {0x11, 0x86}, {0x09, 0xC2}, {0x19, 0xC6},
        {0x18, 0x82},   // no basic optimization: neither
        {0x03, 0x82}, {0x05, 0x82},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.optimize);
        RecordStorage storage;
        // All other fields are zero or null, so a bit beyond 0x82 can only come from
        // optimizeFlags.
        CompileFileSetStruct compiler{};
        compiler.optimizeFlags = c.optimize;
        EXPECT_EQ(fill_compiled_assembler_record(compiler, storage).asmFlags, c.expected);
    }
}

TEST(CompiledSourceRecords, AssemblerTakesNamesAndFlagsFromTheCompiler)
{
    RecordFixture f;
    CCompilerSettings& s = f.project.CompilerSettings;
    s.SetCodeModel(2);
    s.SetModuleName("uart");
    s.SetWordAccessSfr(1);
    s.SetSourceOptionsPriority(1);
    s.SetDebugInfo(0);
    CompileFileSetStruct compiler = compiler_record(f);
    AsmFileSetStruct a = fill_compiled_assembler_record(compiler, f.storage);
    EXPECT_EQ(a.asmFlags, 0x82u | 0x10 | 0x20);
    EXPECT_EQ(a.codeModel, 5);
    // Turning debug information off clears bit 1 of the default 0x0F.
    EXPECT_EQ(a.objectFlags, 0x0Du);
    EXPECT_EQ(text(a.moduleName), "uart");
    EXPECT_EQ(text(a.codeSegName), "?CODE_uart");
    EXPECT_NE(a.codeSegName, compiler.codeSegName);   // a copy of its own
}

}  // namespace
