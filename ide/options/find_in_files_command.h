// Edit/Find in Files: the dialog, then the search through the files into the output bar's
// Find in Files 1 or 2 list, whose tab comes to the front (the bar itself is not shown).
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "find_in_files.h"
#include "find_in_files_dialog.h"
#include "ide_options.h"

class FindInFilesHost {
public:
    virtual ~FindInFilesHost() = default;
    // The active view's selection when it lies within one line, else empty.
    virtual QString SelectedText() = 0;
    // The open project's folder, empty without a project.
    virtual std::string ProjectDir() = 0;
    virtual std::string InstallDir() = 0;
    virtual const CIdeOptions& Options() = 0;
    // Saves the modified documents; false when the user cancelled.
    virtual bool SaveAllDocuments() = 0;
    virtual Profile& GetProfile() = 0;
    // Runs the dialog modally; true for Find.
    virtual bool RunDialog(CFindInFilesDialog& dialog) = 0;
    virtual std::optional<std::string> ChooseFolder(QWidget* owner, const QString& title) = 0;
    // The output list of pane 1 or 2, and bringing its tab to the front.
    virtual LineSink& Pane(bool pane_2) = 0;
    virtual void ActivatePane(bool pane_2) = 0;
    // Asked between files while the search runs: true when the user stopped it.
    virtual bool SearchCancelled() = 0;
    // Called once the search has ended, also when it was stopped.
    virtual void SearchEnded() = 0;
    virtual QWidget* DialogParent() = 0;
};

class FindInFilesCommand {
public:
    explicit FindInFilesCommand(FindInFilesHost& host) : host_(host) {}

    // The whole command; the number of matching lines, nothing when it did not search.
    std::optional<int> OnFindInFiles();
    FindInFilesHistories& Histories() { return histories_; }

private:
    FindInFilesHost& host_;
    // They live as long as the command, which lives as long as the IDE.
    FindInFilesHistories histories_;
};
