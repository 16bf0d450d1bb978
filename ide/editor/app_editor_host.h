// The IDE's answers to the editor: the application object's options, scheme, watcher and
// profile, the project session for the project commands, the main window for the status bar,
// the Options and Project Settings commands and the help.
#pragma once

#include <memory>

#include "editor_host.h"

class CIdeApp;

// Made before the application object and attached to it afterwards: the application's
// documents use it until the application has let the last of them go.
class AppEditorHost : public EditorHost {
public:
    AppEditorHost();
    ~AppEditorHost() override;
    void Attach(CIdeApp& app) { app_ = &app; }

    const CIdeOptions& Options() override;
    const CEditorColorScheme& ColorScheme() override;
    CFileChangeWatcher& FileWatcher() override;
    Profile& GetProfile() override;
    UserPrompt& Prompt() override;
    EditorSearchState& SearchState() override { return search_; }
    DocumentRegistry& Documents() override;
    std::optional<std::string> ChooseSavePath(const std::string& current) override;
    bool MakeWayForSaveAs(const IdeDocument& saving, const std::string& path) override;
    bool IsProjectOpen() override;
    bool IsOperationRunning() override;
    bool HasActiveView() override;
    void AddFileToProject(const std::string& path) override;
    void EditFileSettings(const std::string& path) override;
    void ShowOptions() override;
    void ShowProjectSettings() override;
    void ShowHelpIndex() override;
    void SetStatusPane(EditorPane pane, const QString& text) override;
    QsciPrinter& Printer() override;

private:
    void RunFrameCommand(int id);

    CIdeApp* app_ = nullptr;
    EditorSearchState search_;
    std::unique_ptr<QsciPrinter> printer_;
};
