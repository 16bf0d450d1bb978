// The test link fixture.
#include "link_fixture.h"

#include <cstdlib>

#include "kernel/tool_entry.h"
#include "link_call.h"
#include "passes.h"
#include "run.h"
#include "tool_loader.h"

namespace {

// The fixture whose link is running; the host callback is a plain function.
TestLink* g_link = nullptr;

// The host's capturing callback, followed by the test's look at the message just captured.
int capture_and_notify(MsgType kind, char* tool, int number, char* file, long line, char* text)
{
    // The capture comes first, because on_message is handed the last entry of host.messages, which
    // must be the message just sent; the capture's answer is what goes back to the linker.
    int answer = capture_msg_out(kind, tool, number, file, line, text);
    if (g_link && g_link->on_message)
        g_link->on_message(g_link->host.messages.back());
    return answer;
}

}  // namespace

TestLink::TestLink()
{
    record.msgOut = capture_and_notify;
    record.outputFile = storage.keep(output_path().string());
    record.codeMax = 0xFFFF;
    record.dataMax = 0xFFFF;
    record.xdataMax = 0xFFFF;
    record.dataOnChipMax = 0x3FF;
    record.pageWidth = 80;
    record.pageLength = 60;
    // Messages reach on_message through this pointer, so a second fixture would take them over,
    // and its destructor would leave the first without any.
    g_link = this;
}

TestLink::~TestLink()
{
    g_link = nullptr;
}

std::filesystem::path TestLink::add_object(const std::string& file_name,
                                              const ModuleBuilder& module)
{
    return add_object_bytes(file_name, module.bytes());
}

std::filesystem::path TestLink::add_object_bytes(const std::string& file_name,
                                                    const std::vector<uint8_t>& bytes)
{
    std::filesystem::path path = folder.path() / file_name;
    write_file(path, bytes);
    add_object_name(path.string());
    return path;
}

void TestLink::add_object_name(const std::string& name)
{
    storage.append_name(objects, name);
}

void TestLink::add_library_name(const std::string& name)
{
    storage.append_name(libraries, name);
}

void TestLink::finish_record()
{
    // The list heads are taken anew for each run, so names added between two runs count; clearing
    // the messages lets one fixture link repeatedly, with numbers() telling of the last run alone.
    record.objectList = objects.head();
    record.libraryList = libraries.head();
    host.messages.clear();
}

int TestLink::run()
{
    finish_record();
    return link_call(record, &errors, &warnings);
}

int TestLink::run_through_library()
{
    finish_record();
    auto report = [this](const std::string& text) { loader_reports.push_back(text); };
    return call_tool_in<LinkEntry>(XA_BIN_DIR, tool_bindings::kLinker, report, record, &errors,
                                   &warnings);
}

int TestLink::run_and_inspect(const std::function<void(const LinkRun&)>& inspect)
{
    finish_record();
    image.clear();
    LinkRun run(record);
    // This value stands unless place_output returns, so a fatal stop at any step gives 3.
    int result = EXIT_FATAL;
    try {
        build_image(run);
        // The staged file has to be read before place_output, which puts it in place or withdraws
        // it; an empty path means there is nothing to read.
        std::filesystem::path staged = run.output.flush_staged();
        if (!staged.empty())
            image = read_file(staged);
        place_output(run);
        result = run.report.result();
    } catch (const LinkFatalStop&) {
    }
    // Reached after a fatal stop too, so the counts are set either way and `inspect` may see a run
    // that is only partly built.
    errors = run.report.errors();
    warnings = run.report.warnings();
    inspect(run);
    return result;
}

int TestLink::run_work(const std::function<void(LinkRun&)>& work)
{
    finish_record();
    return kernel::run_entry<LinkRun>(record, &errors, &warnings, work);
}

int TestLink::run_reading_image()
{
    return run_and_inspect([](const LinkRun&) {});
}

bool TestLink::has_message(int number, const std::string& text) const
{
    for (const CapturedMessage& m : host.messages) {
        if (m.number == number && m.text == text)
            return true;
    }
    return false;
}

std::string text_of(const std::filesystem::path& path)
{
    std::vector<uint8_t> bytes = read_file(path);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<uint8_t> patterned_bytes(std::size_t size)
{
    std::vector<uint8_t> bytes(size);
    // The quotient shifts the pattern every 251 bytes; i * 7 alone would repeat every 256. Byte 0
    // is 0, while byte 256 is 1792 + 1, which is 1 in the low eight bits.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
    return bytes;
}

std::vector<uint8_t> record_types_of(const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> types;
    std::size_t at = 0;
    while (at + 3 <= bytes.size()) {
        types.push_back(bytes[at]);
        // The length is low byte first and leaves out the three header bytes: 05 00 moves on by 8.
        // Even a length of 0 advances, so the loop ends, and one reaching past the end simply
        // stops it.
        at += 3 + (bytes[at + 1] | bytes[at + 2] << 8);
    }
    return types;
}
