// The linker page's categories, in combo order, and the layouts of General, Absolute and
// Listing.
#include "linker_property_page.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "field_category_page.h"
#include "linker_locations_page.h"

namespace {

// Assembles the linker page from four categories, each registered with a name, a page id and a way
// to build its page. General, Absolute and Listing are generic field pages laid out by the make_
// functions below, which ask FieldControls for controls by field name; Advanced has a class of its
// own. Controls that belong to no field, such as the mapping buttons and the file name, are added
// by number and get their help entries by hand. The builders keep references to the settings, the
// context and the host, so these must outlive the page.
constexpr int kCategoryCombo = 2117;
constexpr int kCategoryFrame = 2180;

// The mapping dialogs edit the open project's options, which they take for themselves and
// store on their own OK.
template <class Dialog>
void run_mapping(QWidget* page, const MappingContext& mapping)
{
    // With no project settings there is nothing to map, and the click has no effect.
    if (!mapping.settings)
        return;
    // The parent is the top-level window, so the dialog belongs to the whole sheet and not to the
    // category page inside it.
    Dialog dialog(page->window(), mapping);
    dialog.exec();
}

// Returns a layout that has no parent yet; the caller must add it to the page's layout, which then
// owns it and parents its widgets.
QGridLayout* make_mapping_buttons(CFieldCategoryPage& page, const MappingContext& mapping)
{
    auto* code_mapping = page.AddControl(2297, new QPushButton("&Code Mapping"));
    auto* data_mapping = page.AddControl(2298, new QPushButton("&Data Mapping"));
    page.AddHelpEntries({{2297, 2297}, {2298, 2298}});
    // The page is the context object, so the connection ends when the page is destroyed. The
    // mapping is held by reference and has to live as long as the page.
    QObject::connect(code_mapping, &QPushButton::clicked, &page,
                     [&page, &mapping] { run_mapping<CCodeMappingDlg>(&page, mapping); });
    QObject::connect(data_mapping, &QPushButton::clicked, &page,
                     [&page, &mapping] { run_mapping<CDataMappingDlg>(&page, mapping); });
    auto* maps = new QGridLayout;
    maps->addWidget(new QLabel("CODE map(000000h - Max CODE ):"), 0, 0);
    maps->addWidget(code_mapping, 1, 0);
    maps->addWidget(new QLabel("DATA map(000000h - Max DATA ): "), 0, 1);
    maps->addWidget(data_mapping, 1, 1);
    return maps;
}

void make_general(CFieldCategoryPage& page, const MappingContext& mapping)
{
    FieldControls& fields = page.Fields();
    auto* layout = new QGridLayout(&page);
    auto* flags = new QVBoxLayout;
    fields.AddChecks(flags, {{"CaseSensitive", "Case sensitive link"},
                             {"WarnDuplicateLibSymbols", "Warn on dublicate lib symbols"},
                             {"BestFit", "Best fit algorithm"},
                             {"OverlapCodeData", "Overlap CODE and DATA"}});
    flags->addStretch(1);
    layout->addLayout(flags, 0, 0);

    auto* maxima = new QGroupBox("Architecture ( Max Address ):");
    auto* grid = new QGridLayout(maxima);
    // CheckDef serves here as a plain pair of field name and label; the controls made from it are
    // line edits.
    const CheckDef edits[] = {{"MaxCode", "CODE "},
                              {"MaxData", "DATA  "},
                              {"MaxXData", "XDATA "},
                              {"MaxDataOnChip", "DATA on-chip"}};
    int row = 0;
    for (const CheckDef& edit : edits) {
        QLineEdit* address = fields.Edit(edit.field);
        grid->addWidget(new QLabel(edit.text), row, 0);
        grid->addWidget(address, row++, 1);
    }
    layout->addWidget(maxima, 0, 1);
    // Spans both columns, under the flags and the maxima.
    layout->addLayout(make_mapping_buttons(page, mapping), 1, 0, 1, 2);
    layout->addWidget(page.MakeDefaultButton(2253, "Default"), 2, 1, Qt::AlignRight);
    layout->setRowStretch(3, 1);
}

void make_absolute(CFieldCategoryPage& page, const std::string& project_name)
{
    FieldControls& fields = page.Fields();
    auto* layout = new QVBoxLayout(&page);
    auto* formats = new QGroupBox("Absolute file format ");
    auto* format_row = new QHBoxLayout(formats);
    // The position in this list is the button's number in the group: 0 for OMF-XA, 1 for Intel Hex
    // 386, 2 for AOMF-XA. Calls below rely on these numbers, so a new format belongs at the end.
    QButtonGroup* format = fields.Radios("AbsFormat", {"OMF-XA", "Intel Hex 386", "AOMF-XA"});
    for (QAbstractButton* radio : format->buttons())
        format_row->addWidget(radio);
    format->button(2)->setEnabled(false);   // the AOMF-XA form is not offered
    // The radios' control ids run on from the field's own id, so the third button has that id plus
    // 2. Its help entry is dropped along with its use.
    page.DropHelpEntry(fields.Id("AbsFormat") + 2);
    layout->addWidget(formats);

    QCheckBox* auto_dependency =
        fields.Check("AbsAutoDependency", "Include auto dependency records");
    QCheckBox* debug_info = fields.Check("AbsDebugInfo", "Include debug info");
    layout->addWidget(auto_dependency);
    layout->addWidget(debug_info);
    // Made as a numbered control of the page because the group as a whole is enabled and disabled.
    // The two boxes above lie outside it and so are named separately in the EnableWhileChecked
    // call.
    auto* includes = page.AddControl(2344, new QGroupBox("Absolute file includes: "));
    fields.AddChecks(new QVBoxLayout(includes),
                     {{"AbsPublicSymbols", "Public symbol debug info"},
                      {"AbsLocalSymbols", "Local symbol debug info"},
                      {"AbsLineNumbers", "Line number debug info"}});
    layout->addWidget(includes);
    // The includes apply to the OMF-XA form only.
    fields.EnableWhileChecked(format->button(0), {auto_dependency, debug_info, includes});

    // The name is the open project's, shown only: the set's absolute file name is never
    // stored from here.
    auto* name_group = new QGroupBox("Absolute file name:");
    auto* name_row = new QHBoxLayout(name_group);
    // Made with make_edit and not through the fields, which leaves it unbound: what it shows does
    // not take part in loading or storing the set.
    QLineEdit* file_name = make_edit(page, 2264);
    page.AddHelpEntries({{2264, 2264}});
    set_edit_text(file_name, project_name);
    name_row->addWidget(file_name);
    layout->addWidget(name_group);
    layout->addWidget(page.MakeDefaultButton(2265, "Default"), 0, Qt::AlignRight);
    layout->addStretch(1);
}

void make_listing(CFieldCategoryPage& page)
{
    FieldControls& fields = page.Fields();
    auto* layout = new QVBoxLayout(&page);
    auto* top = new QHBoxLayout;
    QCheckBox* generate = fields.Check("GenerateListing", "Generate listing file");
    top->addWidget(generate);
    top->addStretch(1);
    top->addWidget(page.MakeDefaultButton(2272, "Default"));
    layout->addLayout(top);

    auto* includes = page.AddControl(2276, new QGroupBox("Listing file includes: "));
    fields.AddChecks(new QVBoxLayout(includes),
                     {{"ListMemoryMap", "Memory map"},
                      {"ListPublicSymbols", "Public symbols"},
                      {"ListLocalSymbols", "Local Symbols"},
                      {"ListLineNumbers", "Line number information "},
                      {"ListXref", "Cross reference report"}});
    layout->addWidget(includes);

    // The group's labels and spins are disabled with the group.
    auto* format = page.AddControl(2277, new QGroupBox("Listing file format "));
    auto* form = new QFormLayout(format);
    form->addRow("Page length:", fields.Spin("PageLength"));
    form->addRow("Page width:", fields.Spin("PageWidth"));
    layout->addWidget(format);
    layout->addStretch(1);
    // Comes after both groups exist. The flag and Default lie outside them, so the user can still
    // switch the listing back on.
    fields.EnableWhileChecked(generate, {includes, format});
}

}  // namespace

CLinkerPropertyPage::CLinkerPropertyPage(CLinkerSettings& set, const LinkerPageContext& context,
                                         const SettingsHost& host)
    : CCategoryContainer(kTemplateId, kCategoryCombo, kCategoryFrame, host)
{
    using L = CLinkerSettings;
    // A Default shows the start-up maxima: those of a set made now.
    const CLinkerSettings defaults(context.maxima);
    // These are references into the context and not copies. The lambdas below capture them by
    // reference and so refer to the context's own members, which still exist after this
    // constructor returns; local copies would leave the lambdas dangling.
    const MappingContext& mapping = context.mapping;
    const std::string& project_name = context.project_name;
    // The calls follow the order of CategoryIndex, so a category added or moved here needs the
    // same change in the enum.
    AddCategory("General", L::kGeneralPage,
                field_category(set, L::kGeneralPage,
                               {[&mapping](CFieldCategoryPage& page) { make_general(page, mapping); },
                                {}},
                               false, host, defaults));
    // The fields are bound inside the lambda, so a page built by it gets a fresh binding to the
    // set.
    AddCategory("Advanced", L::kAdvancedPage, [&set, &host] {
        return new CLinkerLocationsPage(bind_page(set, L::kAdvancedPage), host);
    });
    AddCategory(
        "Absolute", L::kAbsolutePage,
        field_category(set, L::kAbsolutePage,
                       {[&project_name](CFieldCategoryPage& page) { make_absolute(page, project_name); },
                        [&project_name](CFieldCategoryPage& page) {
                            // The edit is not a field of the set, so the project's name is written
                            // to it directly. The number must match the one given in
                            // make_absolute.
                            set_edit_text(page.ControlAs<QLineEdit>(2264), project_name);
                        }},
                       false, host, defaults));
    // The listing layout needs nothing from the context, so the plain function is passed, with no
    // second callback.
    AddCategory("Listing", L::kListingPage,
                field_category(set, L::kListingPage, {make_listing, {}}, false, host, defaults));
}
