// The file named on the command line: a project file (".prx" in any case) opens as the project
// and nothing else; any other file opens as an editor document and nothing else.
#pragma once

#include <QStringList>
#include <string>

enum class StartFileKind { None, Project, Document };

struct StartFile {
    StartFileKind kind = StartFileKind::None;
    std::string path;
};

// From the program's arguments (the program's own name first); options ("-..." and Qt's own,
// which QApplication has taken out already) are passed over.
StartFile ClassifyStartFile(const QStringList& arguments);
