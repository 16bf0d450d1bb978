// The text primitives: each format in its exact bytes, the header's segment set for every code
// and data model, and the "@" lines left out when the output is a plain assembler source.
#include <gtest/gtest.h>

#include <functional>

#include "output/asm_writer.h"
#include "run.h"

namespace {

// Each text primitive is run against a fresh compile run, and what it printed is compared byte for
// byte with literal text. This record supplies the segment names, the output path and the code and
// data models that those primitives read. Most tests hand a lambda to printed(), which may adjust
// the record, builds the run, directs output to the assembly text and returns that text. Tests
// that look at a second output buffer or at a pure formatting function do without it. The later
// tests cover the file header, whose segment attributes depend on both models and on flag bits.
CompileFileSetStruct writer_record()
{
    CompileFileSetStruct r{};
    r.textSegName = "?TEXT";
    r.codeSegName = "?CODE";
    r.dataSegName = "?DATA";
    r.ddataSegName = "?DDATA";
    r.xdataSegName = "?XDATA";
    r.bdataSegName = "?BDATA";
    r.bitSegName = "?BIT";
    r.bssSegName = "?BSS";
    r.initSegName = "?INIT";
    r.asmFile = "out/uart.a51";
    r.genCodeModel = 2;
    r.genDataModel = 2;
    return r;
}

// What `write` prints on a fresh run with `adjust` applied to its record and the prefix "_".
std::string printed(const std::function<void(CompileRun&)>& write,
                    const std::function<void(CompileFileSetStruct&)>& adjust = {})
{
    // The record is new on each call, so flags set by one case cannot leak into the next.
    CompileFileSetStruct record = writer_record();
    // The default adjust is an empty std::function, and calling an empty one throws, so it has to
    // be tested first.
    if (adjust)
        adjust(record);
    // The run is built after the adjustment, so it starts from the final flags and models.
    CompileRun run(record);
    // This prefix is what turns x into _x and main into _main in the expected texts. Names passed
    // with the prefix already on them, such as "_x" for asm_dw_offset, are printed as given.
    run.name_prefix = "_";
    // The module name appears in the NAME line of the header, and in ?TEXT_uart when the function
    // segment is named after the module.
    run.module_name = "uart";
    // The target is chosen before write is called because the primitives append to the current
    // text, and the assembly text is the one returned below.
    run.output.current = AssemblyText::Target::kAssembly;
    write(run);
    return run.output.assembly;
}

// It has the signature of an adjust function, so it can be passed to printed() directly. It ORs
// the flag in and leaves other model flags as they were.
void via_assembler_on(CompileFileSetStruct& r) { r.modelFlags |= model_flags::kViaAssembler; }

// constant_text returns its string, so no run is needed here.
TEST(AsmWriter, ConstantsInEveryFormat)
{
    // The digit count sets both the padding and the cut: 5 with four digits is 0005, and 0x1ff
    // with two digits keeps just ff. A count of 0 prints as many digits as the value needs, so 300
    // gives 12c. The zero flag puts one more 0 in front, which keeps a number such as abcdefh from
    // reading as a name. Hex digits come out in lower case for 'X' too, and -1 as 'u' is taken as
    // 32 bits, 4294967295.
    const struct { long value; char letter; int digits; bool zero; const char* text; } kCases[] = {
        {65, 'c', 0, false, "A"},
        {-3, 'd', 0, false, "-3"},
        {70000, 'L', 0, false, "70000"},
        {-1, 'u', 0, false, "4294967295"},
        {5, 'x', 4, true, "00005h"},
        {0x12345678, 'x', 8, false, "12345678h"},
        {0xABCDEF, 'X', 6, true, "0abcdefh"},
        {0x1ff, 'x', 2, false, "ffh"},
        {300, 'x', 0, true, "012ch"},
        {7, 'q', 0, true, ""},   // an unknown letter prints nothing
    };
    for (const auto& c : kCases) {
        // The expected text labels the case; the row for the unknown letter has an empty label.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(constant_text(c.value, c.letter, c.digits, c.zero), c.text);
    }
}

TEST(AsmWriter, DataAndStorageLines)
{
    // Most of these texts begin with the newline that ends the line before, so a primitive can
    // follow any other output. A null name after DW and a blank format letter both leave the
    // operand empty, and the value 9 in "item without value" is dropped. A far address is two
    // words, offset first and then segment. Storage puts its label on a line of its own, except
    // for DBIT, where label and directive share the line.
    const struct { const char* name; std::function<void(CompileRun&)> write; const char* text; } kCases[] = {
        {"db text", [](CompileRun& r) { asm_db_text(r, "1, 2"); }, "\n\tDB\t1, 2"},
        {"dw offset", [](CompileRun& r) { asm_dw_offset(r, "_x"); }, "\n\tDW\tOFFSET _x"},
        {"dw offset, null", [](CompileRun& r) { asm_dw_offset(r, nullptr); }, "\n\tDW\t"},
        {"far address", [](CompileRun& r) { asm_dw_offset_seg(r, "_f"); },
         "\n\tDW\tOFFSET _f\n\tDW\tSEG _f\n"},
        {"sum", [](CompileRun& r) { asm_dw_sum(r, 6144, "_b"); }, "\n\tDW\t6144 + OFFSET _b\n"},
        {"byte item", [](CompileRun& r) { asm_data_item(r, "byte", 10, 'x'); }, "\n\tDB\t0ah"},
        {"word item", [](CompileRun& r) { asm_data_item(r, "word", -2, 'd'); }, "\n\tDW\t-2"},
        {"item without value", [](CompileRun& r) { asm_data_item(r, "word", 9, ' '); }, "\n\tDW\t"},
        {"storage", [](CompileRun& r) { asm_storage(r, "x", "DB", 2, 'd', true); }, "\n_x:\n\tDB ?\t2"},
        {"unnamed pad", [](CompileRun& r) { asm_storage(r, nullptr, "DB", 1, 'd', false); }, "\n\n\tDB ?\t1"},
        {"bit", [](CompileRun& r) { asm_storage(r, "b", "DBIT", 1, 'd', true); }, "\n_b:\tDBIT ?\t1"},
        {"end", [](CompileRun& r) { asm_end(r); }, "\nEND"},
        {"ends", [](CompileRun& r) { asm_ends(r); }, "\n\tENDS"},
        {"comma", [](CompileRun& r) { asm_comma(r); }, ", "},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printed(c.write), c.text);
    }
}

// A segment is reopened by name alone here; its attributes are given once, in the header.
TEST(AsmWriter, SegmentSwitchByKind)
{
    // The position in this array is the segment kind, so the order must match the numbers
    // asm_segment_switch takes. The first and last entries stand for kinds with no segment.
    const char* kNames[] = {"UNDEF!", "?CODE", "?TEXT", "?INIT", "?XDATA", "?BIT",
                            "?BDATA", "?DDATA", "?BSS", "?DATA", "UNDEF!"};
    // The loop covers 0 and 10 on purpose, one step outside the named kinds 1 to 9 at each end, to
    // fix what is printed for an unknown kind.
    for (int kind = 0; kind <= 10; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(printed([&](CompileRun& r) { asm_segment_switch(r, kind); }),
                  std::string("\n") + kNames[kind] + "\tSEGMENT\n");
    }
}

// The line is put together from the space, the size and whichever of name, address and bit number
// are present.
TEST(AsmWriter, FixedAddressSegmentsAndAddresses)
{
    // The members are a base name, a numeric address and a bit number. In the last two, -1 means
    // absent, and a null name means the address stands alone.
    AbsAddress word_at{nullptr, 0x1234, -1};
    AbsAddress bit_at{nullptr, 0x20, 3};
    // The value needs more than 16 bits, so the cases can tell a full address from one cut to four
    // hex digits.
    AbsAddress far_at{nullptr, 0x21234, -1};
    char base[] = "buf";
    AbsAddress named_bit{base, 2, 5};
    // With neither address nor bit number, the base name alone must be printed, with no "+ 0"
    // after it.
    AbsAddress named{base, -1, -1};
    AbsAddress named_bit_only{base, -1, 1};
    AbsAddress named_far{base, 0x21234, -1};
    // DATA and CODE addresses are printed with six digits and a leading 0, so 0x1234 gives
    // 0001234h. XDATA and bit-addressable words use four digits, so 0x21234 in XDATA becomes
    // 01234h and its upper part is lost from the text. Size 1 gives BYTE, while 2 and 4 give WORD.
    // A named bit is put in parentheses so that .5 applies to the whole sum. A null address prints
    // nothing at all, not even the segment name.
    const struct { const char* name; int space; AbsAddress* address; long size; const char* text; } kCases[] = {
        {"direct byte", space::kDataDirect, &word_at, 1, "\n\nS\tSEGMENT\tDATA DIRECTADDRESSABLE BYTE AT 0001234h"},
        {"direct word", space::kDataDirect, &word_at, 2, "\n\nS\tSEGMENT\tDATA DIRECTADDRESSABLE WORD AT 0001234h"},
        {"data", space::kData, &far_at, 4, "\n\nS\tSEGMENT\tDATA WORD AT 0021234h"},
        {"xdata", space::kXdata, &far_at, 1, "\n\nS\tSEGMENT\tXDATA BYTE AT 01234h"},
        {"code", space::kCode, &word_at, 2, "\n\nS\tSEGMENT\tCODE WORD AT 0001234h"},
        {"bdata", space::kDataBit, &word_at, 2, "\n\nS\tSEGMENT\tDATA BITADDRESSABLE WORD AT 01234h.0"},
        {"bit", space::kBit, &bit_at, -1, "\n\nS\tSEGMENT\tDATA BITADDRESSABLE BIT AT 0000020h.3"},
        {"unknown", 9, &word_at, 1, "\n\nS\tSEGMENT\tUNDEF! AT 0001234h"},
        {"named bit", space::kBit, &named_bit, -1, "\n\nS\tSEGMENT\tDATA BITADDRESSABLE BIT AT ( _buf + 0000002h ).5"},
        {"named", space::kData, &named, 2, "\n\nS\tSEGMENT\tDATA WORD AT _buf"},
        {"named bit without address", space::kBit, &named_bit_only, -1,
         "\n\nS\tSEGMENT\tDATA BITADDRESSABLE BIT AT ( _buf ).1"},
        {"named xdata", space::kXdata, &named_far, 2, "\n\nS\tSEGMENT\tXDATA WORD AT _buf + 01234h"},
        {"no address", space::kData, nullptr, 2, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printed([&](CompileRun& r) { asm_absolute_segment(r, "S", c.space, c.address, c.size); }),
                  c.text);
    }
}

// The same space word is used by an EXTRN line and by a symbol at a fixed address, so one loop
// checks both.
TEST(AsmWriter, SymbolsAtFixedAddressesAndExternals)
{
    // 0x400 fits in four hex digits, so the spaces differ here just in padding and suffix, not in
    // the value shown.
    AbsAddress at{nullptr, 0x400, -1};
    // Indexed by space number. Several spaces share the word DATA, and both ends of the range give
    // UNDEF! instead of stopping the output.
    const char* kWords[] = {"UNDEF!", "SFR", "DATA", "DATA", "XDATA", "CODE", "DATA", "BIT", "UNDEF!"};
    for (int space = 0; space <= 8; ++space) {
        SCOPED_TRACE(space);
        std::string word = kWords[space];
        EXPECT_EQ(printed([&](CompileRun& r) { asm_extrn(r, space, "n"); }), "EXTRN\t" + word + "\t(_n)\n");
        // XDATA and bit-addressable data take the four-digit form, and the latter also gets .0,
        // the bit where the word starts. The other spaces take six digits.
        std::string address = space == space::kXdata ? "00400h" : space == space::kDataBit ? "00400h.0" : "0000400h";
        EXPECT_EQ(printed([&](CompileRun& r) { asm_at_address_symbol(r, space, "P", &at); }),
                  "\n\n_P\t" + word + "\t" + address);
    }
    // Without a name there is nothing to declare, so the whole line is left out and no EXTRN with
    // empty parentheses appears.
    EXPECT_EQ(printed([](CompileRun& r) { asm_extrn(r, space::kData, nullptr); }), "");
}

// Generated labels are a prefix chosen by kind followed by a number, while labels from C names
// take the run's name prefix.
TEST(AsmWriter, LabelsAndEquates)
{
    EXPECT_EQ(label_name(8, 12), "?LOOP12");
    // 15 is the first kind past the table and -1 lies below it; both fall back to ?ERROR, so an
    // invalid kind shows up in the text.
    EXPECT_EQ(label_name(15, 1), "?ERROR1");
    EXPECT_EQ(label_name(-1, 1), "?ERROR1");
    // Indexed by label kind. Kinds 0, 2, 5 and 6 all give ?C, so the same number used with two of
    // them gives the same label: kind 0 and kind 2 with number 3 are both ?C3. Numbers must
    // therefore differ across these kinds within one output.
    const char* kPrefixes[] = {"?C", "?FS", "?C", "?T", "?F", "?C", "?C", "?START",
                               "?LOOP", "?CONT", "?BRK", "?CASE", "?SEG", "?LI", "?RET"};
    for (int kind = 0; kind < 15; ++kind)
        EXPECT_EQ(label_name(kind, 3), std::string(kPrefixes[kind]) + "3");
    EXPECT_EQ(printed([](CompileRun& r) { asm_label_def(r, nullptr, "main"); }), "\n_main:\n");
    // A label that belongs to a function is written as function?name and takes no prefix, unlike
    // the plain name above.
    EXPECT_EQ(printed([](CompileRun& r) { asm_label_def(r, "f", "n"); }), "\nf?n:\n");
    EXPECT_EQ(printed([](CompileRun& r) { asm_plain_label(r, "?CS_1"); }), "\n?CS_1:");
    // With no base the number itself is the value. With a base, a zero offset is left out, so the
    // next line expects ?T1 and not ?T1 + 0.
    EXPECT_EQ(printed([](CompileRun& r) { asm_set_equate(r, "a", nullptr, -4); }), "_a\tSET\t-4\n");
    EXPECT_EQ(printed([](CompileRun& r) { asm_set_equate(r, "a", "?T1", 0); }), "_a\tSET\t?T1\n");
    EXPECT_EQ(printed([](CompileRun& r) { asm_set_equate(r, "a", "?T1", 6); }), "_a\tSET\t?T1 + 6\n");
    // The name being set is required: when it is null nothing is printed, even though a base and
    // an offset were given.
    EXPECT_EQ(printed([](CompileRun& r) { asm_set_equate(r, nullptr, "?T1", 6); }), "");
}

// This test builds its own run because printed() returns just the assembly text, and here the code
// text must be seen as well.
TEST(AsmWriter, CodeLinesGoToTheCodeTextWhateverIsCurrent)
{
    CompileFileSetStruct record = writer_record();
    CompileRun run(record);
    // The current target is set to the other text, so a primitive that followed it would be caught
    // by both checks at the end.
    run.output.current = AssemblyText::Target::kAssembly;
    asm_code_line(run, "\tRET");
    // A null line still ends with its newline and gives an empty line, while a null text two lines
    // below adds nothing. This is why the result has two newlines before x.
    asm_code_line(run, nullptr);
    asm_code_text(run, "x");
    asm_code_text(run, nullptr);
    EXPECT_EQ(run.output.code, "\tRET\n\nx");
    EXPECT_EQ(run.output.assembly, "");
}

// The same calls are printed twice, once for each kind of output, so the two results differ just
// by the flag.
TEST(AsmWriter, AtLinesAndTheirAbsenceViaAssembler)
{
    // A null block name is written as EMPTY, both at the start and at the finish.
    auto all = [](CompileRun& r) {
        asm_file_start(r, "a.c");
        asm_debug_block(r, 10);
        asm_block_start(r, "f");
        asm_block_start(r, nullptr);
        asm_block_finish(r, nullptr);
        asm_line_marker(r, 42);
        asm_file_finish(r, "a.c");
    };
    EXPECT_EQ(printed(all), "@FILE_START a.c\n@DEBUG_BLOCK 10\n@BLOCK_START f\n@BLOCK_START EMPTY\n"
                            "@BLOCK_FINISH EMPTY\n@42\n@FILE_FINISH a.c\n");
    // Each of these primitives prints nothing but an "@" line, so with the flag set the whole
    // sequence leaves no text, not even blank lines.
    EXPECT_EQ(printed(all, via_assembler_on), "");
}

// The body of an inline block is reformatted line by line, and the frame around it depends on two
// separate flags.
TEST(AsmWriter, InlineAssemblyFrames)
{
    // The three body lines cover the three treatments: the indentation of an instruction is
    // replaced by one tab, a line whose first visible character is @ loses its indentation, and a
    // line of blanks is dropped.
    auto block = [](CompileRun& r) {
        asm_inline_start(r);
        asm_inline_line(r, "   MOV r0,#1");
        asm_inline_line(r, "  @SPECIAL x");
        asm_inline_line(r, " \t ");
        asm_inline_end(r);
    };
    EXPECT_EQ(printed(block), "@INLINE_START\n\tMOV r0,#1\n@SPECIAL x\n@INLINE_END\n");
    // With source comments on, the comment lines are added after the "@" markers and do not
    // replace them.
    EXPECT_EQ(printed(block, [](CompileFileSetStruct& r) { r.generalFlags |= general_flags::kSourceComments; }),
              "@INLINE_START\n;Begining of inline asm block\n\tMOV r0,#1\n@SPECIAL x\n"
              "@INLINE_END\n;End of inline asm block\n");
    // For an assembler source the comments appear although the source-comment flag is not set, and
    // the @SPECIAL line inside the block disappears along with the frame markers.
    EXPECT_EQ(printed(block, via_assembler_on),
              ";Begining of inline asm block\n\tMOV r0,#1\n;End of inline asm block\n");
}

// The marker line and the quoted source are controlled separately, as the three expectations show.
TEST(AsmWriter, SourceCommentsCutLongLines)
{
    // 300 characters is more than the 255 kept from a source line, so the last 45 must be missing
    // from the output.
    std::string long_line(300, 'a');
    auto lines = [&](CompileRun& r) { asm_source_lines(r, "x = 1;\n\n" + long_line + "\n", 7); };
    // Without the comment flag just the line number remains, and the source text passed in is not
    // used.
    EXPECT_EQ(printed(lines), "@7\n");
    EXPECT_EQ(printed(lines, [](CompileFileSetStruct& r) { r.generalFlags |= general_flags::kSourceComments; }),
              "@7\n\t;** Line 7:\n\t;\n\t;  x = 1;\n\t;\n\t;  " + std::string(255, 'a') + "\n\t;\n");
    // Here the flag for source comments is off, but the quoted lines are still printed; what goes
    // away is the @7 marker.
    EXPECT_EQ(printed(lines, via_assembler_on),
              "\t;** Line 7:\n\t;\n\t;  x = 1;\n\t;\n\t;  " + std::string(255, 'a') + "\n\t;\n");
}

// The header's segment set in every code and data model.
const char kSmallHeader[] =
    "@C_GENERATED_FILE\n"
    ";** UART.A51 generated from UART.C by Korvantis XA  Version 3.01\n"
    "@FILE_START uart.c\n"
    "\n\tNAME\tuart\n\n"
    "?CODE\tSEGMENT CODE WORD ALIGN 1 PAGEZERO PUBLIC\n\tENDS\n"
    "?TEXT\tSEGMENT CODE WORD ALIGN 2 PAGEZERO PUBLIC\n\tENDS\n"
    "?INIT\tSEGMENT CODE WORD ALIGN 1 PAGEZERO PUBLIC\n\tENDS\n"
    "?XDATA\tSEGMENT XDATA WORD ALIGN 1 PAGEZERO PUBLIC\n\tENDS\n"
    "?BIT\tSEGMENT DATA BITADDRESSABLE BIT ALIGN 1 PAGEZERO PUBLIC\n\tENDS\n"
    "?BDATA\tSEGMENT DATA BITADDRESSABLE WORD ALIGN 1 PAGEZERO PUBLIC\n\tENDS\n"
    "?DDATA\tSEGMENT DATA DIRECTADDRESSABLE WORD ALIGN 1 PAGEZERO PUBLIC\n\tENDS\n"
    "?BSS\tSEGMENT DATA WORD ALIGN 1 PAGEZERO PUBLIC\n\tENDS\n"
    "?DATA\tSEGMENT DATA WORD ALIGN 1 PAGEZERO PUBLIC\n\tENDS\n"
    "\n";

// The whole header is compared here, which fixes the order of the segments and the blank lines.
// The banner shows the output path out/uart.a51 without its directory and in capitals.
TEST(AsmWriter, HeaderInTheSmallModels)
{
    EXPECT_EQ(printed([](CompileRun& r) { asm_file_header(r, "uart.c"); }), kSmallHeader);
}

// These cases look just for selected lines, so each row can name the segments its models change
// and leave the rest out.
TEST(AsmWriter, HeaderSegmentLinesByModel)
{
    // The code model decides the attributes of ?CODE, ?TEXT and ?INIT, the data model those of the
    // data segments. For example, code model 4 with data model 2 gives INSEGPAGE to the text
    // segment, while ?DDATA stays in PAGEZERO even with data model 4 and moves to INSEGPAGE with
    // 5. Code model 5 gives ?TEXT no page attribute at all. Data model 1 makes ?BSS direct
    // addressable. Bit 12 of the flags adds the module name to the text segment.
    const struct { int code, data; uint32_t flags; std::vector<std::string> lines; } kCases[] = {
        {4, 4, 0, {"?CODE\tSEGMENT CODE WORD ALIGN 1 INSEGPAGE PUBLIC",
                   "?TEXT\tSEGMENT CODE WORD ALIGN 2 INSEGPAGE PUBLIC",
                   "?INIT\tSEGMENT CODE WORD ALIGN 1 INSEGPAGE PUBLIC",
                   "?BSS\tSEGMENT DATA WORD ALIGN 1 INSEGPAGE PUBLIC",
                   "?DATA\tSEGMENT DATA WORD ALIGN 1 INSEGPAGE PUBLIC",
                   "?DDATA\tSEGMENT DATA DIRECTADDRESSABLE WORD ALIGN 1 PAGEZERO PUBLIC"}},
        {5, 5, 0, {"?TEXT\tSEGMENT CODE WORD ALIGN 2 PUBLIC",
                   "?BIT\tSEGMENT DATA BITADDRESSABLE BIT ALIGN 1 INSEGPAGE PUBLIC",
                   "?BDATA\tSEGMENT DATA BITADDRESSABLE WORD ALIGN 1 INSEGPAGE PUBLIC",
                   "?DDATA\tSEGMENT DATA DIRECTADDRESSABLE WORD ALIGN 1 INSEGPAGE PUBLIC",
                   "?BSS\tSEGMENT DATA WORD ALIGN 1 INSEGPAGE PUBLIC"}},
        {2, 1, 0, {"?BSS\tSEGMENT DATA DIRECTADDRESSABLE WORD ALIGN 1 PAGEZERO PUBLIC",
                   "?DATA\tSEGMENT DATA WORD ALIGN 1 PAGEZERO PUBLIC"}},
        {2, 3, 1u << 12, {"?TEXT_uart\tSEGMENT CODE WORD ALIGN 2 PAGEZERO PUBLIC",
                          "?BSS\tSEGMENT DATA WORD ALIGN 1 PAGEZERO PUBLIC"}},
        {4, 2, 1u << 12, {"?TEXT_uart\tSEGMENT CODE WORD ALIGN 2 INSEGPAGE PUBLIC"}},
        {5, 3, 1u << 12, {"?CODE\tSEGMENT CODE WORD ALIGN 1 INSEGPAGE PUBLIC",
                          "?TEXT_uart\tSEGMENT CODE WORD ALIGN 2 PUBLIC",
                          "?INIT\tSEGMENT CODE WORD ALIGN 1 INSEGPAGE PUBLIC",
                          "?BIT\tSEGMENT DATA BITADDRESSABLE BIT ALIGN 1 PAGEZERO PUBLIC",
                          "?BDATA\tSEGMENT DATA BITADDRESSABLE WORD ALIGN 1 PAGEZERO PUBLIC",
                          "?DDATA\tSEGMENT DATA DIRECTADDRESSABLE WORD ALIGN 1 PAGEZERO PUBLIC",
                          "?BSS\tSEGMENT DATA WORD ALIGN 1 PAGEZERO PUBLIC",
                          "?DATA\tSEGMENT DATA WORD ALIGN 1 PAGEZERO PUBLIC"}},
        {4, 4, 0, {"?BIT\tSEGMENT DATA BITADDRESSABLE BIT ALIGN 1 PAGEZERO PUBLIC",
                   "?BDATA\tSEGMENT DATA BITADDRESSABLE WORD ALIGN 1 PAGEZERO PUBLIC"}},
        {2, 5, 0, {"?DATA\tSEGMENT DATA WORD ALIGN 1 INSEGPAGE PUBLIC",
                   "?XDATA\tSEGMENT XDATA WORD ALIGN 1 PAGEZERO PUBLIC"}},
        {2, 1, 0, {"?BIT\tSEGMENT DATA BITADDRESSABLE BIT ALIGN 1 PAGEZERO PUBLIC",
                   "?BDATA\tSEGMENT DATA BITADDRESSABLE WORD ALIGN 1 PAGEZERO PUBLIC",
                   "?DDATA\tSEGMENT DATA DIRECTADDRESSABLE WORD ALIGN 1 PAGEZERO PUBLIC"}},
    };
    for (const auto& c : kCases) {
        // Model pairs can occur in several rows, so the failing line streamed below is needed to
        // tell those rows apart.
        SCOPED_TRACE(testing::Message() << c.code << "/" << c.data);
        std::string text = printed([](CompileRun& r) { asm_file_header(r, "uart.c"); },
                                   [&](CompileFileSetStruct& r) {
                                       r.genCodeModel = c.code;
                                       r.genDataModel = c.data;
                                       r.codeGenFlags = c.flags;
                                   });
        // The search text includes the line end and ENDS, so an attribute added after PUBLIC, or a
        // segment left open, makes the search fail.
        for (const std::string& line : c.lines)
            EXPECT_NE(text.find(line + "\n\tENDS\n"), std::string::npos) << line;
    }
}

// Two independent switches are tested in one header, since each is shown by something absent.
TEST(AsmWriter, HeaderWithoutFunctionSegmentOrAtLines)
{
    std::string text = printed([](CompileRun& r) { asm_file_header(r, "uart.c"); },
                               [](CompileFileSetStruct& r) {
                                   // Bit 4 of the code generation flags leaves out the function
                                   // segment, and the check below also rules out the form named
                                   // after the module, because that name begins with ?TEXT too.
                                   r.codeGenFlags = 1u << 4;
                                   via_assembler_on(r);
                               });
    EXPECT_EQ(text.find("?TEXT"), std::string::npos);
    EXPECT_EQ(text.find('@'), std::string::npos);
    // rfind with position 0 can match just at the start of the text, so this is a starts-with
    // test: once the "@" line before it is gone, the banner must be the first line.
    EXPECT_EQ(text.rfind(";** UART.A51 generated from UART.C", 0), 0u);
}

}  // namespace
