// How the IDE runs its modal dialogs: normally the dialog's own loop; a test puts a function of
// its own in place, which fills the dialog and closes it as a user would.
#pragma once

#include <QDialog>
#include <functional>

using DialogExec = std::function<int(QDialog& dialog)>;

inline int exec_dialog(const DialogExec& exec, QDialog& dialog)
{
    return exec ? exec(dialog) : dialog.exec();
}
