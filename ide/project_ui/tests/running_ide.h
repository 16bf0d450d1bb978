// The IDE as a user runs it, headless: the application with the editor windows over a profile
// in memory, a scripted user for the message boxes and the dialogs, and a tool folder of
// stand-in libraries. Dialogs are answered in turn by the functions the test queues; a dialog
// nobody answers is cancelled.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "app_editor_host.h"
#include "editor_template.h"
#include "fake_tool_folder.h"
#include "ide_app.h"
#include "memory_profile.h"
#include "new_project_dlg.h"
#include "output_bar.h"
#include "scratch_dir.h"
#include "session_fakes.h"

class RunningIde {
public:
    using Answer = std::function<int(QDialog&)>;

    // The stand-in tools, or the libraries of `tool_dir` when one is given.
    explicit RunningIde(const std::filesystem::path& tool_dir = {}) : tools(scratch / "tools")
    {
        app = std::make_unique<CIdeApp>(profile, prompt, "/opt/korvantis/", [] { return 0; });
        editor_host.Attach(*app);
        app->SetDocumentTemplate(editor_template(editor_host));
        app->SetToolDir(tool_dir.empty() ? tools.Path() : tool_dir);
        app->SetDialogExec([this](QDialog& dialog) { return AnswerDialog(dialog); });
        started = app->InitInstance({"orbelle"}, QRect(0, 0, 1280, 800));
        QApplication::processEvents();
    }
    ~RunningIde()
    {
        prompt.answers.clear();
        app.reset();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CMainFrame& frame() const { return *app->MainFrame(); }
    ProjectSession& session() const { return app->Session(); }
    COutputList& build_list() const { return app->Windows().Output()->BuildList(); }
    std::vector<std::string> build_lines() const { return build_list().Lines(); }
    bool run(int id) const { return frame().Router().Execute(id); }
    bool enabled(int id) const { return frame().Router().QueryUi(id).enabled; }

    // Runs the main thread's events until `done` answers true: what the worker queues (lines,
    // the completion) is carried out meanwhile.
    void events_until(const std::function<bool()>& done) const
    {
        QApplication::processEvents();
        while (!done()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            QApplication::processEvents();
        }
    }
    void finish_operation() const
    {
        events_until([this] { return !app->IsOperationRunning(); });
    }

    // A project "name" made through File/New Project in the scratch folder: <scratch>/<name>.
    std::string new_project(const std::string& name = "p")
    {
        answers.push_back([this, name](QDialog& dialog) {
            auto& create = dynamic_cast<CNewProjectDlg&>(dialog);
            create.NameEdit()->setText(QString::fromStdString(name));
            create.ChooseFolder(scratch.path().string());
            return int(QDialog::Accepted);
        });
        run(32885);
        return (scratch / name / (name + ".prx")).string();
    }

    // An answer that picks the files `names` of the folder `folder` in a file dialog.
    static Answer choose_files(const std::string& folder, std::vector<std::string> names)
    {
        return [folder, names](QDialog& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            files.setDirectory(QString::fromStdString(folder));
            QStringList quoted;
            for (const std::string& name : names)
                quoted << "\"" + QString::fromStdString(name) + "\"";
            files.selectFile(names.size() == 1 ? QString::fromStdString(names[0])
                                               : quoted.join(' '));
            return int(QDialog::Accepted);
        };
    }
    static Answer choose_file(const std::string& path)
    {
        const std::filesystem::path file(path);
        return choose_files(file.parent_path().string(), {file.filename().string()});
    }

    ScratchDir scratch;
    FakeToolFolder tools;
    MemoryProfile profile;
    ScriptedPrompt prompt;
    AppEditorHost editor_host;   // outlives the application's documents
    std::unique_ptr<CIdeApp> app;
    bool started = false;
    std::deque<Answer> answers;
    std::vector<QString> dialogs_shown;   // the titles, in order

private:
    int AnswerDialog(QDialog& dialog)
    {
        dialogs_shown.push_back(dialog.windowTitle());
        if (answers.empty())
            return QDialog::Rejected;
        Answer answer = std::move(answers.front());
        answers.pop_front();
        return answer(dialog);
    }
};
