// A started IDE with the editor's windows and the Options and Find in Files commands, on a
// profile in memory, two fonts and a scratch folder; every modal dialog runs through the
// test's own function.
#pragma once

#include <functional>

#include "app_editor_host.h"
#include "child_frame.h"
#include "editor_template.h"
#include "fake_fonts.h"
#include "options_commands.h"
#include "sample_view.h"
#include "scratch_dir.h"
#include "shell_test_app.h"

struct OptionsIde {
    OptionsIde()
    {
        editor_host.Attach(*ide.app);
        ide.app->SetDocumentTemplate(editor_template(editor_host));
        ide.app->SetDialogExec([this](QDialog& dialog) {
            return answer ? answer(dialog) : int(QDialog::Rejected);
        });
        commands = std::make_unique<OptionsCommands>(*ide.app);
        commands->SetFontCatalog(fonts);
    }
    ~OptionsIde() { commands.reset(); }

    CSampleView& Open(const std::string& path)
    {
        ide.app->Documents().Open(path);
        return *static_cast<CSampleView*>(ide.frame().ActiveChildFrame()->Pane(0, 0));
    }
    bool Execute(int id) { return ide.frame().Router().Execute(id); }

    ScratchDir dir;
    MemoryProfile profile;
    FakeFonts fonts;
    AppEditorHost editor_host;   // outlives the application's documents
    StartedIde ide{profile};
    std::unique_ptr<OptionsCommands> commands;
    // What the user does in the dialog; the dialog's result.
    std::function<int(QDialog&)> answer;
};
