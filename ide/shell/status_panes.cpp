/*
 * Builds the permanent panes from one table and keeps their labels in table order, so a pane's
 * index is its row: 0 is the "============" pane and 3 the "OVR" one. Reordering the table
 * therefore changes which pane SetText writes to.
 */
#include "status_panes.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

struct PaneSize {
    int id;            // the string that sizes it, or the indicator's own id
    const char* sizing;
};

const PaneSize kPanes[] = {
    {32855, "============"}, {32853, "========="}, {32854, "========"},
    {59141, "OVR"},          {32856, "Read"},      {59137, "CAP"},
    {59138, "NUM"},          {59139, "SCRL"},
};

}  // namespace

StatusPanes::StatusPanes(QStatusBar* bar)
{
    const QFontMetrics metrics(bar->font());
    for (const PaneSize& pane : kPanes) {
        auto* label = new QLabel(bar);
        label->setObjectName(QString::number(pane.id));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        // The sizing text is only measured, never shown; a new pane starts blank.
        label->setMinimumWidth(metrics.horizontalAdvance(pane.sizing) + 8);
        bar->addPermanentWidget(label);
        panes_.push_back(label);
    }
}

void StatusPanes::SetText(std::size_t pane, const QString& text)
{
    // An index past the last pane is ignored.
    if (pane < panes_.size())
        panes_[pane]->setText(text);
}

void StatusPanes::Clear()
{
    for (QLabel* pane : panes_)
        pane->clear();
}
