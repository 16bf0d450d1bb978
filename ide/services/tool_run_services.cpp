// The application's side of a tool run.
#include "tool_run_services.h"

#include "document_saving.h"

bool ToolRunServices::SaveAllDocuments()
{
    return ::SaveAllDocuments(Documents, Options, Prompt);
}

bool ToolRunServices::SaveDocumentsForTools()
{
    return Copies.SaveDocumentsForTools(Documents, Options, Prompt);
}

void ToolRunServices::RestoreFromTempCopies()
{
    // A copy that cannot be put back has been reported and stays on disk with its name kept,
    // so the deletion that follows leaves it alone.
    Copies.RestoreFromTempCopies(Documents, Prompt);
}

void ToolRunServices::DeleteTempCopies()
{
    Copies.DeleteTempCopies();
}
