// A test link: a temporary folder for the object files and the output, a parameter record
// filled as a host fills it, and the messages the linker sends, caught by a host callback.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "module_builder.h"
#include "record_lists.h"
#include "records.h"

struct LinkRun;

struct CaughtMessage {
    MsgType kind;
    std::string tool;
    int number;
    std::string file;
    long line;
    std::string text;
};

// A folder of its own under the system's temporary folder, removed when it goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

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
    // is that of the run, 3 after a fatal stop.
    int run_and_inspect(const std::function<void(const LinkRun&)>& inspect);

    std::vector<int> numbers() const;
    bool has_message(int number, const std::string& text) const;
    std::filesystem::path output_path() const { return folder.path() / "out.abs"; }

    TempFolder folder;
    RecordStorage storage;
    NodeChain<NameListNode> objects;
    NodeChain<NameListNode> libraries;
    LinkFileSetStruct record{};
    unsigned errors = 99;
    unsigned warnings = 99;
    std::vector<CaughtMessage> messages;
    // Called with each message as the linker sends it, while the link runs: a test does there
    // what another process might do meanwhile.
    std::function<void(const CaughtMessage&)> on_message;
    std::vector<std::string> loader_reports;

private:
    void finish_record();
};

// The record types of a record file, in order.
std::vector<uint8_t> record_types_of(const std::vector<uint8_t>& bytes);
