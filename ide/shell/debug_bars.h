// The four bars that prepare for debugging: Memory (a tab per memory space), Stack (a list),
// Variables (Global, Local, this) and Watch (Watch 1 to 4). They stay empty: nothing in the IDE
// fills them yet. Captions and ids are the main window's.
#pragma once

#include <QAbstractScrollArea>
#include <QDockWidget>
#include <vector>

class CDebugListCtrl;
class QListWidget;
class QTabWidget;

// One memory space's pane: its window colour and both scroll bars, nothing else.
class CMemoryWindow : public QAbstractScrollArea {
    Q_OBJECT
public:
    CMemoryWindow(QWidget* parent, const QString& name, int id);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CMemoryBar : public QDockWidget {
    Q_OBJECT
public:
    explicit CMemoryBar(QWidget* parent);
    QTabWidget* Tabs() const { return tabs_; }

private:
    QTabWidget* tabs_;
};

class CStackBar : public QDockWidget {
    Q_OBJECT
public:
    explicit CStackBar(QWidget* parent);
    QListWidget* List() const { return list_; }

private:
    QListWidget* list_;
};

// A bar of debug lists on tabs; Variables and Watch differ only in their tabs.
class CDebugListBar : public QDockWidget {
    Q_OBJECT
public:
    struct Tab {
        const char* name;
        int id;
    };

    CDebugListBar(const QString& caption, QWidget* parent, const std::vector<Tab>& tabs);
    QTabWidget* Tabs() const { return tabs_; }
    CDebugListCtrl* List(int index) const { return lists_.at(std::size_t(index)); }

private:
    QTabWidget* tabs_;
    std::vector<CDebugListCtrl*> lists_;
};

CDebugListBar* make_variables_bar(QWidget* parent);
CDebugListBar* make_watch_bar(QWidget* parent);
