// A library's image: the parts asked for hold the file's bytes, what was brought in stays when
// another process cuts the file, and a part the file no longer holds is refused, not a fault.
#include "read/library_image.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "link_fixture.h"
#include "messages.h"
#include "read/open_file.h"

namespace {

// True when the image holds the file's bytes from `from` up to `to`.
bool holds(const LibraryImage& image, const std::vector<uint8_t>& file, std::size_t from,
           std::size_t to)
{
    std::span<const uint8_t> bytes = image.bytes();
    return bytes.size() == file.size() &&
           std::equal(bytes.begin() + long(from), bytes.begin() + long(to),
                      file.begin() + long(from));
}

class LibraryImageTest : public ::testing::Test {
protected:
    void open(const std::vector<uint8_t>& bytes)
    {
        write_file(path, bytes);
        file = open_file_checked(report, path.string(), "rb");
        ASSERT_TRUE(image.open(file.get()));
    }

    ScratchDir folder;
    std::filesystem::path path = folder.path() / "x.lib";
    linker::Reporter report{nullptr, nullptr};
    OpenFile file;
    LibraryImage image;
};

TEST_F(LibraryImageTest, APartAskedForHoldsTheFilesBytes)
{
    // Parts within a block, across blocks, running past the end, and the whole file.
    const std::vector<uint8_t> bytes = patterned_bytes(200001);
    open(bytes);
    const struct {
        std::size_t position, count;
    } parts[] = {{10, 20}, {4090, 10}, {100000, 20000}, {199990, 1000}, {0, 200001}};
    for (const auto& p : parts) {
        SCOPED_TRACE(testing::Message() << p.position << " + " << p.count);
        ASSERT_TRUE(image.ensure(p.position, p.count));
        EXPECT_TRUE(holds(image, bytes, p.position,
                          std::min(p.position + p.count, bytes.size())));
    }
    EXPECT_TRUE(image.ensure(bytes.size(), 10));  // nothing lies there to bring in
}

TEST_F(LibraryImageTest, AnEmptyFileIsAnEmptyImage)
{
    open({});
    EXPECT_TRUE(image.bytes().empty());
    EXPECT_TRUE(image.ensure(0, 3));
}

// Another process may cut a library while a link reads it: what was brought in stays as it
// was read, and a part brought in after the cut is refused, so the link stops with a message
// where a mapping of the file would have faulted.
TEST_F(LibraryImageTest, ACutFileKeepsWhatWasBroughtInAndRefusesTheRest)
{
    const std::vector<uint8_t> bytes = patterned_bytes(200000);
    open(bytes);
    ASSERT_TRUE(image.ensure(0, 4000));
    std::filesystem::resize_file(path, 6000);
    EXPECT_TRUE(holds(image, bytes, 0, 4000));
    EXPECT_TRUE(image.ensure(100, 3900));    // brought in already
    EXPECT_FALSE(image.ensure(5000, 1000));  // the file lost the end of that block
    EXPECT_FALSE(image.ensure(150000, 10));
    std::filesystem::resize_file(path, 0);
    EXPECT_TRUE(holds(image, bytes, 0, 4000));
}

}  // namespace
