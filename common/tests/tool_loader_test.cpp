// The host-side loader: a loaded tool is called once with the record by value, a missing
// library or entry is reported with its text and gives result 3, and failures are judged as
// results 2 to 5.
#include "tool_loader.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"
#include "scratch_dir.h"

namespace {

const std::filesystem::path kFakeDir = FAKE_TOOL_DIR;

ToolBinding fake_binding(const char* entry_name)
{
    return {"fake_tool", "Fake_tool.so", entry_name};
}

struct ReportLog {
    std::vector<std::string> texts;
    LoaderReport sink()
    {
        return [this](const std::string& text) { texts.push_back(text); };
    }
};

TEST(ToolLoader, CallsTheEntryWithTheRecordAndCounters)
{
    ReportLog log;
    AsmFileSetStruct record{};
    record.reserved38 = 4;  // the last word, so the whole record travelled by value
    unsigned errors = 0, warnings = 0;
    int result = call_tool_in<AsmCompileEntry>(kFakeDir, fake_binding("AsmCompileExported"),
                                               log.sink(), record, &errors, &warnings);
    EXPECT_EQ(result, 4);
    EXPECT_EQ(errors, 1u);
    EXPECT_EQ(warnings, 2u);
    EXPECT_TRUE(log.texts.empty());
}

TEST(ToolLoader, MissingLibraryIsReportedByItsFileNameAndGivesThree)
{
    const struct {
        ToolBinding binding;
        const char* text;
    } cases[] = {
        {{"no_such_tool", "Quissel.so", "AsmCompileExported"}, "Can't find Quissel.so"},
        {{"no_such_tool", "warbeck.so", kLinkExportedName}, "Can't find warbeck.so"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ReportLog log;
        int result = call_tool_in<LinkEntry>(kFakeDir, c.binding, log.sink(),
                                             LinkFileSetStruct{}, nullptr, nullptr);
        EXPECT_EQ(result, EXIT_FATAL);
        EXPECT_EQ(log.texts, std::vector<std::string>{c.text});
    }
}

// A library that is there but that the system's loader cannot map (its memory ran out, or the
// file is no library) is named with the loader's reason, and a counting host's step gets an
// error for it; a library that is not there keeps its own text and counts none.
TEST(ToolLoader, LibraryThatCannotBeLoadedIsNamedWithTheReasonAndCountsAnError)
{
    ScratchDir folder;
    folder.write_text("broken_tool.so", std::string(200, 'x'));
    const struct {
        const char* load_name;
        std::string text;
        unsigned errors;
    } cases[] = {
        {"broken_tool",
         "Can't load Broken_tool.so: " + (folder / "broken_tool.so").string() +
             ": invalid ELF header",
         1},
        {"no_such_tool", "Can't find Broken_tool.so", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load_name);
        ReportLog log;
        unsigned errors = 0, warnings = 0;
        int result = call_counted_tool_in<AsmCompileEntry>(
            folder.path(), {c.load_name, "Broken_tool.so", "AsmCompileExported"}, log.sink(),
            AsmFileSetStruct{}, &errors, &warnings);
        EXPECT_EQ(result, EXIT_FATAL);
        EXPECT_EQ(log.texts, std::vector<std::string>{c.text});
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(warnings, 0u);
    }
}

TEST(ToolLoader, MissingEntryUnloadsTheLibraryBeforeReporting)
{
    std::string library = (kFakeDir / "fake_tool.so").string();
    bool loaded_at_report = true;
    LoaderReport report = [&](const std::string& text) {
        EXPECT_EQ(text, "Can't find an imported function");
        void* still = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
        loaded_at_report = still != nullptr;
        if (still)
            dlclose(still);
    };
    int result = call_tool_in<NameFixEntry>(kFakeDir, fake_binding("NoSuchEntry"), report, 0,
                                            nullptr);
    EXPECT_EQ(result, EXIT_FATAL);
    EXPECT_FALSE(loaded_at_report);
}

TEST(ToolLoader, LibraryIsUnloadedAfterTheCall)
{
    ReportLog log;
    call_tool_in<NameFixEntry>(kFakeDir, fake_binding("mainfunc"), log.sink(), 3, nullptr);
    std::string library = (kFakeDir / "fake_tool.so").string();
    EXPECT_EQ(dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

// The encoded names written in the shared header match the declarations they encode: the fake
// library defines each entry from those declarations, and each is found by its written name.
TEST(ToolLoader, EncodedEntryNamesMatchTheirDeclarations)
{
    ReportLog log;
    LinkFileSetStruct link{};
    link.outputFormat = 2;
    link.reserved25 = 9;
    unsigned errors = 0;
    EXPECT_EQ(call_tool_in<LinkEntry>(kFakeDir, fake_binding(kLinkExportedName), log.sink(), link,
                                      &errors, nullptr),
              2);
    EXPECT_EQ(errors, 9u);

    LibFileSetStruct lib{};
    lib.reserved11 = 1;
    EXPECT_EQ(call_tool_in<LibEntry>(kFakeDir, fake_binding(kLibExportedName), log.sink(), lib,
                                     nullptr, nullptr),
              1);

    ConvFileSetStruct conv{};
    conv.reserved5 = 2;
    EXPECT_EQ(call_tool_in<ConvEntry>(kFakeDir, fake_binding(kStripExportedName), log.sink(), conv),
              2);
    EXPECT_EQ(
        call_tool_in<ConvEntry>(kFakeDir, fake_binding(kPalloryExportedName), log.sink(), conv), 3);

    char path[] = "P";
    char text[16] = {};
    EXPECT_EQ(call_tool_in<ConvertProjectEntry>(kFakeDir, fake_binding(kConvertToNewFormatName),
                                                log.sink(), path, text),
              'P');
    EXPECT_TRUE(log.texts.empty());
}

TEST(ToolContract, FailureIsResultTwoToFive)
{
    const struct {
        int result;
        bool failed;
    } cases[] = {{-1, false}, {0, false}, {1, false}, {2, true},
                 {3, true},   {4, true},  {5, true},  {6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(is_failure(c.result), c.failed);
    }
}

// The names a shared library exports, as `nm` lists its defined dynamic symbols.
std::vector<std::string> exported_names(const std::filesystem::path& library)
{
    ProgramRun nm = run_program("/usr/bin/nm", {"-D", "--defined-only", library.string()});
    EXPECT_EQ(nm.exit_code, 0) << nm.err;
    std::vector<std::string> names;
    std::istringstream lines(nm.out);
    for (std::string line; std::getline(lines, line);)
        names.push_back(line.substr(line.find_last_of(' ') + 1));
    return names;
}

// Every tool library that the build has produced exports its entry under the name its hosts
// look up, and nothing else: no helper of its own and no template code of the standard library
// that another library could bind to.
TEST(ToolLoader, EveryBuiltToolExportsItsEntryAlone)
{
    for (const ToolBinding& binding : tool_bindings::kAll) {
        std::filesystem::path file =
            std::filesystem::path(XA_BIN_DIR) / (std::string(binding.load_name) + ".so");
        if (!std::filesystem::exists(file))
            continue;
        SCOPED_TRACE(binding.load_name);
        ReportLog log;
        EXPECT_TRUE(LoadedTool::open(binding, XA_BIN_DIR, log.sink()).has_value());
        EXPECT_TRUE(log.texts.empty());
        EXPECT_EQ(exported_names(file), std::vector<std::string>{binding.entry_name});
    }
}

}  // namespace
