// What the editor's documents and views need from the rest of the IDE: the options, the colour
// scheme, the file-change watcher, the profile and the user; the Save As dialog; the project
// and the main window for the view's project commands; the status bar's panes and the printer.
// The IDE answers with its application object; tests answer with a fake.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>

#include "editor_color_scheme.h"
#include "editor_search_state.h"
#include "file_change_watcher.h"
#include "ide_document.h"
#include "ide_options.h"
#include "profile.h"
#include "user_prompt.h"

class QsciPrinter;

// The status bar's panes the editor fills, in the order they stand.
enum class EditorPane : std::size_t { Position = 0, Encoding = 1, LineEnds = 2, Overwrite = 3,
                                      ReadOnly = 4 };

class EditorHost {
public:
    virtual ~EditorHost() = default;

    virtual const CIdeOptions& Options() = 0;
    virtual const CEditorColorScheme& ColorScheme() = 0;
    virtual CFileChangeWatcher& FileWatcher() = 0;
    virtual Profile& GetProfile() = 0;
    virtual UserPrompt& Prompt() = 0;
    // Shared by all views: every view reset forgets the last search.
    virtual EditorSearchState& SearchState() = 0;
    // The open documents, whose views a search through all open documents visits.
    virtual DocumentRegistry& Documents() = 0;

    // The Save As dialog, starting at `current`; nothing when the user cancelled.
    virtual std::optional<std::string> ChooseSavePath(const std::string& current) = 0;
    // `saving` is about to be saved as `path`. A file keeps one document, so another open
    // document of that file is closed first: at once when it holds no changes, else once the
    // user agreed to lose them. False when the user kept it, and the Save As is given up.
    virtual bool MakeWayForSaveAs(const IdeDocument& saving, const std::string& path) = 0;

    virtual bool IsProjectOpen() = 0;
    // Whether a build operation runs: the project commands wait until it has ended.
    virtual bool IsOperationRunning() { return false; }
    // Whether the main window has an active view.
    virtual bool HasActiveView() = 0;
    // Adds the file at `path` to the open project as the project's Add command does.
    virtual void AddFileToProject(const std::string& path) = 0;
    // Opens the per-file settings of the project's record for the file at `path`.
    virtual void EditFileSettings(const std::string& path) = 0;
    virtual void ShowOptions() = 0;
    virtual void ShowProjectSettings() = 0;
    virtual void ShowHelpIndex() = 0;

    virtual void SetStatusPane(EditorPane pane, const QString& text) = 0;
    // The printer that Print, Print Preview and Page Setup share.
    virtual QsciPrinter& Printer() = 0;
};
