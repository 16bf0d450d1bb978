// The IDE as the editor's tests answer for it: options, scheme and profile in memory, a real
// file-change watcher over the documents the test opened, a recording user, a Save As answer
// the test sets, and a record of the project commands and status panes asked for.
#pragma once

#include <Qsci/qsciprinter.h>
#include <map>
#include <memory>
#include <vector>

#include "editor_host.h"
#include "memory_profile.h"
#include "recording_prompt.h"
#include "sample_doc.h"

class FakeEditorHost : public EditorHost, public DocumentRegistry {
public:
    FakeEditorHost() : scheme(profile), watcher(*this, options, prompt) {}
    ~FakeEditorHost() override { watcher.Stop(); }

    // A document made as the template makes one; the host keeps it.
    CSampleDoc& MakeDocument()
    {
        documents.push_back(std::make_unique<CSampleDoc>(*this));
        return *documents.back();
    }

    const CIdeOptions& Options() override { return options; }
    const CEditorColorScheme& ColorScheme() override { return scheme; }
    CFileChangeWatcher& FileWatcher() override { return watcher; }
    Profile& GetProfile() override { return profile_override ? *profile_override : profile; }
    UserPrompt& Prompt() override { return prompt; }
    EditorSearchState& SearchState() override { return search; }
    DocumentRegistry& Documents() override { return *this; }
    std::optional<std::string> ChooseSavePath(const std::string&) override { return save_path; }
    bool MakeWayForSaveAs(const IdeDocument&, const std::string& path) override
    {
        save_as_targets.push_back(path);
        return make_way;
    }
    bool IsProjectOpen() override { return project_open; }
    bool HasActiveView() override { return active_view; }
    void AddFileToProject(const std::string& path) override { added.push_back(path); }
    void EditFileSettings(const std::string& path) override { settings_asked.push_back(path); }
    void ShowOptions() override { ++options_shown; }
    void ShowProjectSettings() override { ++project_settings_shown; }
    void ShowHelpIndex() override { ++help_shown; }
    void SetStatusPane(EditorPane pane, const QString& text) override { panes[pane] = text; }
    QsciPrinter& Printer() override { return printer; }

    std::vector<IdeDocument*> GetDocuments() override
    {
        std::vector<IdeDocument*> all;
        for (const auto& document : documents)
            all.push_back(document.get());
        return all;
    }

    MemoryProfile profile;
    Profile* profile_override = nullptr;   // a profile of the test's own, such as a file
    CIdeOptions options;
    CEditorColorScheme scheme;
    RecordingPrompt prompt;
    CFileChangeWatcher watcher;
    EditorSearchState search;
    QsciPrinter printer;
    std::optional<std::string> save_path;
    bool make_way = true;                      // the answer to a Save As onto an open file
    std::vector<std::string> save_as_targets;  // the paths Save As asked to make way for
    bool project_open = false;
    bool active_view = true;
    std::vector<std::string> added;
    std::vector<std::string> settings_asked;
    int options_shown = 0;
    int project_settings_shown = 0;
    int help_shown = 0;
    std::map<EditorPane, QString> panes;
    std::vector<std::unique_ptr<CSampleDoc>> documents;
};
