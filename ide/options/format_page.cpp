/*
 * Edits the colour scheme in place as the user works. Each step first calls ReadControls, which
 * copies the controls into the page's fields, and then acts on those fields. OnWindowChange
 * carries the scheme into the controls; Apply carries the controls back into the scheme and, with
 * a valid font, refreshes the sample. Only the editor window sets scheme_; for the others it is
 * null and the steps write nothing to a scheme. The lists' signals are blocked while code changes
 * them, so their handlers do not run on half-filled controls.
 */
#include "format_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cstdlib>

#include "color_combo.h"
#include "font_face_combo.h"
#include "font_size.h"
#include "font_size_combo.h"
#include "sample_static.h"

using namespace format_page_ids;

namespace {

// The list's selected row's data, -1 when no row is selected.
int selected_data(const QListWidget& list)
{
    const QListWidgetItem* item = list.currentItem();
    return item && item->isSelected() ? item->data(Qt::UserRole).toInt() : -1;
}

void add_row(QListWidget& list, const QString& text, int data)
{
    // Giving the list to the constructor inserts the item and makes the list its owner.
    auto* item = new QListWidgetItem(text, &list);
    item->setData(Qt::UserRole, data);
}

void select_row(QListWidget& list, int row)
{
    // SelectWindow and OnWindowChange do the follow-up work themselves, so the selection signal is
    // held back to keep it from being done twice.
    const QSignalBlocker blocker(list);
    list.setCurrentRow(row);
}

// The largest size in points the page takes: beyond it the pixel height would overflow.
constexpr int kLargestPoints = 1638;

// The number a size text begins with, blanks first; -1 when it holds no positive number or one
// above the largest size.
int size_of_text(const QString& text)
{
    bool ok = false;
    // The whole trimmed text must be a number: " 8" gives 8, while "0", "1639" and "12pt" give -1.
    const int points = text.trimmed().toInt(&ok);
    return ok && points > 0 && points <= kLargestPoints ? points : -1;
}

}  // namespace

COptionsFormatPropertyPage::COptionsFormatPropertyPage(CEditorColorScheme& scheme,
                                                       const FontCatalog& fonts,
                                                       int logical_dpi, const SettingsHost& host,
                                                       QWidget* parent)
    : CSettingsPage(kDialog, host, parent), application_scheme_(scheme), fonts_(fonts),
      logical_dpi_(logical_dpi)
{
    CreateControls();
    SetHelpEntries({{kGetDefault, kGetDefault},
                    {kItemColor, kItemColor},
                    {kFont, kFont},
                    {kSize, kSize},
                    {kColors, kColors},
                    {kWindow, kWindow},
                    {kSample, kSample}});
}

void COptionsFormatPropertyPage::CreateControls()
{
    window_list_ = AddControl(kWindow, new QListWidget);
    colors_list_ = AddControl(kColors, new QListWidget);
    color_combo_ = AddControl(kItemColor, new CColorCombo);
    face_combo_ = AddControl(kFont, new CFontFaceCombo(fonts_));
    size_combo_ = AddControl(kSize, new CFontSizeCombo(fonts_, logical_dpi_));
    sample_ = AddControl(kSample, new CSampleStatic);
    get_default_ = AddControl(kGetDefault, new QPushButton("Get Default"));

    auto* sample_group = new QGroupBox("Sample");
    auto* sample_layout = new QVBoxLayout(sample_group);
    sample_layout->addWidget(sample_);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Window:"), 0, 0);
    layout->addWidget(window_list_, 1, 0);
    layout->addWidget(new QLabel("Colors:"), 2, 0);
    layout->addWidget(colors_list_, 3, 0, 3, 1);
    layout->addWidget(new QLabel("Font:"), 0, 1);
    layout->addWidget(face_combo_, 1, 1, Qt::AlignTop);
    layout->addWidget(new QLabel("Size:"), 0, 2);
    layout->addWidget(size_combo_, 1, 2, Qt::AlignTop);
    layout->addWidget(new QLabel("Item Color:"), 2, 1);
    layout->addWidget(color_combo_, 3, 1, Qt::AlignTop);
    layout->addWidget(get_default_, 3, 2, Qt::AlignTop);
    layout->addWidget(sample_group, 4, 1, 2, 2);
    window_list_->setMaximumHeight(80);

    connect(window_list_, &QListWidget::itemSelectionChanged, this, [this] { OnWindowChange(); });
    connect(colors_list_, &QListWidget::itemSelectionChanged, this,
            [this] { OnColorItemChange(); });
    // activated comes only from a choice by the user, so filling the combos from code does not run
    // Apply. The lists' selection signal also comes from changes made in code, which is why those
    // are blocked.
    connect(color_combo_, &QComboBox::activated, this, [this] { Apply(); });
    connect(face_combo_, &QComboBox::activated, this, [this] { OnFontChange(); });
    connect(size_combo_, &QComboBox::activated, this, [this] { Apply(); });
    connect(get_default_, &QPushButton::clicked, this, [this] { OnGetDefault(); });
}

void COptionsFormatPropertyPage::OnInitDialog()
{
    {
        const QSignalBlocker blocker(window_list_);
        add_row(*window_list_, "All Windows", int(FormatWindow::All));
        add_row(*window_list_, "Workspace Window", int(FormatWindow::Workspace));
        add_row(*window_list_, "Output Window", int(FormatWindow::Output));
        add_row(*window_list_, "Editor Window", int(FormatWindow::Editor));
    }
    SelectWindow(FormatWindow::Editor);
}

void COptionsFormatPropertyPage::SelectWindow(FormatWindow window)
{
    // The rows must exist before one is looked for. A window not in the list keeps the old
    // selection, but the window step still runs.
    EnsureInitialized();
    for (int row = 0; row < window_list_->count(); ++row)
        if (window_list_->item(row)->data(Qt::UserRole).toInt() == int(window))
            select_row(*window_list_, row);
    OnWindowChange();
}

void COptionsFormatPropertyPage::ReadControls()
{
    window_data_ = selected_data(*window_list_);
    color_item_ = selected_data(*colors_list_);
    color_ = color_combo_->SelectedColor();
    scheme_ = window_data_ == int(FormatWindow::Editor) ? &application_scheme_ : nullptr;
    face_ = face_combo_->SelectedFace();
    // This is more than a read: ReadSize may add a typed size to the combo's list.
    size_ = ReadSize();
}

int COptionsFormatPropertyPage::ReadSize()
{
    const int index = size_combo_->currentIndex();
    const QString typed = size_combo_->currentText();
    // Typing alone leaves currentIndex where it was, so the text is compared with that entry. With
    // "10" selected and "13" typed they differ: for a scalable face "13" is added, selected and
    // returned, while for a bitmap face the result is -1 and Apply leaves the font as it is.
    if (index >= 0 && size_combo_->itemText(index) == typed)
        return size_of_text(typed);
    if (face_combo_->SelectedFontType() != CFontSizeCombo::kScalable)
        return -1;
    const int points = size_of_text(typed);
    if (points < 0)
        return -1;
    size_combo_->addItem(typed.trimmed());
    size_combo_->setCurrentIndex(size_combo_->count() - 1);
    return points;
}

void COptionsFormatPropertyPage::OnWindowChange()
{
    ReadControls();
    {
        const QSignalBlocker blocker(colors_list_);
        colors_list_->clear();
    }
    // Clearing the combos from code sends no activated signal, so OnFontChange is called by hand;
    // it finds no face and empties the size list.
    if (!scheme_) {
        color_combo_->setCurrentIndex(-1);
        face_combo_->setCurrentIndex(-1);
        OnFontChange();
        return;
    }
    {
        const QSignalBlocker blocker(colors_list_);
        for (std::uint32_t item = 0; item < scheme_->GetItemCount(); ++item)
            add_row(*colors_list_, QString::fromStdString(scheme_->GetItemName(item)),
                    int(item));
    }
    // The blocked selection does not run OnColorItemChange, so the colour of item 0 is loaded
    // here.
    select_row(*colors_list_, 0);
    color_combo_->SelectColor(scheme_->GetColor(0));
    const LogFont& font = scheme_->GetFont();
    face_combo_->SelectFace(font.lfFaceName);
    size_combo_->FillSizes(font.lfFaceName, face_combo_->SelectedFontType(), font.lfHeight);
    ShowSchemeFont();
}

void COptionsFormatPropertyPage::OnColorItemChange()
{
    ReadControls();
    if (scheme_ && color_item_ >= 0)
        color_combo_->SelectColor(scheme_->GetColor(std::uint32_t(color_item_)));
}

void COptionsFormatPropertyPage::OnFontChange()
{
    ReadControls();
    if (face_.empty()) {
        size_combo_->clear();
        return;
    }
    // Height 0 selects the first size, so a newly chosen scalable face starts at 8 points. Apply
    // has to come after this, as it reads the size again from the rebuilt list.
    size_combo_->FillSizes(face_, face_combo_->SelectedFontType(), 0);
    Apply();
}

void COptionsFormatPropertyPage::Apply()
{
    ReadControls();
    if (!scheme_)
        return;
    if (color_item_ >= 0 && color_)
        scheme_->SetColor(std::uint32_t(color_item_), *color_);
    // Colour and font are taken separately, so a size that is no number still lets the colour
    // through.
    if (!face_.empty() && size_ > 0) {
        LogFont font;
        // At 96 dpi, 12 points become 12 * 96 / 72 = 16 pixels.
        font.lfHeight = std::abs(MulDiv(size_, logical_dpi_, 72));
        font.lfFaceName = face_;
        scheme_->SetFont(font);
        ShowSchemeFont();
    }
}

void COptionsFormatPropertyPage::OnGetDefault()
{
    ReadControls();
    if (!scheme_)
        return;
    scheme_->SetDefaults();
    // Reloads the controls from the defaults, which also moves the colour selection back to the
    // first item.
    OnWindowChange();
}

void COptionsFormatPropertyPage::ShowSchemeFont()
{
    // scheme_ must not be null here; both callers have tested it.
    sample_->SetFont(scheme_->GetFont(), logical_dpi_);
}

void COptionsFormatPropertyPage::OnOK()
{
    // Picks up a size that was typed but not yet applied; earlier choices are in the scheme
    // already.
    Apply();
}
