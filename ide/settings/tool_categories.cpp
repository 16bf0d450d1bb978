// The Object and Names categories' layouts.
#include "tool_categories.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace {

// The segment names in storing order, each with its label.
const struct {
    // The key under which the page's field controls find both the control id and the edit.
    std::string_view field;
    const char* label;
} kSegments[] = {
    {"CodeSeg", "Code"},          {"DataSeg", "Data"},          {"BDataSeg", "BData"},
    {"DDataSeg", "DData"},        {"XDataSeg", "XData"},        {"BitSeg", "Bit"},
    {"BssSeg", "Bss"},            {"FarCodeSeg", "Far Code"},   {"FarDataSeg", "Far Data"},
    {"TextSeg", "Text"},
};

// Builds the Object page from top to bottom: the four check boxes, the object file name, then the
// row with Local Override and Default. The controls are created through the page's field controls,
// which are addressed by field name, so a name here must match the one in the field table.
void make_object(CFieldCategoryPage& page, int default_button)
{
    FieldControls& fields = page.Fields();
    auto* layout = new QVBoxLayout(&page);
    QCheckBox* generate = fields.Check("GenerateObject", "Generate object file");
    QCheckBox* debug_info = fields.Check("DebugInfo", "Include debug information");
    QCheckBox* line_debug_info = fields.Check("LineDebugInfo", "Include line debug information");
    QCheckBox* auto_dependency =
        fields.Check("AutoDependency", "Include auto dependency records");
    for (QWidget* box : {generate, debug_info, line_debug_info, auto_dependency})
        layout->addWidget(box);
    // The last three boxes depend on the first: they can be changed only while an object file is
    // to be generated.
    fields.EnableWhileChecked(generate, {debug_info, line_debug_info, auto_dependency});
    auto* form = new QFormLayout;
    QLineEdit* object_file = fields.Edit("ObjectFile");
    // The edit is still created for project settings, but disabled, so both kinds of page have the
    // same controls and layout.
    object_file->setEnabled(page.PerFile());
    form->addRow("Object file name:", object_file);
    layout->addLayout(form);
    // The stretch takes up the spare height and keeps the bottom row at the lower edge.
    layout->addStretch(1);
    layout->addLayout(page.MakeBottomRow(default_button, "Default"));
}

// The segment edits, made in storing order (their tab order) and placed in two columns in the
// order of their ids.
QGroupBox* make_segment_box(FieldControls& fields)
{
    struct Placed {
        int id;
        QLineEdit* edit;
        const char* label;
    };
    // Creation order and grid order differ, so the edits are collected here first and placed in a
    // second pass.
    std::vector<Placed> placed;
    for (const auto& segment : kSegments)
        placed.push_back({fields.Id(segment.field), fields.Edit(segment.field), segment.label});
    // Sorting moves only these records. The edits already exist, so their tab order stays that of
    // kSegments.
    std::sort(placed.begin(), placed.end(),
              [](const Placed& a, const Placed& b) { return a.id < b.id; });
    auto* box = new QGroupBox("Segments  ");
    auto* grid = new QGridLayout(box);
    // Rounds up, so an odd count would put the extra segment in the left column. The ten segments
    // give (10 + 1) / 2 = 5 rows.
    const int rows = int(placed.size() + 1) / 2;
    for (int place = 0; place < int(placed.size()); ++place) {
        const Placed& segment = placed[std::size_t(place)];
        auto* label = new QLabel(segment.label);
        label->setBuddy(segment.edit);
        // Fills the left column downwards before the right one; each segment takes two grid
        // columns, label then edit. Place 7 with 5 rows goes to row 7 % 5 = 2, with its label in
        // column (7 / 5) * 2 = 2 and its edit in column 3.
        grid->addWidget(label, place % rows, (place / rows) * 2);
        grid->addWidget(segment.edit, place % rows, (place / rows) * 2 + 1);
    }
    return box;
}

void make_names(CFieldCategoryPage& page, int default_button)
{
    auto* layout = new QVBoxLayout(&page);
    auto* module_row = new QFormLayout;
    QLineEdit* module_name = page.Fields().Edit("ModuleName");
    // As with the object file name, a project page shows this edit disabled.
    module_name->setEnabled(page.PerFile());
    module_row->addRow("Module name: ", module_name);
    layout->addLayout(module_row);
    layout->addWidget(make_segment_box(page.Fields()));
    layout->addStretch(1);
    layout->addLayout(page.MakeBottomRow(default_button, "Default"));
}

}  // namespace

CategoryLayout object_category(int default_button)
{
    // The lambda copies default_button, so the layout can build a page after this call has
    // returned.
    return {[default_button](CFieldCategoryPage& page) { make_object(page, default_button); },
            {}};
}

CategoryLayout names_category(int default_button)
{
    // Holds its own copy of the button id, as in object_category.
    return {[default_button](CFieldCategoryPage& page) { make_names(page, default_button); },
            {}};
}
