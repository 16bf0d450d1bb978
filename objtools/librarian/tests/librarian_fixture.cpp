// The librarian fixture.
#include "librarian_fixture.h"

#include <algorithm>

#include "tool_loader.h"

namespace librarian {

// Turns test inputs into command records and runs them through the loaded librarian. A command
// method takes a record from record(), sets its flags and lists and passes it to run(), which
// returns the result with the error and warning counts. The records hold bare pointers into
// library_ and the fixture's deques, so they are usable only while the fixture lives. The
// initialisers rely on scratch_ being declared before dir_ and dir_ before library_.
LibrarianTest::LibrarianTest() : dir_(scratch_.path()), library_((dir_ / "test.lib").string())
{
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
    uint32_t value = 0;
    for (const std::string& p : publics)
        module.public_symbol(1, SYMSPACE_CODE, value++, p);
    module.content(1, 0, {0x00, 0x01, 0x02, 0x03});
    return object(name + ".obj", module);
}

LibFileSetStruct LibrarianTest::record(uint32_t command)
{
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
    // Built from the back so that each node can point at its successor: {a, b} stores b, then a,
    // and returns a. An empty list returns null.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        // Appending to a deque leaves existing elements where they are, so the c_str() and node
        // pointers taken earlier stay valid as the lists grow.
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
    LibOutcome outcome{-1, 99, 99};
    std::vector<std::string> loader_texts;
    outcome.result = call_tool_in<LibEntry>(
        XA_BIN_DIR, tool_bindings::kLibrarian,
        [&](const std::string& text) { loader_texts.push_back(text); }, r, &outcome.errors,
        &outcome.warnings);
    // front() is evaluated only when the expectation fails, and then there is at least one text.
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
    return scratch_.entries();
}

}  // namespace librarian
