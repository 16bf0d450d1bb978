/*
 * Sets up Qt's file dialog once, in the constructor, so that after running it a caller only has to
 * collect the selection as standard strings.
 */
#include "add_to_project.h"

// Qt splits the text at each double semicolon into one entry of the filter list.
const char* const kAddToProjectFilter =
    "C/C++ Files (*.cpp *.c *.h *.hpp);;Assembly Files (*.asm *.inc);;Text Files (*.txt);;"
    "Object Files (*.obj);;Libraries(*.lib)";

CAddToProject::CAddToProject(QWidget* parent, const QString& directory)
    : QFileDialog(parent, "Add to project", directory, kAddToProjectFilter)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFiles);
    setLabelText(QFileDialog::Accept, "&Add");
}

std::vector<std::string> CAddToProject::ChosenPaths() const
{
    std::vector<std::string> paths;
    for (const QString& path : selectedFiles())
        paths.push_back(path.toStdString());
    return paths;
}
