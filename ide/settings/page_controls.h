// Helpers that make the usual controls of a settings page, each registered under its id, and
// move values between them and the plain values the pages load and store: check boxes as 0/1,
// radio groups whose buttons carry their place in control order as value, read-only spin edits
// (the arrows change them, typing does not), digit-only edits and drop-down lists.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <initializer_list>
#include <span>
#include <string>

#include "settings_page.h"

// A spin box whose text cannot be typed over: its value changes with the arrows only.
class ReadOnlySpinEdit : public QSpinBox {
public:
    ReadOnlySpinEdit(int minimum, int maximum, QWidget* parent = nullptr);
};

// One control of a group: its id and its text.
struct ControlDef {
    int id;
    const char* text;
};

QCheckBox* make_check(CSettingsPage& page, int id, const char* text);
// The buttons of one radio group, registered under their ids; a button's value is its place
// in `buttons`, whatever its place on the page.
QButtonGroup* make_radio_group(CSettingsPage& page, std::span<const ControlDef> buttons);
QButtonGroup* make_radio_group(CSettingsPage& page, std::initializer_list<ControlDef> buttons);
// An edit that accepts digits only.
QLineEdit* make_digit_edit(CSettingsPage& page, int id);
QLineEdit* make_edit(CSettingsPage& page, int id);
// A drop-down list of `entries`, whose value is the chosen entry's index.
QComboBox* make_drop_list(CSettingsPage& page, int id, std::initializer_list<const char*> entries);
ReadOnlySpinEdit* make_spin_edit(CSettingsPage& page, int id, int minimum, int maximum);

void set_check(QCheckBox* box, int value);
int check_value(const QCheckBox* box);
// The value of the checked button, -1 when none is.
int radio_value(const QButtonGroup* group);
// Checks the button of `value`; a value outside the group unchecks them all.
void set_radio(QButtonGroup* group, int value);
// A drop-down list's index; none is chosen for a value outside its entries.
void set_choice(QComboBox* list, int value);
std::string edit_text(const QLineEdit* edit);
void set_edit_text(QLineEdit* edit, const std::string& text);
