// Opening, framing and closing the documents.
#include "open_documents.h"

#include <QMdiArea>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "child_frame.h"
#include "close_questions.h"
#include "kernel/paths.h"
#include "main_frame.h"

namespace {

// True when both paths name one file: the same full path, or two spellings (a link, a folder
// reached another way) of the same file on disk.
bool names_same_file(const std::string& full, const std::string& open_path)
{
    if (open_path.empty())
        return false;
    if (open_path == full)
        return true;
    std::error_code ec;
    return std::filesystem::equivalent(full, open_path, ec) && !ec;
}

}  // namespace

OpenDocuments::OpenDocuments(UserPrompt& prompt, DocumentTemplate tmpl)
    : prompt_(prompt), template_(std::move(tmpl))
{
}

OpenDocuments::~OpenDocuments() = default;

std::vector<IdeDocument*> OpenDocuments::GetDocuments()
{
    std::vector<IdeDocument*> documents;
    for (const auto& document : documents_)
        documents.push_back(document.get());
    return documents;
}

std::vector<CChildFrame*> OpenDocuments::FramesOf(const ShellDocument& document) const
{
    std::vector<CChildFrame*> frames;
    if (!frame_)
        return frames;
    for (QMdiSubWindow* window : frame_->MdiArea()->subWindowList())
        if (auto* child = dynamic_cast<CChildFrame*>(window); child && &child->Document() == &document)
            frames.push_back(child);
    return frames;
}

ShellDocument* OpenDocuments::Find(const std::string& path) const
{
    const std::string full = kernel::full_path(path);
    for (const auto& document : documents_)
        if (names_same_file(full, document->GetPathName()))
            return document.get();
    return nullptr;
}

ShellDocument* OpenDocuments::Open(const std::string& path)
{
    if (ShellDocument* open = Find(path)) {
        std::vector<CChildFrame*> frames = FramesOf(*open);
        if (!frames.empty())
            frame_->MdiArea()->setActiveSubWindow(frames.front());
        return open;
    }
    // The document keeps the full path: the save question names the file plainly, and every
    // later lookup compares like with like.
    const std::string full = kernel::full_path(path);
    std::unique_ptr<ShellDocument> document = template_.create_document();
    if (!document->OnOpenDocument(full)) {
        prompt_.Show("The file " + full + " could not be opened.", PromptIcon::Exclamation,
                     PromptButtons::Ok);
        return nullptr;
    }
    // The document registered its file with the watcher itself, once it was open.
    documents_.push_back(std::move(document));
    AddFrame(*documents_.back());
    return documents_.back().get();
}

ShellDocument* OpenDocuments::New()
{
    std::unique_ptr<ShellDocument> document = template_.create_document();
    if (!document->OnNewDocument())
        return nullptr;
    documents_.push_back(std::move(document));
    AddFrame(*documents_.back());
    return documents_.back().get();
}

void OpenDocuments::NewWindow()
{
    if (CChildFrame* frame = frame_->ActiveChildFrame())
        AddFrame(frame->Document());
}

void OpenDocuments::AddFrame(ShellDocument& document)
{
    auto* frame = new CChildFrame(document, template_,
                                  [this](CChildFrame* child) { return MayCloseFrame(child); });
    connect(frame, &QObject::destroyed, this, [this, document = &document] {
        if (FramesOf(*document).empty())
            Forget(document);
    });
    frame_->AddChildFrame(frame);
}

bool OpenDocuments::MayCloseFrame(CChildFrame* frame)
{
    ShellDocument& document = frame->Document();
    if (closing_without_questions_ || FramesOf(document).size() > 1)
        return true;
    return MayCloseDocument(document);
}

bool OpenDocuments::MayCloseDocument(ShellDocument& document)
{
    if (!document.IsModified())
        return true;
    const PromptAnswer answer = prompt_.Show(document_save_question(document),
                                             PromptIcon::Question, PromptButtons::YesNoCancel);
    if (answer == PromptAnswer::Cancel)
        return false;
    return answer == PromptAnswer::No || document.DoFileSave();
}

void OpenDocuments::CloseActive()
{
    CChildFrame* active = frame_->ActiveChildFrame();
    if (!active || !MayCloseDocument(active->Document()))
        return;
    // The one question has been answered for every window of the document.
    const bool asked = closing_without_questions_;
    closing_without_questions_ = true;
    for (CChildFrame* frame : FramesOf(active->Document()))
        frame->close();
    closing_without_questions_ = asked;
}

bool OpenDocuments::MakeWayForSaveAs(const IdeDocument& saving, const std::string& path)
{
    ShellDocument* other = Find(path);
    if (!other || other == &saving)
        return true;
    if (other->IsModified() &&
        prompt_.Show(save_as_over_open_question(*other), PromptIcon::Question,
                     PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    CloseUnasked(*other);
    return true;
}

void OpenDocuments::CloseUnasked(ShellDocument& document)
{
    const bool asked = closing_without_questions_;
    closing_without_questions_ = true;
    for (CChildFrame* frame : FramesOf(document))
        frame->close();
    closing_without_questions_ = asked;
    // Its windows go with the next events; the document goes now, so that nothing (the
    // file-change watcher's reload question) speaks of it once its file has been written.
    Forget(&document);
}

void OpenDocuments::Forget(ShellDocument* document)
{
    auto found = std::find_if(documents_.begin(), documents_.end(),
                              [document](const auto& held) { return held.get() == document; });
    if (found == documents_.end())
        return;
    document->OnCloseDocument();
    // Its views are gone with their frame; the document goes once the event that closed the
    // frame is through, or at once when the program ends and no event follows.
    if (!shutting_down_)
        found->release()->deleteLater();
    documents_.erase(found);
}

void OpenDocuments::UpdateAllViews(std::uint32_t hints)
{
    for (const auto& document : documents_)
        document->UpdateAllViews(hints);
}

void OpenDocuments::ClearErrorMarks()
{
    for (const auto& document : documents_)
        document->ClearErrorMarks();
}

void OpenDocuments::CloseAllNow()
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
        Forget(documents_.front().get());
}

void OpenDocuments::CloseAll()
{
    const ClosePlan plan = AskCloseQuestions({}, GetDocuments(), prompt_);
    if (!plan.proceed || !SavePlannedDocuments(plan))
        return;
    CloseAllNow();
}
