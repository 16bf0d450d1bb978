/*
 * Lets the first argument after the program's name that is neither empty nor an option decide;
 * without one the kind is None and the path empty.
 */
#include "start_file.h"

StartFile ClassifyStartFile(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.isEmpty() || argument.startsWith('-'))
            continue;
        const bool project = argument.endsWith(".prx", Qt::CaseInsensitive);
        return {project ? StartFileKind::Project : StartFileKind::Document,
                argument.toStdString()};
    }
    return {};
}
