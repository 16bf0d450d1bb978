// Capturing callbacks and the librarian fixture.
#include "host_capture.h"

#include <stdlib.h>

#include <algorithm>

#include "tool_loader.h"

namespace {

// Records what the librarian sends to its host callbacks and gives tests a scratch folder to run
// it in. The fixture builds object files and linked lists, puts them in a parameter record and
// calls the loaded tool, whose callbacks append to the live HostCapture. Without a live capture,
// both callbacks drop the call and return 0.
HostCapture* current = nullptr;  // the C callbacks carry no context

}  // namespace

HostCapture::HostCapture()
{
    current = this;
}

// Captures do not nest: destroying one detaches the callbacks altogether and does not bring back
// an earlier capture.
HostCapture::~HostCapture()
{
    current = nullptr;
}

std::vector<int> HostCapture::numbers() const
{
    std::vector<int> out;
    for (const CapturedMessage& m : messages)
        out.push_back(m.number);
    return out;
}

int capture_msg_out(MsgType kind, char* tool, int number, char* file, long line, char* text)
{
    if (current)
        current->messages.push_back({kind, tool, number, file ? file : "(null)", line, text});
    return 0;
}

int capture_update(char* file, long line, int pass, int fatal_flag, int errors, int warnings,
                   int percent)
{
    if (!current)
        return 0;
    CapturedProgress call{file ? file : "(null)", line, pass, fatal_flag, errors, warnings,
                          percent};
    current->progress.push_back(call);
    // The call is recorded before the answer runs, so the answer already finds it in the progress
    // list.
    return current->answer ? current->answer(call) : 0;
}

LibrarianTest::LibrarianTest()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "hebrom_XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer.
    dir_ = ::mkdtemp(pattern.data());
    library_ = (dir_ / "test.lib").string();
}

LibrarianTest::~LibrarianTest()
{
    std::error_code ec;
    // A test may have taken away write permission, without which the folder's entries could not be
    // removed. The error code overloads keep file system errors from throwing out of the
    // destructor.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir_, ec);
}

std::string LibrarianTest::object(const std::string& file, const ModuleBuilder& module)
{
    std::string where = path(file).string();
    module.write(where);
    return where;
}

std::string LibrarianTest::simple_object(const std::string& name,
                                         const std::vector<std::string>& publics)
{
    ModuleBuilder module(name);
    module.segment({.id = 1, .name = "CODE_" + name, .size = 4});
    // Publics get consecutive values from 0 in list order: {"a", "b"} gives a = 0 and b = 1.
    uint32_t value = 0;
    for (const std::string& p : publics)
        module.public_symbol(1, SYMSPACE_CODE, value++, p);
    module.content(1, 0, {0x00, 0x01, 0x02, 0x03});
    return object(name + ".obj", module);
}

LibFileSetStruct LibrarianTest::record(uint32_t command)
{
    // Zeroed first, so each list or flag the caller does not set stays null or 0.
    LibFileSetStruct r{};
    r.msgOut = capture_msg_out;
    r.update = capture_update;
    r.libraryFile = library_.c_str();
    r.command = command;
    return r;
}

const AddListNode* LibrarianTest::add_list(const std::vector<std::string>& objects)
{
    const AddListNode* next = nullptr;
    // Built from the back, so each node can point to its finished successor: {"a", "b"} stores b,
    // then a pointing to b, and returns a. Nodes keep pointers into strings_ and add_nodes_, so
    // growth must not move their elements. An empty list gives null.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        strings_.push_back(*it);
        add_nodes_.push_back({strings_.back().c_str(), 0, next});
        next = &add_nodes_.back();
    }
    return next;
}

const NameListNode* LibrarianTest::module_list(const std::vector<std::string>& modules)
{
    const NameListNode* next = nullptr;
    for (auto it = modules.rbegin(); it != modules.rend(); ++it) {
        strings_.push_back(*it);
        name_nodes_.push_back({strings_.back().c_str(), next});
        next = &name_nodes_.back();
    }
    return next;
}

LibOutcome LibrarianTest::run(const LibFileSetStruct& r)
{
    // Starting values that stand out in a failed check if the call leaves them unwritten.
    LibOutcome outcome{-1, 99, 99};
    std::vector<std::string> loader_texts;
    outcome.result = call_tool_in<LibEntry>(
        XA_BIN_DIR, tool_bindings::kLibrarian,
        [&](const std::string& text) { loader_texts.push_back(text); }, r, &outcome.errors,
        &outcome.warnings);
    EXPECT_TRUE(loader_texts.empty()) << loader_texts.front();
    return outcome;
}

LibOutcome LibrarianTest::create()
{
    LibFileSetStruct r = record(LIB_CREATE);
    r.libFlags = 0x04;
    return run(r);
}

LibOutcome LibrarianTest::add(const std::vector<std::string>& objects, uint32_t lib_flags)
{
    LibFileSetStruct r = record(LIB_ADD);
    r.addList = add_list(objects);
    r.libFlags = lib_flags;
    return run(r);
}

std::vector<std::string> LibrarianTest::folder() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no specified order; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}
