// Closing the project with its documents, every save question asked before anything closes,
// and adding a file to the project.
#include "close_questions.h"
#include "ide_app.h"
#include "shell_project_host.h"

void CIdeApp::InsertFileIntoProject(const std::string& path)
{
    if (IsOperationRunning())
        return;
    project_host_->PresetFilesToAdd({path});
    session_->OnAddToProject();
    project_host_->PresetFilesToAdd({});
    windows_.RefreshTree();
}

void CIdeApp::CloseAllDocumentsForProject()
{
    if (documents_.ClosingWithoutQuestions()) {
        documents_.CloseAllNow();
        return;
    }
    documents_.CloseAll();
}

bool CIdeApp::CloseProjectAndDocuments()
{
    const ProjectToClose project{session_->IsOpen(), session_->IsModified(),
                                 session_->GetProjectFile()};
    const ClosePlan plan = AskCloseQuestions(project, documents_.GetDocuments(), prompt_);
    if (!plan.proceed)
        return false;
    if (plan.save_project && !session_->SaveProject())
        return false;
    if (!SavePlannedDocuments(plan))
        return false;
    // Every question has been answered: the project and the documents now close unasked.
    session_->SetModified(false);
    documents_.SetClosingWithoutQuestions(true);
    session_->CloseProject();
    documents_.CloseAllNow();
    documents_.SetClosingWithoutQuestions(false);
    return true;
}

void CIdeApp::OnCloseProject()
{
    if (CloseProjectAndDocuments() && frame_)
        frame_->RequestIdle();
}
