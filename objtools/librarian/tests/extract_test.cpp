// Extract writes one member, byte for byte as it was added, to the target name with ".OBJ";
// the library is only read, and a failure leaves no output behind.
#include <gtest/gtest.h>

#include "librarian_fixture.h"

namespace librarian {

namespace {

class ExtractTest : public LibrarianTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(create().result, EXIT_CLEAN);
        objects_ = {simple_object("ALPHA", {"A1"}), simple_object("BETA", {"B1"}),
                    simple_object("GAMMA", {"G1"})};
        ASSERT_EQ(add(objects_).result, EXIT_CLEAN);
    }

    LibOutcome extract(const std::vector<std::string>& modules)
    {
        LibFileSetStruct r = record(LIB_EXTRACT);
        r.moduleList = module_list(modules);
        target_ = path("out").string();
        r.extractTarget = target_.c_str();
        return run(r);
    }

    std::vector<std::string> objects_;
    std::string target_;
};

TEST_F(ExtractTest, WritesTheFirstNamedMemberAsItWasAdded)
{
    std::vector<uint8_t> library = library_bytes();
    EXPECT_EQ(extract({"beta", "GAMMA"}).result, EXIT_CLEAN);
    EXPECT_EQ(read_file(target_ + ".OBJ"), read_file(objects_[1]));
    EXPECT_EQ(library_bytes(), library);
    EXPECT_FALSE(std::filesystem::exists(path("GAMMA.OBJ")));
}

TEST_F(ExtractTest, FailuresLeaveNoOutput)
{
    EXPECT_EQ(extract({"DELTA"}).result, EXIT_ERRORS);
    EXPECT_EQ(host.numbers(), std::vector<int>{LIBMSG_MODULE_NOT_FOUND});

    host.messages.clear();
    write_file(library_, {0x2C, 0x01, 0x00, 0xD3});  // a header too short to be one
    EXPECT_EQ(extract({"ALPHA"}).result, EXIT_ERRORS);
    EXPECT_EQ(host.numbers(), std::vector<int>{LIBMSG_WRONG_FORMAT});
    EXPECT_FALSE(std::filesystem::exists(target_ + ".OBJ"));
    EXPECT_EQ(folder().size(), 4u);
}

TEST_F(ExtractTest, ReadOnlyLibraryIsExtractedFrom)
{
    std::filesystem::permissions(library_, std::filesystem::perms::owner_read);
    EXPECT_EQ(extract({"ALPHA"}).result, EXIT_CLEAN);
    EXPECT_EQ(read_file(target_ + ".OBJ"), read_file(objects_[0]));
}

}  // namespace

}  // namespace librarian
