// The open documents: opening and making them, their child frames, and closing them with
// every save question asked before anything closes.
#include <QMdiArea>
#include <algorithm>

#include "child_frame.h"
#include "close_questions.h"
#include "ide_app.h"
#include "shell_project_host.h"

// The pointers are borrowed: documents_ keeps ownership, and a pointer is good only until its
// document is forgotten.
std::vector<IdeDocument*> CIdeApp::GetDocuments()
{
    std::vector<IdeDocument*> documents;
    for (const auto& document : documents_)
        documents.push_back(document.get());
    return documents;
}

std::vector<CChildFrame*> CIdeApp::FramesOf(const ShellDocument& document) const
{
    std::vector<CChildFrame*> frames;
    // Without a main window there are no frames, so callers get an empty list.
    if (!frame_)
        return frames;
    // Other kinds of subwindow fail the cast and are skipped. Documents are compared by address,
    // so two documents with equal content stay distinct.
    for (QMdiSubWindow* window : frame_->MdiArea()->subWindowList())
        if (auto* child = dynamic_cast<CChildFrame*>(window); child && &child->Document() == &document)
            frames.push_back(child);
    return frames;
}

ShellDocument* CIdeApp::OpenDocumentFile(const std::string& path)
{
    for (const auto& document : documents_) {
        // An open document is reused and one of its windows brought to the front, which avoids two
        // copies of one file. The paths are compared as plain strings, so another spelling of the
        // same path does not match.
        if (document->GetPathName() == path) {
            std::vector<CChildFrame*> frames = FramesOf(*document);
            if (!frames.empty())
                frame_->MdiArea()->setActiveSubWindow(frames.front());
            return document.get();
        }
    }
    std::unique_ptr<ShellDocument> document = template_.create_document();
    // Until opening succeeds the document belongs to the local pointer, so a failure destroys it
    // and leaves documents_ unchanged.
    if (!document->OnOpenDocument(path)) {
        prompt_.Show("The file " + path + " could not be opened.", PromptIcon::Exclamation,
                     PromptButtons::Ok);
        return nullptr;
    }
    // The document registered its file with the watcher itself, once it was open.
    documents_.push_back(std::move(document));
    // The local pointer is empty after the move, so the document is reached through the list.
    AddFrame(*documents_.back());
    return documents_.back().get();
}

ShellDocument* CIdeApp::NewDocument()
{
    std::unique_ptr<ShellDocument> document = template_.create_document();
    if (!document->OnNewDocument())
        return nullptr;
    documents_.push_back(std::move(document));
    AddFrame(*documents_.back());
    return documents_.back().get();
}

void CIdeApp::AddFrame(ShellDocument& document)
{
    // The frame calls back to ask whether it may close, which leads to the save question in
    // MayCloseDocument.
    auto* frame = new CChildFrame(document, template_,
                                  [this](CChildFrame* child) { return MayCloseFrame(child); });
    // Runs for each destroyed frame, but the document is forgotten only with its last one: of two
    // windows, the first to go leaves the document open. The lambda captures the document's
    // address, as the reference parameter ends with this call.
    connect(frame, &QObject::destroyed, this, [this, document = &document] {
        if (FramesOf(*document).empty())
            ForgetDocument(document);
    });
    frame_->AddChildFrame(frame);
}

bool CIdeApp::MayCloseFrame(CChildFrame* frame)
{
    ShellDocument& document = frame->Document();
    // While another window shows the document, closing this one loses nothing, so the question
    // waits for the last window.
    if (closing_without_questions_ || FramesOf(document).size() > 1)
        return true;
    return MayCloseDocument(document);
}

bool CIdeApp::MayCloseDocument(ShellDocument& document)
{
    if (!document.IsModified())
        return true;
    const PromptAnswer answer = prompt_.Show(document_save_question(document),
                                             PromptIcon::Question, PromptButtons::YesNoCancel);
    if (answer == PromptAnswer::Cancel)
        return false;
    // No closes without saving. Yes closes only if the save succeeds, so a failed save keeps the
    // document open.
    return answer == PromptAnswer::No || document.DoFileSave();
}

void CIdeApp::OnFileClose()
{
    CChildFrame* active = frame_->ActiveChildFrame();
    if (!active || !MayCloseDocument(active->Document()))
        return;
    // The one question has been answered for every window of the document.
    const bool asked = closing_without_questions_;
    // With two windows open, MayCloseFrame would otherwise ask again at the last one, for instance
    // after the user answered No and the document is still modified.
    closing_without_questions_ = true;
    // FramesOf returns a separate list, so closing frames does not disturb the loop.
    for (CChildFrame* frame : FramesOf(active->Document()))
        frame->close();
    // Restores the earlier value instead of clearing it, so an outer close that already suppressed
    // the questions keeps doing so.
    closing_without_questions_ = asked;
}

void CIdeApp::ForgetDocument(ShellDocument* document)
{
    auto found = std::find_if(documents_.begin(), documents_.end(),
                              [document](const auto& held) { return held.get() == document; });
    // A document can be reported twice, by its frame's destroyed signal and by
    // CloseAllDocumentsNow; the second call finds nothing and does nothing.
    if (found == documents_.end())
        return;
    document->OnCloseDocument();
    // Its views are gone with their frame; the document goes once the event that closed the
    // frame is through, or at once when the program ends and no event follows.
    if (!shutting_down_)
        found->release()->deleteLater();
    // After release the entry holds null, and erasing it just shortens the list. When shutting
    // down, the entry still owns the document, and erasing it deletes the document here.
    documents_.erase(found);
}

void CIdeApp::UpdateAllViews(std::uint32_t hints)
{
    for (const auto& document : documents_)
        document->UpdateAllViews(hints);
}

void CIdeApp::InsertFileIntoProject(const std::string& path)
{
    if (IsOperationRunning())
        return;
    project_host_->PresetFilesToAdd({path});
    session_->OnAddToProject();
    // Clears the preset so that this path does not carry over to the next add.
    project_host_->PresetFilesToAdd({});
    RefreshProjectTree();
}

// Closes every document without asking, so callers must have settled the save questions first.
// Frames may be destroyed only later, so the final loop forgets the remaining documents itself;
// each pass removes the front entry until the list is empty.
void CIdeApp::CloseAllDocumentsNow()
{
    const bool asked = closing_without_questions_;
    closing_without_questions_ = true;
    if (frame_) {
        for (QMdiSubWindow* window : frame_->MdiArea()->subWindowList())
            window->close();
    }
    closing_without_questions_ = asked;
    // Documents without a window (none stays normally) go too.
    while (!documents_.empty())
        ForgetDocument(documents_.front().get());
}

void CIdeApp::CloseAllDocumentsForProject()
{
    // The flag is set while CloseProjectAndDocuments closes the project, when the user has already
    // answered; otherwise the questions are still to be asked.
    if (closing_without_questions_) {
        CloseAllDocumentsNow();
        return;
    }
    OnFileCloseAll();
}

void CIdeApp::OnFileCloseAll()
{
    // The empty project limits the questions to the documents.
    const ClosePlan plan = AskCloseQuestions({}, GetDocuments(), prompt_);
    // A cancelled question or a failed save leaves all windows open.
    if (!plan.proceed || !SavePlannedDocuments(plan))
        return;
    CloseAllDocumentsNow();
}

bool CIdeApp::CloseProjectAndDocuments()
{
    const ProjectToClose project{session_->IsOpen(), session_->IsModified(),
                                 session_->GetProjectFile()};
    // Asks everything before acting, so Cancel at any question leaves project and documents as
    // they were. Saving comes next, and a failed save returns before anything closes.
    const ClosePlan plan = AskCloseQuestions(project, GetDocuments(), prompt_);
    if (!plan.proceed)
        return false;
    if (plan.save_project && !session_->SaveProject())
        return false;
    if (!SavePlannedDocuments(plan))
        return false;
    // Every question has been answered: the project and the documents now close unasked.
    session_->SetModified(false);
    // Set before CloseProject so that closing documents on the project's behalf takes the path
    // without questions.
    closing_without_questions_ = true;
    session_->CloseProject();
    CloseAllDocumentsNow();
    closing_without_questions_ = false;
    return true;
}

void CIdeApp::OnCloseProject()
{
    if (CloseProjectAndDocuments() && frame_)
        frame_->RequestIdle();
}
