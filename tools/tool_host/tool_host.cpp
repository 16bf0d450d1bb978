// A host for the tool libraries that no console program calls: it loads one tool from a given
// folder (a build's bin/), calls its entry once with files named on the command line and prints
// what the tool reports, for the fuzzing of every tool (tools/difftest/fuzz_tools.py) and for
// the preprocessor's campaign (tools/difftest/preprocessor_campaign.py).
//
//     tool_host <tool folder> optimize <input.asm> <output.opt>
//     tool_host <tool folder> hex <input.abs> <output.hex>
//     tool_host <tool folder> strip <input> <output>
//     tool_host <tool folder> names <input.abs> <output.abs>
//     tool_host <tool folder> library <library> <object> [object ...]
//     tool_host <tool folder> translate <source.cpp> <output folder>
//     tool_host <tool folder> project <project file>
//     tool_host <tool folder> preprocess <source.c> <output.i> [velcor switches]
//
// `preprocess` is velcor's first step alone, with the record velcor makes from the same
// switches, and keeps the .i file that velcor removes with its work folder.
//
// Each message is one line on standard output: "<kind> <tool>:<number> <file>(<line>): <text>".
// The last line is "result <n>"; the exit code is 0 after any result of the tool, 1 on a wrong
// call.
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "compiler_records.h"
#include "convert_err_info.h"
#include "module_name.h"
#include "records.h"
#include "tool_contract.h"
#include "tool_loader.h"
#include "velcor_options.h"

namespace {

int print_message(MsgType type, char* tool, int number, char* file, long line, char* text)
{
    std::printf("%d %s:%d %s(%ld): %s\n", static_cast<int>(type), tool ? tool : "", number,
                file ? file : "", line, text ? text : "");
    return 0;
}

int keep_going(char*, long, int, int, int, int, int)
{
    return 0;
}

void print_report(const std::string& text)
{
    std::printf("host: %s\n", text.c_str());
}

using Files = std::vector<std::string>;

int optimize(const std::filesystem::path& tools, const Files& files)
{
    OptFileSetStruct record{};
    record.msgOut = print_message;
    record.update = keep_going;
    record.inputFile = files[0].c_str();
    record.outputFile = files[1].c_str();
    record.asmFlags = (1u << 1) | (1u << 7);
    record.codeModel = 2;
    record.dataModel = 2;
    record.registerCount = 8 | (10u << 8);
    record.chip = 1;
    record.optimizeFlags = 0x1F;
    unsigned errors = 0, warnings = 0;
    return call_tool_in<OptimizeEntry>(tools, tool_bindings::kOptimizer, print_report, record,
                                       &errors, &warnings);
}

int convert_file(const std::filesystem::path& tools, const ToolBinding& binding,
                 const Files& files)
{
    ConvFileSetStruct record{};
    record.msgOut = print_message;
    record.inputFile = files[0].c_str();
    record.outputFile = files[1].c_str();
    return call_tool_in<ConvEntry>(tools, binding, print_report, record);
}

int hex(const std::filesystem::path& tools, const Files& files)
{
    return convert_file(tools, tool_bindings::kHexConverter, files);
}

int strip(const std::filesystem::path& tools, const Files& files)
{
    return convert_file(tools, tool_bindings::kStripper, files);
}

int names(const std::filesystem::path& tools, const Files& files)
{
    std::vector<std::string> words = {"dravik", files[0], files[1]};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return call_tool_in<NameFixEntry>(tools, tool_bindings::kNameFixer, print_report,
                                      static_cast<int>(words.size()), argv.data());
}

// Makes the library anew, adds the objects, lists it with its publics, extracts the modules
// the objects' files name by default (module_name.h) into the library's folder and
// deletes them.
int library(const std::filesystem::path& tools, const Files& files)
{
    std::deque<AddListNode> added;
    std::deque<std::string> module_names;
    std::deque<NameListNode> named;
    for (std::size_t i = files.size(); i-- > 1;) {
        added.push_front({files[i].c_str(), 0, added.empty() ? nullptr : &added.front()});
        module_names.push_front(default_module_name(files[i]));
        named.push_front({module_names.front().c_str(), named.empty() ? nullptr : &named.front()});
    }
    std::string list_file = files[0] + ".list";
    std::string folder = std::filesystem::path(files[0]).parent_path().string();
    int result = 0;
    for (uint32_t command : {LIB_CREATE, LIB_ADD, LIB_LIST, LIB_EXTRACT, LIB_DELETE}) {
        LibFileSetStruct record{};
        record.msgOut = print_message;
        record.update = keep_going;
        record.libraryFile = files[0].c_str();
        record.addList = &added.front();
        record.moduleList = &named.front();
        record.extractTarget = folder.empty() ? "." : folder.c_str();
        record.listFile = list_file.c_str();
        record.libFlags = (1u << 1) | (1u << 2) | (1u << 3);
        record.command = command;
        record.listFlags = 3;
        unsigned errors = 0, warnings = 0;
        result = call_tool_in<LibEntry>(tools, tool_bindings::kLibrarian, print_report, record,
                                        &errors, &warnings);
        std::printf("command %u result %d\n", command, result);
    }
    return result;
}

int translate(const std::filesystem::path& tools, const Files& files)
{
    std::optional<LoadedTool> tool =
        LoadedTool::open(tool_bindings::kTranslator, tools, print_report);
    if (!tool)
        return EXIT_FATAL;
    std::vector<std::string> words = {"", files[0], "-O:" + files[1], "--ecpp_dbg"};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    int result = tool->entry<TranslateEntry>()(static_cast<int>(argv.size()), argv.data());
    auto info = tool->lookup<TranslatorInfoEntry>(tool_bindings::kTranslatorInfoEntryName);
    std::vector<ConvertErrInfo> records(100);
    int count = info ? info(records.data(), static_cast<int>(records.size())) : 0;
    for (int i = 0; i < count; ++i)
        std::printf("%d ECPP2C:%d %s(%d): %s\n", records[i].type, records[i].number,
                    records[i].file, records[i].line, records[i].text);
    return result;
}

int project(const std::filesystem::path& tools, const Files& files)
{
    std::string path = files[0];
    char error_text[1024] = {};
    int result = call_tool_in<ConvertProjectEntry>(tools, tool_bindings::kProjectConverter,
                                                   print_report, path.data(), error_text);
    if (error_text[0])
        std::printf("error text: %s\n", error_text);
    return result;
}

// Velcor's preprocessor record for the source from the switches, the .i file written to the
// output's name in place of velcor's work folder.
int preprocess(const std::filesystem::path& tools, const Files& files)
{
    std::vector<std::string> words(files.begin() + 2, files.end());
    words.push_back(files[0]);
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    VelcorParse parsed = parse_velcor_arguments(argv);
    if (!parsed.options)
        return parsed.exit_code;
    VelcorRecords records(*parsed.options, print_message, keep_going);
    VelcorSourceFiles names = velcor_source_files(files[0], ".");
    names.preprocessed = files[1];
    unsigned errors = 0, warnings = 0;
    return call_tool_in<PreprocessEntry>(tools, tool_bindings::kPreprocessor, print_report,
                                         records.preprocessor_record(names), &errors, &warnings);
}

struct Command {
    std::size_t least_files;
    std::size_t most_files;
    std::function<int(const std::filesystem::path&, const Files&)> run;
};

const std::map<std::string, Command> kCommands = {
    {"optimize", {2, 2, optimize}}, {"hex", {2, 2, hex}},         {"strip", {2, 2, strip}},
    {"names", {2, 2, names}},       {"library", {2, 100, library}}, {"translate", {2, 2, translate}},
    {"project", {1, 1, project}},   {"preprocess", {2, 100, preprocess}},
};

}  // namespace

int main(int argc, char** argv)
{
    auto command = argc >= 3 ? kCommands.find(argv[2]) : kCommands.end();
    Files files(argv + std::min(argc, 3), argv + argc);
    if (command == kCommands.end() || files.size() < command->second.least_files ||
        files.size() > command->second.most_files) {
        std::fprintf(stderr, "usage: tool_host <tool folder> <command> <files>\n");
        return 1;
    }
    int result = command->second.run(argv[1], files);
    std::printf("result %d\n", result);
    return 0;
}
