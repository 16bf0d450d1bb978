// Test support for the build commands: an application and a main window that record what the
// commands asked of them, a project session over a project "demo" in a scratch folder, and
// the main thread's queue, which the test's own thread works off.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "build_commands.h"
#include "fake_main_thread.h"
#include "project_session.h"
#include "scratch_dir.h"
#include "session_fakes.h"

// The application's side of a tool run. Every call must come on the main thread.
class RecordingPreparation : public ToolRunPreparation {
public:
    bool SavesBeforeTools() const override { return saves_before_tools; }
    bool SaveAllDocuments() override { return Record("save all", save_all_answer); }
    void StopFileWatcher() override { Record("stop watcher"); }
    void StartFileWatcher() override { Record("start watcher"); }
    bool SaveDocumentsForTools() override { return Record("copies", copies_answer); }
    void RestoreFromTempCopies() override { Record("restore"); }
    void DeleteTempCopies() override { Record("delete"); }
    std::string LibDirectories() const override { return lib_dirs; }

    bool saves_before_tools = false;
    bool save_all_answer = true;
    bool copies_answer = true;
    std::string lib_dirs;
    std::vector<std::string> calls;
    std::thread::id main_thread = std::this_thread::get_id();

private:
    bool Record(const char* call, bool answer = true)
    {
        EXPECT_EQ(std::this_thread::get_id(), main_thread) << call;
        calls.emplace_back(call);
        return answer;
    }
};

// The main window: its Build list and what else the commands asked of it.
class RecordingWindow : public BuildCommandWindow, public OutputSink {
public:
    void ShowOutputBar() override { Record("show output bar"); }
    void ActivateBuildTab() override { Record("build tab"); }
    void ClearBuildOutput() override
    {
        std::lock_guard lock(Guard);
        Lines.clear();
    }
    void ClearErrorMarks() override { Record("clear error marks"); }
    OutputSink& BuildList() override { return *this; }
    void ScrollBuildListToEnd() override { Record("scroll"); }
    void RepaintBuildList() override {}
    void RepaintBuildToolbar() override {}
    std::optional<std::string> ActiveDocumentPath() const override { return active_document; }
    void SetOpenProject(CPrjInfo* project) override { open_project = project; }

    void AddLine(OutputLine line) override
    {
        std::lock_guard lock(Guard);
        Lines.push_back(std::move(line));
    }
    std::vector<OutputLine> BuildLines() const
    {
        std::lock_guard lock(Guard);
        return Lines;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const OutputLine& line : BuildLines())
            texts.push_back(line.Text);
        return texts;
    }

    std::optional<std::string> active_document;
    CPrjInfo* open_project = nullptr;
    std::vector<std::string> calls;

private:
    void Record(const char* call) { calls.emplace_back(call); }

    mutable std::mutex Guard;
    std::vector<OutputLine> Lines;
};

class CommandsFixture {
public:
    explicit CommandsFixture(std::filesystem::path tool_dir)
        : host(prompt),
          session(ProjectDefaults{"", "", {}}, prompt, host),
          commands(std::make_unique<BuildCommands>(session, window, preparation, prompt,
                                                   std::move(tool_dir), main_thread.Queue()))
    {
        host.new_project = NewProjectChoice{"demo", scratch.path().string()};
        session.OnNewProject();
        ProjectDir = session.GetProjectDir();
        if (!ProjectDir.empty() && ProjectDir.back() == '/')
            ProjectDir.pop_back();
    }

    // Writes the files (relative to the project directory) and adds them to the project.
    void Add(const std::vector<std::pair<std::string, std::string>>& files)
    {
        host.files_to_add.clear();
        for (const auto& [name, text] : files) {
            Write(name, text);
            host.files_to_add.push_back(InProject(name));
        }
        session.OnAddToProject();
    }
    void Write(const std::string& name, const std::string& text) const
    {
        std::filesystem::create_directories(std::filesystem::path(InProject(name)).parent_path());
        std::ofstream(InProject(name), std::ios::binary) << text;
    }
    std::string InProject(const std::string& name) const { return ProjectDir + "/" + name; }

    // Works off the main thread's queue until the running operation has ended and its
    // completion has run.
    void RunToEnd()
    {
        main_thread.RunUntil([this] { return !commands->IsOperationRunning(); });
    }

    std::vector<std::string> PromptTexts() const { return prompt.texts(); }

    ScratchDir scratch;
    ScriptedPrompt prompt;
    FakeHost host;
    ProjectSession session;
    RecordingWindow window;
    RecordingPreparation preparation;
    FakeMainThread main_thread;
    std::unique_ptr<BuildCommands> commands;
    std::string ProjectDir;
};
