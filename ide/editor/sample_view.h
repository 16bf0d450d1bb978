// The editor's view: an editing widget on its document's shared text, with the program's
// colouring, its colours, font and tab width from the IDE's scheme and options, the kit's
// commands (editing, bookmarks, indent, printing), the context menu with the project commands,
// and the text-view interface that the search and navigation commands work through.
//
// Character positions of the text-view interface are QString indexes within a line; the widget
// counts bytes of UTF-8, so each position is converted on the way in and out.
#pragma once

#include <Qsci/qsciscintilla.h>
#include <QPointer>
#include <cstdint>

#include "command_map.h"
#include "doc_text_buffer.h"
#include "replace_dialog.h"
#include "sample_doc.h"
#include "shell_document.h"
#include "text_view.h"

class QMenu;
class SyntaxLexer;

// Menu 4135 "_MAIN_" and the commands only it offers.
inline constexpr int kViewContextMenu = 4135;
inline constexpr int kInsertFileIntoProject = 33005;
inline constexpr int kViewOptions = 33006;
inline constexpr int kViewFileSettings = 33010;
inline constexpr int kFilePageSetup = 57605;
inline constexpr int kFilePrintPreview = 57609;

class CSampleView : public QsciScintilla, public ShellView, public TextView, public BufferView,
                    public UndoGrouping {
    Q_OBJECT
public:
    CSampleView(CSampleDoc& document, QWidget* parent);
    ~CSampleView() override;

    ShellDocument& Document() const override { return document_; }
    CSampleDoc& GetDocument() const { return document_; }
    CDocTextBuffer& GetDocTextBuffer() const { return document_.Buffer(); }
    const CommandMap* Commands() const override { return &commands_; }

    static bool IsCSourceFile(const std::string& path);
    static bool IsProjectFileType(const std::string& path);

    // BufferView: the font hint takes the editor font again; the reset hint resets the view.
    void OnUpdate(std::uint32_t hints) override;
    // Tab width from the options, colours and font from the scheme, the selection margin,
    // and the last search forgotten.
    void ResetView();
    // Menu 4135's popup, its items enabled by their update rules; the caller owns it.
    QMenu* CreateContextMenu();

    // TextView
    int GetLineCount() const override;
    QString GetLine(int line) const override;
    TextPosition GetCursorPos() const override;
    void SetCursorPos(TextPosition pos) override;
    bool IsSelection() const override;
    void GetSelection(TextPosition& start, TextPosition& end) const override;
    void SetSelection(TextPosition start, TextPosition end) override;
    void EnsureVisible(TextPosition pos) override;
    void SetFocus() override { setFocus(); }
    bool IsEditable() const override { return !GetDocTextBuffer().GetReadOnly(); }
    bool ReplaceSelection(const QString& text) override;
    std::uint32_t GetLineFlags(int line) const override;
    void SetLineFlags(int line, std::uint32_t flags) override;
    void SetHasBookmarks() override {}
    void Beep() override;

    // Commands of the kit's views.
    void OnEditDelete();
    void OnToggleBookmark();
    void OnNextBookmark(bool backwards);
    void OnClearAllBookmarks();
    void OnIndent(bool increase);
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePageSetup();
    void OnInsertFileIntoProject();
    void OnFileSettings();

    // Search and navigation: the Find and Replace dialogs, Repeat (F3), Find Previous
    // (Shift+F3) and Go To Line.
    void ShowFindDialog();
    void ShowReplaceDialog();
    void OnRepeatLastFind();
    void OnFindBackward();
    void OnGoToLine();

    // UndoGrouping: the changes between the two calls are undone as one.
    void BeginUndoGroup() override;
    void EndUndoGroup() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void RegisterCommands();
    void RegisterEditCommands();
    void RegisterProjectCommands();
    void RegisterSearchCommands();
    void RemoveForeignKeys();
    void ApplyFont();
    void ApplyColours();
    void DefineMarkers();
    void UpdateStatus();
    long PositionOf(TextPosition pos) const;
    TextPosition TextPositionOf(long position) const;
    QByteArray LineBytes(int line) const;
    bool HasBookmarks() const;

    CSampleDoc& document_;
    // When the program ends its documents may go before the last frames: the view then has
    // no buffer left to leave.
    QPointer<CSampleDoc> document_alive_;
    EditorHost& host_;
    SyntaxLexer* lexer_;
    CommandMap commands_;
};

// The view font for a font record: the face and a height in screen pixels, as points at
// `dots_per_inch`.
QFont editor_font(const LogFont& record, int dots_per_inch);
