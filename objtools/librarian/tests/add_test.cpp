// Add appends members and their dictionary entries. Every way an add can fail (a refused
// object, a user break, a fatal error) leaves the old library byte for byte and no
// temporary behind.
#include <gtest/gtest.h>

#include <cstdio>

#include "file_size_limit.h"
#include "librarian_fixture.h"
#include "library_format.h"

namespace librarian {

namespace {

using Bytes = std::vector<uint8_t>;

// The linker's view of the library: header and dictionary.
LibraryIndex index_of(const std::string& library)
{
    // The checks here are EXPECT, since ASSERT returns without a value and does not compile in a
    // function that returns one.
    LibraryIndex index;
    std::FILE* file = std::fopen(library.c_str(), "rb");
    EXPECT_NE(file, nullptr);
    EXPECT_EQ(read_library_index(file, index), LibraryIndexStatus::Ok);
    std::fclose(file);
    EXPECT_FALSE(index.faults.any());
    return index;
}

// Each test starts from the empty library that SetUp creates, so positions and module counts can
// be worked out from the objects the test adds.
class AddTest : public LibrarianTest {
protected:
    // A fatal failure here makes gtest skip the test body, so no add runs against a library that
    // was not created.
    void SetUp() override { ASSERT_EQ(create().result, EXIT_CLEAN); }

    // A module of `contents` + 7 records: header, version, segments, publics, two scopes,
    // contents, module end.
    std::string object_of_records(const std::string& name, int contents)
    {
        // The number of records is what callers choose with `contents`: 13 gives 13 + 7 = 20
        // records. Content i is one byte at offset i, and the callers' counts stay within what a
        // byte and the 64-byte-segment module need here only as test data.
        ModuleBuilder module(name);
        module.segment({.id = 1, .name = "CODE", .size = 64});
        module.public_symbol(1, SYMSPACE_CODE, 0, name + "_ENTRY");
        for (int i = 0; i < contents; ++i)
            module.content(1, static_cast<uint32_t>(i), {static_cast<uint8_t>(i)});
        return object(name + ".obj", module);
    }

    // Runs `add` and checks that it left the library as it was and no temporary behind.
    void expect_unchanged_by(const std::function<LibOutcome()>& add_call, int message)
    {
        // The snapshot comes first, so objects must be on disk before this is called; a file made
        // inside add_call would show up as a change of the folder. Clearing the messages lets the
        // comparison below demand exactly one message, the one from this call.
        Bytes before = library_bytes();
        std::vector<std::string> files = folder();
        host.messages.clear();
        LibOutcome outcome = add_call();
        EXPECT_EQ(outcome.result, EXIT_ERRORS);
        EXPECT_EQ(host.numbers(), std::vector<int>{message});
        EXPECT_EQ(library_bytes(), before);
        EXPECT_EQ(folder(), files);
    }
};

TEST_F(AddTest, TwoObjectsGiveTheHeaderCountDictionaryPositionAndEntries)
{
    // ALPHA has two publics and BETA none. BETA is still added, but its lack of publics costs a
    // warning, which is why the result is EXIT_WARNINGS and not EXIT_CLEAN.
    std::string a = simple_object("ALPHA", {"A", "B"});
    std::string b = simple_object("BETA", {});
    LibOutcome outcome = add({a, b});
    EXPECT_EQ(outcome.result, EXIT_WARNINGS);
    EXPECT_EQ(outcome.warnings, 1u);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].number, LIBMSG_NO_PUBLICS);
    EXPECT_EQ(host.messages[0].text, "There are no public variables in module BETA");

    Bytes a_bytes = read_file(a), b_bytes = read_file(b);
    Bytes lib = library_bytes();
    // Members start at 46, after the 11-byte header and the 35-byte version record, and lie end to
    // end in the order of the list. The dictionary follows the last one, so its position is 46
    // plus both object sizes.
    uint32_t dictionary = static_cast<uint32_t>(46 + a_bytes.size() + b_bytes.size());
    // The header has to be rewritten by the add: its count goes from 0 to 2 and its dictionary
    // position moves from 46 to the end of BETA.
    EXPECT_EQ(Bytes(lib.begin(), lib.begin() + 11), library_header_record({2, dictionary}));
    EXPECT_EQ(Bytes(lib.begin() + 46, lib.begin() + 46 + static_cast<long>(a_bytes.size())),
              a_bytes);
    EXPECT_EQ(Bytes(lib.begin() + 46 + static_cast<long>(a_bytes.size()),
                    lib.begin() + dictionary),
              b_bytes);

    LibraryIndex index = index_of(library_);
    ASSERT_EQ(index.records.size(), 1u);
    const std::vector<LibraryDictionaryEntry>& entries = index.records[0].entries;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].position, 46u);
    EXPECT_EQ(entries[0].module_name, "ALPHA");
    // The object declares A and then B, and the entry holds them in reverse order.
    EXPECT_EQ(entries[0].publics, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(entries[1].position, 46u + a_bytes.size());
    EXPECT_EQ(entries[1].module_name, "BETA");
    EXPECT_TRUE(entries[1].publics.empty());
    EXPECT_EQ(folder(), (std::vector<std::string>{"ALPHA.obj", "BETA.obj", "test.lib"}));
}

TEST_F(AddTest, ModuleAlreadyInTheLibraryIsRefusedWhateverItsCase)
{
    ASSERT_EQ(add({simple_object("ALPHA", {"A"})}).result, EXIT_CLEAN);
    // The module name differs from ALPHA only in case, and its public Z is new to the library, so
    // the name alone causes the refusal.
    std::string again = object("again.obj", ModuleBuilder("alpha").public_symbol(0, 32, 1, "Z"));
    expect_unchanged_by([&] { return add({again}); }, LIBMSG_MODULE_IN_LIBRARY);
    // The text names the object file that was refused, not the module inside it.
    EXPECT_EQ(host.messages[0].text, "Module " + again + " already in Library");

    // With case-sensitive names the two modules differ.
    EXPECT_EQ(add({again}, 0x02).result, EXIT_CLEAN);
    // The count is 2, not 3: the refused attempt above left no entry behind.
    EXPECT_EQ(index_of(library_).header.module_count, 2);
}

TEST_F(AddTest, DuplicatePublicsWarnOnlyWhenAsked)
{
    ASSERT_EQ(add({simple_object("ONE", {"SHARED", "ONLY_ONE"})}).result, EXIT_CLEAN);
    std::string two = simple_object("TWO", {"shared"});
    // When THREE is added, SHARED is already in ONE and, in lower case, in TWO. It still gives a
    // single warning, so two publics make two warnings.
    std::string three = simple_object("THREE", {"SHARED", "ONLY_ONE"});
    EXPECT_EQ(add({two}).result, EXIT_CLEAN);  // no warning without libFlags bit 3
    LibOutcome outcome = add({three}, 0x08);
    EXPECT_EQ(outcome.result, EXIT_WARNINGS);
    EXPECT_EQ(outcome.warnings, 2u);
    ASSERT_EQ(host.messages.size(), 2u);
    // Publics are entered last one first, and so are they checked.
    EXPECT_EQ(host.messages[0].text, "Public variable ONLY_ONE already in Library");
    EXPECT_EQ(host.messages[1].text, "Public variable SHARED already in Library");
    // A duplicate public is only a warning; THREE is added all the same.
    EXPECT_EQ(index_of(library_).header.module_count, 3);
}

TEST_F(AddTest, ProgressIsAskedAfterEverySeventhRecord)
{
    std::string twenty = object_of_records("TWENTY", 13);
    // Drops the calls made while SetUp created the library, so the indexes below count from the
    // start of this add.
    host.progress.clear();
    EXPECT_EQ(add({twenty}).result, EXIT_CLEAN);
    // Twenty records give four calls: one at the start, one after record 7, one after record 14
    // and one at the end. Record 21 would bring the next but is never reached.
    ASSERT_EQ(host.progress.size(), 4u);
    EXPECT_EQ(host.progress[1].file, twenty);
    EXPECT_EQ(host.progress[1].line, 7);
    EXPECT_EQ(host.progress[2].line, 14);
    EXPECT_EQ(host.progress[2].fatal_flag, 0);
    // The calls in between name the object being read; the closing call names the library again.
    EXPECT_EQ(host.progress[3].file, library_);
}

TEST_F(AddTest, UserBreakLeavesTheOldLibraryIntact)
{
    ASSERT_EQ(add({simple_object("FIRST", {"F"})}).result, EXIT_CLEAN);
    std::string first_in_list = simple_object("EARLIER", {"E"});
    std::string twenty = object_of_records("TWENTY", 13);
    // Breaks at record 14 of TWENTY, when EARLIER, the first object in the list, has already been
    // dealt with. The unchanged library shows that a break drops the whole command, including
    // objects that were good.
    host.answer = [&](const CapturedProgress& call) { return call.line == 14 ? 1 : 0; };
    expect_unchanged_by([&] { return add({first_in_list, twenty}); }, LIBMSG_USER_BREAK);
    EXPECT_EQ(host.messages[0].text, "User break");
    // The closing call still comes after a break. It carries the fatal flag, and the break itself
    // counts as one error.
    EXPECT_EQ(host.progress.back().fatal_flag, 1);
    EXPECT_EQ(host.progress.back().errors, 1);
}

TEST_F(AddTest, RefusedObjectsLeaveTheLibraryAsItWas)
{
    // The library gets a member first, so the comparisons below also cover member data and a
    // dictionary entry, not just an empty library.
    ASSERT_EQ(add({simple_object("FIRST", {"F"})}).result, EXIT_CLEAN);
    Bytes damaged = ModuleBuilder("BAD").public_symbol(0, 32, 1, "X").bytes();
    // One flipped bit, three bytes from the end: everything before it is still good, so the object
    // must be checked to its end before it is accepted.
    damaged[damaged.size() - 3] ^= 0x10;
    write_file(path("bad.obj"), damaged);
    Bytes other_version = version_record();
    other_version[5] = 2;  // level 2
    // The checksum is the last of the 35 bytes and covers the 34 before it. Without the new one
    // the record would be damaged, and the answer would be a wrong format instead of a different
    // version.
    other_version.back() = record_checksum(std::span(other_version).first(34));
    std::string old_object = object("old.obj", ModuleBuilder("OLD").version(other_version));

    expect_unchanged_by([&] { return add({path("bad.obj").string()}); }, LIBMSG_WRONG_FORMAT);
    expect_unchanged_by([&] { return add({old_object}); }, LIBMSG_DIFFERENT_VERSIONS);
    expect_unchanged_by([&] { return add({path("missing.obj").string()}); },
                        LIBMSG_CANNOT_OPEN);
}

TEST_F(AddTest, WriteFailureLeavesTheOldLibraryIntact)
{
    ASSERT_EQ(add({simple_object("FIRST", {"F"})}).result, EXIT_CLEAN);
    // The 200 content bytes alone exceed the 100 bytes of room that the limit below leaves over
    // the old library, so writing the new one must fail partway.
    std::string big = object_of_records("BIG", 200);
    Bytes before = library_bytes();
    std::vector<std::string> files = folder();
    host.messages.clear();
    LibOutcome outcome;
    {
        // The limit lives only in this inner scope and is gone before the results are checked;
        // outcome is declared outside so that it survives.
        FileSizeLimit limit(before.size() + 100);
        outcome = add({big});
    }
    EXPECT_EQ(outcome.result, EXIT_ERRORS);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MSG_FATAL);
    EXPECT_EQ(host.messages[0].text,
              "Fatal HEBROM Error: Can not write to file " + library_ + ": File too large");
    EXPECT_EQ(library_bytes(), before);
    EXPECT_EQ(folder(), files);
}

TEST_F(AddTest, RefusedObjectInTheListDoesNotStopTheOthers)
{
    // Two bytes are less than the type and 16-bit length that open a record. The bad object stands
    // first in the list, so GOOD can only be added if the command goes on after the refusal.
    write_file(path("bad.obj"), {0xFF, 0x01});
    std::string good = simple_object("GOOD", {"G"});
    LibOutcome outcome = add({path("bad.obj").string(), good});
    // The result reports the refused object although the library did change: EXIT_ERRORS does not
    // by itself mean that nothing was added.
    EXPECT_EQ(outcome.result, EXIT_ERRORS);
    EXPECT_EQ(host.numbers(), std::vector<int>{LIBMSG_WRONG_FORMAT});
    LibraryIndex index = index_of(library_);
    ASSERT_EQ(index.records[0].entries.size(), 1u);
    EXPECT_EQ(index.records[0].entries[0].module_name, "GOOD");
}

TEST_F(AddTest, OnlyTheFirstModuleOfAnObjectIsAdded)
{
    Bytes first = ModuleBuilder("FIRST").public_symbol(0, 32, 1, "F").bytes();
    Bytes both = first;
    Bytes second = ModuleBuilder("SECOND").public_symbol(0, 32, 2, "S").bytes();
    both.insert(both.end(), second.begin(), second.end());
    write_file(path("two.obj"), both);
    // The second module is passed over without a warning, so the result is clean.
    ASSERT_EQ(add({path("two.obj").string()}).result, EXIT_CLEAN);
    LibraryIndex index = index_of(library_);
    ASSERT_EQ(index.records[0].entries.size(), 1u);
    // The dictionary starts right after the first module, which shows that the bytes of SECOND
    // were not copied either.
    EXPECT_EQ(index.header.dictionary_position, 46u + first.size());
}

TEST_F(AddTest, NotALibraryIsRefusedAndLeftAlone)
{
    // The file is a well-formed object, so it is refused for not being a library rather than for
    // damage to its records.
    std::string object_file = simple_object("NOTLIB", {"N"});
    Bytes before = read_file(object_file);
    library_ = object_file;
    LibOutcome outcome = add({simple_object("OTHER", {"O"})});
    EXPECT_EQ(outcome.result, EXIT_ERRORS);
    EXPECT_EQ(host.numbers(), std::vector<int>{LIBMSG_WRONG_FORMAT});
    EXPECT_EQ(read_file(object_file), before);
}

}  // namespace

}  // namespace librarian
