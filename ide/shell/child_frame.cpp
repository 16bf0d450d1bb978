/*
 * Keeps one document's panes in nested splitters: a vertical splitter holds the rows, and each row
 * is a horizontal splitter holding views made by the template. No separate record of the layout
 * exists, so the counts, pane lookup and focus search all read the splitters themselves. SetSplit
 * is where the grid changes after construction, and it leaves every row with the same number of
 * columns.
 */
#include "child_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSplitter>
#include <algorithm>

#include "command_ids.h"
#include "toolbar_pictures.h"

namespace {

constexpr int kEvenShare = 1000;

}  // namespace

CChildFrame::CChildFrame(ShellDocument& document, const DocumentTemplate& tmpl,
                         std::function<bool(CChildFrame*)> may_close)
    : document_(document), template_(tmpl), may_close_(std::move(may_close))
{
    // An accepted close also deletes the frame, so a pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // A sheet of paper, rather than the toolkit's own emblem, in the title bar and, while the
    // window is maximised, in the menu bar.
    setWindowIcon(own_toolbar_picture(cmd::kFileNew));
    rows_ = new QSplitter(Qt::Vertical, this);
    auto* first_row = new QSplitter(Qt::Horizontal, rows_);
    first_row->addWidget(MakeView());
    rows_->addWidget(first_row);
    setWidget(rows_);
    connect(&document_, &ShellDocument::titleChanged, this, &CChildFrame::UpdateCaption);
    UpdateCaption();
}

QWidget* CChildFrame::MakeView()
{
    // The view starts without a parent; the row splitter it is added to takes ownership.
    QWidget* view = template_.create_view(document_, nullptr);
    view->setMinimumSize(kMinPaneSize, kMinPaneSize);
    return view;
}

void CChildFrame::UpdateCaption()
{
    setWindowTitle(QString::fromStdString(document_.GetTitle()));
}

int CChildFrame::Rows() const
{
    return rows_->count();
}

int CChildFrame::Columns() const
{
    // The first row speaks for all of them, because SetSplit gives each row the same number of
    // panes.
    return static_cast<QSplitter*>(rows_->widget(0))->count();
}

int CChildFrame::PaneCount() const
{
    int count = 0;
    for (int row = 0; row < rows_->count(); ++row)
        count += static_cast<QSplitter*>(rows_->widget(row))->count();
    return count;
}

QWidget* CChildFrame::Pane(int row, int column) const
{
    if (row < 0 || row >= rows_->count())
        return nullptr;
    auto* panes = static_cast<QSplitter*>(rows_->widget(row));
    return column >= 0 && column < panes->count() ? panes->widget(column) : nullptr;
}

// Plain delete takes a widget out of its splitter at once, so the counts drop and the loops end; a
// deferred delete would leave them spinning. Going from 2 x 2 to 1 x 1 deletes the second row with
// both its panes, then the second pane of the first row.
void CChildFrame::SetSplit(int rows, int columns)
{
    rows = std::clamp(rows, 1, kMaxRows);
    columns = std::clamp(columns, 1, kMaxColumns);
    // Rows and panes beyond the new layout go; the first pane always stays.
    while (rows_->count() > rows)
        delete rows_->widget(rows_->count() - 1);
    while (rows_->count() < rows)
        rows_->addWidget(new QSplitter(Qt::Horizontal, rows_));
    // Rows just added are still empty here and get their views in this pass.
    for (int row = 0; row < rows; ++row) {
        auto* panes = static_cast<QSplitter*>(rows_->widget(row));
        while (panes->count() > columns)
            delete panes->widget(panes->count() - 1);
        while (panes->count() < columns)
            panes->addWidget(MakeView());
        // A new split shares the room evenly; the splitter scales these shares to its size.
        panes->setSizes(QList<int>(columns, kEvenShare));
    }
    rows_->setSizes(QList<int>(rows, kEvenShare));
}

void CChildFrame::ToggleSplit()
{
    if (PaneCount() > 1)
        SetSplit(1, 1);
    else
        SetSplit(kMaxRows, kMaxColumns);
}

QWidget* CChildFrame::ActivePane() const
{
    QWidget* focus = QApplication::focusWidget();
    // Focus often sits on a widget inside the view, hence the ancestor test. Column positions a
    // row lacks come back from Pane as null and are skipped.
    for (int row = 0; row < Rows(); ++row)
        for (int column = 0; column < kMaxColumns; ++column)
            if (QWidget* pane = Pane(row, column); pane && focus &&
                                                   (pane == focus || pane->isAncestorOf(focus)))
                return pane;
    return Pane(0, 0);
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    // Without a callback the frame closes unasked.
    if (may_close_ && !may_close_(this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
