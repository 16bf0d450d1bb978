// The model groups and the chip list.
#include "model_groups.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

QGroupBox* make_radio_box(CSettingsPage& page, const char* title,
                          std::initializer_list<ControlDef> buttons, QButtonGroup*& group)
{
    auto* box = new QGroupBox(title);
    auto* column = new QVBoxLayout(box);
    group = make_radio_group(page, buttons);
    for (QAbstractButton* button : group->buttons())
        column->addWidget(button);
    return box;
}

QGroupBox* make_data_model_box(CSettingsPage& page, int first_id, QButtonGroup*& group)
{
    auto* box = new QGroupBox("Data Model ");
    auto* grid = new QGridLayout(box);
    group = make_radio_group(page, {{first_id, "Tiny"},
                                    {first_id + 1, "Small"},
                                    {first_id + 2, "Medium"},
                                    {first_id + 3, "Large"},
                                    {first_id + 4, "Huge"}});
    const int places[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}};
    for (int value = 0; value < 5; ++value)
        grid->addWidget(group->button(value), places[value][0], places[value][1]);
    return box;
}

QComboBox* make_chip_list(CSettingsPage& page, int id)
{
    return make_drop_list(page, id, {"XAG3", "XAS3", "XAH3"});
}

QHBoxLayout* make_registers_row(CSettingsPage& page, int first_id, QButtonGroup*& group)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Number of registers: "));
    group = make_radio_group(page, {{first_id, " 8"}, {first_id + 1, " 16"}});
    for (QAbstractButton* button : group->buttons())
        row->addWidget(button);
    row->addStretch(1);
    return row;
}
