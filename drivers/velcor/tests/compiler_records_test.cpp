// Velcor's records as its fillers leave them: the compiler record for the run, and the
// preprocessor, optimizer and assembler records of one source.
#include "compiler_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_messages.h"

namespace {

// Checks that command-line words end up as the right record fields, going through the real
// argument parser rather than hand-filled options. The helper here appends a source name and
// parses the words, a VelcorRecords is built from the result, and the tests compare its records
// with literal values. Tests that look at one source's names in the compiler record call
// set_source first, since the constructor leaves those unset. The paths are compared as text.
VelcorOptions options_of(std::vector<std::string> words)
{
    // Appended before any pointer is taken, because growing the vector could move the strings that
    // argv points into.
    words.push_back("dir/prog.c");
    std::vector<char*> argv;
    for (auto& w : words)
        argv.push_back(w.data());
    VelcorParse parsed = parse_velcor_arguments(argv);
    EXPECT_TRUE(parsed.options);
    // EXPECT_TRUE lets the test go on after a failure, so the fallback avoids reading an empty
    // optional.
    return parsed.options.value_or(VelcorOptions{});
}

// Makes record strings compare by content rather than by address, and gives null a visible form,
// since building a std::string from a null pointer is undefined.
std::string text(const char* s)
{
    return s ? s : "(null)";
}

TEST(VelcorRecords, CompilerRecordWithTheDefaults)
{
    VelcorRecords records(options_of({}), msg_out, update);
    const CompileFileSetStruct& c = records.compile();
    EXPECT_EQ(c.msgOut, &msg_out);
    EXPECT_EQ(c.update, &update);
    // Just the preprocessor bit: extensions are on by default, which leaves the strict ANSI bit
    // clear.
    EXPECT_EQ(c.generalFlags, 1u << 3);
    EXPECT_EQ(text(c.predefines), "__VELCOR__=301;__KORVANTIS__=301;__XA__=1;__XAG3__=1;"
                                  "__CODELARGE__=1;__DATAMEDIUM__=1;");
    EXPECT_EQ(text(c.includePath), "");
    EXPECT_EQ(c.maxErrors, 25);
    EXPECT_EQ(c.maxWarnings, 100);
    EXPECT_EQ(c.chip, CHIP_XAG3);
    // ANSI promotion plus the base bit, 0x88 in all; static SFRs are off by default.
    EXPECT_EQ(c.modelFlags, (1u << 3) | (1u << 7));
    EXPECT_EQ(c.codeModel, CODE_LARGE);
    EXPECT_EQ(c.genCodeModel, CODE_LARGE);
    EXPECT_EQ(c.dataModel, DATA_MEDIUM);
    EXPECT_EQ(c.genDataModel, DATA_MEDIUM);
    EXPECT_EQ(c.codeGenFlags, 0x0E47u);
    EXPECT_EQ(c.heapLength, 0);
    EXPECT_EQ(c.stackLength, 256);
    // The mask removes the radix held in the second byte; the whole word is 2568.
    EXPECT_EQ(c.registerCount & 0xFF, 8);
    EXPECT_EQ(c.optimizeFlags, 0x1Fu);
    EXPECT_EQ(c.objectFlags, 0x0Fu);
    // The two arrays are matched by position and the loop runs to the size of this one, so a name
    // added here needs its partner at the same place in `expected`.
    const char* const names[] = {c.textSegName,   c.codeSegName,  c.dataSegName,
                                 c.ddataSegName,  c.xdataSegName, c.bdataSegName,
                                 c.bitSegName,    c.bssSegName,   c.farCodeSegName,
                                 c.farDataSegName, c.initSegName, c.stackSegName,
                                 c.heapSegName,   c.farHeapSegName};
    const char* const expected[] = {"?TEXT", "?CODE",    "?DATA",    "?DDATA", "?XDATA",
                                    "?BDATA", "?BIT",    "?BSS",     "?FARCODE", "?FARDATA",
                                    "?INIT", "?STACK",   "?HEAP",    "?FARHEAP"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(text(names[i]), expected[i]);
    EXPECT_EQ(c.spare41, 0);
    EXPECT_EQ(c.spare43, 0);
}

// Each switch and the record words it changes.
TEST(VelcorRecords, SwitchesChangeTheCompilerRecord)
{
    // The member pointer lets one loop check different words of the record. Each expected value is
    // the complete word, so a switch that also disturbed another bit of it would fail.
    const struct {
        const char* word;
        uint32_t CompileFileSetStruct::*field;
        uint32_t expected;
    } cases[] = {
        {"/Gnocext", &CompileFileSetStruct::generalFlags, (1u << 0) | (1u << 3)},
        {"/Gigw", &CompileFileSetStruct::generalFlags, (1u << 2) | (1u << 3)},
        {"/Gnocpp", &CompileFileSetStruct::generalFlags, 0},
        {"/Gspri", &CompileFileSetStruct::generalFlags, (1u << 3) | (1u << 4)},
        {"/Cnoansi", &CompileFileSetStruct::modelFlags, 1u << 7},
        {"/Gstat", &CompileFileSetStruct::modelFlags, (1u << 3) | (1u << 6) | (1u << 7)},
        {"/Aoverlap", &CompileFileSetStruct::codeGenFlags, 0x0E47u | (1u << 3)},
        {"/Asfr16", &CompileFileSetStruct::codeGenFlags, 0x0E47u | (1u << 5)},
        {"/Pnoopt", &CompileFileSetStruct::optimizeFlags, 0},
        {"/Onoobj", &CompileFileSetStruct::objectFlags, 0x07u},
    };
    for (const auto& c : cases) {
        // Names the switch in a failure message, which would otherwise show just two numbers.
        SCOPED_TRACE(c.word);
        // Fresh records for each word keep one switch from influencing the next case.
        VelcorRecords records(options_of({c.word}), msg_out, update);
        EXPECT_EQ(records.compile().*c.field, c.expected);
    }
}

TEST(VelcorRecords, ChipModelsRegistersAndPathsReachEveryRecord)
{
    // Picks values that differ from the defaults, so that a field left at its default shows up.
    // The two /I words also check that the paths are joined with ";" in the order given.
    VelcorOptions options =
        options_of({"/Gxah4", "/Ccm:s", "/Cdm:t", "/Ar16", "/Iinc", "/Ilib", "/DSIZE=4"});
    VelcorRecords records(options, msg_out, update);
    const CompileFileSetStruct& c = records.compile();
    EXPECT_EQ(c.chip, CHIP_XAH4);
    EXPECT_EQ(c.codeModel, CODE_SMALL);
    EXPECT_EQ(c.genCodeModel, CODE_SMALL);
    EXPECT_EQ(c.dataModel, DATA_TINY);
    EXPECT_EQ(c.genDataModel, DATA_TINY);
    EXPECT_EQ(c.registerCount & 0xFF, 16);
    EXPECT_EQ(text(c.includePath), "inc;lib");
    // The definitions follow the predefined macros.
    EXPECT_EQ(text(c.predefines), "__VELCOR__=301;__KORVANTIS__=301;__XA__=1;__XAH4__=1;"
                                  "__CODESMALL__=1;__DATATINY__=1;SIZE=4;");

    VelcorSourceFiles files = velcor_source_files("dir/prog.c", "/work");
    // No set_source is needed here: the values under test hold for the whole run, and the file
    // names come from the argument.
    CppFileSetStruct cpp = records.preprocessor_record(files);
    EXPECT_EQ(text(cpp.defines), text(c.predefines));
    EXPECT_EQ(text(cpp.includePath), "inc;lib");
    OptFileSetStruct opt = records.optimizer_record(files);
    AsmFileSetStruct a = records.assembler_record(files);
    // The packed word must arrive whole, radix included: 16 + 2560 = 2576.
    for (uint32_t count : {opt.registerCount, a.registerCount})
        EXPECT_EQ(count, 16u | (10u << 8));
    EXPECT_EQ(opt.chip, CHIP_XAH4);
    EXPECT_EQ(a.chip, CHIP_XAH4);
    EXPECT_EQ(opt.codeModel, CODE_SMALL);
    EXPECT_EQ(a.dataModel, DATA_TINY);
    // The assembler record does not take over the compiler's definitions and include paths, even
    // though both are set here.
    EXPECT_EQ(text(a.predefines), "(null)");
    EXPECT_EQ(text(a.includePath), "(null)");
}

TEST(VelcorRecords, SourceNamesKeepIntermediatesInTheWorkFolder)
{
    // The upper-case extension checks that the cut goes by length, not by letter case, and that
    // the module keeps the case of the file name.
    VelcorSourceFiles files = velcor_source_files("dir/Prog.C", "/work");
    EXPECT_EQ(files.module, "Prog");
    EXPECT_EQ(files.object, "dir/Prog.obj");
    EXPECT_EQ(files.listing, "dir/Prog.lst");
    EXPECT_EQ(files.preprocessed, "/work/Prog.i");
    EXPECT_EQ(files.assembly, "/work/Prog.asm");
    EXPECT_EQ(files.debug, "/work/Prog.dbg");
    EXPECT_EQ(files.optimized, "/work/Prog.opt");

    VelcorRecords records(options_of({}), msg_out, update);
    records.set_source(files);
    const CompileFileSetStruct& c = records.compile();
    // With preprocessing on, the compiler's input and the preprocessor's output are the same file.
    EXPECT_EQ(text(c.sourceFile), "/work/Prog.i");
    EXPECT_EQ(text(c.asmFile), "/work/Prog.asm");
    EXPECT_EQ(text(c.preprocFile), "/work/Prog.i");
    EXPECT_EQ(text(c.objectFile), "dir/Prog.obj");
    EXPECT_EQ(text(c.debugFile), "/work/Prog.dbg");
    EXPECT_EQ(text(c.optFile), "/work/Prog.opt");
    EXPECT_EQ(text(c.listFile), "dir/Prog.lst");
    EXPECT_EQ(text(c.moduleName), "Prog");

    // Without the preprocessor the compiler reads the source itself.
    VelcorRecords unprocessed(options_of({"/Gnocpp"}), msg_out, update);
    unprocessed.set_source(files);
    EXPECT_EQ(text(unprocessed.compile().sourceFile), "dir/Prog.C");
}

TEST(VelcorRecords, HugeModelsNameSegmentsAfterEachModule)
{
    VelcorRecords records(options_of({"/Ccm:h", "/Cdm:h"}), msg_out, update);
    // A reference, not a copy, so the later set_source calls show through it.
    const CompileFileSetStruct& c = records.compile();
    VelcorSourceFiles mod = velcor_source_files("x/mod.c", "/work");
    records.set_source(mod);
    EXPECT_EQ(text(c.codeSegName), "?CODE_mod");
    EXPECT_EQ(text(c.dataSegName), "?DATA_mod");
    EXPECT_EQ(text(c.ddataSegName), "?DDATA_mod");
    EXPECT_EQ(text(c.bdataSegName), "?BDATA_mod");
    EXPECT_EQ(text(c.bitSegName), "?BIT_mod");
    EXPECT_EQ(text(c.bssSegName), "?BSS_mod");
    EXPECT_EQ(text(c.xdataSegName), "?XDATA");
    EXPECT_EQ(text(c.textSegName), "?TEXT");
    // Built after set_source, so the assembler record picks up the module's segment names from the
    // compiler record.
    AsmFileSetStruct a = records.assembler_record(mod);
    EXPECT_EQ(text(a.codeSegName), "?CODE_mod");
    EXPECT_EQ(text(a.bssSegName), "?BSS_mod");

    VelcorSourceFiles y = velcor_source_files("y.c", "/work");
    // Reusing the same records shows that names are rebuilt from the base each time: "?CODE_y",
    // not "?CODE_mod_y".
    records.set_source(y);
    EXPECT_EQ(text(c.codeSegName), "?CODE_y");
    EXPECT_EQ(text(c.dataSegName), "?DATA_y");

    // Only the huge model of each kind renames its segments.
    VelcorRecords code_only(options_of({"/Ccm:h"}), msg_out, update);
    code_only.set_source(y);
    EXPECT_EQ(text(code_only.compile().codeSegName), "?CODE_y");
    // The default data model is medium, so the data names stay shared although the code segment is
    // renamed.
    EXPECT_EQ(text(code_only.compile().dataSegName), "?DATA");
}

TEST(VelcorRecords, PreprocessorRecordOfASource)
{
    // Both switches have to cross from the compiler's general flags into the preprocessor's own
    // flag word.
    VelcorRecords records(options_of({"/Gnocext", "/Gspri"}), msg_out, update);
    VelcorSourceFiles files = velcor_source_files("dir/prog.c", "/work");
    CppFileSetStruct cpp = records.preprocessor_record(files);
    EXPECT_EQ(cpp.msgOut, &msg_out);
    EXPECT_EQ(cpp.update, &update);
    EXPECT_EQ(text(cpp.sourceFile), "dir/prog.c");
    EXPECT_EQ(text(cpp.outputFile), "/work/prog.i");
    // The headers read are listed beside the preprocessed text, in the work folder.
    EXPECT_EQ(cpp.cppFlags, CPP_STRICT_ANSI | CPP_CASE_SENSITIVE | CPP_SOURCE_PRIORITY |
                                CPP_LIST_FILES_READ);
    // The list's name comes from the preprocessed text's name, "prog.i" giving "prog.d".
    EXPECT_EQ(files.included_list, "/work/prog.d");
    EXPECT_EQ(cpp.spare7, 0);
    EXPECT_EQ(cpp.sourceKind, 0);
    // Without the two switches their bits disappear while the other two remain. The temporary
    // records live to the end of the full expression, long enough for the flags to be read.
    EXPECT_EQ(VelcorRecords(options_of({}), msg_out, update).preprocessor_record(files).cppFlags,
              CPP_CASE_SENSITIVE | CPP_LIST_FILES_READ);
}

TEST(VelcorRecords, OptimizerRecordOfASource)
{
    VelcorRecords records(options_of({"/Aoverlap", "/Asfr16", "/Gspri"}), msg_out, update);
    VelcorSourceFiles files = velcor_source_files("prog.c", "/work");
    OptFileSetStruct opt = records.optimizer_record(files);
    EXPECT_EQ(text(opt.inputFile), "/work/prog.asm");
    EXPECT_EQ(text(opt.outputFile), "/work/prog.opt");
    // The three switches on top of the defaults give the complete word 0xBA, so a stray bit fails
    // as well as a missing one.
    EXPECT_EQ(opt.asmFlags, (1u << 1) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 7));
    EXPECT_EQ(opt.optimizeFlags, 0x1Fu);
    // ORing the spare words lets one comparison catch a nonzero bit in any of them.
    EXPECT_EQ(opt.spare4 | opt.spare5 | opt.spare7 | opt.spare8 | opt.spare14, 0);
    EXPECT_EQ(opt.codeModel, CODE_LARGE);
    EXPECT_EQ(opt.dataModel, DATA_MEDIUM);
    // The default register count in packed form, 8 + 2560 = 2568.
    EXPECT_EQ(opt.registerCount, 8u | (10u << 8));
    EXPECT_EQ(opt.asmFlags & 1u, 0u);
}

TEST(VelcorRecords, AssemblerRecordOfASource)
{
    VelcorSourceFiles files = velcor_source_files("dir/prog.c", "/work");
    VelcorRecords records(options_of({"/Lprint", "/Asfr16"}), msg_out, update);
    // Needed before the assembler record is built, or its module name would not be "prog".
    records.set_source(files);
    AsmFileSetStruct a = records.assembler_record(files);
    EXPECT_EQ(a.msgOut, &msg_out);
    // Optimization is on by default, so the input is the optimizer's output and not the compiler's
    // "/work/prog.asm".
    EXPECT_EQ(text(a.sourceFile), "/work/prog.opt");
    EXPECT_EQ(text(a.objectFile), "dir/prog.obj");
    EXPECT_EQ(text(a.listFile), "dir/prog.lst");
    EXPECT_EQ(text(a.debugFile), "/work/prog.dbg");
    EXPECT_EQ(text(a.preprocFile), "(null)");
    // Case-sensitive, nop and branch passes after optimizing, word SFRs, compiled input.
    EXPECT_EQ(a.asmFlags, (1u << 1) | (1u << 2) | (1u << 4) | (1u << 6) | (1u << 7));
    EXPECT_EQ(a.objectFlags, 0x0Fu);
    EXPECT_EQ(a.listingFlags, 0x1Fu);
    EXPECT_EQ(a.pageWidth, 25);
    EXPECT_EQ(a.pageLength, 80);
    EXPECT_EQ(text(a.moduleName), "prog");
    EXPECT_EQ(text(a.codeSegName), "?CODE");
    EXPECT_EQ(text(a.farDataSegName), "?FARDATA");
    EXPECT_EQ(text(a.initSegName), "?INIT");
    EXPECT_EQ(text(a.farHeapSegName), "?FARHEAP");
    // The compiler's 0x1F does not carry over to the assembler's own optimize word.
    EXPECT_EQ(a.optimizeFlags, 0u);

    // Without the optimizer the assembler reads the compiler's text and gets no pass flags;
    // without "print" no listing; without the object only the checks.
    VelcorRecords plain(options_of({"/Pnoopt", "/Onoobj"}), msg_out, update);
    plain.set_source(files);
    // Comes from a second VelcorRecords, so building it leaves the names in `a` alone.
    AsmFileSetStruct b = plain.assembler_record(files);
    EXPECT_EQ(text(b.sourceFile), "/work/prog.asm");
    EXPECT_EQ(text(b.listFile), "(null)");
    EXPECT_EQ(b.asmFlags, (1u << 1) | (1u << 7));
    EXPECT_EQ(b.objectFlags, 0x07u);
    // Differs from the 0x1F of the listed run in bit 2, the one that marks the listing as written.
    EXPECT_EQ(b.listingFlags, 0x1Bu);
}

// Overlapping CODE and DATA is the optimizer's business: the assembler of compiled C keeps them
// apart, whatever the switch.
TEST(VelcorRecords, OverlapReachesTheOptimizerButNotTheAssembler)
{
    VelcorSourceFiles files = velcor_source_files("prog.c", "/work");
    VelcorRecords records(options_of({"/Aoverlap"}), msg_out, update);
    records.set_source(files);
    // Both records come from the same options and compiler record, so the difference arises where
    // each record is derived. The mask leaves the other assembler flags out of the comparison.
    EXPECT_EQ(records.optimizer_record(files).asmFlags & ASM_OVERLAP, ASM_OVERLAP);
    EXPECT_EQ(records.assembler_record(files).asmFlags & ASM_OVERLAP, 0u);
}

}  // namespace
