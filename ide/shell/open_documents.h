// The open documents: opening and making them, their child frames in the main window, and
// closing them with every save question asked before anything closes. A document lives while
// it has a frame; closing its last frame forgets it.
#pragma once

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "ide_document.h"
#include "shell_document.h"
#include "user_prompt.h"

class CChildFrame;
class CMainFrame;

class OpenDocuments : public QObject, public DocumentRegistry {
public:
    OpenDocuments(UserPrompt& prompt, DocumentTemplate tmpl);
    ~OpenDocuments() override;

    // The editor windows come from `tmpl` (the editor's document and view).
    void SetTemplate(DocumentTemplate tmpl) { template_ = std::move(tmpl); }
    // The window whose MDI area holds the frames; set once it is made.
    void SetFrame(CMainFrame* frame) { frame_ = frame; }

    std::vector<IdeDocument*> GetDocuments() override;
    bool IsEmpty() const { return documents_.empty(); }
    std::vector<CChildFrame*> FramesOf(const ShellDocument& document) const;

    // The open document of the file `path` names, however it is spelled ("p/../x.c", a link);
    // null when none shows it.
    ShellDocument* Find(const std::string& path) const;
    // The document of `path`, brought to the front when it is open, else read from the file
    // under its full path; null when it cannot be read, which the user is told.
    ShellDocument* Open(const std::string& path);
    ShellDocument* New();
    // Another window on the active frame's document.
    void NewWindow();
    // `saving` is about to be saved as `path`: another document of that file closes first,
    // at once when it holds no changes, else when the user agrees to lose them. False when the
    // user kept it.
    bool MakeWayForSaveAs(const IdeDocument& saving, const std::string& path);
    // Closes the active document, every window of it, after the save question.
    void CloseActive();
    // Asks the save questions of every document, saves and closes them all.
    void CloseAll();
    // Closes every document at once, asking nothing.
    void CloseAllNow();
    // Sends view hints to every view of every open document.
    void UpdateAllViews(std::uint32_t hints);
    // Takes the error marks off every open document.
    void ClearErrorMarks();

    // While set, closing a frame asks nothing: the questions have been answered for the whole.
    bool ClosingWithoutQuestions() const { return closing_without_questions_; }
    void SetClosingWithoutQuestions(bool unasked) { closing_without_questions_ = unasked; }
    // The program ends: a document forgotten from now on goes at once, as no event follows.
    void BeginShutdown() { shutting_down_ = true; }
    // Lets the documents that are left go, once their windows have gone.
    void Clear() { documents_.clear(); }

private:
    void AddFrame(ShellDocument& document);
    // Closes every window of `document` and lets it go, asking nothing.
    void CloseUnasked(ShellDocument& document);
    bool MayCloseFrame(CChildFrame* frame);
    // Asks whether a modified document is saved before it closes and saves it when the user
    // says so; false when the user cancelled or the save failed.
    bool MayCloseDocument(ShellDocument& document);
    void Forget(ShellDocument* document);

    UserPrompt& prompt_;
    DocumentTemplate template_;
    CMainFrame* frame_ = nullptr;
    std::vector<std::unique_ptr<ShellDocument>> documents_;
    bool closing_without_questions_ = false;
    bool shutting_down_ = false;
};
