// The application's side of a build command's tool run: the documents are saved or copied
// aside through the temporary copies, the file-change watcher is stopped and restarted, and
// the IDE options say which of the two it is and where the run-time libraries lie.
#pragma once

#include "file_change_watcher.h"
#include "ide_document.h"
#include "ide_options.h"
#include "temp_copies.h"
#include "tool_run_preparation.h"
#include "user_prompt.h"

class ToolRunServices : public ToolRunPreparation {
public:
    // Every argument must outlive the services.
    ToolRunServices(DocumentRegistry& documents, const CIdeOptions& options, UserPrompt& prompt,
                    CFileChangeWatcher& watcher, TempCopies& copies)
        : Documents(documents), Options(options), Prompt(prompt), Watcher(watcher), Copies(copies)
    {
    }

    bool SavesBeforeTools() const override { return Options.m_bSaveBeforeTools; }
    bool SaveAllDocuments() override;
    void StopFileWatcher() override { Watcher.Stop(); }
    void StartFileWatcher() override { Watcher.Start(); }
    bool SaveDocumentsForTools() override;
    void RestoreFromTempCopies() override;
    void DeleteTempCopies() override;
    std::string LibDirectories() const override { return Options.m_strLibDir; }

private:
    DocumentRegistry& Documents;
    const CIdeOptions& Options;
    UserPrompt& Prompt;
    CFileChangeWatcher& Watcher;
    TempCopies& Copies;
};
