/*
 * Builds the debugging docks as plain widget trees: each dock creates its content, gives it a
 * number as object name and installs it as the dock's widget. Qt's parent ownership keeps the
 * widgets alive, so the stored pointers serve for access and are not deleted here. Variables and
 * Watch are one class, given different tabs by two factory functions.
 */
#include "debug_bars.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QPainter>
#include <QTabWidget>

#include "bar_state.h"
#include "command_ids.h"
#include "debug_list_ctrl.h"

namespace {

constexpr int kMemoryTabsId = 101;
constexpr int kListTabsId = 1;

QTabWidget* make_tabs(QWidget* parent, int id)
{
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(QString::number(id));
    tabs->setTabPosition(QTabWidget::South);
    tabs->setDocumentMode(true);
    tabs->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    return tabs;
}

}  // namespace

CMemoryWindow::CMemoryWindow(QWidget* parent, const QString& name, int id)
    : QAbstractScrollArea(parent)
{
    setObjectName(QString::number(id));
    setWindowTitle(name);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void CMemoryWindow::paintEvent(QPaintEvent*)
{
    // A scroll area draws on its viewport, not on itself, so the painter must be opened there.
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
}

CMemoryBar::CMemoryBar(QWidget* parent) : QDockWidget("Memory", parent)
{
    tabs_ = make_tabs(this, kMemoryTabsId);
    // Pane ids follow the order of the names, from 1 for DATA to 6 for SFR; reordering the list
    // renumbers them.
    int id = 1;
    for (const char* name : {"DATA", "CODE", "XDATA", "BDATA", "DDATA", "SFR"}) {
        auto* pane = new CMemoryWindow(tabs_, name, id++);
        tabs_->addTab(pane, name);
    }
    setWidget(tabs_);
}

CStackBar::CStackBar(QWidget* parent) : QDockWidget("Stack", parent)
{
    list_ = new QListWidget(this);
    list_->setObjectName(QString::number(res::kStackList));
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    // The list scrolls sideways as far as its widest row.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(list_);
}

CDebugListBar::CDebugListBar(const QString& caption, QWidget* parent, const std::vector<Tab>& tabs)
    : QDockWidget(caption, parent)
{
    tabs_ = make_tabs(this, kListTabsId);
    for (const Tab& tab : tabs) {
        // The width is just a starting value: 100 gives columns of 33 and 66, and the list divides
        // its real width again when it is resized.
        auto* list = new CDebugListCtrl(tabs_, tab.id, kDefaultBarSize);
        tabs_->addTab(list, tab.name);
        // Kept in tab order, so List(i) is the list on tab i as long as the tabs are not moved.
        lists_.push_back(list);
    }
    setWidget(tabs_);
}

CDebugListBar* make_variables_bar(QWidget* parent)
{
    return new CDebugListBar("Varibles", parent,
                             {{"Global", 12004}, {"Local", 12009}, {"this", 12010}});
}

CDebugListBar* make_watch_bar(QWidget* parent)
{
    return new CDebugListBar("Watch", parent,
                             {{"Watch 1", 12005}, {"Watch 2", 12006}, {"Watch 3", 12007},
                              {"Watch 4", 12008}});
}
