// Opening and reading the link's object files: whole files as they are, and the errors that
// stop the run.
#include "open_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "link_fixture.h"
#include "messages.h"

namespace {

// Writes files of several sizes into a temporary folder and checks that read_file_checked returns
// the same bytes, then checks that a path it cannot open throws LinkFatalStop and leaves the error
// text in the Reporter. The same generator supplies both the bytes written and the bytes expected.
std::vector<uint8_t> pattern(std::size_t size)
{
    std::vector<uint8_t> bytes(size);
    // The i / 251 term breaks the 256-byte period of i * 7: byte 0 is 0 but byte 256 is 1, so
    // misplaced blocks show up.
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

}  // namespace
