/*
 * Keeps a plain text file in one QTextDocument and edits it through panes that share that text. A
 * successful open or save sets the path, the stored write time and the unmodified state together,
 * then signals the frames to renew their captions. Save falls back to the file dialog while there
 * is no path, and a reload is a second open of the same path. The template function pairs this
 * document with its view for the shell.
 */
#include "plain_text_document.h"

#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QPlainTextDocumentLayout>
#include <filesystem>

#include "command_ids.h"

PlainTextDocument::PlainTextDocument(UserPrompt& prompt) : prompt_(prompt)
{
    // QPlainTextEdit needs this layout class on a document handed to it with setDocument; the text
    // document owns the layout.
    text_.setDocumentLayout(new QPlainTextDocumentLayout(&text_));
    text_.setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    connect(&text_, &QTextDocument::modificationChanged, this, &ShellDocument::titleChanged);
    commands_.On(cmd::kFileSave, [this] { DoFileSave(); });
    commands_.On(cmd::kFileSaveAs, [this] { DoSaveAs(); });
}

bool PlainTextDocument::OnNewDocument()
{
    text_.clear();
    text_.setModified(false);
    return true;
}

bool PlainTextDocument::OnOpenDocument(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text_.setPlainText(QString::fromUtf8(file.readAll()));
    text_.setModified(false);
    path_ = path;
    stored_ = GetFileWriteTime(path).value_or(FileWriteTime{});
    // Needed besides the modificationChanged connection: opening a file into an unmodified
    // document changes the name but not the modified state.
    emit titleChanged();
    return true;
}

std::string PlainTextDocument::GetTitle() const
{
    return path_.empty() ? "Untitled" : std::filesystem::path(path_).filename().string();
}

bool PlainTextDocument::SaveTo(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        prompt_.Show("The file " + path + " could not be written.", PromptIcon::Exclamation,
                     PromptButtons::Ok);
        return false;
    }
    const QByteArray bytes = text_.toPlainText().toUtf8();
    if (file.write(bytes) != bytes.size())
        return false;
    // Closing flushes the buffered bytes, so the write time read below belongs to the finished
    // file.
    file.close();
    path_ = path;
    stored_ = GetFileWriteTime(path).value_or(FileWriteTime{});
    text_.setModified(false);
    emit titleChanged();
    return true;
}

bool PlainTextDocument::DoFileSave()
{
    return path_.empty() ? DoSaveAs() : SaveTo(path_);
}

bool PlainTextDocument::DoSaveAs()
{
    const QString path = QFileDialog::getSaveFileName(nullptr, "Save As",
                                                      QString::fromStdString(path_));
    // A cancelled dialog gives an empty path and so false, which keeps a closing document open.
    return !path.isEmpty() && SaveTo(path.toStdString());
}

bool PlainTextDocument::ReloadFromDisk()
{
    // A failed read returns before the text is replaced, so the old content stays; a successful
    // one drops unsaved edits and the undo history.
    return !path_.empty() && OnOpenDocument(path_);
}

PlainTextView::PlainTextView(PlainTextDocument& document, QWidget* parent)
    : QPlainTextEdit(parent), document_(document)
{
    // The panes share text and undo history but keep their own cursors; the document must outlive
    // them.
    setDocument(&document.Text());
    setLineWrapMode(QPlainTextEdit::NoWrap);
    commands_.On(cmd::kEditUndo, [this] { undo(); },
                 [this](CommandUi& ui) { ui.Enable(document_.Text().isUndoAvailable()); });
    commands_.On(cmd::kEditRedo, [this] { redo(); },
                 [this](CommandUi& ui) { ui.Enable(document_.Text().isRedoAvailable()); });
    commands_.On(cmd::kEditCut, [this] { cut(); },
                 [this](CommandUi& ui) { ui.Enable(textCursor().hasSelection()); });
    commands_.On(cmd::kEditCopy, [this] { copy(); },
                 [this](CommandUi& ui) { ui.Enable(textCursor().hasSelection()); });
    commands_.On(cmd::kEditPaste, [this] { paste(); });
    commands_.On(cmd::kEditSelectAll, [this] { selectAll(); });
}

DocumentTemplate plain_text_template(UserPrompt& prompt)
{
    DocumentTemplate tmpl;
    tmpl.create_document = [&prompt]() -> std::unique_ptr<ShellDocument> {
        return std::make_unique<PlainTextDocument>(prompt);
    };
    tmpl.create_view = [](ShellDocument& document, QWidget* parent) -> QWidget* {
        // The cast is unchecked: the view factory may be given only documents made by this
        // template's create_document.
        return new PlainTextView(static_cast<PlainTextDocument&>(document), parent);
    };
    return tmpl;
}
