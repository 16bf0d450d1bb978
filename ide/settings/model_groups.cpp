// The model groups, the chip list and the register count.
#include "model_groups.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Builds ready-made groups of controls for settings pages. Each function has the page's
// FieldControls make the control for a named field, then puts it into a box, row or column that
// the caller places in its own layout.
QGroupBox* make_radio_box(FieldControls& fields, const char* title, std::string_view field,
                          std::initializer_list<const char*> texts)
{
    auto* box = new QGroupBox(title);
    auto* column = new QVBoxLayout(box);
    for (QAbstractButton* button : fields.Radios(field, texts)->buttons())
        column->addWidget(button);
    return box;
}

QGroupBox* make_code_model_box(FieldControls& fields)
{
    return make_radio_box(fields, "Code Model ", "CodeModel", {"Small", "Large", "Huge"});
}

QGroupBox* make_data_model_box(FieldControls& fields)
{
    auto* box = new QGroupBox("Data Model ");
    auto* grid = new QGridLayout(box);
    QButtonGroup* group =
        fields.Radios("DataModel", {"Tiny", "Small", "Medium", "Large", "Huge"});
    // Row and column of each button, indexed by its value: Tiny above Small, Medium above Large,
    // and Huge alone in the third column. Moving a button means changing its place here, not the
    // order of the texts, which sets the values.
    const int places[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}};
    for (int value = 0; value < 5; ++value)
        grid->addWidget(group->button(value), places[value][0], places[value][1]);
    return box;
}

QComboBox* make_chip_list(FieldControls& fields)
{
    return fields.List("Chip", {"XAG3", "XAS3", "XAH3"});
}

QVBoxLayout* make_defines_field(FieldControls& fields)
{
    QPlainTextEdit* defines = fields.TextBox("Defines");
    // Tab moves on to the next control instead of being typed into the text.
    defines->setTabChangesFocus(true);
    defines->setPlaceholderText("NAME=value, one per line or separated by ;");
    auto* label = new QLabel("Defines:");
    label->setBuddy(defines);
    auto* column = new QVBoxLayout;
    column->addWidget(label);
    // The stretch gives spare height to the text box, not to the label.
    column->addWidget(defines, 1);
    return column;
}

QHBoxLayout* make_registers_row(FieldControls& fields)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Number of registers: "));
    for (QAbstractButton* button : fields.Radios("Registers", {" 8", " 16"})->buttons())
        row->addWidget(button);
    row->addStretch(1);
    return row;
}
