// What an output's name stands for: each kind of thing in its place, through a symbolic link
// too, and a link that names nothing standing for itself.
#include "output_destination.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "fifo_reader.h"
#include "module_builder.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using Kind = OutputDestination::Kind;

// Checks how an output name is sorted into regular file, folder, direct output or absent, and what
// the code acting on that answer may open or remove. Links are followed to what they name, except
// that a dangling link stands for itself. Pipes and devices are direct outputs: they are opened as
// they are and survive the removal of earlier output. Each test works in its own scratch folder,
// and /dev/null serves as the device.
TEST(OutputDestination, EachKindIsToldApartThroughLinksToo)
{
    ScratchDir dir;
    write_file(dir / "file", {'x'});
    fs::create_directory(dir / "folder");
    FifoReader pipe(dir / "pipe");
    const struct {
        const char* name;
        Kind kind;
    } kCases[] = {
        {"file", Kind::Regular},
        {"folder", Kind::Folder},
        {"pipe", Kind::Direct},
        {"missing", Kind::Absent},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        OutputDestination plain = find_output_destination(dir / c.name);
        EXPECT_EQ(plain.kind, c.kind);
        EXPECT_EQ(plain.file, dir / c.name);

        fs::path link = dir / (std::string(c.name) + ".link");
        fs::create_symlink(dir / c.name, link);
        // The target path is resolved with fs::canonical only where it exists, since that call
        // throws for a missing file; the dangling case compares with the link's own path.
        OutputDestination linked = find_output_destination(link);
        EXPECT_EQ(linked.kind, c.kind);
        // A link that names nothing is itself what a new output replaces.
        EXPECT_EQ(linked.file, c.kind == Kind::Absent ? link : fs::canonical(dir / c.name));
    }
    EXPECT_EQ(find_output_destination("/dev/null").kind, Kind::Direct);
}

TEST(OutputDestination, ADirectOutputIsOpenedWithoutMakingAFile)
{
    ScratchDir dir;
    FifoReader pipe(dir / "pipe");
    std::FILE* stream = open_direct_output(pipe.path());
    ASSERT_NE(stream, nullptr);
    std::fputs("line", stream);
    std::fclose(stream);
    EXPECT_EQ(pipe.take(), "line");

    // Opening must not create the name: a missing output gives null and the folder stays as it
    // was.
    EXPECT_EQ(open_direct_output(dir / "missing"), nullptr);
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST(OutputDestination, OnlyWhatANewOutputReplacesIsRemovedAsAnEarlierOne)
{
    ScratchDir dir;
    write_file(dir / "file", {'x'});
    write_file(dir / "named", {'x'});
    fs::create_symlink(dir / "named", dir / "link");
    fs::create_symlink(dir / "nothing", dir / "dangling");
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    const struct {
        const char* name;
        bool stays;
    } kCases[] = {
        {"file", false}, {"link", false},  {"dangling", false},
        {"folder", true}, {"pipe", true},  {"missing", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        remove_earlier_output(dir / c.name);
        // symlink_status looks at the link itself. A check that followed links would report the
        // dangling one as gone even before its removal.
        EXPECT_EQ(fs::symlink_status(dir / c.name).type() != fs::file_type::not_found, c.stays);
    }
    // The file a removed link named is the user's own and stays.
    EXPECT_TRUE(fs::exists(dir / "named"));
    remove_earlier_output("/dev/null");
    EXPECT_EQ(find_output_destination("/dev/null").kind, Kind::Direct);
}

}  // namespace
