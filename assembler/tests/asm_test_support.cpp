// In-process assembler runs for the tests.
#include "asm_test_support.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "object_dump.h"
#include "parser.h"
#include "targets.h"

namespace {

AsmTestRun* g_current = nullptr;

int record_message(MsgType kind, char* tool, int number, char* file, long line, char* text)
{
    (void)tool;
    if (!g_current)
        return 0;
    SeenMessage m;
    m.kind = kind;
    m.number = number;
    if (file)
        m.file = std::string(file);
    m.line = line;
    m.text = text ? text : "";
    g_current->messages.push_back(m);
    return 0;
}

int record_progress(char* file, long line, int pass, int flag, int errors, int warnings, int)
{
    if (!g_current)
        return 0;
    SeenProgress p;
    if (file)
        p.file = std::string(file);
    p.line = line;
    p.pass = pass;
    p.flag = flag;
    p.errors = errors;
    p.warnings = warnings;
    g_current->progress.push_back(p);
    int n = g_current->stop_at_progress_call;
    return n != 0 && static_cast<int>(g_current->progress.size()) >= n ? 1 : 0;
}

std::atomic<int> g_folder_count{0};

}  // namespace

AsmTestRun::AsmTestRun()
{
    dir_ = std::filesystem::temp_directory_path() /
           ("asm_test_" + std::to_string(::getpid()) + "_" + std::to_string(g_folder_count++));
    std::filesystem::create_directories(dir_);
}

AsmTestRun::~AsmTestRun()
{
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

std::string AsmTestRun::write_file(const std::string& name, const std::string& text)
{
    std::ofstream out(dir_ / name, std::ios::binary);
    out << text;
    return path(name);
}

AsmFileSetStruct AsmTestRun::record(const std::string& source)
{
    auto keep = [this](std::string_view s) {
        strings_.emplace_back(s);
        return strings_.back().c_str();
    };
    AsmFileSetStruct r{};
    r.msgOut = record_message;
    r.update = record_progress;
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
    g_current = this;
    int result = assemble_run(record, &errors, &warnings, parse);
    g_current = nullptr;
    return result;
}

int AsmTestRun::assemble(const std::string& text, ParseRoutine parse,
                         const std::function<void(AsmFileSetStruct&)>& adjust)
{
    AsmFileSetStruct r = record(write_file("a.asm", text));
    if (adjust)
        adjust(r);
    return run(r, parse);
}

std::vector<ObjectRecord> AsmTestRun::object_records() const
{
    return read_object_file(path("out.obj"));
}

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
    for (const SeenMessage& m : messages)
        seen.emplace_back(m.number, m.line);
    return seen;
}

int AsmTestRun::assemble(const std::string& text, const std::function<void(AsmFileSetStruct&)>& adjust)
{
    return assemble(text, asm_parse, adjust);
}
