// Delete removes members and moves every later entry to its member's new position; the
// result is the library the remaining members would have made. A module that is not there
// is 201 and the library stays byte for byte.
#include <gtest/gtest.h>

#include "librarian_fixture.h"

namespace librarian {

namespace {

using Bytes = std::vector<uint8_t>;

class DeleteTest : public LibrarianTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(create().result, EXIT_CLEAN);
        objects_ = {simple_object("ALPHA", {"A1", "A2"}), simple_object("BETA", {"B1"}),
                    simple_object("GAMMA", {"G1"})};
        ASSERT_EQ(add(objects_).result, EXIT_CLEAN);
    }

    LibOutcome remove(const std::vector<std::string>& modules, uint32_t lib_flags = 0)
    {
        LibFileSetStruct r = record(LIB_DELETE);
        r.moduleList = module_list(modules);
        r.libFlags = lib_flags;
        return run(r);
    }

    // The library that adding `objects` to an empty one gives.
    Bytes library_of(const std::vector<std::string>& objects)
    {
        std::string kept = library_;
        library_ = path("expected.lib").string();
        EXPECT_EQ(create().result, EXIT_CLEAN);
        if (!objects.empty()) {
            EXPECT_EQ(add(objects).result, EXIT_CLEAN);
        }
        Bytes bytes = library_bytes();
        std::filesystem::remove(library_);
        library_ = kept;
        return bytes;
    }

    std::vector<std::string> objects_;
};

TEST_F(DeleteTest, RemovingAMemberGivesTheLibraryOfTheOthers)
{
    const struct {
        const char* module;
        std::vector<std::size_t> kept;
    } cases[] = {{"ALPHA", {1, 2}}, {"BETA", {0, 2}}, {"GAMMA", {0, 1}}};
    Bytes full = library_bytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        write_file(library_, full);
        EXPECT_EQ(remove({c.module}).result, EXIT_CLEAN);
        std::vector<std::string> others;
        for (std::size_t i : c.kept)
            others.push_back(objects_[i]);
        EXPECT_EQ(library_bytes(), library_of(others));
        EXPECT_EQ(folder().size(), 4u);  // three objects and the library: no temporary
    }
}

TEST_F(DeleteTest, RemovingEveryMemberLeavesTheEmptyLibrary)
{
    EXPECT_EQ(remove({"GAMMA", "alpha", "Beta"}).result, EXIT_CLEAN);
    EXPECT_EQ(library_bytes(), library_of({}));
    EXPECT_EQ(library_bytes().size(), 53u);
}

TEST_F(DeleteTest, UnknownModuleIsReportedAndTheLibraryStays)
{
    Bytes before = library_bytes();
    LibOutcome outcome = remove({"DELTA"});
    EXPECT_EQ(outcome.result, EXIT_ERRORS);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Module DELTA is not found in Library");
    EXPECT_EQ(library_bytes(), before);

    // Case-sensitive names: "beta" is not "BETA".
    host.messages.clear();
    EXPECT_EQ(remove({"beta"}, 0x02).result, EXIT_ERRORS);
    EXPECT_EQ(host.numbers(), std::vector<int>{LIBMSG_MODULE_NOT_FOUND});
    EXPECT_EQ(library_bytes(), before);
}

TEST_F(DeleteTest, KnownModulesGoEvenWhenAnotherIsUnknown)
{
    LibOutcome outcome = remove({"BETA", "DELTA", "BETA"});
    EXPECT_EQ(outcome.result, EXIT_ERRORS);
    EXPECT_EQ(outcome.errors, 2u);  // DELTA, and BETA the second time
    EXPECT_EQ(library_bytes(), library_of({objects_[0], objects_[2]}));
}

TEST_F(DeleteTest, DamagedLibraryIsNotRewritten)
{
    Bytes damaged = library_bytes();
    damaged[60] ^= 0x01;  // inside the first member
    write_file(library_, damaged);
    EXPECT_EQ(remove({"BETA"}).result, EXIT_ERRORS);
    EXPECT_EQ(host.numbers(), std::vector<int>{LIBMSG_WRONG_FORMAT});
    EXPECT_EQ(library_bytes(), damaged);
}

}  // namespace

}  // namespace librarian
