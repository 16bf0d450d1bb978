// The mapping dialogs' windows.
#include "mapping_dialog.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "linker_settings.h"
#include "list_box_button_bar.h"
#include "mapping_range_picker.h"

namespace {

// Runs the editing of one memory map from the project's settings to the list and back. The dialog
// fills the list from the map; the list checks a row as its editing ends and can fill it from the
// range picker; accept checks the rows again and replaces the map. Dialog and list share one
// MappingContext, whose settings and prompt must be set, while mark_modified and pick_range may be
// left empty.
std::uint32_t space_maximum(MapSpace space, const AddressMaxima& maxima)
{
    return space == MapSpace::Code ? maxima.code : maxima.data;
}

}  // namespace

CMapListBox::CMapListBox(MapSpace space, const MappingContext& context, QWidget* parent)
    : CListBoxEx(parent), space_(space), context_(context)
{
}

// A bad row is reported and its edit emptied, so the list removes it; the edit's text is taken
// in every case.
bool CMapListBox::OnEndEdit(int, bool)
{
    if (!check_range_row(EditorText(), space_, space_maximum(space_, context_.maxima),
                         *context_.prompt))
        SetEditorText("");
    return true;
}

void CMapListBox::OnBrowseButton(int)
{
    const std::optional<std::string> range = PickRange();
    // A cancelled picker gives no value, and the edit then keeps what was typed.
    if (range)
        SetEditText(*range);
}

std::optional<std::string> CMapListBox::PickRange()
{
    // A supplied function takes the place of the picker window, so a range can be picked without a
    // modal dialog.
    if (context_.pick_range)
        return context_.pick_range(this, space_);
    CMapRangeDlg picker(this, space_, context_.maxima);
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.GetRange();
}

CMappingDlg::CMappingDlg(QWidget* parent, MapSpace space, const MappingContext& context)
    : QDialog(parent), space_(space), context_(context)
{
    const bool code = space == MapSpace::Code;
    setWindowTitle(code ? "Code Mapping" : "Data Mapping");
    // The list keeps a reference to the context, so it is given the dialog's own copy, context_,
    // and not the constructor's parameter, which may be gone while the dialog is still open.
    if (code)
        list_ = new CCodeMapListBox(context_, this);
    else
        list_ = new CDataMapListBox(context_, this);
    list_->SetEditStyle(CListBoxEx::kBrowseStyle);
    bar_ = new CListBoxExButtonBar(code ? "&Code Mapping(xxxxxxh-xxxxxxh):"
                                        : "&Data Mapping(xxxxxxh-xxxxxxh):",
                                   this);
    bar_->setFixedHeight(CListBoxExButtonBar::kButtonHeight + 4);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout;
    column->addWidget(bar_);
    column->addWidget(list_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(column);
    layout->addWidget(buttons, 0, Qt::AlignTop);
    resize(440, 240);
    // Must stay last: it fills list_ and hands it to bar_, so both have to exist by now.
    OnInitDialog();
}

std::uint32_t CMappingDlg::Maximum() const
{
    return space_maximum(space_, context_.maxima);
}

void CMappingDlg::OnInitDialog()
{
    list_->clear();
    const CLinkerSettings& settings = *context_.settings;
    // Both arms are cast to the common base, so the choice yields one reference type and the map
    // is read in place.
    const CAddressMap& map = space_ == MapSpace::Code
                                 ? static_cast<const CAddressMap&>(*settings.GetCodeMap())
                                 : static_cast<const CAddressMap&>(*settings.GetDataMap());
    // An empty map still gives one row for the whole space. Pressing OK without a change then
    // stores that row as a range of its own.
    for (const std::string& row : mapping_rows(map, Maximum()))
        list_->AddRow(row);
    bar_->SetList(list_);
}

void CMappingDlg::accept()
{
    list_->EndEdit(false);   // a row still being edited counts as typed
    std::vector<std::string> rows;
    for (int row = 0; row < list_->RowCount(); ++row)
        rows.push_back(list_->RowText(row));
    CCodeMap map;
    // A bad row does not keep the dialog open: it is reported and left out, and the good rows are
    // stored.
    store_mapping_rows(rows, space_, Maximum(), *context_.prompt, map);
    // The same CCodeMap object carries the ranges for either space; only the setter differs.
    if (space_ == MapSpace::Code)
        context_.settings->SetCodeMap(map);
    else
        context_.settings->SetDataMap(map);
    // The map is in the project now, whatever becomes of the sheet: the project must be saved.
    if (context_.mark_modified)
        context_.mark_modified();
    QDialog::accept();
}

CCodeMappingDlg::CCodeMappingDlg(QWidget* parent, const MappingContext& context)
    : CMappingDlg(parent, MapSpace::Code, context)
{
}

CDataMappingDlg::CDataMappingDlg(QWidget* parent, const MappingContext& context)
    : CMappingDlg(parent, MapSpace::Data, context)
{
}
