// The temporary copies around a tool run. When documents are not saved before tools run, each
// modified document's file is first copied aside to "<name>__temp<ext>", then the edited text is
// saved so that the tools read it; afterwards each copy goes back over its file, so the file on
// disk holds its last saved text again while the editor keeps the edited text, still modified.
//
// All of it runs on the main thread, as the watcher's control does: the build's completion is
// queued there before it restores and deletes the copies.
#pragma once

#include <string>
#include <vector>

#include "file_change_watcher.h"
#include "ide_document.h"
#include "ide_options.h"
#include "user_prompt.h"

struct TempCopy {
    std::string original;         // the document's file
    std::string copy;             // its copy; empty when the file did not exist before the run
    bool restored = false;
    // Without a copy: the write time the document stored before the run, which it takes back
    // when the file is removed again (the time of a file gone from disk, when it was told so).
    FileWriteTime stored_before;
};

class TempCopies {
public:
    explicit TempCopies(CFileChangeWatcher& watcher) : watcher_(watcher) {}

    // Copies and saves every modified titled document, unless the options save documents
    // before tools anyway. A copy that cannot be made (one exists already) is reported with
    // "Can't create temporary file for <path>?"; the copies made so far are put back and
    // deleted and the answer is false, so the tool run does not start.
    bool SaveDocumentsForTools(DocumentRegistry& documents, const CIdeOptions& options,
                               UserPrompt& prompt);
    // Puts every copy back over its file, and removes the files that did not exist before the
    // run. Each restored document takes the restored file's write time, so the watcher asks no
    // question about it; one whose file is removed again takes back the time it had before. A
    // copy that cannot be put back is reported and kept. False when something could not be
    // restored.
    bool RestoreFromTempCopies(DocumentRegistry& documents, UserPrompt& prompt);
    // Deletes the copies that were put back and forgets them; a copy not yet put back stays on
    // disk and in the list, since it holds the only saved text of its file. False when a
    // delete failed.
    bool DeleteTempCopies();

    const std::vector<TempCopy>& GetCopies() const { return m_astrTempCopies; }

private:
    bool CopyAndSave(IdeDocument& document, UserPrompt& prompt);
    bool Restore(TempCopy& entry);

    CFileChangeWatcher& watcher_;
    std::vector<TempCopy> m_astrTempCopies;
};

// "/p/main.c" → "/p/main__temp.c".
std::string temp_copy_path(const std::string& path);
