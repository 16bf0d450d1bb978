// Test support for the end-to-end tests: running the tool chain in a scratch folder.
#include "toolchain.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>

#include "librarian_call.h"
#include "tool_loader.h"

namespace {

// Drives the tools for the integration tests in two ways and reads back what they leave. The
// assembler and linker run as separate programs with the scratch folder as their working
// directory, so plain file names work in their arguments. The librarian, converters and optimizer
// are called through entry points that take a filled record, so their paths are built from the
// scratch folder first. Around such a call one shared pointer is aimed at the result's message
// text and cleared afterwards. The remaining functions load a linked program into the simulator or
// pick records, bytes and symbol values out of the tools' output.
const std::filesystem::path kBin = XA_BIN_DIR;

// The message callbacks of the tool libraries collect into this text while a call runs; the
// libraries call back on the caller's thread, and the tests call one tool at a time.
thread_local std::string* collected_messages = nullptr;

// Appends one line per message to the text that collected_messages points at. The signature is the
// one the tools' records expect in msgOut, so there is no argument for the destination and it has
// to come from the thread-local pointer.
int collect_message(MsgType type, char* tool, int number, char* file, long line, char* text)
{
    // A message that arrives while no call is being collected is dropped.
    if (collected_messages) {
        std::ostringstream out;
        // A null tool, file or text prints as nothing, since streaming a null char pointer is
        // undefined behaviour.
        out << type << " " << (tool ? tool : "") << ":" << number << " "
            << (file ? file : "") << "(" << line << "): " << (text ? text : "") << "\n";
        *collected_messages += out.str();
    }
    return 0;
}

void ignore_report(const std::string&) {}

// One call of a tool that takes the conversion record (the hex converter, the stripper): it
// reads `input` and writes `output`.
ToolCall call_converter(const ToolBinding& binding, const std::string& input,
                        const std::string& output)
{
    // Value-initialised, so each field not set below is zero or null. The record only borrows the
    // strings, which the caller's references keep alive through the call.
    ConvFileSetStruct r{};
    r.msgOut = collect_message;
    r.inputFile = input.c_str();
    r.outputFile = output.c_str();
    ToolCall call;
    collected_messages = &call.messages;
    call.result = call_tool_in<ConvEntry>(kBin, binding, ignore_report, r);
    // The pointer refers to a local result, so it must be cleared before that result goes out of
    // scope; a later message would otherwise be written through a stale pointer.
    collected_messages = nullptr;
    return call;
}

}  // namespace

void Toolchain::write(std::string_view name, std::string_view text) const
{
    dir_.write_text(name, text);
}

void Toolchain::copy_data(const std::vector<std::string>& names) const
{
    for (const std::string& name : names)
        std::filesystem::copy_file(std::filesystem::path(XA_TEST_DATA) / name, dir_ / name,
                                   std::filesystem::copy_options::overwrite_existing);
}

// Takes only the files directly in the folder, not those in subfolders, and compares extensions
// with case, so "X.ASM" is passed over.
void Toolchain::copy_sources(const std::filesystem::path& folder) const
{
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string extension = entry.path().extension().string();
        if (extension == ".asm" || extension == ".inc")
            std::filesystem::copy_file(entry.path(), dir_.path() / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    }
}

ProgramRun Toolchain::grenlow(const std::vector<std::string>& args) const
{
    return run_program(kBin / "grenlow", args, dir_.path());
}

ProgramRun Toolchain::fambry(const std::vector<std::string>& args) const
{
    return run_program(kBin / "fambry", args, dir_.path());
}

// Succeeds only if the exit code is 0 and each source has its own line reporting no errors and no
// warnings. A failed assertion returns from this function alone; the calling test goes on unless
// it checks for the failure itself.
void Toolchain::assemble(const std::vector<std::string>& sources,
                         const std::vector<std::string>& switches) const
{
    std::vector<std::string> args = switches;
    args.insert(args.end(), sources.begin(), sources.end());
    ProgramRun run = grenlow(args);
    ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
    // Cutting four characters assumes an extension such as ".asm": "main.asm" becomes "main" and
    // the line looked for starts with "main.obj".
    for (const std::string& source : sources)
        ASSERT_NE(run.out.find(source.substr(0, source.size() - 4) + ".obj - 0 error(s),0 warning(s);\n"),
                  std::string::npos)
            << run.out;
}

ToolCall Toolchain::make_library(const std::string& library,
                                 const std::vector<std::string>& members) const
{
    std::vector<std::string> paths;
    for (const std::string& member : members)
        paths.push_back((dir_ / member).string());
    ToolCall call;
    collected_messages = &call.messages;
    call.result = make_library_with_librarian(kBin, (dir_ / library).string(), paths,
                                              1u << 1,  // case-sensitive, as the linker's default
                                              collect_message);
    collected_messages = nullptr;
    return call;
}

ToolCall Toolchain::extract_member(const std::string& library, const std::string& module,
                                   const std::string& target) const
{
    // Named strings, because the record keeps only c_str() pointers, and those of a temporary
    // would dangle before the call.
    std::string library_path = (dir_ / library).string();
    std::string target_path = (dir_ / target).string();
    // A list of one module, ended by the null link. The member is picked by its module name, such
    // as COUNTER, not by its object file name.
    NameListNode node{module.c_str(), nullptr};
    LibFileSetStruct r{};
    r.msgOut = collect_message;
    r.libraryFile = library_path.c_str();
    r.moduleList = &node;
    r.extractTarget = target_path.c_str();
    r.libFlags = 1u << 1;
    r.command = LIB_EXTRACT;
    ToolCall call;
    collected_messages = &call.messages;
    unsigned errors = 0, warnings = 0;
    call.result = call_tool_in<LibEntry>(kBin, tool_bindings::kLibrarian, ignore_report, r,
                                         &errors, &warnings);
    collected_messages = nullptr;
    return call;
}

ToolCall Toolchain::convert_to_hex(const std::string& absolute, const std::string& hex) const
{
    return call_converter(tool_bindings::kHexConverter, (dir_ / absolute).string(),
                          (dir_ / hex).string());
}

// Input and output are the same path, so the file is replaced by its stripped form.
ToolCall Toolchain::strip(const std::string& file) const
{
    std::string path = (dir_ / file).string();
    return call_converter(tool_bindings::kStripper, path, path);
}

ToolCall Toolchain::optimize(const std::string& input, const std::string& output,
                            uint32_t optimize_flags) const
{
    std::string input_path = (dir_ / input).string();
    std::string output_path = (dir_ / output).string();
    OptFileSetStruct r{};
    r.msgOut = collect_message;
    r.inputFile = input_path.c_str();
    r.outputFile = output_path.c_str();
    r.asmFlags = 1u << 1;
    r.optimizeFlags = optimize_flags;
    ToolCall call;
    collected_messages = &call.messages;
    unsigned errors = 0, warnings = 0;
    call.result = call_tool_in<OptimizeEntry>(kBin, tool_bindings::kOptimizer, ignore_report, r,
                                              &errors, &warnings);
    collected_messages = nullptr;
    return call;
}

bool Toolchain::exists(std::string_view name) const
{
    return std::filesystem::exists(dir_ / name);
}

std::string Toolchain::text(std::string_view name) const
{
    return dir_.read_text(name);
}

// Reads records up to the end of the file. A file that cannot be opened or a damaged record fails
// the test without stopping it, and the records read before the damage are still returned.
std::vector<ObjectRecord> Toolchain::records(std::string_view name) const
{
    std::vector<ObjectRecord> records;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        std::fopen((dir_ / name).c_str(), "rb"), std::fclose);
    if (!file) {
        ADD_FAILURE() << "cannot open " << name;
        return records;
    }
    for (;;) {
        ObjectRecord record;
        RecordStatus status = read_record(file.get(), record);
        if (status == RecordStatus::End)
            break;
        if (status != RecordStatus::Ok) {
            // The number counts from zero: after three good records the damaged one is reported as
            // record 3.
            ADD_FAILURE() << name << ": damaged record at record " << records.size();
            break;
        }
        records.push_back(std::move(record));
    }
    return records;
}

xasim::StopInfo Toolchain::run(xasim::Simulator& sim, std::string_view name,
                               uint64_t step_limit) const
{
    // Loading comes before the reset because the XA takes its initial PSW and start address from
    // the vector at code address 0, which the image supplies.
    sim.load_hex_file(dir_ / name);
    sim.reset();
    return sim.run(step_limit);
}

std::vector<ObjectRecord> records_of_type(const std::vector<ObjectRecord>& records, uint8_t type)
{
    std::vector<ObjectRecord> found;
    for (const ObjectRecord& record : records)
        if (record.type == type)
            found.push_back(record);
    return found;
}

std::vector<std::string> segment_names(const std::vector<ObjectRecord>& records)
{
    // Segment items: a fixed part of 18 bytes after the record's own fixed-length byte, then
    // the counted name.
    std::vector<std::string> names;
    for (const ObjectRecord& record : records_of_type(records, REC_SEGMENT_DEF)) {
        ByteCursor cursor(record.body());
        // The length of the fixed part is taken from the record itself, so the walk follows
        // whatever value stands there: with 18, each step skips 18 bytes and then reads a name.
        const uint8_t fixed = cursor.u8();
        while (!cursor.at_end()) {
            cursor.skip(fixed);
            names.push_back(cursor.name());
            // A failed read ends the walk through this record only; the next segment record is
            // still read.
            if (cursor.failed())
                break;
        }
    }
    return names;
}

std::vector<uint8_t> content_bytes(const std::vector<ObjectRecord>& records)
{
    std::vector<uint8_t> bytes;
    for (const ObjectRecord& record : records_of_type(records, REC_CONTENT)) {
        std::span<const uint8_t> body = record.body();
        // The first seven bytes of a body are left out, so a body of 10 bytes gives 3 and one of 7
        // or fewer gives none. The rest is joined in record order.
        if (body.size() > 7)
            bytes.insert(bytes.end(), body.begin() + 7, body.end());
    }
    return bytes;
}

// Returns the value of the first symbol line that matches space, kind and name exactly, or -1 if
// there is none. Six hex digits never give a negative number, so -1 cannot be mistaken for a
// value.
long map_symbol_value(const std::string& map, char space, std::string_view kind,
                      std::string_view name)
{
    std::istringstream lines(map);
    std::string line;
    std::string tail(kind);
    tail.resize(7, ' ');  // the subtype texts are seven characters wide
    tail += "      " + std::string(name);
    while (std::getline(lines, line)) {
        // The map ends its lines with CR LF and getline removes only the LF; a CR left behind
        // would upset the length test.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // For Public and "limit" the tail is 7 + 6 + 5 = 18 characters, so the line must have 31.
        // The exact length keeps longer names out, and being tested first it also keeps the
        // indexing and the compare at column 13 within the line.
        if (line.size() == 2 + 6 + 5 + tail.size() && line[0] == space && line[1] == ':' &&
            line.compare(13, std::string::npos, tail) == 0)
            return std::stol(line.substr(2, 6), nullptr, 16);
    }
    return -1;
}
