// Create writes exactly the 53-byte empty library; over an existing file it needs the
// record's permission and otherwise ends silently with 2, leaving the file alone.
#include <gtest/gtest.h>

#include "librarian_fixture.h"
#include "library_format.h"

namespace librarian {

namespace {

// The parts are 11 bytes of header, 35 of version record and 7 of empty dictionary, 53 in all.
// Header and dictionary are written out as literals, checksums included, so a change in the code
// that builds them shows up here.
std::vector<uint8_t> empty_library()
{
    std::vector<uint8_t> out = {0x2C, 0x08, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x2E, 0x00, 0x98};
    std::vector<uint8_t> version = version_record();
    out.insert(out.end(), version.begin(), version.end());
    out.insert(out.end(), {0x2B, 0x04, 0x00, 0x02, 0x08, 0x00, 0xC7});
    return out;
}

class CreateTest : public LibrarianTest {};

TEST_F(CreateTest, WritesTheEmptyLibrary)
{
    LibFileSetStruct r = record(LIB_CREATE);
    EXPECT_EQ(run(r).result, EXIT_CLEAN);
    EXPECT_EQ(library_bytes(), empty_library());
    EXPECT_EQ(library_bytes().size(), 53u);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(folder(), std::vector<std::string>{"test.lib"});
}

TEST_F(CreateTest, ExistingFileStaysWithoutPermissionAndIsReplacedWithIt)
{
    // Four bytes that are no library: without permission a file is kept whatever it contains.
    const std::vector<uint8_t> user_data = {'k', 'e', 'e', 'p'};
    write_file(library_, user_data);
    LibFileSetStruct r = record(LIB_CREATE);
    LibOutcome outcome = run(r);
    EXPECT_EQ(outcome.result, EXIT_ERRORS);
    // No error is counted and no message sent, so the result and the fatal flag of the last
    // progress call are the host's only signs of the refusal.
    EXPECT_EQ(outcome.errors, 0u);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.progress.back().fatal_flag, 1);
    EXPECT_EQ(library_bytes(), user_data);

    // Bit 2 is the permission to replace; the rest of the record is unchanged.
    r.libFlags = 0x04;
    EXPECT_EQ(run(r).result, EXIT_CLEAN);
    EXPECT_EQ(library_bytes(), empty_library());
}

TEST_F(CreateTest, MissingFolderIsAnOpenFailure)
{
    // Must be set before record() is called, so that the record names this path. Create does not
    // make the missing folders.
    library_ = path("no/such/folder/x.lib").string();
    LibOutcome outcome = run(record(LIB_CREATE));
    EXPECT_EQ(outcome.result, EXIT_ERRORS);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Fatal HEBROM Error: Can not open file " + library_ + ": No such file or directory");
}

}  // namespace

}  // namespace librarian
