// The linker's General category.
#include "linker_general_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shows the linker's general options as four check boxes and four address texts, and writes them
// back on OK. OnInitDialog builds the controls and fills them from the settings through
// ShowValues; from then on the user's edits live in the controls alone, until OnOK collects them
// with ReadControls and stores them. The two mapping buttons stand apart from this path and run
// modal dialogs on the project's settings. The control pointers are null until OnInitDialog has
// run, so ReadControls, ShowValues and OnDefault must come after it.
enum : int {
    kCaseSensitive = 2244, kWarnDuplicates = 2245, kBestFit = 2246, kOverlap = 2247,
    kMaxCode = 2249, kMaxData = 2250, kMaxXData = 2251, kMaxOnChip = 2252, kDefault = 2253,
    kCodeMapping = 2297, kDataMapping = 2298
};

}  // namespace

CLinkerGeneralPage::CLinkerGeneralPage(CLinkerSettings& set, const LinkerPageContext& context,
                                       const SettingsHost& host)
    : CCategoryPage(kTemplateId, host), set_(set), context_(context)
{
    SetHelpEntries({{kDefault, kDefault}, {kCaseSensitive, kCaseSensitive},
                    {kWarnDuplicates, kWarnDuplicates}, {kBestFit, kBestFit},
                    {kOverlap, kOverlap}, {kCodeMapping, kCodeMapping},
                    {kDataMapping, kDataMapping}, {kMaxCode, kMaxCode}, {kMaxData, kMaxData},
                    {kMaxXData, kMaxXData}, {kMaxOnChip, kMaxOnChip}});
}

void CLinkerGeneralPage::OnInitDialog()
{
    auto* layout = new QGridLayout(this);
    case_sensitive_ = make_check(*this, kCaseSensitive, "Case sensitive link");
    warn_duplicates_ = make_check(*this, kWarnDuplicates, "Warn on dublicate lib symbols");
    best_fit_ = make_check(*this, kBestFit, "Best fit algorithm");
    overlap_ = make_check(*this, kOverlap, "Overlap CODE and DATA");
    auto* flags = new QVBoxLayout;
    for (QWidget* box : {case_sensitive_, warn_duplicates_, best_fit_, overlap_})
        flags->addWidget(box);
    flags->addStretch(1);
    layout->addLayout(flags, 0, 0);

    auto* maxima = new QGroupBox("Architecture ( Max Address ):");
    auto* grid = new QGridLayout(maxima);
    // Each row carries the address of a member pointer, so the loop below sets max_code_ and the
    // other three members while it lays them out.
    const struct {
        const char* label;
        int id;
        QLineEdit** edit;
    } edits[] = {{"CODE ", kMaxCode, &max_code_},
                 {"DATA  ", kMaxData, &max_data_},
                 {"XDATA ", kMaxXData, &max_xdata_},
                 {"DATA on-chip", kMaxOnChip, &max_on_chip_}};
    int row = 0;
    for (const auto& edit : edits) {
        *edit.edit = make_edit(*this, edit.id);
        grid->addWidget(new QLabel(edit.label), row, 0);
        // The increment sits in the second call, so a label and its edit share a row: CODE gets
        // row 0 and DATA on-chip row 3.
        grid->addWidget(*edit.edit, row++, 1);
    }
    layout->addWidget(maxima, 0, 1);

    auto* code_mapping = AddControl(kCodeMapping, new QPushButton("&Code Mapping"));
    auto* data_mapping = AddControl(kDataMapping, new QPushButton("&Data Mapping"));
    auto* defaults = AddControl(kDefault, new QPushButton("Default"));
    connect(code_mapping, &QPushButton::clicked, this, [this] { OnCodeMapping(); });
    connect(data_mapping, &QPushButton::clicked, this, [this] { OnDataMapping(); });
    connect(defaults, &QPushButton::clicked, this, [this] { OnDefault(); });
    auto* maps = new QGridLayout;
    maps->addWidget(new QLabel("CODE map(000000h - Max CODE ):"), 0, 0);
    maps->addWidget(code_mapping, 1, 0);
    maps->addWidget(new QLabel("DATA map(000000h - Max DATA ): "), 0, 1);
    maps->addWidget(data_mapping, 1, 1);
    layout->addLayout(maps, 1, 0, 1, 2);
    layout->addWidget(defaults, 2, 1, Qt::AlignRight);
    // Row 3 is empty and takes the spare height, which keeps rows 0 to 2 together at the top.
    layout->setRowStretch(3, 1);
    // Filling comes last because ShowValues writes to the eight controls made above.
    ShowValues(load_linker_general(set_));
}

LinkerGeneralValues CLinkerGeneralPage::ReadControls() const
{
    // The values are matched by position, so this order must stay that of LinkerGeneralValues and
    // of load_linker_general.
    return {check_value(case_sensitive_), check_value(warn_duplicates_),
            check_value(best_fit_),       check_value(overlap_),
            edit_text(max_code_),         edit_text(max_data_),
            edit_text(max_xdata_),        edit_text(max_on_chip_)};
}

void CLinkerGeneralPage::ShowValues(const LinkerGeneralValues& values)
{
    set_check(case_sensitive_, values.case_sensitive);
    set_check(warn_duplicates_, values.warn_duplicates);
    set_check(best_fit_, values.best_fit);
    set_check(overlap_, values.overlap_code_data);
    set_edit_text(max_code_, values.max_code);
    set_edit_text(max_data_, values.max_data);
    set_edit_text(max_xdata_, values.max_xdata);
    set_edit_text(max_on_chip_, values.max_on_chip_data);
}

// Changes only what the controls show; set_ keeps its old values until OnOK, so leaving the page
// without OK drops the defaults.
void CLinkerGeneralPage::OnDefault()
{
    LinkerGeneralValues values = ReadControls();
    default_linker_general(values, context_.maxima);
    ShowValues(values);
}

// The mapping dialogs edit the open project's options, which they take for themselves.
void CLinkerGeneralPage::OnCodeMapping()
{
    // Without project settings there is no map to edit, and the click does nothing.
    if (!context_.mapping.settings)
        return;
    CCodeMappingDlg dialog(window(), context_.mapping);
    dialog.exec();
}

void CLinkerGeneralPage::OnDataMapping()
{
    if (!context_.mapping.settings)
        return;
    CDataMappingDlg dialog(window(), context_.mapping);
    dialog.exec();
}

void CLinkerGeneralPage::OnOK()
{
    // A bad address does not hold up the OK: the user is told through the prompt, and the start-up
    // maximum of that space is stored in place of the text.
    store_linker_general(ReadControls(), set_, context_.maxima, Host().prompt);
}
