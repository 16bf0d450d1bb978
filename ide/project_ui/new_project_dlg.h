// The New Project dialog (3001): the project's name and the folder it is made in. The location
// shows where the project's directory will be, the folder followed by the name; "&Create" is
// enabled exactly when both the name and the location are there.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;

class CNewProjectDlg : public QDialog {
    Q_OBJECT
public:
    // Asks for a folder ("..."); nothing when the user cancelled.
    using FolderChooser = std::function<std::optional<std::string>(QWidget* owner)>;

    explicit CNewProjectDlg(QWidget* parent, FolderChooser choose_folder = {});

    std::string Name() const;
    std::string Location() const;
    std::string Folder() const { return folder_; }

    QLineEdit* NameEdit() const { return name_; }
    QLineEdit* LocationEdit() const { return location_; }
    QPushButton* BrowseButton() const { return browse_; }
    QPushButton* CreateButton() const { return create_; }

    // "...": the folder browser; a chosen folder gives the location anew.
    void OnBrowse();
    // Takes `folder` as the browser's choice.
    void ChooseFolder(const std::string& folder);

private:
    void OnNameChanged();
    void UpdateLocation();
    void UpdateCreateButton();

    FolderChooser choose_folder_;
    std::string folder_;   // empty until a folder has been chosen
    QLineEdit* name_;
    QLineEdit* location_;
    QPushButton* browse_;
    QPushButton* create_;
};
