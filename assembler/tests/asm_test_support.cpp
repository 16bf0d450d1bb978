// In-process assembler runs for the tests.
#include "asm_test_support.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "object_dump.h"
#include "parse/parser.h"
#include "run.h"
#include "targets.h"

// Runs the assembler inside the test process on a source in a scratch folder and reads back what
// it produced. A run goes from the written source through a default record, which the test may
// adjust, to the assembler, whose callbacks feed a capture that is merged into this object
// afterwards. Results add up over several runs, while the object file has one fixed name, so its
// readers must follow the run they are meant for. A record points into strings owned by this
// object and must not outlive it.
std::string AsmTestRun::write_file(const std::string& name, const std::string& text)
{
    // Binary mode keeps the line ends exactly as the test wrote them.
    std::ofstream out(dir_ / name, std::ios::binary);
    out << text;
    return path(name);
}

AsmFileSetStruct AsmTestRun::record(const std::string& source)
{
    // The record holds bare pointers, so the strings live in a deque: growing it at the end never
    // moves earlier elements, whereas a vector could move them and leave the pointers dangling.
    auto keep = [this](std::string_view s) {
        strings_.emplace_back(s);
        return strings_.back().c_str();
    };
    // Zeroes every field not set below.
    AsmFileSetStruct r{};
    r.msgOut = capture_msg_out;
    r.update = capture_update;
    r.sourceFile = keep(source);
    r.objectFile = keep(path("out.obj"));
    r.objectFlags = 1u << 3;
    r.codeModel = 2;
    r.dataModel = 2;
    r.registerCount = 16 | 10 << 8;
    r.pageLength = 60;
    r.textSegName = keep(kSegText);
    r.codeSegName = keep(kSegCode);
    r.dataSegName = keep(kSegData);
    r.ddataSegName = keep(kSegDData);
    r.xdataSegName = keep(kSegXData);
    r.bdataSegName = keep(kSegBData);
    r.bitSegName = keep(kSegBit);
    r.bssSegName = keep(kSegBss);
    return r;
}

int AsmTestRun::run(const AsmFileSetStruct& record, ParseRoutine parse)
{
    HostCapture capture;  // current only for this run, so several runs of a test stay apart
    // Calls of earlier runs count too: with 5 recorded and a limit of 3, a second run is told to
    // stop at its first call. Once the limit is reached, each later call also answers 1.
    capture.answer = [this, &capture](const CapturedProgress&) {
        int calls = static_cast<int>(progress.size() + capture.progress.size());
        return stop_at_progress_call != 0 && calls >= stop_at_progress_call ? 1 : 0;
    };
    int result = assemble_run(record, &errors, &warnings, parse);
    messages.insert(messages.end(), capture.messages.begin(), capture.messages.end());
    progress.insert(progress.end(), capture.progress.begin(), capture.progress.end());
    return result;
}

int AsmTestRun::assemble(const std::string& text, ParseRoutine parse,
                         const std::function<void(AsmFileSetStruct&)>& adjust)
{
    AsmFileSetStruct r = record(write_file("a.asm", text));
    // Adjusting comes after the defaults so that a test can override them; calling an empty
    // std::function would throw.
    if (adjust)
        adjust(r);
    return run(r, parse);
}

std::vector<ObjectRecord> AsmTestRun::object_records() const
{
    return read_object_file(path("out.obj"));
}

// A file that cannot be opened reads as an empty string.
std::string AsmTestRun::read_text(const std::string& name) const
{
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<ObjectRecord> read_object_file(const std::string& path)
{
    std::vector<ObjectRecord> records;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return records;
    ObjectRecord record;
    // Any status but Ok ends the loop, so a damaged module yields just the records before the
    // damage, and a file that cannot be opened yields none.
    while (read_record(file, record) == RecordStatus::Ok)
        records.push_back(record);
    std::fclose(file);
    return records;
}

ParseRoutine asm_parse_routine()
{
    return asm_parse;
}

std::string AsmTestRun::dump() const
{
    return dump_file(path("out.obj"));
}

std::vector<std::pair<int, long>> AsmTestRun::numbers_and_lines() const
{
    std::vector<std::pair<int, long>> seen;
    for (const CapturedMessage& m : messages)
        seen.emplace_back(m.number, m.line);
    return seen;
}

int AsmTestRun::assemble(const std::string& text, const std::function<void(AsmFileSetStruct&)>& adjust)
{
    return assemble(text, asm_parse, adjust);
}

std::vector<int> queued_message_numbers(const AsmRun& run)
{
    std::vector<int> numbers;
    for (const auto& [sequence, m] : run.diagnostics.queue)
        numbers.push_back(m.number);
    return numbers;
}
