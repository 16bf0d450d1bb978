/*
 * Checks the path of a file's bytes into the editor and back: telling UTF-8 from Latin-1, choosing
 * the line-end style, and converting Latin-1 both ways. The tests work on byte arrays alone, with
 * no widget or file. A failed conversion has to report the line and give no bytes.
 */
#include "text_encoding.h"

#include <gtest/gtest.h>

namespace {

QByteArray bytes(std::string_view text)
{
    // The size is passed on, so a NUL inside the text does not cut it short.
    return QByteArray(text.data(), qsizetype(text.size()));
}

TEST(TextEncoding, TakesOnlyWellFormedUtf8AsUtf8)
{
    const struct { const char* name; std::string_view text; bool valid; } kCases[] = {
        {"ASCII with NUL and 0x1A", std::string_view("a\0b\x1A", 4), true},
        {"two, three and four bytes", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true},
        {"Latin-1 e acute", "caf\xE9", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
        {"cut short at the end", "ab\xE2\x82", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_valid_utf8(bytes(c.text)), c.valid);
    }
}

TEST(TextEncoding, FirstLineEndChoosesTheStyle)
{
    EXPECT_EQ(detect_line_end_style(bytes("a\r\nb\nc")), kLineEndCrLf);
    EXPECT_EQ(detect_line_end_style(bytes("a\nb\r\n")), kLineEndLf);
    EXPECT_EQ(detect_line_end_style(bytes("a\rb\r\n")), kLineEndCr);
    // A CR as the last byte has no following byte to look at and counts as a lone CR.
    EXPECT_EQ(detect_line_end_style(bytes("a\r")), kLineEndCr);
    EXPECT_EQ(detect_line_end_style(bytes("no line end")), kLineEndLf);
}

TEST(TextEncoding, Latin1IsWidenedAndNarrowedBack)
{
    // 0xA9 cannot begin a UTF-8 sequence, so the whole file is read as Latin-1.
    const QByteArray file = bytes("\xA9 caf\xE9\r\n\xFF\x80");
    const DecodedText text = decode_file_bytes(file);
    EXPECT_EQ(text.encoding, TextEncoding::Latin1);
    EXPECT_EQ(text.utf8, bytes("\xC2\xA9 caf\xC3\xA9\r\n\xC3\xBF\xC2\x80"));
    const EncodedText back = encode_for_file(text.utf8, TextEncoding::Latin1);
    EXPECT_EQ(back.bad_line, -1);
    EXPECT_EQ(back.bytes, file);
}

TEST(TextEncoding, Latin1CannotStoreACharacterBeyondIt)
{
    // The euro sign on the third line; CR LF counts as one line end, a lone CR as one.
    const EncodedText out =
        encode_for_file(bytes("a\r\nb\rc \xE2\x82\xAC\nd"), TextEncoding::Latin1);
    EXPECT_EQ(out.bad_line, 2);
    // The characters before the euro sign were already converted, yet none of them may come back.
    EXPECT_TRUE(out.bytes.isEmpty());
}

}  // namespace
