// The assembler page's categories, in combo order, and the layouts of its own three.
#include "assembler_property_page.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "model_groups.h"
#include "tool_categories.h"

namespace {

// The page's own vertical layout holds everything from top to bottom: the grid, the chip row, the
// definitions and the bottom row. The grid and the chip row are made without a parent, and
// addLayout hands them over to that layout.
void make_assembler_general(CFieldCategoryPage& page)
{
    FieldControls& fields = page.Fields();
    auto* layout = new QVBoxLayout(&page);
    auto* grid = new QGridLayout;
    grid->addWidget(fields.Check("CaseSensitive", "Case sensitive assembly"), 0, 0);
    grid->addWidget(fields.Check("NopElimination", "Nop elimination of code labels"), 1, 0);
    grid->addWidget(fields.Check("BranchExpand", "Automatic branch expanding"), 2, 0);
    // The code model box spans rows 0 to 2 of column 1, so it stands beside the three checks. The
    // data model box then takes row 3 across both columns.
    grid->addWidget(make_code_model_box(fields), 0, 1, 3, 1);
    grid->addWidget(make_data_model_box(fields), 3, 0, 1, 2);
    auto* chip_row = new QHBoxLayout;
    QComboBox* chip = make_chip_list(fields);
    auto* chip_label = new QLabel("         Chip Architecture:");
    chip_label->setBuddy(chip);
    chip_row->addWidget(chip_label);
    chip_row->addWidget(chip);
    chip_row->addStretch(1);
    layout->addLayout(grid);
    layout->addLayout(chip_row);
    // The stretch of 1 gives all spare height to the macro definitions, so this layout needs no
    // addStretch before its bottom row as the other two do.
    layout->addLayout(make_defines_field(fields), 1);
    layout->addLayout(page.MakeBottomRow(2152, "&Default"));
}

void make_advanced(CFieldCategoryPage& page)
{
    auto* layout = new QVBoxLayout(&page);
    page.Fields().AddChecks(layout, {{"WordAccessSfr", "Word access SFR"},
                                     {"OverlapCodeData", "Overlap CODE and DATA spaces"},
                                     {"SourceOptionsPriority", "Source options priority"},
                                     {"MacroPreprocessor", "Run macro preprocessor"}});
    layout->addLayout(make_registers_row(page.Fields()));
    layout->addStretch(1);
    layout->addLayout(page.MakeBottomRow(2153, "&Default"));
}

// The generate check is placed directly on the page and not in either group box, because a
// disabled group box disables its children too and the check has to stay usable to switch them on
// again.
void make_listing(CFieldCategoryPage& page)
{
    FieldControls& fields = page.Fields();
    auto* layout = new QVBoxLayout(&page);
    QCheckBox* generate = fields.Check("GenerateListing", "Generate listing file");
    layout->addWidget(generate);

    auto* includes = new QGroupBox("Listing file includes: ");
    // A layout constructed on the group box installs itself there, so the box owns it and no
    // pointer has to be kept.
    fields.AddChecks(new QVBoxLayout(includes), {{"ListDate", "Current date"},
                                                 {"ListSymbols", "Symbol table"},
                                                 {"ListXref", "Cross reference info"}});
    layout->addWidget(includes);

    auto* format = new QGroupBox("Listing file format: ");
    auto* form = new QFormLayout(format);
    form->addRow("Title:", fields.Edit("ListTitle"));
    form->addRow("Page length:", fields.Spin("PageLength"));
    form->addRow("Page width: ", fields.Spin("PageWidth"));
    // The one-argument addRow lets the check span both the label and the field column.
    form->addRow(fields.Check("PageBreak", "Page break after length"));
    layout->addWidget(format);
    layout->addStretch(1);
    layout->addLayout(page.MakeBottomRow(2169, "Default"));
    // This comes last because it needs the check and both finished boxes.
    fields.EnableWhileChecked(generate, {includes, format});
}

}  // namespace

// Each AddCategory call appends, so the order of these calls gives the categories their indexes.
// It must match CategoryIndex in the header: General is 0, Advanced 1, Object 2, Listing 3 and
// Names 4. No category page is made here; the container keeps a factory for each one and calls it
// when the page is first needed.
CAssemblerPropertyPage::CAssemblerPropertyPage(CAssemblerSettings& set, bool per_file,
                                               const SettingsHost& host)
    : CCategoryContainer(kTemplateId, 2115, 2123, host)
{
    using A = CAssemblerSettings;
    AddCategory("General", A::kGeneralPage,
                field_category(set, A::kGeneralPage, {make_assembler_general, {}}, per_file, host));
    AddCategory("Advanced", A::kAdvancedPage,
                field_category(set, A::kAdvancedPage, {make_advanced, {}}, per_file, host));
    AddCategory("Object", A::kObjectPage,
                field_category(set, A::kObjectPage, object_category(2160), per_file, host));
    AddCategory("Listing", A::kListingPage,
                field_category(set, A::kListingPage, {make_listing, {}}, per_file, host));
    AddCategory("Names", A::kNamesPage,
                field_category(set, A::kNamesPage, names_category(2274), per_file, host));
}
