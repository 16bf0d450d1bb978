/*
 * Builds a row of tabs along the bottom edge, each holding one output list, and brings the list of
 * a requested kind to the front.
 */
#include "output_bar.h"

#include <QFontDatabase>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kTabWindowId = 101;

}  // namespace

COutputBar::COutputBar(OutputHost& host, QWidget* parent) : QWidget(parent)
{
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QString::number(kTabWindowId));
    tabs_->setTabPosition(QTabWidget::South);
    tabs_->setDocumentMode(true);
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // The loop turns each index into an OutputKind, so the names must follow the order of that
    // enumeration, with one for every place in lists_.
    const char* names[] = {"Build", "Debug", "Find in Files 1", "Find in Files 2"};
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        lists_[i] = new COutputList(static_cast<OutputKind>(i), host, tabs_);
        lists_[i]->setFont(font);
        tabs_->addTab(lists_[i], names[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
}

void COutputBar::Activate(OutputKind kind)
{
    tabs_->setCurrentWidget(&List(kind));
}
