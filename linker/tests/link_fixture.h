// A test link: a scratch folder for the object files and the output, a parameter record
// filled as a host fills it, and the messages the linker sends, captured as a host sees them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host_capture.h"
#include "module_builder.h"
#include "record_lists.h"
#include "records.h"
#include "scratch_dir.h"

struct LinkRun;

// One link as a host sets it up. Only one may exist at a time, since the host callback that
// catches the messages is a plain function.
class TestLink {
public:
    TestLink();
    ~TestLink();
    TestLink(const TestLink&) = delete;
    TestLink& operator=(const TestLink&) = delete;

    // Writes `module` as `file_name` in the folder and adds it to the object list.
    std::filesystem::path add_object(const std::string& file_name, const ModuleBuilder& module);
    // Writes raw bytes as an object file and adds it to the object list.
    std::filesystem::path add_object_bytes(const std::string& file_name,
                                           const std::vector<uint8_t>& bytes);
    // Adds a name to the object list without writing a file.
    void add_object_name(const std::string& name);
    void add_library_name(const std::string& name);

    // Links through the core directly, as the entry does.
    int run();
    // Links through warbeck.so, loaded with the hosts' loader from the build's bin folder.
    int run_through_library();
    // Links through the core and lets `inspect` look at the run before it goes; the result
    // is that of the run, 3 after a fatal stop. `image` keeps what the output holds just
    // before it is put in place or withdrawn, so that the image of a link with errors, which
    // leaves no file, can still be looked at; it stays empty after a fatal stop.
    int run_and_inspect(const std::function<void(const LinkRun&)>& inspect);
    // `run_and_inspect` without an inspection: the link and its `image`.
    int run_reading_image();
    // Runs `work` in place of the link, through the entry wrapper as `run` does, so that a
    // test can end a run in ways no input brings about.
    int run_work(const std::function<void(LinkRun&)>& work);

    std::vector<int> numbers() const { return host.numbers(); }
    bool has_message(int number, const std::string& text) const;
    std::filesystem::path output_path() const { return folder.path() / "out.abs"; }

    HostCapture host;  // the messages of the last run
    ScratchDir folder;
    RecordStorage storage;
    NodeChain<NameListNode> objects;
    NodeChain<NameListNode> libraries;
    LinkFileSetStruct record{};
    unsigned errors = 99;
    unsigned warnings = 99;
    // Called with each message as the linker sends it, while the link runs: a test does there
    // what another process might do meanwhile.
    std::function<void(const CapturedMessage&)> on_message;
    std::vector<std::string> loader_reports;
    std::vector<uint8_t> image;  // the staged output of the last `run_and_inspect`

private:
    void finish_record();
};

// The whole file as text, line ends as they stand.
std::string text_of(const std::filesystem::path& path);

// `size` bytes of a pattern that does not repeat within a block, for comparing file contents.
std::vector<uint8_t> patterned_bytes(std::size_t size);

// The record types of a record file, in order.
std::vector<uint8_t> record_types_of(const std::vector<uint8_t>& bytes);
