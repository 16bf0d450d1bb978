// The records Grenlow fills: every switch changes exactly the words it should.
#include "assembler_record.h"

#include <gtest/gtest.h>

#include <map>

#include "console_messages.h"

namespace {

// Quotes keep a null pointer apart from an empty string: null gives the bare word null, "" gives a
// pair of quotes. The defaults rely on it, with includePath empty and listFile null.
std::string text(const char* value)
{
    return value ? "\"" + std::string(value) + "\"" : "null";
}

// The longest result is "0x" with eight digits and the terminator, 11 characters, so the buffer of
// 16 never cuts a value short.
std::string hex(uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%X", value);
    return buffer;
}

// Every word of the record, by field name.
std::map<std::string, std::string> words(const AsmFileSetStruct& r)
{
    // The callbacks are compared by address and the texts by content, so the maps of two records
    // can be compared although their strings lie at different addresses. A field missing from this
    // list would go unnoticed by both tests that compare maps.
    return {
        {"msgOut", r.msgOut == msg_out ? "msg_out" : "other"},
        {"update", r.update == update ? "update" : "other"},
        {"sourceFile", text(r.sourceFile)},
        {"objectFile", text(r.objectFile)},
        {"listFile", text(r.listFile)},
        {"shownSourceFile", text(r.shownSourceFile)},
        {"preprocFile", text(r.preprocFile)},
        {"debugFile", text(r.debugFile)},
        {"asmFlags", hex(r.asmFlags)},
        {"predefines", text(r.predefines)},
        {"includePath", text(r.includePath)},
        {"codeModel", std::to_string(r.codeModel)},
        {"dataModel", std::to_string(r.dataModel)},
        {"registerCount", hex(r.registerCount)},
        {"chip", std::to_string(r.chip)},
        {"objectFlags", hex(r.objectFlags)},
        {"listingFlags", hex(r.listingFlags)},
        {"listTitle", text(r.listTitle)},
        {"dateText", text(r.dateText)},
        {"pageWidth", std::to_string(r.pageWidth)},
        {"pageLength", std::to_string(r.pageLength)},
        {"moduleName", text(r.moduleName)},
        {"textSegName", text(r.textSegName)},
        {"codeSegName", text(r.codeSegName)},
        {"dataSegName", text(r.dataSegName)},
        {"ddataSegName", text(r.ddataSegName)},
        {"xdataSegName", text(r.xdataSegName)},
        {"bdataSegName", text(r.bdataSegName)},
        {"bitSegName", text(r.bitSegName)},
        {"bssSegName", text(r.bssSegName)},
        {"farCodeSegName", text(r.farCodeSegName)},
        {"farDataSegName", text(r.farDataSegName)},
        {"initSegName", text(r.initSegName)},
        {"stackSegName", text(r.stackSegName)},
        {"heapSegName", text(r.heapSegName)},
        {"farHeapSegName", text(r.farHeapSegName)},
        {"optimizeFlags", hex(r.optimizeFlags)},
        {"spare37", std::to_string(r.spare37)},
        {"reserved38", std::to_string(r.reserved38)},
    };
}

// Takes the switches through the real parser and into a record, so a case covers parsing and
// filling together. The vector is taken by value because the parser wants char pointers, which
// must point to strings this function owns.
std::map<std::string, std::string> filled_words(std::vector<std::string> switches)
{
    // Added before the pointers are collected, since a later push_back could move the strings and
    // leave argv dangling. The name leaves no trace in the result: sourceFile stays null until the
    // pipeline sets it for a source.
    switches.push_back("a.asm");
    std::vector<char*> argv;
    for (auto& w : switches)
        argv.push_back(w.data());
    GrenlowParse parsed = parse_grenlow_arguments(argv);
    EXPECT_TRUE(parsed.options);
    GrenlowAssemblerRecord filled(*parsed.options, msg_out, update);
    // The map holds copies of the texts, so it stays valid after the record is destroyed on
    // return.
    return words(filled.record());
}

// Every entry ends with ";", the last one too, so the /D texts can follow directly: /DSIZE=4 and
// /DDEBUG add "SIZE=4;DEBUG;" at the end.
const std::string kPredefined =
    "__GRENLOW__=301;__KORVANTIS__=301;__XA__=1;__XAG3__=1;__CODELARGE__=1;__DATAMEDIUM__=1;";

// Pins the whole record for a command line that holds just a source. The file names are null here
// because the pipeline fills them in for each source. The next test measures against these
// defaults, so a changed default shows up here and not as a difference there.
TEST(GrenlowRecord, DefaultsWithoutSwitches)
{
    const std::map<std::string, std::string> expected = {
        {"msgOut", "msg_out"}, {"update", "update"},
        {"sourceFile", "null"}, {"objectFile", "null"}, {"listFile", "null"},
        {"shownSourceFile", "null"},
        {"preprocFile", "null"}, {"debugFile", "null"},
        {"asmFlags", "0x43"},  // preprocessor, case-sensitive, branch expanding
        {"predefines", "\"" + kPredefined + "\""}, {"includePath", "\"\""},
        {"codeModel", "4"}, {"dataModel", "3"}, {"registerCount", "0xA08"}, {"chip", "1"},
        {"objectFlags", "0xE"}, {"listingFlags", "0x2A"},
        {"listTitle", "null"}, {"dateText", "null"}, {"pageWidth", "80"}, {"pageLength", "60"},
        {"moduleName", "null"},
        {"textSegName", "\"?TEXT\""}, {"codeSegName", "\"?CODE\""},
        {"dataSegName", "\"?DATA\""}, {"ddataSegName", "\"?DDATA\""},
        {"xdataSegName", "\"?XDATA\""}, {"bdataSegName", "\"?BDATA\""},
        {"bitSegName", "\"?BIT\""}, {"bssSegName", "\"?BSS\""},
        {"farCodeSegName", "\"?FARCODE\""}, {"farDataSegName", "\"?FARDATA\""},
        {"initSegName", "\"?INIT\""}, {"stackSegName", "\"?STACK\""},
        {"heapSegName", "\"?HEAP\""}, {"farHeapSegName", "\"?FARHEAP\""},
        {"optimizeFlags", "0x0"}, {"spare37", "0"}, {"reserved38", "0"},
    };
    // Whole maps are compared, so a field added to words() without an expected value fails here.
    EXPECT_EQ(filled_words({}), expected);
}

// Swaps one name in the default list and adds the quotes that text() would: "XAG3" to "XAS3" turns
// __XAG3__=1 into __XAS3__=1 and leaves the rest. If the name is not in the list, find gives npos
// and replace throws, so a misspelt case cannot pass as an unchanged list.
std::string predefined_with(const std::string& from, const std::string& to)
{
    std::string list = kPredefined;
    list.replace(list.find(from), from.size(), to);
    return "\"" + list + "\"";
}

TEST(GrenlowRecord, EachSwitchChangesItsWords)
{
    // The flag words follow from the default 0x43. /Asfr16 adds 0x10 and gives 0x53, /Aspri adds
    // 0x20 and gives 0x63, while /Gnoabr takes away 0x40 and leaves 0x3. A switch that names the
    // default, such as /Gxag3, has an empty map: it must change nothing.
    const struct {
        std::vector<std::string> switches;
        std::map<std::string, std::string> changed;  // every word that differs from the default
    } cases[] = {
        {{"/Asfr16"}, {{"asmFlags", "0x53"}}},
        {{"/Aspri"}, {{"asmFlags", "0x63"}}},
        {{"/Aoverlap"}, {{"asmFlags", "0x4B"}}},
        {{"/Anoapp"}, {{"asmFlags", "0x42"}}},
        {{"/Ar16"}, {{"registerCount", "0xA10"}}},
        {{"/Gnoabr"}, {{"asmFlags", "0x3"}}},
        {{"/Gcaseno"}, {{"asmFlags", "0x41"}}},
        {{"/Gnope"}, {{"asmFlags", "0x47"}}},
        {{"/Gxag3"}, {}},
        {{"/Gxas3"}, {{"chip", "2"}, {"predefines", predefined_with("XAG3", "XAS3")}}},
        {{"/Gxah4"}, {{"chip", "3"}, {"predefines", predefined_with("XAG3", "XAH4")}}},
        {{"/Gcm:s"}, {{"codeModel", "2"}, {"predefines", predefined_with("CODELARGE", "CODESMALL")}}},
        {{"/Gcm:l"}, {}},
        {{"/Gcm:h"}, {{"codeModel", "5"}, {"predefines", predefined_with("CODELARGE", "CODEHUGE")}}},
        {{"/Gdm:t"}, {{"dataModel", "1"}, {"predefines", predefined_with("DATAMEDIUM", "DATATINY")}}},
        {{"/Gdm:s"}, {{"dataModel", "2"}, {"predefines", predefined_with("DATAMEDIUM", "DATASMALL")}}},
        {{"/Gdm:m"}, {}},
        {{"/Gdm:l"}, {{"dataModel", "4"}, {"predefines", predefined_with("DATAMEDIUM", "DATALARGE")}}},
        {{"/Gdm:h"}, {{"dataModel", "5"}, {"predefines", predefined_with("DATAMEDIUM", "DATAHUGE")}}},
        {{"/DSIZE=4", "/DDEBUG"}, {{"predefines", "\"" + kPredefined + "SIZE=4;DEBUG;\""}}},
        {{"/Iinc", "/I/opt/xa/inc"}, {{"includePath", "\"inc;/opt/xa/inc\""}}},
        {{"/Lprint"}, {{"listingFlags", "0x2E"}}},
        {{"/Onoobj"}, {{"objectFlags", "0x0"}}},
    };
    const std::map<std::string, std::string> defaults = filled_words({});
    for (const auto& c : cases) {
        // The trace names a case by its first switch, so a case needs at least one.
        SCOPED_TRACE(c.switches.front());
        std::map<std::string, std::string> changed;
        for (const auto& [field, value] : filled_words(c.switches))
            if (defaults.at(field) != value)
                changed[field] = value;
        // Equality of the maps works both ways: a word that should have changed and did not fails,
        // and so does one that changed unasked. /Gxas3, for instance, must alter chip and
        // predefines and nothing else.
        EXPECT_EQ(changed, c.changed);
    }
}

// Checks what the preprocessor's record takes over from the assembler's, first with options set
// directly instead of parsed, then with flag words written straight into the record.
TEST(GrenlowRecord, PreprocessorRecordComesFromTheAssemblerRecord)
{
    GrenlowOptions options;
    options.definitions = {"A=1"};
    options.include_path = "inc";
    GrenlowAssemblerRecord filled(options, msg_out, update);
    CppFileSetStruct cpp = make_preprocessor_record(filled.record(), "p.asm", "p.i");
    EXPECT_EQ(cpp.msgOut, msg_out);
    EXPECT_EQ(cpp.update, update);
    EXPECT_STREQ(cpp.sourceFile, "p.asm");
    EXPECT_STREQ(cpp.outputFile, "p.i");
    EXPECT_EQ(cpp.cppFlags, 0xAu);  // case-sensitive, assembly text
    // Both sides are char pointers, so this compares addresses: the preprocessor's record shares
    // the assembler record's text, which therefore has to outlive it. The next check compares the
    // content.
    EXPECT_EQ(cpp.defines, filled.record().predefines);
    EXPECT_STREQ(cpp.defines, (kPredefined + "A=1;").c_str());
    EXPECT_EQ(cpp.includePath, filled.record().includePath);
    EXPECT_EQ(cpp.spare7, 0);
    EXPECT_EQ(cpp.reserved8, 0);
    EXPECT_EQ(cpp.sourceKind, 1);

    // 0x8 is set in every case, 0x02 is carried over as it is, and 0x20 becomes 0x4, so 0x22 gives
    // 0x8 + 0x2 + 0x4 = 0xE. The last case sets the other six bits, 0xDD, and expects 0x8: none of
    // them may leak through.
    const struct {
        uint32_t asm_flags;
        uint32_t cpp_flags;
    } flag_cases[] = {
        {0x00, 0x8}, {0x02, 0xA}, {0x20, 0xC}, {0x22, 0xE}, {0xFF & ~0x22u, 0x8},
    };
    for (const auto& c : flag_cases) {
        SCOPED_TRACE(c.asm_flags);
        filled.record().asmFlags = c.asm_flags;
        EXPECT_EQ(make_preprocessor_record(filled.record(), "p.asm", "p.i").cppFlags, c.cpp_flags);
    }
}

}  // namespace
