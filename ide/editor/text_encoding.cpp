// The UTF-8 check follows the well-formed byte sequences table: each lead byte admits a fixed
// range for its second byte, which rules out overlong forms and surrogates in one step.
#include "text_encoding.h"

namespace {

bool in_range(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

// The length of the well-formed sequence at `i`, or 0 when there is none.
qsizetype utf8_sequence_length(const QByteArray& bytes, qsizetype i)
{
    // Plain char may be signed, and a byte such as 0xE9 would then compare as negative and pass
    // for ASCII.
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char second_low = 0x80;
    unsigned char second_high = 0xBF;
    if (in_range(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (in_range(lead, 0xE0, 0xEF)) {
        length = 3;
        if (lead == 0xE0)
            second_low = 0xA0;    // overlong below
        else if (lead == 0xED)
            second_high = 0x9F;   // surrogates above
    } else if (in_range(lead, 0xF0, 0xF4)) {
        length = 4;
        if (lead == 0xF0)
            second_low = 0x90;
        else if (lead == 0xF4)
            second_high = 0x8F;   // beyond U+10FFFF above
    } else {
        // What remains is 0x80 to 0xBF, which can only continue a sequence, 0xC0 and 0xC1, which
        // could only start overlong forms, and 0xF5 upward, which lies beyond U+10FFFF.
        return 0;
    }
    // The length is tested first so that no byte past the end is read: in "ab\xE2\x82" the lead at
    // 2 needs 3 bytes, and 5 exceeds the size of 4.
    if (i + length > bytes.size() || !in_range(at(i + 1), second_low, second_high))
        return 0;
    // Only the second byte has a narrowed range; later ones take the full continuation range.
    for (qsizetype k = 2; k < length; ++k)
        if (!in_range(at(i + k), 0x80, 0xBF))
            return 0;
    return length;
}

QByteArray widen_latin1(const QByteArray& bytes)
{
    QByteArray utf8;
    utf8.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8.append(c);
        } else {
            // The top two bits go into the lead and the low six into the second byte: 0xE9 gives
            // 0xC3 0xA9.
            utf8.append(static_cast<char>(0xC0 | (byte >> 6)));
            utf8.append(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return utf8;
}

}  // namespace

bool is_valid_utf8(const QByteArray& bytes)
{
    // Steps from lead byte to lead byte, so a stray continuation byte is met as a lead and fails.
    // Empty input is valid.
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = utf8_sequence_length(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

int detect_line_end_style(const QByteArray& bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n')
            return kLineEndLf;
        if (bytes[i] == '\r')
            return i + 1 < bytes.size() && bytes[i + 1] == '\n' ? kLineEndCrLf : kLineEndCr;
    }
    return kLineEndLf;
}

DecodedText decode_file_bytes(const QByteArray& bytes)
{
    DecodedText text;
    // This can run before the encoding is known, because CR and LF are the same single bytes in
    // UTF-8 and Latin-1.
    text.line_end_style = detect_line_end_style(bytes);
    if (is_valid_utf8(bytes)) {
        // Pure ASCII passes the check too, so such a file keeps the default encoding, Utf8.
        text.utf8 = bytes;
    } else {
        text.encoding = TextEncoding::Latin1;
        text.utf8 = widen_latin1(bytes);
    }
    return text;
}

EncodedText encode_for_file(const QByteArray& utf8, TextEncoding encoding)
{
    EncodedText out;
    if (encoding == TextEncoding::Utf8) {
        out.bytes = utf8;
        return out;
    }
    // Narrowing never makes the text longer, so this capacity is enough.
    out.bytes.reserve(utf8.size());
    int line = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // A CR LF pair is one line end, as the widget counts lines.
        if (byte == '\n' || (byte == '\r' && (i + 1 >= utf8.size() || utf8[i + 1] != '\n')))
            ++line;
        if (byte < 0x80) {
            out.bytes.append(static_cast<char>(byte));
        } else if ((byte == 0xC2 || byte == 0xC3) && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[++i]);
            // The lead's low two bits become the top two of the result: 0xC3 0xA9 gives 0xC0 |
            // 0x29, which is 0xE9. Lead 0xC2 covers 0x80 to 0xBF and 0xC3 covers 0xC0 to 0xFF. The
            // ++i above has already stepped over the second byte, so the input must be well-formed
            // UTF-8.
            out.bytes.append(static_cast<char>(((byte & 0x03) << 6) | (next & 0x3F)));
        } else {
            // Drops what was converted so far, so a caller cannot take half a text for the whole.
            out.bytes.clear();
            out.bad_line = line;
            return out;
        }
    }
    return out;
}
