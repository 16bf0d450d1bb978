/*
 * Serves the output bar's requests by passing them to the application: the project folder, opening
 * a file, the go-to-line command, a save path and the user prompt.
 */
#include "shell_output_host.h"

#include <QFileDialog>

#include "child_frame.h"
#include "command_ids.h"
#include "ide_app.h"
#include "text_view.h"

std::string ShellOutputHost::ProjectDir()
{
    return app_.Session().IsOpen() ? app_.Session().GetProjectDir() : std::string();
}

TextView* ShellOutputHost::OpenDocument(const std::string& path)
{
    if (!app_.Documents().Open(path))
        return nullptr;
    // Open has just activated or added the document's frame, so the active frame is taken to be
    // its own. The result is null when the active pane is no TextView, although the file is then
    // open.
    CChildFrame* frame = app_.MainFrame()->ActiveChildFrame();
    return frame ? dynamic_cast<TextView*>(frame->ActivePane()) : nullptr;
}

void ShellOutputHost::GoToLineCommand()
{
    app_.MainFrame()->Router().Execute(cmd::kGoToLine);
}

std::optional<std::string> ShellOutputHost::ChooseSavePath()
{
    QFileDialog dialog(app_.MainFrame(), "Save to", QString(), "All Files(*)");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (app_.ExecDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

UserPrompt& ShellOutputHost::Prompt()
{
    return app_.Prompt();
}
