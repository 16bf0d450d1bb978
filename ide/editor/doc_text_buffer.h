// The text of one document, shared by all the panes that show it. The text lives in one
// QsciDocument; the buffer works on it through an editing widget of its own that is never
// shown, so loading, saving, undo and line flags need no visible pane. Every view attaches the
// same QsciDocument, so an edit in one pane shows in all, with one undo history.
//
// Line flags are markers: the error mark 0x40000 is marker 18, the bookmark 0x80000 marker 19,
// so a line's flags are its marker mask. The modified state is not kept here: the buffer reports
// each change of the widget's save point to its owner, which keeps the document's flag.
#pragma once

#include <QObject>
#include <Qsci/qscidocument.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "text_encoding.h"

class QsciScintilla;

inline constexpr std::uint32_t kErrorMarkFlag = 0x40000;
inline constexpr std::uint32_t kBookmarkFlag = 0x80000;
inline constexpr int kErrorMarker = 18;
inline constexpr int kBookmarkMarker = 19;
inline constexpr std::uint32_t kMarkerFlags = kErrorMarkFlag | kBookmarkFlag;

// View hints sent through the buffer to every view of it.
inline constexpr std::uint32_t kHintFont = 0x400;    // take the editor font again
inline constexpr std::uint32_t kHintReset = 0x1000;  // reset the view

// What the buffer asks of a view attached to it.
class BufferView {
public:
    virtual ~BufferView() = default;
    virtual void OnUpdate(std::uint32_t hints) = 0;
};

class CDocTextBuffer : public QObject {
    Q_OBJECT
public:
    CDocTextBuffer();
    ~CDocTextBuffer() override;

    QsciDocument& Document() { return document_; }
    // The hidden widget over the text, for the messages the views and tests send.
    QsciScintilla& Kit() const { return *kit_; }

    // An empty text whose new lines end in `line_end_style`; UTF-8, no undo, not modified.
    void InitNew(int line_end_style = kLineEndLf);
    // Replaces the text with `bytes` as read from a file: every byte is kept, the first line
    // end chooses the style of new ones. Undo starts empty, flags are cleared, not modified.
    void LoadBytes(const QByteArray& bytes);
    // The file's bytes for the text; `bad_line` names a line the encoding cannot store.
    EncodedText FileBytes() const;
    // Marks the text as saved: the widget's save point is here now.
    void SetSavePoint();
    void FreeAll() { InitNew(line_end_style_); }

    QByteArray Utf8Text() const;
    int GetLineCount() const;
    int GetCRLFMode() const { return line_end_style_; }
    // Each widget keeps its own setting of the line end it types: `view` takes the text's.
    void ApplyLineEndStyle(QsciScintilla& view) const;
    TextEncoding GetEncoding() const { return encoding_; }
    bool GetReadOnly() const;
    void SetReadOnly(bool read_only);
    bool CanUndo() const;
    bool CanRedo() const;

    std::uint32_t GetLineFlags(int line) const;
    void SetLineFlags(int line, std::uint32_t flags);
    // The next line at or after `from` (before or at, going back) with `flag`; -1 when none.
    int FindLineWithFlag(int from, std::uint32_t flag, bool backwards) const;
    void ClearFlagEverywhere(std::uint32_t flag);

    void AddView(BufferView* view);
    void RemoveView(BufferView* view);
    // The attached views, in the order they were attached.
    const std::vector<BufferView*>& Views() const { return views_; }
    // Sends `hints` to every attached view.
    void UpdateViews(std::uint32_t hints);

signals:
    // The text left (true) or came back to (false) its saved state.
    void savePointChanged(bool modified);

private:
    void ReplaceAll(const QByteArray& utf8);

    // The widget goes after the document handle: the handle may only be let go of while a
    // widget still shows the text.
    std::unique_ptr<QsciScintilla> kit_;
    QsciDocument document_;
    std::vector<BufferView*> views_;
    int line_end_style_ = kLineEndLf;
    TextEncoding encoding_ = TextEncoding::Utf8;
};
