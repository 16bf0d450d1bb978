// One list of the output bar: Build, Debug, Find in Files 1 or Find in Files 2. Each line may
// carry the file and the line it speaks of; a double click opens that file there (with the
// error mark in the Build list, without it in the Find in Files lists, at no particular line
// in the Debug list), or says that the file is no longer there. Its context menu clears, copies, saves the lines and runs Go To Line.
#pragma once

#include <QListWidget>
#include <string>
#include <vector>

class OutputHost;
class QMenu;

enum class OutputKind { Build = 0, Debug = 1, FindInFiles1 = 2, FindInFiles2 = 3 };

class COutputList : public QListWidget {
    Q_OBJECT
public:
    COutputList(OutputKind kind, OutputHost& host, QWidget* parent);

    OutputKind Kind() const { return kind_; }
    // Appends `text`; `file` empty gives the line no target. True when the list took it.
    bool AddLine(const QString& text, const std::string& file = {}, long line = 0);
    std::vector<std::string> Lines() const;
    // The line's target; an empty file for a line without one.
    std::string FileOf(int row) const;
    long LineOf(int row) const;

    // The context menu's commands.
    void OnClear();
    void OnCopy();
    void OnCopyAll();
    void OnSaveTo();
    void OnGoToError();
    // The four list commands need at least one line.
    bool HasLines() const { return count() > 0; }
    // The context menu with its items enabled by their rules; the caller owns it.
    QMenu* CreateContextMenu();
    // What a double click on `row` does.
    void OpenLine(int row);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void RunCommand(int id);

    OutputKind kind_;
    OutputHost& host_;
};
