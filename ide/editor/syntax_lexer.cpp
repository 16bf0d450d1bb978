/*
 * Colours text for the widget line by line and hands each line's end state to the next. styleText
 * picks the lines and keeps their states in the widget, while StyleLine has one line coloured and
 * writes the result as runs of styles. The colouring works on QString indexes and the widget on
 * UTF-8 bytes, so block starts pass through utf8_offset_of_index. Lines must be done from top to
 * bottom, as each needs the state of the one before.
 */
#include "syntax_lexer.h"

#include <Qsci/qsciscintilla.h>
#include <QByteArray>
#include <QString>

#include "editor_color_scheme.h"
#include "syntax_colouring.h"

namespace {

using Sci = QsciScintillaBase;

// A message about line (or position) `n`.
long ask(const QsciScintilla& editor, unsigned message, long n = 0)
{
    return editor.SendScintilla(message, static_cast<unsigned long>(n));
}

// The bytes of line `line` with its line end, and the length without it.
QByteArray line_bytes(const QsciScintilla& editor, int line, int& text_length)
{
    const long start = ask(editor, Sci::SCI_POSITIONFROMLINE, line);
    const long end_of_text = ask(editor, Sci::SCI_GETLINEENDPOSITION, line);
    // This length counts the line end too: "int a;" with CR LF gives 8 here and 6 in text_length.
    const long length = ask(editor, Sci::SCI_LINELENGTH, line);
    QByteArray bytes(length + 1, '\0');
    if (length > 0)
        editor.SendScintilla(Sci::SCI_GETLINE, static_cast<unsigned long>(line), bytes.data());
    bytes.truncate(length);
    text_length = static_cast<int>(end_of_text - start);
    return bytes;
}

}  // namespace

int utf8_offset_of_index(const QByteArray& bytes, int index)
{
    // Counts the characters of each sequence as QString does: one per sequence, two for a
    // sequence beyond U+FFFF, which QString holds as a surrogate pair.
    int offset = 0;
    int characters = 0;
    // For "é€x", index 2 gives 2 + 3 = 5. An index between the halves of a surrogate pair gives
    // the offset behind the whole character.
    while (characters < index && offset < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[offset]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters += length == 4 ? 2 : 1;
        offset += length;
    }
    // A sequence cut short at the end could step past the bytes, so the result is held to their
    // size.
    return std::min(offset, static_cast<int>(bytes.size()));
}

SyntaxLexer::SyntaxLexer(QObject* parent, std::function<QString()> path)
    : QsciLexerCustom(parent), path_(std::move(path))
{
}

QString SyntaxLexer::description(int style) const
{
    // An empty description tells the widget that the style is not in use.
    if (style < 0 || style >= static_cast<int>(CEditorColorScheme::kItemCount))
        return QString();
    return QStringLiteral("Colour %1").arg(style);
}

void SyntaxLexer::styleText(int start, int end)
{
    QsciScintilla* view = editor();
    if (!view)
        return;
    const int line_count = static_cast<int>(ask(*view, Sci::SCI_GETLINECOUNT));
    // Work starts with the whole line that holds `start`, even when `start` is in its middle,
    // because states are known only at line ends.
    int line = static_cast<int>(ask(*view, Sci::SCI_LINEFROMPOSITION, start));
    const int last = static_cast<int>(ask(*view, Sci::SCI_LINEFROMPOSITION, end));
    std::uint32_t state =
        line > 0 ? static_cast<std::uint32_t>(ask(*view, Sci::SCI_GETLINESTATE, line - 1)) : 0;
    for (; line < line_count; ++line) {
        // Read before the new state overwrites it, or the comparison below would always find them
        // equal.
        const auto before = static_cast<std::uint32_t>(ask(*view, Sci::SCI_GETLINESTATE, line));
        state = StyleLine(line, state);
        view->SendScintilla(Sci::SCI_SETLINESTATE, static_cast<unsigned long>(line),
                            static_cast<long>(state));
        // Past the asked range, colouring goes on only while the handed-on state differs.
        if (line >= last && state == before)
            break;
    }
}

std::uint32_t SyntaxLexer::StyleLine(int line, std::uint32_t state)
{
    QsciScintilla& view = *editor();
    int text_length = 0;
    const QByteArray bytes = line_bytes(view, line, text_length);
    const QByteArray text_bytes = bytes.left(text_length);
    const ColorizedLine coloured =
        ColorizeLine(path_(), state, QString::fromUtf8(text_bytes), true);
    // Each setStyling goes on from where the last one stopped, so the runs must cover the line's
    // bytes without a gap.
    startStyling(static_cast<int>(ask(view, Sci::SCI_POSITIONFROMLINE, line)));
    int done = 0;
    int colour = kColourNormalText;
    for (const ColorBlock& block : coloured.blocks) {
        const int at = utf8_offset_of_index(text_bytes, block.start);
        // A block's start closes the run before it: starts at 0 and 4 in 10 bytes give runs of 4
        // and 6. Of two blocks with one start, the later colour counts.
        if (at > done) {
            setStyling(at - done, colour);
            done = at;
        }
        colour = block.colour;
    }
    if (text_length > done)
        setStyling(text_length - done, colour);
    if (bytes.size() > text_length)
        setStyling(static_cast<int>(bytes.size()) - text_length, kColourNormalText);
    return coloured.state;
}
