// The test link fixture.
#include "link_fixture.h"

#include <cstdlib>
#include <stdexcept>

#include "link_call.h"
#include "passes.h"
#include "run.h"
#include "tool_loader.h"

namespace {

// The fixture whose link is running; the host callback is a plain function.
TestLink* g_link = nullptr;

// Null strings become empty ones, and the texts are copied so that they outlast the call. Without
// a live fixture the message is dropped.
int catch_message(MsgType kind, char* tool, int number, char* file, long line, char* text)
{
    if (!g_link)
        return 0;
    g_link->messages.push_back({kind, tool ? tool : "", number, file ? file : "", line,
                                text ? text : ""});
    // The message is stored first, so the hook already finds it in `messages`. The reference it
    // gets lasts only until that vector grows.
    if (g_link->on_message)
        g_link->on_message(g_link->messages.back());
    return 0;
}

}  // namespace

TempFolder::TempFolder()
{
    // mkdtemp writes the final name over the X's, so it needs a writable string, and path_ can be
    // taken only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "warbeck_XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TestLink::TestLink()
{
    record.msgOut = catch_message;
    // The path string is a temporary, so its text is handed to `storage` for the record to use.
    record.outputFile = storage.keep(output_path().string());
    record.codeMax = 0xFFFF;
    record.dataMax = 0xFFFF;
    record.xdataMax = 0xFFFF;
    record.dataOnChipMax = 0x3FF;
    record.pageWidth = 80;
    record.pageLength = 60;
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

// The list heads are taken just before each link, so names may be added up to that point. Clearing
// the messages keeps those of an earlier link out of the results.
void TestLink::finish_record()
{
    record.objectList = objects.head();
    record.libraryList = libraries.head();
    messages.clear();
}

int TestLink::run()
{
    finish_record();
    return link_call(record, &errors, &warnings);
}

int TestLink::run_through_library()
{
    finish_record();
    // What the loader itself reports is collected apart from the linker's messages.
    auto report = [this](const std::string& text) { loader_reports.push_back(text); };
    return call_tool_in<LinkEntry>(XA_BIN_DIR, tool_bindings::kLinker, report, record, &errors,
                                   &warnings);
}

int TestLink::run_and_inspect(const std::function<void(const LinkRun&)>& inspect)
{
    finish_record();
    LinkRun run(record);
    // A fatal stop skips the assignment below, so this starting value becomes the result.
    int result = EXIT_FATAL;
    try {
        link(run);
        result = run.report.result();
    } catch (const LinkFatalStop&) {
    }
    // Read after the catch, so the counts and `inspect` also cover a link that stopped early.
    errors = run.report.errors();
    warnings = run.report.warnings();
    inspect(run);
    return result;
}

std::vector<int> TestLink::numbers() const
{
    std::vector<int> result;
    for (const CaughtMessage& m : messages)
        result.push_back(m.number);
    return result;
}

bool TestLink::has_message(int number, const std::string& text) const
{
    for (const CaughtMessage& m : messages) {
        if (m.number == number && m.text == text)
            return true;
    }
    return false;
}

// Steps from header to header: a type byte, then a length of two bytes, low byte first, for what
// follows. A record starting 02 05 00 at offset 0 puts the next one at 8. Fewer than three bytes
// left at the end are ignored, and a last record cut short still has its type listed.
std::vector<uint8_t> record_types_of(const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> types;
    std::size_t at = 0;
    while (at + 3 <= bytes.size()) {
        types.push_back(bytes[at]);
        at += 3 + (bytes[at + 1] | bytes[at + 2] << 8);
    }
    return types;
}
