// The range picker's window.
#include "mapping_range_picker.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// Lets the user put a range together from two lists of block addresses. The constructor fills one
// list with block starts and the other with block ends, both bounded by the maximum of the chosen
// space. Accepting joins the two current entries into the text that GetRange returns. The two ids
// serve as the lists' object names.
constexpr int kStartListId = 2383;
constexpr int kStopListId = 2382;

// A list one line high with a scroll bar, stepping through its entries.
QListWidget* one_line_list(const std::vector<std::string>& entries, int id, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::number(id));
    list->setUniformItemSizes(true);
    for (const std::string& entry : entries)
        list->addItem(QString::fromStdString(entry));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The height is taken from the first row's size hint, so the entries must be added before
    // this.
    list->setFixedHeight(list->sizeHintForRow(0) + 2 * list->frameWidth());
    // With the first entry current in both lists, OK without a choice gives the first block,
    // 000000h-000FFFh.
    list->setCurrentRow(0);
    return list;
}

}  // namespace

CMapRangeDlg::CMapRangeDlg(QWidget* parent, MapSpace space, const AddressMaxima& maxima)
    : QDialog(parent)
{
    const std::uint32_t maximum = space == MapSpace::Code ? maxima.code : maxima.data;
    setWindowTitle("Linker General Options");
    auto* group = new QGroupBox("Mapping", this);
    auto* grid = new QGridLayout(group);
    start_list_ = one_line_list(picker_starts(maximum), kStartListId, group);
    stop_list_ = one_line_list(picker_stops(maximum), kStopListId, group);
    grid->addWidget(new QLabel("Choose start address:", group), 0, 0);
    grid->addWidget(start_list_, 0, 1);
    grid->addWidget(new QLabel("Choose stop address:", group), 1, 0);
    grid->addWidget(stop_list_, 1, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

void CMapRangeDlg::accept()
{
    const QListWidgetItem* start = start_list_->currentItem();
    const QListWidgetItem* stop = stop_list_->currentItem();
    // A list has no current entry when it is empty, as with a maximum of 0; range_ then stays
    // empty although the dialog is accepted.
    if (start && stop)
        range_ = start->text().toStdString() + "-" + stop->text().toStdString();
    QDialog::accept();
}
