// Outputs are built beside their target and replace it only on commit: an abandoned one
// leaves the target and the folder as they were; a committed one keeps the target's
// permissions and replaces the file a symbolic link names; a pipe or device is written
// directly, whole, and stays.
#include "file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "fifo_reader.h"
#include "librarian_fixture.h"

namespace librarian {

namespace {

namespace fs = std::filesystem;

class ReplacementFileTest : public LibrarianTest {
protected:
    Reporter report{capture_msg_out, capture_update, "test.lib"};
};

const std::vector<uint8_t> kOld = {1, 2, 3};
const std::vector<uint8_t> kNew = {9, 8, 7, 6};

TEST_F(ReplacementFileTest, AbandonedReplacementLeavesTheTargetAndNoTemporary)
{
    write_file(path("out.bin"), kOld);
    {
        ReplacementFile out(report, path("out.bin").string(), LIBMSG_CANNOT_CLOSE_LIBRARY);
        out.write(kNew);
        EXPECT_EQ(folder().size(), 2u);  // the temporary lies beside the target
    }
    EXPECT_EQ(read_file(path("out.bin")), kOld);
    EXPECT_EQ(folder(), std::vector<std::string>{"out.bin"});
}

TEST_F(ReplacementFileTest, CommitReplacesTheTargetAndKeepsItsPermissions)
{
    write_file(path("out.bin"), kOld);
    fs::permissions(path("out.bin"), fs::perms::owner_read | fs::perms::owner_write |
                                         fs::perms::group_read);
    ReplacementFile out(report, path("out.bin").string(), LIBMSG_CANNOT_CLOSE_LIBRARY);
    out.write(kNew);
    out.write_at(1, std::vector<uint8_t>{0});
    out.write(std::vector<uint8_t>{5});
    out.commit();
    EXPECT_EQ(read_file(path("out.bin")), (std::vector<uint8_t>{9, 0, 7, 6, 5}));
    EXPECT_EQ(fs::status(path("out.bin")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(folder(), std::vector<std::string>{"out.bin"});
}

TEST_F(ReplacementFileTest, NewFileGetsTheUsualPermissions)
{
    mode_t mask = ::umask(022);
    ReplacementFile out(report, path("new.bin").string(), LIBMSG_CANNOT_CLOSE_LIBRARY);
    out.commit();
    ::umask(mask);
    EXPECT_EQ(fs::status(path("new.bin")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST_F(ReplacementFileTest, SymbolicLinkKeepsPointingAtTheReplacedFile)
{
    fs::create_directory(path("real"));
    write_file(path("real/lib.bin"), kOld);
    fs::create_symlink("real/lib.bin", path("link.bin"));
    ReplacementFile out(report, path("link.bin").string(), LIBMSG_CANNOT_CLOSE_LIBRARY);
    out.write(kNew);
    out.commit();
    EXPECT_TRUE(fs::is_symlink(path("link.bin")));
    EXPECT_EQ(read_file(path("real/lib.bin")), kNew);
}

// A library written to a pipe or a device: renaming a finished file over it swapped the device
// itself for that file (as root, /dev/null). The header written last still comes first.
TEST_F(ReplacementFileTest, APipeOrDeviceGetsTheWholeContentsDirectly)
{
    FifoReader pipe(path("pipe.lib"));
    ReplacementFile out(report, pipe.path().string(), LIBMSG_CANNOT_CLOSE_LIBRARY);
    out.write(kNew);
    out.write_at(1, std::vector<uint8_t>{0});
    out.write(std::vector<uint8_t>{5});
    EXPECT_EQ(out.size(), 5u);
    out.commit();
    ASSERT_TRUE(pipe.still_a_pipe());  // else /dev/null is not tried below
    EXPECT_EQ(pipe.take(), std::string({9, 0, 7, 6, 5}));
    EXPECT_EQ(folder(), std::vector<std::string>{"pipe.lib"});

    ReplacementFile discarded(report, "/dev/null", LIBMSG_CANNOT_CLOSE_LIBRARY);
    discarded.write(kNew);
    discarded.write_at(0, std::vector<uint8_t>{1});
    discarded.commit();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(ReplacementFileTest, UnwritableFolderIsAnOpenFailureNamingTheTarget)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    fs::create_directory(path("locked"));
    fs::permissions(path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    std::string target = path("locked/out.bin").string();
    EXPECT_THROW(ReplacementFile(report, target, LIBMSG_CANNOT_CLOSE_LIBRARY), LibFatalStop);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Fatal HEBROM Error: Can not open file " + target + ": Permission denied");
}

TEST_F(ReplacementFileTest, InputsAreOpenedReadOnly)
{
    write_file(path("in.obj"), kOld);
    fs::permissions(path("in.obj"), fs::perms::owner_read);
    InputFile in(report, path("in.obj").string().c_str(), LIBMSG_CANNOT_CLOSE);
    std::vector<uint8_t> bytes;
    in.read_rest(bytes);
    in.close();
    EXPECT_EQ(bytes, kOld);
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace

}  // namespace librarian
