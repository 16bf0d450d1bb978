// Opening and reading the link's files: whole files as they are, the errors that stop the run,
// and library images that keep their bytes in place.
#include "open_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "link_fixture.h"
#include "messages.h"

namespace {

std::vector<uint8_t> pattern(std::size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
    return bytes;
}

TEST(ReadFile, ReadsTheWholeFileWhateverItsSize)
{
    TempFolder folder;
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4096},
                             std::size_t{300000}}) {
        SCOPED_TRACE(size);
        std::filesystem::path path = folder.path() / "f.obj";
        write_file(path, pattern(size));
        Reporter report(nullptr, nullptr);
        EXPECT_EQ(read_file_checked(report, path.string()), pattern(size));
    }
}

TEST(ReadFile, AMissingFileOrAFolderIsErrorTwo)
{
    TempFolder folder;
    for (const std::filesystem::path& path : {folder.path() / "missing.obj", folder.path()}) {
        SCOPED_TRACE(path.string());
        Reporter report(nullptr, nullptr);
        EXPECT_THROW(read_file_checked(report, path.string()), LinkFatalStop);
        EXPECT_EQ(report.kept_messages(),
                  std::vector<std::string>{"  ERROR 2: Cannot open file '" + path.string() + "'"});
    }
}

TEST(OutputFile, ALinkLeavesExactlyWhatItWroteWhateverStoodThereBefore)
{
    TempFolder folder;
    std::filesystem::path path = folder.path() / "out.abs";
    const std::vector<uint8_t> written = pattern(5000);
    for (std::size_t before : {std::size_t{0}, std::size_t{100}, std::size_t{100000}}) {
        SCOPED_TRACE(before);
        write_file(path, std::vector<uint8_t>(before, 0xEE));
        Reporter report(nullptr, nullptr);
        OpenFile file = open_output_checked(report, path.string(), "w+b");
        std::fwrite(written.data(), 1, written.size(), file.get());
        EXPECT_TRUE(file.close());
        EXPECT_EQ(read_file(path), written);
    }
    // A new file, and one closed by its owner going, as a fatal stop closes it.
    std::filesystem::remove(path);
    {
        Reporter report(nullptr, nullptr);
        OpenFile file = open_output_checked(report, path.string(), "wb");
        std::fwrite(written.data(), 1, 10, file.get());
    }
    EXPECT_EQ(read_file(path), std::vector<uint8_t>(written.begin(), written.begin() + 10));
}

TEST(OutputFile, AFolderOrAFileThatMayNotBeWrittenIsErrorTwo)
{
    TempFolder folder;
    std::filesystem::path locked = folder.path() / "locked.hex";
    write_file(locked, {1, 2, 3});
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    bool root = ::geteuid() == 0;  // root writes where the permissions say no
    for (const std::filesystem::path& path : {folder.path(), locked}) {
        if (path == locked && root)
            continue;
        SCOPED_TRACE(path.string());
        Reporter report(nullptr, nullptr);
        EXPECT_THROW(open_output_checked(report, path.string(), "w+"), LinkFatalStop);
        EXPECT_EQ(report.kept_messages(),
                  std::vector<std::string>{"  ERROR 2: Cannot open file '" + path.string() + "'"});
    }
    EXPECT_EQ(read_file(locked), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(FileImage, HoldsTheWholeFileAndKeepsItInPlaceWhenMoved)
{
    TempFolder folder;
    for (std::size_t size : {std::size_t{0}, std::size_t{10}, std::size_t{200000}}) {
        SCOPED_TRACE(size);
        std::filesystem::path path = folder.path() / "x.lib";
        write_file(path, pattern(size));
        Reporter report(nullptr, nullptr);
        OpenFile file = open_file_checked(report, path.string(), "rb");
        FileImage image;
        ASSERT_TRUE(image.load(file.get()));
        std::span<const uint8_t> bytes = image.bytes();
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), pattern(size));
        std::vector<FileImage> images;
        images.push_back(std::move(image));
        images.resize(8);  // the vector moves its images
        EXPECT_EQ(images[0].bytes().data(), bytes.data());
        EXPECT_EQ(images[0].bytes().size(), size);
        EXPECT_TRUE(image.bytes().empty());
    }
}

}  // namespace
