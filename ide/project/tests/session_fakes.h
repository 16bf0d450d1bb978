// A user and an IDE for the project session's tests: the user gives scripted answers, the IDE
// records what it was asked to do and answers its dialogs from fields the test sets.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "project_host.h"
#include "recording_prompt.h"

// Takes the place of the base class's fixed answer, which is not consulted here, but records into
// the same shown list.
class ScriptedPrompt : public RecordingPrompt {
public:
    PromptAnswer Show(std::string_view text, PromptIcon icon, PromptButtons buttons) override
    {
        shown.push_back({std::string(text), icon, buttons});
        // With the script used up, a plain message gets Ok and any real question gets Cancel, so a
        // question the test did not foresee is declined and still shows up in the record.
        if (answers.empty())
            return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
        const PromptAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> result;
        for (const Shown& s : shown)
            result.push_back(s.text);
        return result;
    }

    // Used from the front, one for each Show. Plain Ok messages take one too, so a message shown
    // before a question uses up the first answer.
    std::deque<PromptAnswer> answers;
};

// Counts the calls, so a test can check that each Begin had its End.
class NoProgress : public ConversionProgress {
public:
    void Begin(std::string_view) override { ++begun; }
    // Answers false for the first cancel_after_polls calls and true from then on: with 2, the
    // third call is the first to give true.
    bool KeepAlive() override { return ++polls > cancel_after_polls; }
    void End() override { ++ended; }

    // Large enough that a test which leaves it alone is not expected to reach it.
    int cancel_after_polls = 1 << 30;
    int polls = 0;
    int begun = 0;
    int ended = 0;
};

// The clock the conversion's time limit is read from: each look moves it on by `step`, so a
// test decides how fast time passes; by default it stands still, however slow the machine.
struct SteppingClock {
    // Moves on before answering: with a step of 10 ms the first look gives 10 ms and the second 20
    // ms.
    std::chrono::steady_clock::time_point read() { return now += step; }

    std::chrono::steady_clock::time_point now{};
    std::chrono::milliseconds step{0};
};

// Keeps a reference to the prompt, so the prompt must outlive the host. The dialogs answer from
// the fields below, and the other calls leave their arguments there for the test to read.
class FakeHost : public ProjectHost {
public:
    explicit FakeHost(UserPrompt& prompt) : prompt_(prompt) {}

    std::optional<NewProjectChoice> ChooseNewProject() override { return new_project; }
    std::optional<std::string> ChooseProjectToOpen(const std::string&) override { return open_path; }
    std::vector<std::string> ChooseFilesToAdd() override { return files_to_add; }
    std::optional<std::vector<std::string>> ChooseFilesToRemove(
        const std::vector<std::string>& offered) override
    {
        offered_for_removal = offered;
        return files_to_remove;
    }
    // Notes the module name as it was on entry, then changes the error limit even when the sheet
    // is set to be refused. A caller that keeps the edits of a refused sheet is thereby noticed.
    bool EditFileSettings(CLocFileSettings& settings, FileSheetPage page) override
    {
        sheet_pages.push_back(page);
        sheet_module_names.push_back(page == FileSheetPage::Assembler
                                         ? settings.AsmSettings.GetModuleName()
                                         : settings.CompilerSettings.GetModuleName());
        settings.CompilerSettings.SetMaxErrors(sheet_max_errors);
        return sheet_accepted;
    }
    void OpenDocument(const std::string& path) override { opened_documents.push_back(path); }
    void CloseAllDocuments() override { ++documents_closed; }
    void AddToRecentProjects(const std::string& path) override { recent.push_back(path); }
    void SetWindowTitle(const std::string& text) override { title = text; }
    void ShowProjectTab(bool shown) override { tab_shown = shown; }
    void SetOpenProject(CPrjInfo* project) override { open_project = project; }
    // Joins both arguments into one text for easy comparison: "/p/main.c" with index 0 becomes
    // "/p/main.c#0".
    void CompileFile(const std::string& path, std::size_t index) override
    {
        compiled.push_back(path + "#" + std::to_string(index));
    }
    std::string InstallationDir() const override { return "/opt/xa"; }
    // Put together on each call, so a test can still change host_dir or limits after building the
    // host.
    ConversionEnvironment Conversion() override
    {
        return {prompt_, launcher, progress, host_dir, limits};
    }

    std::optional<NewProjectChoice> new_project;
    std::optional<std::string> open_path;
    std::vector<std::string> files_to_add;
    // Unset means the dialog gave no choice, which differs from a set but empty list.
    std::optional<std::vector<std::string>> files_to_remove;
    std::vector<std::string> offered_for_removal;
    bool sheet_accepted = true;
    std::uint32_t sheet_max_errors = 7;
    std::vector<FileSheetPage> sheet_pages;
    std::vector<std::string> sheet_module_names;
    std::vector<std::string> opened_documents;
    int documents_closed = 0;
    std::vector<std::string> recent;
    std::string title;
    bool tab_shown = false;
    // The pointer last handed over, or null. The host does not own the project.
    CPrjInfo* open_project = nullptr;
    std::vector<std::string> compiled;
    SpawnLauncher launcher;
    NoProgress progress;
    std::filesystem::path host_dir;
    SteppingClock clock;
    // The function captures this host's address and reads its clock at call time, so a later
    // change of clock.step takes effect. It must not be called once the host is gone.
    ConversionLimits limits{std::chrono::minutes(1), std::chrono::milliseconds(10),
                            [this] { return clock.read(); }};

private:
    UserPrompt& prompt_;
};
