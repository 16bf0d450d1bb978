// Test support: runs the assembler in-process on sources written to a scratch folder, records
// every message and progress call as the host's capturing callbacks see them, and reads the
// object module back.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "object_record.h"
#include "passes.h"
#include "records.h"
#include "host_capture.h"
#include "scratch_dir.h"

struct AsmRun;

class AsmTestRun {
public:
    // Writes a file into the temporary folder and returns its path.
    std::string write_file(const std::string& name, const std::string& text);
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // A record for `source` with both callbacks, an object file "out.obj", the shared default
    // segment names, code and data model 2, 16 registers and radix 10.
    AsmFileSetStruct record(const std::string& source);

    // Runs the assembler; messages, progress calls and counters are added to those recorded
    // here (a file the tool does not name is "(null)").
    int run(const AsmFileSetStruct& record, ParseRoutine parse);
    // Writes `text` as "a.asm" and runs it with record(...) adjusted by `adjust`.
    int assemble(const std::string& text, ParseRoutine parse,
                 const std::function<void(AsmFileSetStruct&)>& adjust = {});

    // Assembles with the assembler's own parser.
    int assemble(const std::string& text, const std::function<void(AsmFileSetStruct&)>& adjust = {});

    std::vector<ObjectRecord> object_records() const;
    // The object dumper's text of "out.obj".
    std::string dump() const;
    std::vector<std::pair<int, long>> numbers_and_lines() const;
    std::string read_text(const std::string& name) const;

    std::vector<CapturedMessage> messages;
    std::vector<CapturedProgress> progress;
    unsigned errors = 0;
    unsigned warnings = 0;
    int stop_at_progress_call = 0;  // the n-th progress call answers 1; 0 never

private:
    ScratchDir dir_;
    std::deque<std::string> strings_;  // keeps the record's strings alive
};

std::vector<ObjectRecord> read_object_file(const std::string& path);

// The numbers of the pass-1 messages queued in `run`, in report order.
std::vector<int> queued_message_numbers(const AsmRun& run);

// Whether `text` holds `part`.
inline bool has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The assembler's own parser, as the library runs it.
ParseRoutine asm_parse_routine();
