// The Remove Files From Project dialog (4101): the project's files in a sorted list, several
// selectable; "&Remove" hands back the selected ones in the list's order.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;

class CRemoveFilesDlg : public QDialog {
    Q_OBJECT
public:
    CRemoveFilesDlg(QWidget* parent, std::vector<std::string> files);

    // On entry the files offered; after "&Remove" those chosen, top to bottom; after Cancel
    // as they were.
    const std::vector<std::string>& Files() const { return files_; }
    QListWidget* List() const { return list_; }

    void accept() override;

private:
    std::vector<std::string> files_;
    QListWidget* list_;
};
