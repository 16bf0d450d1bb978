// A library of 300 members: its dictionary splits into a record of 255 entries and one of
// 45 (the entry count is one byte), the linker's reading sees every member where it lies,
// and every member can be listed, extracted and deleted, whichever record holds its entry.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "librarian_fixture.h"
#include "library_format.h"

namespace librarian {

namespace {

using Bytes = std::vector<uint8_t>;
// Builds one library of 300 small members and checks how its dictionary splits and how members are
// listed, extracted and deleted. SetUp runs before each test and leaves the object paths in
// objects_ and the finished library in full_, which the tests compare with or write back. index()
// and expect_entries() read the library file itself, so they see what the last command left on
// disk. A fatal failure in SetUp skips the test body.
constexpr std::size_t kMembers = 300;

class LargeLibraryTest : public LibrarianTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(create().result, EXIT_CLEAN);
        for (std::size_t i = 0; i < kMembers; ++i)
            objects_.push_back(simple_object(name(i), {name(i) + "_P"}));
        ASSERT_EQ(add(objects_).result, EXIT_CLEAN);
        full_ = library_bytes();
    }

    // The number has four digits throughout, M1000 to M1299, so every name is 5 characters and
    // every public 7; the size sum in the delete test depends on this.
    static std::string name(std::size_t i) { return "M" + std::to_string(1000 + i); }

    LibraryIndex index() const
    {
        LibraryIndex index;
        std::FILE* file = std::fopen(library_.c_str(), "rb");
        // ASSERT macros work only in functions returning void, so a failure here is recorded and
        // the index is returned anyway.
        EXPECT_EQ(read_library_index(file, index), LibraryIndexStatus::Ok);
        std::fclose(file);
        EXPECT_FALSE(index.faults.any());
        return index;
    }

    // Every entry names the module whose header stands at its position, in order.
    void expect_entries(const std::vector<std::string>& names) const
    {
        LibraryIndex idx = index();
        Bytes lib = library_bytes();
        std::size_t i = 0;
        for (const DictionaryRecord& record : idx.records) {
            for (const LibraryDictionaryEntry& entry : record.entries) {
                ASSERT_LT(i, names.size());
                SCOPED_TRACE(names[i]);
                EXPECT_EQ(entry.module_name, names[i]);
                EXPECT_EQ(entry.publics, std::vector<std::string>{names[i] + "_P"});
                // The last name byte read below is at position + 6 + size - 1, that is position +
                // 5 + size; stopping here keeps a wrong position from reading past the end.
                ASSERT_LT(entry.position + 5 + names[i].size(), lib.size());
                EXPECT_EQ(lib[entry.position], REC_MODULE_HEADER);
                // Six bytes precede the name in a module header: the type, a two-byte length, two
                // more bytes and the name length.
                EXPECT_EQ(std::string(lib.begin() + entry.position + 6,
                                      lib.begin() + entry.position + 6 + names[i].size()),
                          names[i]);
                ++i;
            }
        }
        EXPECT_EQ(i, names.size());
        EXPECT_EQ(idx.header.module_count, names.size());
    }

    std::vector<std::string> all_names() const
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < kMembers; ++i)
            names.push_back(name(i));
        return names;
    }

    std::vector<std::string> objects_;
    Bytes full_;
};

TEST_F(LargeLibraryTest, DictionarySplitsAt255Entries)
{
    LibraryIndex idx = index();
    ASSERT_EQ(idx.records.size(), 2u);
    EXPECT_EQ(idx.records[0].stored_count, 255);
    EXPECT_EQ(idx.records[1].stored_count, 45);
    expect_entries(all_names());
}

TEST_F(LargeLibraryTest, SplitIsTheSameWhenMembersComeInSeveralCalls)
{
    ASSERT_EQ(create().result, EXIT_CLEAN);
    // 255 members fill the first record exactly, so the second call has to start a new record.
    std::vector<std::string> first(objects_.begin(), objects_.begin() + 255);
    std::vector<std::string> rest(objects_.begin() + 255, objects_.end());
    ASSERT_EQ(add(first).result, EXIT_CLEAN);
    ASSERT_EQ(add(rest).result, EXIT_CLEAN);
    EXPECT_EQ(library_bytes(), full_);
}

TEST_F(LargeLibraryTest, ListsEveryMember)
{
    LibFileSetStruct r = record(LIB_LIST);
    std::string list_file = path("all.lst").string();
    r.listFile = list_file.c_str();
    r.listFlags = 0x01;
    ASSERT_EQ(run(r).result, EXIT_CLEAN);
    std::ifstream in(list_file);
    std::string line;
    std::getline(in, line);  // the empty first line
    std::getline(in, line);  // the title
    std::vector<std::string> listed;
    while (std::getline(in, line))
        listed.push_back(line);
    EXPECT_EQ(listed, all_names());
}

TEST_F(LargeLibraryTest, ExtractsEveryMember)
{
    std::string target = path("out").string();
    for (std::size_t i = 0; i < kMembers; ++i) {
        SCOPED_TRACE(name(i));
        LibFileSetStruct r = record(LIB_EXTRACT);
        r.moduleList = module_list({name(i)});
        r.extractTarget = target.c_str();
        ASSERT_EQ(run(r).result, EXIT_CLEAN);
        // Every pass writes the same out.OBJ, so each extraction also has to replace the previous
        // member's file.
        ASSERT_EQ(read_file(target + ".OBJ"), read_file(objects_[i]));
    }
}

TEST_F(LargeLibraryTest, DeletesAMemberFromEitherRecord)
{
    // The ends of both records and their neighbours.
    for (std::size_t doomed : {0, 1, 128, 253, 254, 255, 256, 298, 299}) {
        SCOPED_TRACE(name(doomed));
        // Restoring all 300 members makes each pass independent of the earlier deletions.
        write_file(library_, full_);
        LibFileSetStruct r = record(LIB_DELETE);
        r.moduleList = module_list({name(doomed)});
        ASSERT_EQ(run(r).result, EXIT_CLEAN);
        std::vector<std::string> names = all_names();
        names.erase(names.begin() + static_cast<long>(doomed));
        expect_entries(names);
        // The file shrinks by the member and its 22-byte dictionary entry: length 2, fixed part 7,
        // name 5, public name length 1 and its 7 characters. One deletion leaves 299 entries,
        // still two records, so no record framing disappears.
        EXPECT_EQ(library_bytes().size(), full_.size() - read_file(objects_[doomed]).size() -
                                              (2 + 7 + 5 + 1 + 7));
    }
}

TEST_F(LargeLibraryTest, DeletingAWholeRecordsWorthOfMembersDropsThatRecord)
{
    std::vector<std::string> names = all_names();
    std::vector<std::string> doomed(names.begin() + 255, names.end());
    // Must follow the copy into doomed, which takes names 255 to 299 from the full list.
    names.resize(255);
    LibFileSetStruct r = record(LIB_DELETE);
    r.moduleList = module_list(doomed);
    ASSERT_EQ(run(r).result, EXIT_CLEAN);
    EXPECT_EQ(index().records.size(), 1u);
    expect_entries(names);
}

}  // namespace

}  // namespace librarian
