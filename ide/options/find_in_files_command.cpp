/*
 * Runs one search from the question to the count. The dialog starts from the editor's selection
 * and a start folder; after Find, the modified documents are saved if the options ask for it. A
 * cancelled dialog or save returns nothing before a pane is activated.
 */
#include "find_in_files_command.h"

#include "file_masks.h"

std::optional<int> FindInFilesCommand::OnFindInFiles()
{
    FindInFilesFields fields;
    fields.find_text = host_.SelectedText();
    fields.folder = start_folder(QString::fromStdString(host_.ProjectDir()),
                                 QString::fromStdString(host_.InstallDir()));
    CFindInFilesDialog dialog(
        histories_, host_.GetProfile(), fields,
        [this](QWidget* owner, const QString& title) { return host_.ChooseFolder(owner, title); },
        host_.DialogParent());
    if (!host_.RunDialog(dialog))
        return std::nullopt;
    if (host_.Options().m_bSaveBeforeTools && !host_.SaveAllDocuments())
        return std::nullopt;
    // A reference into the dialog, which stays alive until the command returns.
    const FindInFilesFields& chosen = dialog.Fields();
    const bool pane_2 = chosen.output_to_pane_2;
    host_.ActivatePane(pane_2);
    const int found = FindInFiles(chosen.find_text, split_masks(chosen.masks), chosen.folder,
                                  find_in_files_flags(chosen), host_.Pane(pane_2),
                                  [this] { return host_.SearchCancelled(); });
    host_.SearchEnded();
    return found;
}
