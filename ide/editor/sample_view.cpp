// The view's life on its document's buffer, its file kinds, its hints, the status panes it
// fills and the text-view interface over the widget's byte positions.
#include "sample_view.h"

#include <QApplication>
#include <QFocusEvent>
#include <algorithm>

#include "project_paths.h"
#include "syntax_lexer.h"

namespace {

bool has_any_ending(const std::string& path, std::initializer_list<std::string_view> endings)
{
    return std::any_of(endings.begin(), endings.end(),
                       [&](std::string_view ending) { return has_extension(path, ending); });
}

// Any style other than CR LF and CR shows as LF, so the pane is never left without text.
const char* line_end_text(int style)
{
    switch (style) {
    case kLineEndCrLf: return "CR LF";
    case kLineEndCr: return "CR";
    default: return "LF";
    }
}

}  // namespace

// The shared text is attached first, so that the lexer, markers and commands set up after it act
// on the document's buffer and not on the widget's own empty one. The buffer then knows this view
// through AddView, which the destructor must undo.
CSampleView::CSampleView(CSampleDoc& document, QWidget* parent)
    : QsciScintilla(parent), document_(document), document_alive_(&document),
      host_(document.Host())
{
    setDocument(GetDocTextBuffer().Document());
    setUtf8(true);
    // The path is asked for again at each line coloured, so after a save under another name the
    // colouring follows the new extension without a new lexer.
    lexer_ = new SyntaxLexer(this,
                             [this] { return QString::fromStdString(document_.GetPathName()); });
    setLexer(lexer_);
    DefineMarkers();
    RemoveForeignKeys();
    RegisterCommands();
    GetDocTextBuffer().AddView(this);
    connect(this, &QsciScintilla::cursorPositionChanged, this, [this] { UpdateStatus(); });
    // The initial update: the kit's reset, then the editor font.
    ResetView();
    ApplyFont();
}

CSampleView::~CSampleView()
{
    // Goes through the guarded pointer, which reads null once the document is destroyed; the plain
    // reference document_ would dangle then.
    if (document_alive_)
        document_alive_->Buffer().RemoveView(this);
}

bool CSampleView::IsCSourceFile(const std::string& path)
{
    return has_any_ending(path, {".cpp", ".hpp", ".c", ".h"});
}

bool CSampleView::IsProjectFileType(const std::string& path)
{
    return has_any_ending(path, {".cpp", ".hpp", ".c", ".h", ".asm", ".inc"});
}

// The hints are bits, and one call may carry both; the font is then taken before the reset.
void CSampleView::OnUpdate(std::uint32_t hints)
{
    if (hints & kHintFont)
        ApplyFont();
    if (hints & kHintReset) {
        ResetView();
        // The whole text is coloured again and drawn anew.
        recolor();
        viewport()->update();
    }
}

void CSampleView::focusInEvent(QFocusEvent* event)
{
    QsciScintilla::focusInEvent(event);
    UpdateStatus();
}

void CSampleView::UpdateStatus()
{
    // Positions count from 0 and the pane from 1: a cursor at x 4, y 0 shows "Ln 1, Col 5". A tab
    // or a two-byte character counts as one column.
    const TextPosition cursor = GetCursorPos();
    const CDocTextBuffer& buffer = GetDocTextBuffer();
    host_.SetStatusPane(EditorPane::Position,
                        QStringLiteral("Ln %1, Col %2").arg(cursor.y + 1).arg(cursor.x + 1));
    host_.SetStatusPane(EditorPane::Encoding,
                        buffer.GetEncoding() == TextEncoding::Utf8 ? "UTF-8" : "Latin-1");
    host_.SetStatusPane(EditorPane::LineEnds, line_end_text(buffer.GetCRLFMode()));
    host_.SetStatusPane(EditorPane::Overwrite, overwriteMode() ? "OVR" : "");
    host_.SetStatusPane(EditorPane::ReadOnly, buffer.GetReadOnly() ? "READ" : "");
}

QByteArray CSampleView::LineBytes(int line) const
{
    const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    // One byte more than the text, because the widget ends the range it copies with a NUL. A line
    // from 10 to 16 needs 7 bytes and is cut back to 6.
    QByteArray bytes(end - start + 1, '\0');
    SendScintilla(SCI_GETTEXTRANGE, start, end, bytes.data());
    bytes.truncate(end - start);
    return bytes;
}

int CSampleView::GetLineCount() const
{
    return GetDocTextBuffer().GetLineCount();
}

QString CSampleView::GetLine(int line) const
{
    return QString::fromUtf8(LineBytes(line));
}

// Takes positions outside the text: a line too far becomes the last one, a negative x becomes 0,
// and an x past the end gives the end of the line. In a line starting at byte 10 with the text
// "é=1", x 2 gives 13, since "é" takes two bytes.
long CSampleView::PositionOf(TextPosition pos) const
{
    const int line = std::clamp(pos.y, 0, GetLineCount() - 1);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    return start + utf8_offset_of_index(LineBytes(line), std::max(pos.x, 0));
}

TextPosition CSampleView::TextPositionOf(long position) const
{
    const auto line = static_cast<int>(
        SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)));
    const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // The line's bytes end before its line end, so a position between CR and LF gives the index at
    // the end of the text.
    const QByteArray before = LineBytes(line).left(position - start);
    return {static_cast<int>(QString::fromUtf8(before).size()), line};
}

TextPosition CSampleView::GetCursorPos() const
{
    return TextPositionOf(SendScintilla(SCI_GETCURRENTPOS));
}

void CSampleView::SetCursorPos(TextPosition pos)
{
    // This message also drops the selection and scrolls the cursor into view.
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(PositionOf(pos)));
}

bool CSampleView::IsSelection() const
{
    return SendScintilla(SCI_GETSELECTIONSTART) != SendScintilla(SCI_GETSELECTIONEND);
}

void CSampleView::GetSelection(TextPosition& start, TextPosition& end) const
{
    // The widget gives the lower end as the start, whichever way the selection was made.
    start = TextPositionOf(SendScintilla(SCI_GETSELECTIONSTART));
    end = TextPositionOf(SendScintilla(SCI_GETSELECTIONEND));
}

void CSampleView::SetSelection(TextPosition start, TextPosition end)
{
    // The first position becomes the anchor and the second the cursor, so the cursor ends up at
    // `end`.
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(PositionOf(start)), PositionOf(end));
}

void CSampleView::EnsureVisible(TextPosition pos)
{
    const long position = PositionOf(pos);
    // A line hidden in a fold is unfolded first. The scroll then takes the same position as both
    // ends of its range and leaves the cursor and selection alone.
    SendScintilla(SCI_ENSUREVISIBLEENFORCEPOLICY, static_cast<unsigned long>(pos.y));
    SendScintilla(SCI_SCROLLRANGE, static_cast<unsigned long>(position), position);
}

bool CSampleView::ReplaceSelection(const QString& text)
{
    if (!IsEditable())
        return false;
    const QByteArray bytes = text.toUtf8();
    // Removing the old text and inserting the new is one step of undo. With nothing selected the
    // text is inserted at the cursor; an empty text just deletes the selection.
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_TARGETFROMSELECTION);
    // With its length, so that a NUL in the text stays.
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()), bytes.constData());
    // The target now spans the new text: 5 bytes put over 20 to 23 end at 25. The cursor goes
    // there, so work that goes on from it starts behind the replacement.
    const long end = SendScintilla(SCI_GETTARGETEND);
    SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(end));
    return true;
}

std::uint32_t CSampleView::GetLineFlags(int line) const
{
    return GetDocTextBuffer().GetLineFlags(line);
}

void CSampleView::SetLineFlags(int line, std::uint32_t flags)
{
    // Flags live in the buffer, not in the view, so the other views on the same document read the
    // same ones.
    GetDocTextBuffer().SetLineFlags(line, flags);
}

void CSampleView::Beep()
{
    QApplication::beep();
}
