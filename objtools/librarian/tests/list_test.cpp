// List writes the members, and with the publics flag their publics in stored order, to the
// list file; without the list-file flag it does nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "librarian_fixture.h"

namespace librarian {

namespace {

// Lists a library of two members and compares the list file with the exact text expected. SetUp
// builds the library and clears the messages that adding left, so a test sees only those of its
// own list command. list() sets list_file_ and runs the command; list_text() reads that path, so
// it has to be called afterwards.
class ListTest : public LibrarianTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(create().result, EXIT_CLEAN);
        ASSERT_EQ(add({simple_object("ALPHA", {"A1", "A2"}), simple_object("BETA", {})}).result,
                  EXIT_WARNINGS);
        host.messages.clear();
    }

    LibOutcome list(uint32_t list_flags)
    {
        LibFileSetStruct r = record(LIB_LIST);
        // Kept in a member because the record holds only a pointer to the characters and the tests
        // need the path after the run.
        list_file_ = path("out.lst").string();
        r.listFile = list_file_.c_str();
        r.listFlags = list_flags;
        return run(r);
    }

    std::string list_text() const
    {
        std::ifstream in(list_file_, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string list_file_;
};

TEST_F(ListTest, ListsModulesAndTheirPublics)
{
    EXPECT_EQ(list(0x03).result, EXIT_CLEAN);
    // A2 comes before A1 although the module defines A1 first: the stored order is the reverse
    // here.
    EXPECT_EQ(list_text(), "\n\t\tList of modules in " + library_ +
                               " :\n"
                               "Module\tALPHA\n"
                               "  *** List of public symbols:\n"
                               "\tA2\n"
                               "\tA1\n"
                               "\n"
                               "Module\tBETA\n");
}

TEST_F(ListTest, ListsModuleNamesOnlyWithoutThePublicsFlag)
{
    EXPECT_EQ(list(0x01).result, EXIT_CLEAN);
    EXPECT_EQ(list_text(), "\n\t\tList of modules in " + library_ + " :\nALPHA\nBETA\n");
}

TEST_F(ListTest, WritesNothingWithoutTheListFileFlag)
{
    // 0x02 alone asks for publics but leaves out 0x01, so no file is made.
    EXPECT_EQ(list(0x02).result, EXIT_CLEAN);
    EXPECT_FALSE(std::filesystem::exists(list_file_));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ListTest, ReadOnlyLibraryIsListed)
{
    std::filesystem::permissions(library_, std::filesystem::perms::owner_read);
    EXPECT_EQ(list(0x01).result, EXIT_CLEAN);
    EXPECT_NE(list_text().find("BETA"), std::string::npos);
}

}  // namespace

}  // namespace librarian
