// The dialog that chooses files to add to the project: Qt's own open dialog (not the desktop's,
// whose buttons cannot be named), several existing files, titled "Add to project", its OK
// button reading "&Add".
#pragma once

#include <QFileDialog>
#include <string>
#include <vector>

class CAddToProject : public QFileDialog {
    Q_OBJECT
public:
    CAddToProject(QWidget* parent, const QString& directory);

    std::vector<std::string> ChosenPaths() const;
};

// The kinds of files a project holds, in the dialog's filter form.
extern const char* const kAddToProjectFilter;
