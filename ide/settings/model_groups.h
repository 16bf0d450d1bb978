// Group boxes shared by the General and Code Generation pages: the code and data model radio
// groups and the chip list, each with the texts of its buttons and entries.
#pragma once

#include <QGroupBox>
#include <QHBoxLayout>

#include "page_controls.h"

// A group box titled `title` holding the radio buttons of `buttons` in a column; the group's
// buttons are returned through `group`.
QGroupBox* make_radio_box(CSettingsPage& page, const char* title,
                          std::initializer_list<ControlDef> buttons, QButtonGroup*& group);
// The data model group: Tiny and Small in the first column, Medium and Large in the second,
// Huge in the third; the values follow the ids' order, not the places.
QGroupBox* make_data_model_box(CSettingsPage& page, int first_id, QButtonGroup*& group);
QComboBox* make_chip_list(CSettingsPage& page, int id);
// The "Number of registers" row: its label and the 8 and 16 radio buttons, ids `first_id` and
// the next; the buttons' group is returned through `group`.
QHBoxLayout* make_registers_row(CSettingsPage& page, int first_id, QButtonGroup*& group);
