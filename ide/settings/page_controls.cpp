// Making the usual controls of the settings pages and reading and setting their values.
#include "page_controls.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

// Makes controls for the settings pages and converts between their state and plain ints and
// strings. The make functions pass each control through the page's AddControl, which registers it
// under its id for lookup and help. The value functions work on the widgets alone, and choices
// count from 0, with -1 for none.
ReadOnlySpinEdit::ReadOnlySpinEdit(int minimum, int maximum, QWidget* parent) : QSpinBox(parent)
{
    setRange(minimum, maximum);
    // Locks only the text part; making the whole spin box read-only would stop its arrows too.
    lineEdit()->setReadOnly(true);
}

QCheckBox* make_check(CSettingsPage& page, int id, const char* text)
{
    return page.AddControl(id, new QCheckBox(text));
}

QButtonGroup* make_radio_group(CSettingsPage& page, std::initializer_list<ControlDef> buttons)
{
    // Naming the span type selects the other overload instead of calling this one again.
    return make_radio_group(page, std::span<const ControlDef>(buttons.begin(), buttons.size()));
}

QButtonGroup* make_radio_group(CSettingsPage& page, std::span<const ControlDef> buttons)
{
    auto* group = new QButtonGroup(&page);
    int value = 0;
    // Values count up from 0 whatever the control ids are, so the third button gets 2.
    for (const ControlDef& button : buttons)
        group->addButton(page.AddControl(button.id, new QRadioButton(button.text)), value++);
    return group;
}

QLineEdit* make_edit(CSettingsPage& page, int id)
{
    return page.AddControl(id, new QLineEdit);
}

QLineEdit* make_digit_edit(CSettingsPage& page, int id)
{
    QLineEdit* edit = make_edit(page, id);
    // The pattern must match the whole text. Empty text passes and the number of digits has no
    // limit, so callers must handle both.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    return edit;
}

QComboBox* make_drop_list(CSettingsPage& page, int id, std::initializer_list<const char*> entries)
{
    // Qt selects the first entry added to an empty list, so entry 0 is current until set_choice
    // runs.
    auto* list = page.AddControl(id, new QComboBox);
    for (const char* entry : entries)
        list->addItem(entry);
    return list;
}

ReadOnlySpinEdit* make_spin_edit(CSettingsPage& page, int id, int minimum, int maximum)
{
    return page.AddControl(id, new ReadOnlySpinEdit(minimum, maximum));
}

// Any nonzero value ticks the box, so a 2 shown here reads back as 1 from check_value.
void set_check(QCheckBox* box, int value)
{
    box->setChecked(value != 0);
}

int check_value(const QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

int radio_value(const QButtonGroup* group)
{
    return group->checkedId();
}

// With three buttons, 0 to 2 check one; 3 or -1 finds none and clears the group, after which
// radio_value gives -1.
void set_radio(QButtonGroup* group, int value)
{
    if (QAbstractButton* button = group->button(value)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; lift that while clearing them all.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

void set_choice(QComboBox* list, int value)
{
    list->setCurrentIndex(value >= 0 && value < list->count() ? value : -1);
}

std::string edit_text(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

void set_edit_text(QLineEdit* edit, const std::string& text)
{
    edit->setText(QString::fromStdString(text));
}
