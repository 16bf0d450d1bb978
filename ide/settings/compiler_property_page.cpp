// The compiler page's categories, in combo order, and the layouts of its own four.
#include "compiler_property_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "model_groups.h"
#include "tool_categories.h"

namespace {

// Six check boxes in two columns of three.
QGridLayout* make_check_grid(FieldControls& fields, std::initializer_list<CheckDef> checks)
{
    auto* grid = new QGridLayout;
    int place = 0;
    for (const CheckDef& check : checks) {
        // Goes down the rows first: the fourth check has place 3 and lands in row 0, column 1. A
        // seventh would open a third column.
        grid->addWidget(fields.Check(check.field, check.text), place % 3, place / 3);
        ++place;
    }
    return grid;
}

// "Stop after" <spin> <what>.
QHBoxLayout* make_limit_row(QWidget* spin, const char* what)
{
    // The labels and the row have no parent yet; Qt gives the widgets to the page once the row is
    // added to the page's layout. The closing stretch keeps them together at the left.
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Stop after"));
    row->addWidget(spin);
    row->addWidget(new QLabel(what));
    row->addStretch(1);
    return row;
}

// Frames one edit with its title. Building the row on the box makes the box the parent of the
// edit, so deleting the box deletes the edit too.
QGroupBox* make_length_box(const char* title, QLineEdit* edit)
{
    auto* box = new QGroupBox(title);
    auto* row = new QHBoxLayout(box);
    row->addWidget(edit);
    return box;
}

// Lays out the General category through the page's FieldControls. Each control is asked for by the
// name of its field, a plain string, so a renamed field has to be renamed here as well.
void make_compiler_general(CFieldCategoryPage& page)
{
    FieldControls& fields = page.Fields();
    auto* layout = new QVBoxLayout(&page);
    layout->addLayout(make_check_grid(fields, {{"StrictAnsi", "Strict ANSI keywords"},
                                               {"GenerateAsmSource", "Generate assembler source"},
                                               {"IgnoreWarnings", "Ignore warnings"},
                                               {"SourceOptionsPriority", "Source options priority"},
                                               {"MacroPreprocessor", "Run macro preprocessor"},
                                               {"SfrStatic", "Treat SFR as static"}}));
    layout->addLayout(make_limit_row(fields.Spin("MaxWarnings"), "warnings"));
    layout->addLayout(make_limit_row(fields.Spin("MaxErrors"), "errors"));
    auto* chip_box = new QGroupBox("Chip Architecture: ");
    auto* chip_row = new QHBoxLayout(chip_box);
    chip_row->addWidget(make_chip_list(fields));
    chip_row->addStretch(1);
    layout->addWidget(chip_box);
    // The stretch of 1 gives the definitions the spare height, since the rows above and below have
    // none.
    layout->addLayout(make_defines_field(fields), 1);
    layout->addLayout(page.MakeBottomRow(2208, "&Default"));
}

// Puts the checks above the two model boxes. The grid is filled downwards, so the first three
// checks form the left column and the last three the right one.
void make_code_gen(CFieldCategoryPage& page)
{
    FieldControls& fields = page.Fields();
    auto* layout = new QVBoxLayout(&page);
    layout->addLayout(make_check_grid(fields, {{"CharUnsigned", "Treat char as unsigned"},
                                               {"EnumsInt", "Treat enums as int "},
                                               {"ConstInCode", "Treat const as CODE"},
                                               {"ConstNumberInt", "Treat constant number as int"},
                                               {"ViaAssembler", "Compile via assembler"},
                                               {"AnsiPromotion", "ANSI integral promotion"}}));
    auto* models = new QHBoxLayout;
    models->addWidget(make_code_model_box(fields));
    // Spare width goes to the data model box; the code model box, added without a stretch, keeps
    // its preferred width.
    models->addWidget(make_data_model_box(fields), 1);
    layout->addLayout(models);
    layout->addStretch(1);
    layout->addLayout(page.MakeBottomRow(2223, "Default"));
}

// Stacks nine checks in a single column, then the registers row and the two length edits side by
// side. The stretch before the bottom row takes the spare height and keeps that row at the lower
// edge.
void make_adv_code_gen(CFieldCategoryPage& page)
{
    FieldControls& fields = page.Fields();
    auto* layout = new QVBoxLayout(&page);
    fields.AddChecks(
        layout, {{"Underscores", "Generate underscores"},
                 {"InterruptCode", "Generate interrupt code"},
                 {"StartupCode", "Generate startup code"},
                 {"ModuleTextSegs", "Generate separate text segment for modules"},
                 {"FuncTextSegs", "Generate separate text segment for functions"},
                 {"OverlapCodeData", "Overlap CODE and DATA spaces"},
                 {"StrPointersInCode", "Default str initialized pointers to CODE"},
                 {"StrArgsInCode", "Default function str arguments to CODE"},
                 {"WordAccessSfr", "Word access SFR"}});
    layout->addLayout(make_registers_row(fields));
    QLineEdit* heap_length = fields.Edit("HeapLength");
    QLineEdit* stack_length = fields.Edit("StackLength");
    page.SetWantReturn(heap_length);
    page.SetWantReturn(stack_length);
    auto* lengths = new QHBoxLayout;
    lengths->addWidget(make_length_box("Heap length:", heap_length));
    lengths->addWidget(make_length_box("Stack length:", stack_length));
    layout->addLayout(lengths);
    layout->addStretch(1);
    layout->addLayout(page.MakeBottomRow(2235, "Default"));
}

// Sets up the basic check and the four that depend on it. The dependent ones get a layout of their
// own, which serves both to indent them and to find them again below.
void make_optimization(CFieldCategoryPage& page)
{
    FieldControls& fields = page.Fields();
    auto* layout = new QVBoxLayout(&page);
    QCheckBox* basic = fields.Check("BasicOpt", "Basic optimization");
    layout->addWidget(basic);
    auto* enabled_by_basic = new QVBoxLayout;
    enabled_by_basic->setContentsMargins(20, 0, 0, 0);   // set in under the box that enables them
    fields.AddChecks(enabled_by_basic,
                     {{"NopElimination", "Nop elimination of aligned code labels"},
                      {"InstrShortening", "Instruction shortening"},
                      {"DeadCodeElim", "Dead code elimination"},
                      {"Peephole", "Redundancy code elimination (peephole)"}});
    layout->addLayout(enabled_by_basic);
    layout->addStretch(1);
    layout->addLayout(page.MakeBottomRow(2243, "Default"));
    // The widgets are collected from the layout rather than listed a second time, so a check added
    // to the list above is enabled along with the others. This must run after AddChecks has filled
    // the layout. An item that is not a widget, such as a spacer or a nested layout, would yield a
    // null pointer here.
    std::vector<QWidget*> enabled;
    for (int i = 0; i < enabled_by_basic->count(); ++i)
        enabled.push_back(enabled_by_basic->itemAt(i)->widget());
    fields.EnableWhileChecked(basic, enabled);
}

}  // namespace

// Adds one category after another, each tied to its own page constant of CCompilerSettings and
// working on the same set. The set is held by reference and has to outlive the pages.
CCompilerPropertyPage::CCompilerPropertyPage(CCompilerSettings& set, bool per_file,
                                             const SettingsHost& host)
    : CCategoryContainer(kTemplateId, 2116, 2178, host)
{
    using C = CCompilerSettings;
    // The calls follow the order of CategoryIndex in the header, where kGeneral is 0 and kNames is
    // 5. Inserting or moving a category means changing both places alike.
    AddCategory("General", C::kGeneralPage,
                field_category(set, C::kGeneralPage, {make_compiler_general, {}}, per_file, host));
    AddCategory("Code Generation", C::kCodeGenPage,
                field_category(set, C::kCodeGenPage, {make_code_gen, {}}, per_file, host));
    AddCategory("Advanced Code Generation", C::kAdvCodeGenPage,
                field_category(set, C::kAdvCodeGenPage, {make_adv_code_gen, {}}, per_file, host));
    AddCategory("Optimization", C::kOptimizationPage,
                field_category(set, C::kOptimizationPage, {make_optimization, {}}, per_file,
                               host));
    // Object and Names take ready-made layouts from object_category and names_category instead of
    // a function in this file; the number passed is the only thing given to them here.
    AddCategory("Object", C::kObjectPage,
                field_category(set, C::kObjectPage, object_category(2197), per_file, host));
    AddCategory("Names", C::kNamesPage,
                field_category(set, C::kNamesPage, names_category(2275), per_file, host));
}
