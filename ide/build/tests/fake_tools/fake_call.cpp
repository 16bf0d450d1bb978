// The script reader, the call log and the actions of the stand-in tools.
#include "fake_call.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The folder of the library this code was loaded as: the test's own tool folder.
std::filesystem::path library_folder()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&library_folder), &info) || !info.dli_fname)
        return ".";
    return std::filesystem::path(info.dli_fname).parent_path();
}

// The longest result is "0x", sixteen digits and the terminating zero, 19 characters, so 24 is
// room enough. 31 gives "0x1f" and 0 gives "0x0".
std::string hex(std::uint64_t value)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
    return text;
}

std::string log_path()
{
    return (library_folder() / "calls.log").string();
}

// How many calls of `tool` the log holds so far.
int logged_calls(const std::string& tool)
{
    // Before the first call there is no log; the stream then fails to open, the loop doesn't run
    // and the count is 0.
    std::ifstream log(log_path());
    // The trailing space ends the name, so a tool whose name merely begins with this one isn't
    // counted.
    const std::string head = "call " + tool + " ";
    int count = 0;
    for (std::string line; std::getline(log, line);)
        if (line.compare(0, head.size(), head) == 0)
            ++count;
    return count;
}

// Writes one block per call: a line such as "call warbeck 2", the record's lines, then "end".
// logged_calls counts these first lines, so their form must stay the same in both places.
void append_log(const std::string& tool, int index, const RecordLog& record)
{
    append_fake_file(log_path(), "call " + tool + " " + std::to_string(index) + "\n" +
                                     record.Lines() + "end\n");
}

// The first `count` words of `line` and the text after them.
std::vector<std::string> split_words(const std::string& line, std::size_t count, std::string& rest)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string word;
    // The size is tested before the read; the other way round, one word too many would be taken
    // from the stream and missing from `rest`.
    while (words.size() < count && in >> word)
        words.push_back(word);
    // Blanks before the remainder are dropped, those inside it stay. When the line has run out,
    // getline fails without touching `rest`, so callers must pass an empty string.
    std::getline(in >> std::ws, rest);
    return words;
}

// Cuts text that is too long to size - 1 characters and ends it with a zero, so a record's fixed
// arrays can't overflow.
void copy_text(char* room, std::size_t size, const std::string& text)
{
    std::snprintf(room, size, "%s", text.c_str());
}

}  // namespace

void write_fake_file(const std::string& path, const std::string& text)
{
    // The temporary stream is closed at the end of the statement, so the text has left the
    // stream's buffer before the caller goes on.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void append_fake_file(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::app) << text;
}

// A file that can't be opened reads as an empty string, the same as an empty file.
std::string read_fake_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void RecordLog::Line(const std::string& name, const std::string& value)
{
    Body += name + "=" + value + "\n";
}

void RecordLog::Number(const char* name, std::uint64_t value)
{
    Line(name, hex(value));
}

void RecordLog::Text(const char* name, const char* value)
{
    // A null pointer and an empty string stay apart in the log: "listFile=(null)" against
    // "listFile=".
    Line(name, value ? value : "(null)");
}

void RecordLog::Callback(const char* name, const void* function)
{
    Line(name, function ? hex(reinterpret_cast<std::uintptr_t>(function)) : "(null)");
}

void RecordLog::Names(const char* name, const NameListNode* first)
{
    // An empty list still leaves one line, without an index; otherwise the entries are logged as
    // name[0], name[1] and so on.
    if (!first)
        Line(name, "(null)");
    int i = 0;
    for (const NameListNode* node = first; node; node = node->next)
        Line(std::string(name) + "[" + std::to_string(i++) + "]", node->name ? node->name : "(null)");
}

void RecordLog::AddNames(const char* name, const AddListNode* first)
{
    if (!first)
        Line(name, "(null)");
    int i = 0;
    for (const AddListNode* node = first; node; node = node->next)
        Line(std::string(name) + "[" + std::to_string(i++) + "]",
             std::string(node->name ? node->name : "(null)") + " unused=" + hex(node->unused));
}

void RecordLog::Ranges(const char* name, const RangeListNode* first)
{
    if (!first)
        Line(name, "(null)");
    int i = 0;
    for (const RangeListNode* node = first; node; node = node->next)
        Line(std::string(name) + "[" + std::to_string(i++) + "]",
             hex(node->start) + "-" + hex(node->end));
}

void RecordLog::Attributes(const char* name, const AttributeListNode* first)
{
    if (!first)
        Line(name, "(null)");
    int i = 0;
    for (const AttributeListNode* node = first; node; node = node->next)
        Line(std::string(name) + "[" + std::to_string(i++) + "]",
             std::string(node->segmentName ? node->segmentName : "(null)") +
                 " alignment=" + hex(node->alignment) + " inPage=" + hex(node->inPage) +
                 " placement=" + hex(node->placement) + " pageZero=" + hex(node->pageZero) +
                 " address=" + hex(node->address) + " given=" + hex(node->given));
}

void RecordLog::Placement(const char* name, const PlacementLine* first)
{
    if (!first)
        Line(name, "(null)");
    int line = 0;
    // The first index counts the lines and the second the entries within one. A line without
    // entries logs nothing but still uses up its number, so [0][0] can be followed by [2][0].
    for (const PlacementLine* node = first; node; node = node->next, ++line) {
        int i = 0;
        for (const PlacementEntry* entry = node->first; entry; entry = entry->next)
            Line(std::string(name) + "[" + std::to_string(line) + "][" + std::to_string(i++) +
                     "]",
                 std::string(entry->segmentName ? entry->segmentName : "(null)") +
                     " address=" + hex(entry->address) + " bitOffset=" + hex(entry->bitOffset));
    }
}

FakeCall::FakeCall(const char* tool, const RecordLog& record, int default_result)
    : DefaultResult(default_result)
{
    // The number is taken before the append, while the log holds just the earlier calls: the first
    // call finds 0 and becomes 1. ReadScript needs the same number to pick this call's lines.
    const int index = logged_calls(tool) + 1;
    append_log(tool, index, record);
    ReadScript(tool, index);
}

FakeCall FakeCall::Latest(const char* tool, const RecordLog& record, const char* logged_as)
{
    // Logging under another name leaves the count of `tool` as it was, so that count is still the
    // number of its latest call. If there was none, the number is 0, which "*" lines still match.
    append_log(logged_as, logged_calls(logged_as) + 1, record);
    FakeCall call;
    call.ReadScript(tool, logged_calls(tool));
    return call;
}

void FakeCall::ReadScript(const std::string& tool, int index)
{
    // The script is opened afresh for each call. Without one the loop doesn't run and the defaults
    // of the fields stand.
    std::ifstream script(library_folder() / "script.txt");
    for (std::string line; std::getline(script, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::string rest;
        // For "nemrath 2 message 1 7 - 12 bad token here", head takes the first three words. The
        // next split yields 1, 7, -, 12, bad and leaves "token here" as text; with the directive
        // put in front, the words' indexes match those in Apply.
        std::vector<std::string> head = split_words(line, 3, rest);
        if (head.size() < 3 || head[0] != tool)
            continue;
        // The number is compared as text, so "02" doesn't match call 2.
        if (head[1] != "*" && head[1] != std::to_string(index))
            continue;
        std::string text;
        std::vector<std::string> words = split_words(rest, 5, text);
        words.insert(words.begin(), head[2]);
        Apply(words, text);
    }
}

void FakeCall::Apply(const std::vector<std::string>& words, const std::string& rest)
{
    const std::string& directive = words[0];
    // Base 0 lets the script write 31 or 0x1f. A missing word counts as 0, but a word that doesn't
    // start with a number makes stol throw.
    auto number = [&words](std::size_t i) { return words.size() > i ? std::stol(words[i], nullptr, 0) : 0L; };
    // Joins the words from index i with single spaces and adds the unsplit remainder, so a path or
    // message may contain blanks: "bad" and "token here" become "bad token here".
    auto text_from = [&words, &rest](std::size_t i) {
        std::string text;
        for (std::size_t k = i; k < words.size(); ++k)
            text += (text.empty() ? "" : " ") + words[k];
        return rest.empty() ? text : text + (text.empty() ? "" : " ") + rest;
    };
    // Several script lines can match one call and are applied in file order: a later result or
    // count replaces the earlier one, while messages, files and info records add up.
    if (directive == "result") {
        Result = static_cast<int>(number(1));
    } else if (directive == "counts") {
        Errors = static_cast<unsigned>(number(1));
        Warnings = static_cast<unsigned>(number(2));
    } else if (directive == "message") {
        FakeMessage message{static_cast<int>(number(1)), static_cast<int>(number(2)),
                            std::nullopt, number(4), text_from(5)};
        // "-" leaves the file unset, which Finish turns into a null pointer for the callback.
        if (words.size() > 3 && words[3] != "-")
            message.file = words[3];
        Messages.push_back(message);
    } else if (directive == "no-output") {
        NoOutput = true;
    } else if (directive == "write") {
        ExtraFiles.push_back(text_from(1));
    } else if (directive == "wait-cancel") {
        WaitCancel = true;
    } else if (directive == "wait-release") {
        ReleaseFile = text_from(1);
    } else if (directive == "info") {
        ConvertErrInfo info{};
        info.type = static_cast<int32_t>(number(1));
        info.number = static_cast<int32_t>(number(2));
        info.line = static_cast<int32_t>(number(4));
        // The record holds an array, not a pointer, so "-" becomes an empty string here instead of
        // null.
        const bool has_file = words.size() > 3 && words[3] != "-";
        copy_text(info.file, sizeof info.file, has_file ? words[3] : "");
        copy_text(info.text, sizeof info.text, text_from(5));
        InfoRecords.push_back(info);
    } else if (directive == "info-count") {
        InfoCountAnswer = static_cast<int>(number(1));
    } else if (directive == "info-unterminated") {
        Unterminated = true;
    }
}

int FakeCall::Finish(MsgOutCallback msg_out, const char* tag, ProgressCallback update,
                     const std::vector<const char*>& outputs, unsigned* errors,
                     unsigned* warnings)
{
    // The callback takes non-const pointers, hence the non-const loop and the cast of the tag,
    // which it must not write to. Entries without a callback pass null and their messages are
    // dropped.
    for (FakeMessage& message : Messages)
        if (msg_out)
            msg_out(static_cast<MsgType>(message.kind), const_cast<char*>(tag), message.number,
                message.file ? message.file->data() : nullptr, message.line,
                message.text.data());
    // Null names are skipped, so callers can list an optional output without testing it. The files
    // are written before the waits below and exist while a call is being held.
    if (!NoOutput)
        for (const char* output : outputs)
            if (output)
                write_fake_file(output, std::string(tag) + " output\n");
    for (const std::string& file : ExtraFiles)
        write_fake_file(file, std::string(tag) + " output\n");
    int answer = Result.value_or(DefaultResult);
    // Without a progress callback wait-cancel is ignored, since nothing could end the loop; the
    // answer then stays the default or the scripted one.
    if (WaitCancel && update) {
        while (!update(nullptr, -1, -1, 0, 0, 0, -1))
            usleep(1000);
        // Result is optional, so a scripted 0 still wins over the 4.
        answer = Result.value_or(4);
    }
    while (!ReleaseFile.empty() && !std::filesystem::exists(ReleaseFile))
        usleep(1000);
    if (errors)
        *errors = Errors;
    if (warnings)
        *warnings = Warnings;
    return answer;
}
