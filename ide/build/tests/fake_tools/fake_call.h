// The scripted stand-ins for the tool libraries that the build tests load. Each library is named
// as a real tool, exports that tool's real entries, and works from the folder it was loaded
// from: the file "script.txt" there tells each call what to do, and every call appends the words
// of its record to "calls.log" there before it does anything else, so a test that waits for a
// call sees it as soon as it has begun.
//
// A script line reads "<tool> <call> <directive> [arguments]": <tool> is the library's load
// name, <call> the number of the call to that library in this folder (1 for the first) or "*"
// for every call. Directives:
//   result N                      the entry's answer (otherwise 0; the name fixer's 1)
//   counts E W                    the error and warning counts written back
//   message K N FILE LINE TEXT    a msg_out call; FILE "-" passes none; TEXT runs to the end
//   no-output                     the files the record names as outputs are not written
//   write PATH                    PATH is written as well
//   wait-cancel                   the progress callback is called until it answers non-zero;
//                                 the entry then answers 4 unless a result is given
//   wait-release PATH             the call waits until PATH exists before it answers
//   info T N FILE LINE TEXT       (convert) a message record that GetErrInfo hands out
//   info-count N                  (convert) GetErrInfo's answer in place of the record count
//   info-unterminated             (convert) the records' file and text fill their whole room,
//                                 with no terminating zero
// Lines that begin with "#" and empty lines are skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "convert_err_info.h"
#include "records.h"

// The words of one record, a line each, as "name=value". Numbers are written in hexadecimal
// ("0x1f"), absent strings and lists as "(null)".
class RecordLog {
public:
    void Number(const char* name, std::uint64_t value);
    void Text(const char* name, const char* value);
    void Callback(const char* name, const void* function);
    void Names(const char* name, const NameListNode* first);
    void AddNames(const char* name, const AddListNode* first);
    void Ranges(const char* name, const RangeListNode* first);
    void Attributes(const char* name, const AttributeListNode* first);
    void Placement(const char* name, const PlacementLine* first);

    const std::string& Lines() const { return Body; }

private:
    void Line(const std::string& name, const std::string& value);
    std::string Body;
};

// The module and segment names, which the compiler's and the assembler's records share in
// the same order.
template <class Record>
void LogSegmentNames(RecordLog& log, const Record& r)
{
    log.Text("moduleName", r.moduleName);
    log.Text("textSegName", r.textSegName);
    log.Text("codeSegName", r.codeSegName);
    log.Text("dataSegName", r.dataSegName);
    log.Text("ddataSegName", r.ddataSegName);
    log.Text("xdataSegName", r.xdataSegName);
    log.Text("bdataSegName", r.bdataSegName);
    log.Text("bitSegName", r.bitSegName);
    log.Text("bssSegName", r.bssSegName);
    log.Text("farCodeSegName", r.farCodeSegName);
    log.Text("farDataSegName", r.farDataSegName);
    log.Text("initSegName", r.initSegName);
    log.Text("stackSegName", r.stackSegName);
    log.Text("heapSegName", r.heapSegName);
    log.Text("farHeapSegName", r.farHeapSegName);
}

struct FakeMessage {
    int kind = 0;
    int number = 0;
    std::optional<std::string> file;
    long line = 0;
    std::string text;
};

// What the script says for one call of one tool.
class FakeCall {
public:
    // Logs the call with `record` and reads its directives; `tool` is the load name.
    FakeCall(const char* tool, const RecordLog& record, int default_result = 0);
    // Reads the directives of the latest call of `tool` without logging a new call (the
    // translator's second entry belongs to the call of the first).
    static FakeCall Latest(const char* tool, const RecordLog& record, const char* logged_as);

    // Sends the messages, writes `outputs` (unless told not to) and the extra files, waits as
    // told, writes the counts back and gives the answer.
    int Finish(MsgOutCallback msg_out, const char* tag, ProgressCallback update,
               const std::vector<const char*>& outputs, unsigned* errors = nullptr,
               unsigned* warnings = nullptr);

    bool WritesOutputs() const { return !NoOutput; }
    const std::vector<ConvertErrInfo>& Infos() const { return InfoRecords; }
    std::optional<int> InfoCount() const { return InfoCountAnswer; }
    bool InfoUnterminated() const { return Unterminated; }

private:
    FakeCall() = default;
    void ReadScript(const std::string& tool, int index);
    void Apply(const std::vector<std::string>& words, const std::string& rest);

    std::optional<int> Result;
    int DefaultResult = 0;
    unsigned Errors = 0;
    unsigned Warnings = 0;
    std::vector<FakeMessage> Messages;
    bool NoOutput = false;
    std::vector<std::string> ExtraFiles;
    bool WaitCancel = false;
    std::string ReleaseFile;
    std::vector<ConvertErrInfo> InfoRecords;
    std::optional<int> InfoCountAnswer;
    bool Unterminated = false;
};

// Writes a small text file at `path` (its previous content gone).
void write_fake_file(const std::string& path, const std::string& text);
// Appends `text` to the file at `path`.
void append_fake_file(const std::string& path, const std::string& text);
std::string read_fake_file(const std::string& path);
