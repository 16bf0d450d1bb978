// Copying the stand-ins and reading their log.
#include "fake_tool_folder.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// FAKE_TOOLS_DIR has to be defined when this is compiled. Since the path is set up at run time, a
// FakeToolFolder that is a global of another source file could be constructed before it.
const std::filesystem::path kBuiltFakes = FAKE_TOOLS_DIR;

// The constructor copies each of these, so a library that was not built makes it throw. The
// entry-less library is not listed, as only WithoutEntry puts it in place.
constexpr std::string_view kTools[] = {"nemrath", "brantle", "siltern", "quissel", "hebrom",
                                       "warbeck", "cindral", "pallory", "dravik",  "convert"};

std::string library_name(std::string_view tool)
{
    return std::string(tool) + ".so";
}

}  // namespace

std::string FakeToolCall::operator[](const std::string& name) const
{
    // A lookup by find adds no entry, and "(missing)" keeps an absent word apart from one logged
    // as empty.
    auto found = words.find(name);
    return found == words.end() ? "(missing)" : found->second;
}

std::vector<std::string> FakeToolCall::List(const std::string& name) const
{
    std::vector<std::string> values;
    // Counts up until the first index that is absent, so an empty value, such as the "" in
    // argv[0], does not end the list.
    for (int i = 0;; ++i) {
        auto found = words.find(name + "[" + std::to_string(i) + "]");
        if (found == words.end())
            return values;
        values.push_back(found->second);
    }
}

FakeToolFolder::FakeToolFolder(std::filesystem::path folder) : Folder(std::move(folder))
{
    std::filesystem::create_directories(Folder);
    for (std::string_view tool : kTools)
        std::filesystem::copy_file(kBuiltFakes / library_name(tool), Library(tool),
                                   std::filesystem::copy_options::overwrite_existing);
}

void FakeToolFolder::Script(std::string_view lines) const
{
    // Appending lets several Script calls add up. The temporary stream closes at the end of the
    // statement, so the lines are in the file before a tool runs.
    std::ofstream(Folder / "script.txt", std::ios::app) << lines << "\n";
}

void FakeToolFolder::Remove(std::string_view tool) const
{
    std::filesystem::remove(Library(tool));
}

void FakeToolFolder::WithoutEntry(std::string_view tool) const
{
    // The copy keeps the tool's file name, so the library is still found and only its entry is
    // absent.
    std::filesystem::copy_file(kBuiltFakes / "without_entry.so", Library(tool),
                               std::filesystem::copy_options::overwrite_existing);
}

std::filesystem::path FakeToolFolder::Library(std::string_view tool) const
{
    return Folder / library_name(tool);
}

// Reads the log afresh at each call. Without a log file the loop never runs and the list is empty.
std::vector<FakeToolCall> FakeToolFolder::Calls() const
{
    std::vector<FakeToolCall> calls;
    std::ifstream log(Folder / "calls.log");
    for (std::string line; std::getline(log, line);) {
        if (line.rfind("call ", 0) == 0) {
            std::istringstream head(line.substr(5));
            FakeToolCall call;
            head >> call.tool >> call.index;
            calls.push_back(call);
        } else if (line != "end" && !calls.empty()) {
            // Splits at the first equals sign, so "predefines=__XA__=1;" gives the value
            // "__XA__=1;". A line without one becomes a name with an empty value.
            const std::size_t equals = line.find('=');
            calls.back().words[line.substr(0, equals)] =
                equals == std::string::npos ? "" : line.substr(equals + 1);
        }
    }
    return calls;
}

std::vector<std::string> FakeToolFolder::Tools() const
{
    std::vector<std::string> tools;
    for (const FakeToolCall& call : Calls())
        tools.push_back(call.tool);
    return tools;
}

std::vector<FakeToolCall> FakeToolFolder::CallsOf(std::string_view tool) const
{
    std::vector<FakeToolCall> calls;
    for (const FakeToolCall& call : Calls())
        if (call.tool == tool)
            calls.push_back(call);
    return calls;
}

std::string logged_pointer(const void* function)
{
    return logged_number(reinterpret_cast<std::uintptr_t>(function));
}

std::string logged_number(unsigned long long value)
{
    // 24 characters hold "0x", the 16 digits of a 64-bit number and the terminator, 19 in all.
    char text[24];
    std::snprintf(text, sizeof text, "0x%llx", value);
    return text;
}
