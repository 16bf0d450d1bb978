#include "debug_list_ctrl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>

namespace {

// A header whose cursor stays the normal arrow, also over the one divider that can be dragged.
class ArrowCursorHeader : public QHeaderView {
public:
    explicit ArrowCursorHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
    {
        setCursor(Qt::ArrowCursor);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        QHeaderView::mouseMoveEvent(event);
        viewport()->setCursor(Qt::ArrowCursor);
    }
};

}  // namespace

DebugColumnWidths split_debug_columns(int width)
{
    return {width / 3, width * 2 / 3};
}

CDebugListCtrl::CDebugListCtrl(QWidget* parent, int id, int width) : QTableWidget(0, 2, parent)
{
    setObjectName(QString::number(id));
    setHorizontalHeader(new ArrowCursorHeader(this));
    setHorizontalHeaderLabels({"Variable", "Value"});
    verticalHeader()->hide();
    // No frame: the columns share the list's whole width, so nothing lies beyond the view.
    setFrameShape(QFrame::NoFrame);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QHeaderView* header = horizontalHeader();
    header->setMinimumSectionSize(1);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Interactive);
    header->setSectionResizeMode(1, QHeaderView::Fixed);   // its divider does not drag
    connect(header, &QHeaderView::sectionResized, this, &CDebugListCtrl::OnSectionResized);
    SetColumns(width);
}

void CDebugListCtrl::SetColumns(int width)
{
    m_nWidth = width;
    const DebugColumnWidths widths = split_debug_columns(width);
    laying_out_ = true;
    horizontalHeader()->resizeSection(0, widths.variable);
    horizontalHeader()->resizeSection(1, widths.value);
    horizontalScrollBar()->setValue(0);
    laying_out_ = false;
}

void CDebugListCtrl::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    // The list's own width, frame included, is what the columns share.
    SetColumns(width());
}

void CDebugListCtrl::OnSectionResized(int section, int, int new_size)
{
    if (laying_out_ || section != 0)
        return;
    laying_out_ = true;
    horizontalHeader()->resizeSection(1, std::max(0, m_nWidth - new_size));
    laying_out_ = false;
}
