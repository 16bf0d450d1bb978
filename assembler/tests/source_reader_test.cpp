// The source is read a block at a time but must come out byte for byte as the text mode
// defines it, also where a carriage return and its line feed fall into two blocks, where a
// lone carriage return stands at a block's end, and after 0x1A, which ends the input for good.
#include "source_reader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "scratch_dir.h"

namespace {

constexpr std::size_t kBlock = 64 * 1024;

std::string read_all(SourceReader& reader)
{
    std::string text;
    for (int c = reader.get(); c >= 0; c = reader.get())
        text += static_cast<char>(c);
    return text;
}

class SourceReaderTest : public ::testing::Test {
protected:
    // Opens a file of `bytes`; the expected text is built alongside by each test.
    SourceReader& open(const std::string& bytes)
    {
        std::ofstream(dir_ / "source.asm", std::ios::binary) << bytes;
        EXPECT_TRUE(reader_.open((dir_ / "source.asm").string()));
        return reader_;
    }

    ScratchDir dir_;
    SourceReader reader_;
};

TEST_F(SourceReaderTest, LineEndAcrossTwoBlocks)
{
    std::string bytes(kBlock - 1, 'a');
    bytes += "\r\nb\rc";  // CR the last byte of the first block, LF the first of the second
    std::string expected(kBlock - 1, 'a');
    expected += "\nb\rc";
    EXPECT_EQ(read_all(open(bytes)), expected);
}

TEST_F(SourceReaderTest, LoneCarriageReturnAtTheEndOfABlock)
{
    std::string bytes(kBlock - 1, 'a');
    bytes += "\rx";
    EXPECT_EQ(read_all(open(bytes)), bytes);
}

TEST_F(SourceReaderTest, EndOfFileByteEndsTheInputForGood)
{
    std::string bytes(kBlock + 10, 'a');
    bytes += "\x1A" "after";
    SourceReader& reader = open(bytes);
    EXPECT_EQ(read_all(reader), std::string(kBlock + 10, 'a'));
    EXPECT_EQ(reader.get(), -1);  // the bytes behind 0x1A stay unread
}

TEST_F(SourceReaderTest, RewindReadsTheSameAgain)
{
    std::string bytes(2 * kBlock + 3, 'q');
    bytes += "\r\nend";
    SourceReader& reader = open(bytes);
    std::string first = read_all(reader);
    reader.rewind();
    EXPECT_EQ(read_all(reader), first);
    EXPECT_EQ(first.size(), bytes.size() - 1);
}

}  // namespace
