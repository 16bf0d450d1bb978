// Inputs are regular files: a FIFO or a device, which a tool would read until memory ran out
// (or, for a FIFO without a writer, wait for forever), is refused at once.
#include "regular_input.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "scratch_dir.h"

namespace {

TEST(FileInput, AFileOrALinkToOneOpensAPipeOrADeviceNever)
{
    ScratchDir dir;
    std::string file = dir.write_text("in.obj", "bytes");
    std::filesystem::create_symlink(file, dir / "link.obj");
    std::string fifo = (dir / "fifo.obj").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        bool opens;
    } cases[] = {
        {file, true},
        {(dir / "link.obj").string(), true},
        {fifo, false},  // no writer: a blocking open would never return
        {"/dev/zero", false},
        {(dir / "missing.obj").string(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::FILE* in = open_file_input(c.path);
        EXPECT_EQ(in != nullptr, c.opens);
        if (in) {
            char text[8] = {};
            EXPECT_EQ(std::fread(text, 1, sizeof text, in), 5u);
            EXPECT_STREQ(text, "bytes");
            std::fclose(in);
        }
    }
}

// The check a reader makes before anything opens the file: a reason for all but a regular
// file, and the whole of a regular file.
TEST(FileInput, OnlyARegularFileIsReadAsAnInput)
{
    ScratchDir dir;
    std::string file = dir.write_text("in.prj", "bytes");
    std::filesystem::create_symlink(file, dir / "link.prj");
    std::string fifo = (dir / "fifo.prj").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        std::optional<std::string> refusal;
    } cases[] = {
        {file, std::nullopt},
        {(dir / "link.prj").string(), std::nullopt},
        {dir.path().string(), "is a folder"},
        {fifo, "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {(dir / "missing.prj").string(), "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(input_refusal(c.path), c.refusal);
        std::optional<std::vector<uint8_t>> bytes = read_input_file(c.path);
        EXPECT_EQ(bytes.has_value(), !c.refusal);
        if (bytes) {
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "bytes");
        }
    }
}

}  // namespace
