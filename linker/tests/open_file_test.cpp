// Opening and reading the link's object files: whole files as they are, and the errors that
// stop the run.
#include "read/open_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "link_fixture.h"
#include "messages.h"

namespace {

TEST(ReadFile, ReadsTheWholeFileWhateverItsSize)
{
    ScratchDir folder;
    // Size 0 matters most: an empty file must give an empty result, not an error. The largest
    // would expose a read that stops after one block.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4096},
                             std::size_t{300000}}) {
        SCOPED_TRACE(size);
        std::filesystem::path path = folder.path() / "f.obj";
        write_file(path, patterned_bytes(size));
        linker::Reporter report(nullptr, nullptr);
        EXPECT_EQ(read_file_checked(report, path.string()), patterned_bytes(size));
    }
}

// A missing file carries the system's own reason. A folder has a wording of its own, because on
// Linux opening one for reading can succeed and only the read fails.
TEST(ReadFile, AMissingFileOrAFolderIsErrorTwoWithTheReason)
{
    ScratchDir folder;
    const struct {
        std::filesystem::path path;
        const char* reason;
    } kCases[] = {
        {folder.path() / "missing.obj", "No such file or directory"},
        {folder.path(), "is a folder"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.path.string());
        // A fresh reporter for each case, so the kept list holds that case's single line.
        linker::Reporter report(nullptr, nullptr);
        EXPECT_THROW(read_file_checked(report, c.path.string()), LinkFatalStop);
        EXPECT_EQ(report.kept_messages(),
                  std::vector<std::string>{"  ERROR 2: Cannot open file '" + c.path.string() +
                                           "': " + c.reason});
    }
}

}  // namespace
