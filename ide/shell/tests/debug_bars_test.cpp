/*
 * Checks the debugger's list and tab bars as live widgets: how the two columns share the width,
 * and which tabs each bar builds, in what order and under which object names. Qt widgets need an
 * application object, so each test calls test_application() before it constructs one. The column
 * tests show the list and process events before the first width is read, because resizing reaches
 * a widget through events.
 */
#include "debug_bars.h"

#include <QHeaderView>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "debug_list_ctrl.h"
#include "shell_test_app.h"

TEST(DebugListCtrl, ColumnsTakeAThirdAndTwoThirds)
{
    test_application();
    CDebugListCtrl list(nullptr, 12005, 100);
    EXPECT_EQ(list.horizontalHeaderItem(0)->text(), "Variable");
    EXPECT_EQ(list.horizontalHeaderItem(1)->text(), "Value");
    list.resize(300, 200);
    list.show();
    QApplication::processEvents();
    EXPECT_EQ(list.columnWidth(0), 100);
    EXPECT_EQ(list.columnWidth(1), 200);
    // 301 / 3 gives 100 and 602 / 3 gives 200, so one pixel belongs to neither column.
    list.resize(301, 200);
    QApplication::processEvents();
    EXPECT_EQ(list.columnWidth(0), 100);   // integer division, each
    EXPECT_EQ(list.columnWidth(1), 200);
}

TEST(DebugListCtrl, ValueTakesWhatTheFirstColumnLeaves)
{
    test_application();
    CDebugListCtrl list(nullptr, 12005, 100);
    list.resize(300, 200);
    list.show();
    QApplication::processEvents();
    // No events are processed before the widths are read, so Value must shrink within this call:
    // 300 - 120 = 180.
    list.horizontalHeader()->resizeSection(0, 120);
    EXPECT_EQ(list.columnWidth(0), 120);
    EXPECT_EQ(list.columnWidth(1), 180);
    // The divider of Value does not drag, and the list never scrolls sideways.
    EXPECT_EQ(list.horizontalHeader()->sectionResizeMode(1), QHeaderView::Fixed);
    EXPECT_EQ(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST(DebugBars, TabsAndTheirEmptyPanes)
{
    test_application();
    CMemoryBar memory(nullptr);
    // With no parent to delete them, these bars are owned by the unique_ptr.
    std::unique_ptr<CDebugListBar> variables(make_variables_bar(nullptr));
    std::unique_ptr<CDebugListBar> watch(make_watch_bar(nullptr));
    const struct {
        QTabWidget* tabs;
        std::vector<QString> names;
        std::vector<QString> ids;
    } bars[] = {
        {memory.Tabs(), {"DATA", "CODE", "XDATA", "BDATA", "DDATA", "SFR"},
         {"1", "2", "3", "4", "5", "6"}},
        {variables->Tabs(), {"Global", "Local", "this"}, {"12004", "12009", "12010"}},
        {watch->Tabs(), {"Watch 1", "Watch 2", "Watch 3", "Watch 4"},
         {"12005", "12006", "12007", "12008"}},
    };
    for (const auto& bar : bars) {
        // A fatal check, since a surplus tab would index past the end of names and ids below.
        ASSERT_EQ(bar.tabs->count(), int(bar.names.size()));
        for (int i = 0; i < bar.tabs->count(); ++i) {
            SCOPED_TRACE(bar.names[std::size_t(i)].toStdString());
            EXPECT_EQ(bar.tabs->tabText(i), bar.names[std::size_t(i)]);
            EXPECT_EQ(bar.tabs->widget(i)->objectName(), bar.ids[std::size_t(i)]);
        }
    }
    // Each memory tab has its own pane.
    EXPECT_NE(memory.Tabs()->widget(0), memory.Tabs()->widget(1));
    EXPECT_EQ(variables->windowTitle(), "Varibles");
    EXPECT_EQ(variables->List(0)->rowCount(), 0);
}
