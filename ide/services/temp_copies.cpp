// Each entry remembers its original path rather than taking it back from the copy's name, and
// whether it was put back: only what was put back may be deleted, since a copy that could not
// be restored holds the only saved text of its file.
#include "temp_copies.h"

#include <filesystem>
#include <system_error>

#include "project_paths.h"

namespace fs = std::filesystem;

namespace {

// The restored file's time becomes the document's, so the watcher's next check finds nothing
// changed and asks no question about the tools' run. A file removed again leaves the document
// the time it had before the run, so that the watcher tells of the file gone as it would have.
void take_restored_write_time(DocumentRegistry& documents, const TempCopy& entry)
{
    std::optional<FileWriteTime> time =
        entry.copy.empty() ? entry.stored_before : GetFileWriteTime(entry.original);
    if (!time)
        return;
    for (IdeDocument* document : documents.GetDocuments())
        if (document->GetPathName() == entry.original)
            document->SetStoredWriteTime(*time);
}

std::string restore_failure_text(const TempCopy& entry)
{
    if (entry.copy.empty())
        return "Can't remove " + entry.original + ", which did not exist before the tools ran.";
    return "Can't restore " + entry.original + " from " + entry.copy + ". The copy is kept.";
}

}  // namespace

std::string temp_copy_path(const std::string& path)
{
    PathParts parts = split_path(path);
    return parts.dir + parts.name + "__temp" + parts.ext;
}

bool TempCopies::SaveDocumentsForTools(DocumentRegistry& documents, const CIdeOptions& options,
                                       UserPrompt& prompt)
{
    watcher_.Stop();
    if (options.m_bSaveBeforeTools)
        return true;
    for (IdeDocument* document : documents.GetDocuments()) {
        // An untitled document has no file that a tool could read.
        if (!document->IsModified() || document->GetPathName().empty())
            continue;
        if (!CopyAndSave(*document, prompt)) {
            // The files saved so far get their last saved text back before their copies go.
            RestoreFromTempCopies(documents, prompt);
            if (!DeleteTempCopies())
                prompt.Show("Not all temporary files were deleted", PromptIcon::Question,
                            PromptButtons::Ok);
            return false;
        }
    }
    return true;
}

bool TempCopies::CopyAndSave(IdeDocument& document, UserPrompt& prompt)
{
    TempCopy entry{document.GetPathName(), "", false, document.GetStoredWriteTime()};
    std::error_code error;
    // A file gone from disk has no last saved text to keep: it is saved without a copy, and
    // removed again when the copies are restored.
    if (fs::exists(entry.original, error) || error) {
        entry.copy = temp_copy_path(entry.original);
        if (!fs::copy_file(entry.original, entry.copy, fs::copy_options::none, error)) {
            prompt.Show("Can't create temporary file for " + entry.original + "?",
                        PromptIcon::Question, PromptButtons::Ok);
            return false;
        }
    }
    m_astrTempCopies.push_back(entry);
    document.DoFileSave();
    document.SetModifiedFlag(true);
    return true;
}

bool TempCopies::RestoreFromTempCopies(DocumentRegistry& documents, UserPrompt& prompt)
{
    watcher_.Stop();
    bool all_restored = true;
    for (TempCopy& entry : m_astrTempCopies) {
        if (entry.restored)
            continue;
        if (Restore(entry)) {
            take_restored_write_time(documents, entry);
        } else {
            all_restored = false;
            prompt.Show(restore_failure_text(entry), PromptIcon::Exclamation, PromptButtons::Ok);
        }
    }
    return all_restored;
}

bool TempCopies::Restore(TempCopy& entry)
{
    std::error_code error;
    if (entry.copy.empty())
        fs::remove(entry.original, error);
    else
        fs::copy_file(entry.copy, entry.original, fs::copy_options::overwrite_existing, error);
    entry.restored = !error;
    return entry.restored;
}

bool TempCopies::DeleteTempCopies()
{
    watcher_.Stop();
    bool all_deleted = true;
    std::vector<TempCopy> kept;
    for (const TempCopy& entry : m_astrTempCopies) {
        if (!entry.restored) {
            kept.push_back(entry);
            continue;
        }
        std::error_code error;
        if (!entry.copy.empty() && !fs::remove(entry.copy, error) && error)
            all_deleted = false;
    }
    m_astrTempCopies = std::move(kept);
    return all_deleted;
}
