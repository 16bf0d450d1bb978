// The source is read a block at a time but must come out byte for byte as the text mode
// defines it, also where a carriage return and its line feed fall into two blocks, where a
// lone carriage return stands at a block's end, and after 0x1A, which ends the input for good.
// Read in blocks of any size (read), it must come out as read byte by byte (get).
#include "kernel/text_source.h"

#include <gtest/gtest.h>

#include <fstream>

#include "scratch_dir.h"

namespace {

constexpr std::size_t kBlock = 64 * 1024;

std::string read_all(kernel::TextSource& reader)
{
    std::string text;
    for (int c = reader.get(); c >= 0; c = reader.get())
        text += static_cast<char>(c);
    return text;
}

class TextSourceTest : public ::testing::Test {
protected:
    // Opens a file of `bytes`; the expected text is built alongside by each test.
    kernel::TextSource& open(const std::string& bytes)
    {
        std::ofstream(dir_ / "source.asm", std::ios::binary) << bytes;
        EXPECT_TRUE(reader_.open((dir_ / "source.asm").string()));
        return reader_;
    }

    ScratchDir dir_;
    kernel::TextSource reader_;
};

TEST_F(TextSourceTest, LineEndAcrossTwoBlocks)
{
    std::string bytes(kBlock - 1, 'a');
    bytes += "\r\nb\rc";  // CR the last byte of the first block, LF the first of the second
    std::string expected(kBlock - 1, 'a');
    expected += "\nb\rc";
    EXPECT_EQ(read_all(open(bytes)), expected);
}

TEST_F(TextSourceTest, LoneCarriageReturnAtTheEndOfABlock)
{
    std::string bytes(kBlock - 1, 'a');
    bytes += "\rx";
    EXPECT_EQ(read_all(open(bytes)), bytes);
}

TEST_F(TextSourceTest, EndOfFileByteEndsTheInputForGood)
{
    std::string bytes(kBlock + 10, 'a');
    bytes += "\x1A" "after";
    kernel::TextSource& reader = open(bytes);
    EXPECT_EQ(read_all(reader), std::string(kBlock + 10, 'a'));
    EXPECT_EQ(reader.get(), -1);  // the bytes behind 0x1A stay unread
}

TEST_F(TextSourceTest, BlockReadsGiveTheBytesOfSingleReads)
{
    std::string crlf_across(kBlock - 1, 'a');
    crlf_across += "\r\nb\rc\r\r\n";
    std::string lone_cr(kBlock - 1, 'a');
    lone_cr += "\rx";
    std::string end_mark(kBlock + 10, 'a');
    end_mark += "\x1A" "after";
    std::string lines;
    for (int i = 0; i < 20000; ++i)
        lines += "\tMOV\tR0, #" + std::to_string(i) + (i % 3 ? "\r\n" : "\n");
    for (const std::string& bytes : {crlf_across, lone_cr, end_mark, lines, std::string("\r"), std::string()}) {
        std::string expected = read_all(open(bytes));
        for (std::size_t room : {std::size_t{1}, std::size_t{7}, kBlock, kBlock + 5, 3 * kBlock}) {
            SCOPED_TRACE(std::to_string(bytes.size()) + " bytes in reads of " + std::to_string(room));
            kernel::TextSource& reader = open(bytes);
            std::string text;
            std::string block(room, '\0');
            for (std::size_t got; (got = reader.read(block.data(), room)) > 0;) {
                text.append(block, 0, got);
                if (got < room)
                    break;  // fewer than asked only at the end
            }
            EXPECT_EQ(reader.read(block.data(), room), 0u);
            EXPECT_EQ(text, expected);
        }
    }
}

TEST_F(TextSourceTest, RewindReadsTheSameAgain)
{
    std::string bytes(2 * kBlock + 3, 'q');
    bytes += "\r\nend";
    kernel::TextSource& reader = open(bytes);
    std::string first = read_all(reader);
    reader.rewind();
    EXPECT_EQ(read_all(reader), first);
    EXPECT_EQ(first.size(), bytes.size() - 1);
}

}  // namespace

namespace {

TEST(TextMode, WholeTextsReadAsTheBlockReader)
{
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"a\r\nb\rc\n", "a\nb\rc\n"},
        {std::string("ab\x1A" "cd\r\n", 7), "ab"},
        {"\r\r\n", "\r\n"},
        {"\r", "\r"},  // a carriage return at the very end stays
        {"", ""},
    };
    ScratchDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kernel::text_mode(c.bytes), c.text);
        std::string path = (dir / "input.asm").string();
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_EQ(kernel::read_text_file(path.c_str()), c.text);
    }
}

TEST(TextMode, UnreadableFilesGiveNothing)
{
    ScratchDir dir;
    EXPECT_FALSE(kernel::read_text_file((dir / "missing.asm").c_str()));
    EXPECT_FALSE(kernel::read_text_file(dir.path().c_str()));  // a folder is no source
    EXPECT_FALSE(kernel::read_text_file("/dev/zero"));         // nor a device without end
    EXPECT_FALSE(kernel::read_text_file(nullptr));
}

}  // namespace
