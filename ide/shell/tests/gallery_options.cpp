/*
 * Drives the Options sheet and the Find in Files dialog of a running IDE through a series of
 * states and calls the picture callback at each one. For each dialog an answer is queued first and
 * the command is executed through the main frame's router afterwards, so the answer is waiting
 * when the dialog runs. The answer gets a plain QDialog and narrows it by a reference
 * dynamic_cast, which throws std::bad_cast if another dialog turns up.
 */
#include "gallery_options.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QTabWidget>
#include <QTimer>

#include "color_combo.h"
#include "command_ids.h"
#include "dirs_page.h"
#include "find_in_files_dialog.h"
#include "format_page.h"
#include "ide_app.h"
#include "options_commands.h"
#include "options_sheet.h"

namespace {

void shoot_options_sheet(const ShootScreen& shoot, COptionsPropertySheet& sheet)
{
    sheet.show();
    sheet.Tabs()->setCurrentIndex(0);
    shoot("options-editor");

    sheet.Tabs()->setCurrentIndex(1);
    shoot("options-format");
    COptionsFormatPropertyPage& format = sheet.FormatPage();
    format.ColorsList().setCurrentRow(6);   // Keyword: blue, one of the swatches
    format.ColorCombo().showPopup();
    shoot("options-format-colors");
    format.ColorCombo().hidePopup();

    sheet.Tabs()->setCurrentIndex(2);
    COptionDirsPropPage& dirs = sheet.DirsPage();
    dirs.Includes().BeginEditNew();
    dirs.Includes().Edit()->setText("/opt/korvantis/Include/xa");
    shoot("options-directory-edit");
    dirs.Includes().EndEdit(true);
}

void shoot_find_in_files_dialog(const ShootScreen& shoot, CFindInFilesDialog& dialog,
                                const std::filesystem::path& folder)
{
    using namespace find_in_files_ids;
    dialog.show();
    dialog.ControlAs<QComboBox>(kFolder)->setEditText(QString::fromStdString(folder.string()));
    dialog.ControlAs<QComboBox>(kFindText)->setEditText("count");
    shoot("find-in-files");
    // Queued before the click, because a menu that runs its own event loop holds click() until it
    // closes. The timer then fires inside that loop, takes the picture and closes the menu so that
    // click() can return.
    QTimer::singleShot(0, [&shoot] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            shoot("find-in-files-menu");
            menu->close();
        }
    });
    dialog.ControlAs<QAbstractButton>(kMenuButton)->click();
    // Set again after the menu has closed, so the search is for "count" whatever the menu did to
    // the box.
    dialog.ControlAs<QComboBox>(kFindText)->setEditText("count");
    dialog.ControlAs<QAbstractButton>(kRegularExpression)->setChecked(false);
    dialog.accept();
}

}  // namespace

void shoot_options_and_find_in_files(const ShootScreen& shoot, CIdeApp& app,
                                     const QueueDialogAnswer& queue,
                                     const std::filesystem::path& folder)
{
    OptionsCommands commands(app);
    queue([&shoot](QDialog& dialog) {
        shoot_options_sheet(shoot, dynamic_cast<COptionsPropertySheet&>(dialog));
        dialog.hide();
        // The sheet ends as if cancelled, although a directory row was edited for its picture.
        return int(QDialog::Rejected);
    });
    app.MainFrame()->Router().Execute(cmd::kToolsOptions);

    queue([&shoot, &folder](QDialog& dialog) {
        shoot_find_in_files_dialog(shoot, dynamic_cast<CFindInFilesDialog&>(dialog), folder);
        dialog.hide();
        return dialog.result();
    });
    app.MainFrame()->OutputBar()->show();
    app.MainFrame()->Router().Execute(cmd::kFindInFiles);
    shoot("find-in-files-results");
}
