// Group boxes shared by the General, Code Generation and Advanced pages of the assembler and
// the compiler: the code and data model radio groups, the chip list and the register count,
// each with the texts of its buttons and entries.
#pragma once

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <initializer_list>
#include <string_view>

#include "field_controls.h"

// A group box titled `title` holding the radio buttons of choice `field` in a column.
QGroupBox* make_radio_box(FieldControls& fields, const char* title, std::string_view field,
                          std::initializer_list<const char*> texts);
// The code model group: Small, Large and Huge in a column.
QGroupBox* make_code_model_box(FieldControls& fields);
// The data model group: Tiny and Small in the first column, Medium and Large in the second,
// Huge in the third; the values follow the ids' order, not the places.
QGroupBox* make_data_model_box(FieldControls& fields);
QComboBox* make_chip_list(FieldControls& fields);
// The edit of the user's macro definitions under its label "Defines:"; Tab leaves it. Each
// line, like each ";", ends a definition.
QVBoxLayout* make_defines_field(FieldControls& fields);
// The "Number of registers" row: its label and the 8 and 16 radio buttons.
QHBoxLayout* make_registers_row(FieldControls& fields);
