// How a file's bytes become the editor's text and back. The editing widget always holds UTF-8:
// a file that is valid UTF-8 goes in as it is, any other file is read as Latin-1 and widened.
// Saving narrows a Latin-1 document again, so a document that was not edited saves exactly the
// bytes it was read from; line ends, NUL and 0x1A bytes pass through untouched.
#pragma once

#include <QByteArray>

enum class TextEncoding { Utf8, Latin1 };

// Line-end styles of a document: the style of the line ends that new lines get.
inline constexpr int kLineEndLf = 0;     // new documents
inline constexpr int kLineEndCrLf = 1;
inline constexpr int kLineEndCr = 2;

struct DecodedText {
    QByteArray utf8;                         // what the editing widget holds
    TextEncoding encoding = TextEncoding::Utf8;
    int line_end_style = kLineEndLf;         // chosen by the first line end
};

struct EncodedText {
    QByteArray bytes;   // what is written to the file
    int bad_line = -1;  // the first line (from 0) holding a character the encoding lacks
};

// Whether the bytes are well-formed UTF-8: no overlong forms, surrogates or values beyond
// U+10FFFF.
bool is_valid_utf8(const QByteArray& bytes);
// The style of the first line end in `bytes`; LF when there is none.
int detect_line_end_style(const QByteArray& bytes);
DecodedText decode_file_bytes(const QByteArray& bytes);
// The file's bytes for the widget's UTF-8 text in `encoding`. For Latin-1 a character above
// U+00FF cannot be written; `bad_line` then names its line and `bytes` is empty.
EncodedText encode_for_file(const QByteArray& utf8, TextEncoding encoding);
