/*
 * Holds a document's text, encoding, line end style and line marks by sending Scintilla messages
 * to a hidden widget. Loading and starting afresh both set the encoding and line end style first
 * and then go through ReplaceAll, which swaps the text and resets undo, marks and save point.
 * Saving runs the other way: the UTF-8 text is read back and encoded with the remembered encoding.
 * Save point notifications are passed on as a signal, and attached views are told of changes
 * through plain pointers that the buffer does not own.
 */
#include "doc_text_buffer.h"

#include <Qsci/qsciscintilla.h>
#include <algorithm>

namespace {

// A style that is neither CR LF nor CR is treated as LF.
QsciScintilla::EolMode eol_mode_of(int line_end_style)
{
    switch (line_end_style) {
    case kLineEndCrLf: return QsciScintilla::EolWindows;
    case kLineEndCr: return QsciScintilla::EolMac;
    default: return QsciScintilla::EolUnix;
    }
}

// Drops bits other than the two marks, so that a search cannot stop at a marker that is no line
// flag.
unsigned marker_mask(std::uint32_t flags)
{
    return static_cast<unsigned>(flags & kMarkerFlags);
}

}  // namespace

// The widget must show `document_` before InitNew runs; otherwise the text would be set up in the
// widget's own initial document, which the views do not share.
CDocTextBuffer::CDocTextBuffer() : kit_(std::make_unique<QsciScintilla>())
{
    kit_->setDocument(document_);
    connect(kit_.get(), &QsciScintillaBase::SCN_SAVEPOINTLEFT, this,
            [this] { emit savePointChanged(true); });
    connect(kit_.get(), &QsciScintillaBase::SCN_SAVEPOINTREACHED, this,
            [this] { emit savePointChanged(false); });
    InitNew();
}

// Defined here because the header only declares QsciScintilla, and unique_ptr needs the complete
// type to delete it.
CDocTextBuffer::~CDocTextBuffer() = default;

void CDocTextBuffer::InitNew(int line_end_style)
{
    encoding_ = TextEncoding::Utf8;
    line_end_style_ = line_end_style;
    ReplaceAll(QByteArray());
}

void CDocTextBuffer::LoadBytes(const QByteArray& bytes)
{
    // The encoding found here is kept for FileBytes, so the text goes back to the file in the
    // encoding it came in.
    DecodedText text = decode_file_bytes(bytes);
    encoding_ = text.encoding;
    line_end_style_ = text.line_end_style;
    ReplaceAll(text.utf8);
}

void CDocTextBuffer::ReplaceAll(const QByteArray& utf8)
{
    // Scintilla ignores text changes while read-only is set, so the state is lifted for the
    // replacement and put back at the end.
    const bool read_only = GetReadOnly();
    kit_->SendScintilla(QsciScintillaBase::SCI_SETREADONLY, 0L);
    kit_->SendScintilla(QsciScintillaBase::SCI_SETCODEPAGE, QsciScintillaBase::SC_CP_UTF8);
    ApplyLineEndStyle(*kit_);
    // With collection off, the clearing and the appending are not recorded; emptying the buffer
    // afterwards drops the history of the previous text.
    kit_->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0L);
    kit_->SendScintilla(QsciScintillaBase::SCI_CLEARALL);
    // With its length, so that NUL bytes stay in the text.
    kit_->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<unsigned long>(utf8.size()),
                        utf8.constData());
    kit_->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1L);
    kit_->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    // Marker number -1 removes the markers of all numbers from all lines.
    kit_->SendScintilla(QsciScintillaBase::SCI_MARKERDELETEALL, -1L);
    // Comes after the new text is in place, so that this text counts as the unmodified state.
    kit_->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
    kit_->SendScintilla(QsciScintillaBase::SCI_SETREADONLY, read_only ? 1L : 0L);
}

void CDocTextBuffer::ApplyLineEndStyle(QsciScintilla& view) const
{
    // Sets only what newly typed line ends become; those already in the text are not converted.
    view.setEolMode(eol_mode_of(line_end_style_));
}

QByteArray CDocTextBuffer::Utf8Text() const
{
    const long length = kit_->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // One byte more than the text, for the closing zero that Scintilla writes: a text of 5 bytes
    // uses a buffer of 6 and is cut back to 5. Cutting by length keeps NUL bytes inside the text.
    QByteArray text(length + 1, '\0');
    kit_->SendScintilla(QsciScintillaBase::SCI_GETTEXT, static_cast<unsigned long>(length + 1),
                        text.data());
    text.truncate(length);
    return text;
}

EncodedText CDocTextBuffer::FileBytes() const
{
    return encode_for_file(Utf8Text(), encoding_);
}

void CDocTextBuffer::SetSavePoint()
{
    kit_->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
}

int CDocTextBuffer::GetLineCount() const
{
    return static_cast<int>(kit_->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT));
}

bool CDocTextBuffer::GetReadOnly() const
{
    return kit_->SendScintilla(QsciScintillaBase::SCI_GETREADONLY) != 0;
}

void CDocTextBuffer::SetReadOnly(bool read_only)
{
    kit_->SendScintilla(QsciScintillaBase::SCI_SETREADONLY, read_only ? 1L : 0L);
}

bool CDocTextBuffer::CanUndo() const
{
    return kit_->SendScintilla(QsciScintillaBase::SCI_CANUNDO) != 0;
}

bool CDocTextBuffer::CanRedo() const
{
    return kit_->SendScintilla(QsciScintillaBase::SCI_CANREDO) != 0;
}

std::uint32_t CDocTextBuffer::GetLineFlags(int line) const
{
    const long mask = kit_->SendScintilla(QsciScintillaBase::SCI_MARKERGET, line);
    return static_cast<std::uint32_t>(mask) & kMarkerFlags;
}

// Makes the line's two marks equal to `flags`; a line outside the text is ignored. With 0x40000
// held and 0x80000 asked for, marker 18 is deleted and marker 19 added.
void CDocTextBuffer::SetLineFlags(int line, std::uint32_t flags)
{
    if (line < 0 || line >= GetLineCount())
        return;
    const std::uint32_t held = GetLineFlags(line);
    for (int marker : {kErrorMarker, kBookmarkMarker}) {
        const std::uint32_t bit = 1u << marker;
        // Scintilla can hold the same marker several times on a line and deletes one copy per
        // call, so a marker is added only when it is absent.
        if ((flags & bit) && !(held & bit))
            kit_->SendScintilla(QsciScintillaBase::SCI_MARKERADD, line, marker);
        else if (!(flags & bit) && (held & bit))
            kit_->SendScintilla(QsciScintillaBase::SCI_MARKERDELETE, line, marker);
    }
}

int CDocTextBuffer::FindLineWithFlag(int from, std::uint32_t flag, bool backwards) const
{
    if (from < 0)
        return -1;
    const unsigned message = backwards ? QsciScintillaBase::SCI_MARKERPREVIOUS
                                       : QsciScintillaBase::SCI_MARKERNEXT;
    return static_cast<int>(kit_->SendScintilla(message, from, marker_mask(flag)));
}

void CDocTextBuffer::ClearFlagEverywhere(std::uint32_t flag)
{
    // The flag may combine both marks, and each one named is cleared from the whole text.
    for (int marker : {kErrorMarker, kBookmarkMarker})
        if (flag & (1u << marker))
            kit_->SendScintilla(QsciScintillaBase::SCI_MARKERDELETEALL, marker);
}

void CDocTextBuffer::AddView(BufferView* view)
{
    views_.push_back(view);
}

void CDocTextBuffer::RemoveView(BufferView* view)
{
    // Removes each entry equal to `view`; a view that is not attached changes nothing.
    std::erase(views_, view);
}

void CDocTextBuffer::UpdateViews(std::uint32_t hints)
{
    // A copy: a view may go while it is updated.
    const std::vector<BufferView*> views = views_;
    for (BufferView* view : views)
        view->OnUpdate(hints);
}
