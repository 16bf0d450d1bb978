// The entry as a host meets it: found by its typed name in hebrom.so, calling the progress
// callback at its start and end (with the fatal flag on a fatal stop), writing both
// counters back, and answering a record that lacks a name or list it needs with an internal
// error rather than a crash.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "librarian_fixture.h"
#include "library_format.h"
#include "tool_entries.h"
#include "tool_loader.h"

namespace librarian {

namespace {

TEST(LibEntry, HebromExportsTheTypedEntry)
{
    // Opens the built library itself instead of linking to it, so the test fails if the name is
    // not exported. RTLD_NOW resolves its functions at load time, so a missing one fails here and
    // not at a later call.
    std::string file = std::string(XA_BIN_DIR) + "/hebrom.so";
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    EXPECT_NE(dlsym(handle, kLibExportedName), nullptr);
    dlclose(handle);
}

class LibEntryTest : public LibrarianTest {};

TEST_F(LibEntryTest, ProgressIsCalledAtTheStartAndTheEnd)
{
    LibOutcome outcome = create();
    EXPECT_EQ(outcome.result, EXIT_CLEAN);
    EXPECT_EQ(outcome.errors, 0u);
    EXPECT_EQ(outcome.warnings, 0u);
    // Creating a library reads no object records, so only the two outer calls come. Line, pass and
    // percent are -1 in both.
    ASSERT_EQ(host.progress.size(), 2u);
    for (const CapturedProgress& call : host.progress) {
        EXPECT_EQ(call.file, library_);
        EXPECT_EQ(call.line, -1);
        EXPECT_EQ(call.pass, -1);
        EXPECT_EQ(call.fatal_flag, 0);
        EXPECT_EQ(call.percent, -1);
    }
}

TEST_F(LibEntryTest, AnswersOfTheFirstAndLastProgressCallsAreIgnored)
{
    // The same answer given in the middle of an add is a user break; here it must have no effect.
    host.answer = [](const CapturedProgress&) { return 1; };
    EXPECT_EQ(create().result, EXIT_CLEAN);
    // A module of six records is added without a call in between.
    std::string small = object("small.obj", ModuleBuilder("SMALL").public_symbol(0, 32, 1, "S"));
    EXPECT_EQ(add({small}).result, EXIT_CLEAN);
    // Two calls for the create and two for the add: six records stay below the seven that bring a
    // call in between.
    EXPECT_EQ(host.progress.size(), 4u);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(LibEntryTest, FatalStopCallsProgressWithTheFatalFlagAndReturnsTwo)
{
    // Both the library and the object are missing, yet one message is expected: the first fatal
    // failure ends the command.
    LibFileSetStruct r = record(LIB_ADD);
    r.addList = add_list({path("missing.obj").string()});
    LibOutcome outcome = run(r);  // the library is missing too
    EXPECT_EQ(outcome.result, EXIT_ERRORS);
    EXPECT_EQ(outcome.errors, 0u);  // fatal messages are not counted
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].number, LIBMSG_CANNOT_OPEN);
    ASSERT_EQ(host.progress.size(), 2u);
    EXPECT_EQ(host.progress[1].fatal_flag, 1);
}

TEST_F(LibEntryTest, MissingNamesAndListsAreInternalErrors)
{
    ASSERT_EQ(create().result, EXIT_CLEAN);
    const std::vector<uint8_t> before = library_bytes();
    // The nodes live in the test body because the records store their addresses and are run only
    // in the loop further down.
    const AddListNode null_object{nullptr, 0, nullptr};
    const NameListNode null_module{nullptr, nullptr};
    struct Case {
        const char* what;
        LibFileSetStruct record;
    };
    std::vector<Case> cases;
    // Starts from a plain record for the command and lets `change` set or clear single fields. An
    // empty change tests the record as it stands, without its list.
    auto with = [&](const char* what, uint32_t command, auto change) {
        LibFileSetStruct r = record(command);
        change(r);
        cases.push_back({what, r});
    };
    with("no library name", LIB_ADD, [](LibFileSetStruct& r) { r.libraryFile = nullptr; });
    with("no add list", LIB_ADD, [](LibFileSetStruct&) {});
    with("an add node without a name", LIB_ADD,
         [&](LibFileSetStruct& r) { r.addList = &null_object; });
    with("no module list to delete", LIB_DELETE, [](LibFileSetStruct&) {});
    with("a module node without a name", LIB_DELETE,
         [&](LibFileSetStruct& r) { r.moduleList = &null_module; });
    // The two extract cases each supply what the other lacks, so each has just one thing missing.
    with("no module list to extract", LIB_EXTRACT,
         [&](LibFileSetStruct& r) { r.extractTarget = "out"; });
    with("no extract target", LIB_EXTRACT,
         [&](LibFileSetStruct& r) { r.moduleList = module_list({"M"}); });
    with("no list file", LIB_LIST, [](LibFileSetStruct& r) { r.listFlags = 1; });
    with("an unknown command", 9, [](LibFileSetStruct&) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.messages.clear();
        LibOutcome outcome = run(c.record);
        EXPECT_EQ(outcome.result, EXIT_ERRORS);
        // Unlike a fatal stop, an internal error is counted.
        EXPECT_EQ(outcome.errors, 1u);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "Internal HEBROM error");
        // The library made at the start must survive each case, the delete and unknown commands
        // included.
        EXPECT_EQ(library_bytes(), before);
    }
}

TEST_F(LibEntryTest, RunsWithoutCallbacksOrCounters)
{
    LibFileSetStruct r = record(LIB_CREATE);
    r.msgOut = nullptr;
    r.update = nullptr;
    std::vector<std::string> texts;
    // Calls the entry without run(), so that null can be passed for both counters as well as for
    // the callbacks. Success then shows only in the returned value and in the file that was
    // written.
    int result = call_tool_in<LibEntry>(
        XA_BIN_DIR, tool_bindings::kLibrarian,
        [&](const std::string& text) { texts.push_back(text); }, r, nullptr, nullptr);
    EXPECT_EQ(result, EXIT_CLEAN);
    EXPECT_EQ(library_bytes().size(), kEmptyLibrarySize);
}

}  // namespace

}  // namespace librarian
