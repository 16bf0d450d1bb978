// A plain text document and its view, the template's stand-in until the editor's own classes
// take its place: the text lives in one QTextDocument that every pane of the document shows.
#pragma once

#include <QPlainTextEdit>
#include <QTextDocument>

#include "shell_document.h"
#include "user_prompt.h"

class PlainTextDocument : public ShellDocument {
    Q_OBJECT
public:
    explicit PlainTextDocument(UserPrompt& prompt);

    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& path) override;
    const CommandMap* Commands() const override { return &commands_; }

    std::string GetPathName() const override { return path_; }
    std::string GetTitle() const override;
    bool IsModified() const override { return text_.isModified(); }
    void SetModifiedFlag(bool modified) override { text_.setModified(modified); }
    bool DoFileSave() override;
    bool ReloadFromDisk() override;
    FileWriteTime GetStoredWriteTime() const override { return stored_; }
    void SetStoredWriteTime(const FileWriteTime& time) override { stored_ = time; }

    QTextDocument& Text() { return text_; }
    // Writes the text to `path` and takes it as the document's path.
    bool SaveTo(const std::string& path);

private:
    bool DoSaveAs();

    UserPrompt& prompt_;
    QTextDocument text_;
    std::string path_;
    FileWriteTime stored_;
    CommandMap commands_;
};

class PlainTextView : public QPlainTextEdit, public ShellView {
    Q_OBJECT
public:
    PlainTextView(PlainTextDocument& document, QWidget* parent);
    ShellDocument& Document() const override { return document_; }
    const CommandMap* Commands() const override { return &commands_; }

private:
    PlainTextDocument& document_;
    CommandMap commands_;
};

DocumentTemplate plain_text_template(UserPrompt& prompt);
