// Making the fields' controls and moving values between them and the fields.
#include "field_controls.h"

#include <QAbstractButton>
#include <cassert>

// Ties a page's bound fields to the widgets that show them, using the control id in each field's
// row. The making methods look a field up by name and register a widget under that id; Show and
// Read later find the widget by the id and cast it according to the row's control kind.
// ShowStored, ShowDefaults and Store walk the same field list, so every field's control has to be
// made before any of them runs. Enabling rules gathered on the way are applied after each showing
// and on clicks.
FieldControls::FieldControls(CSettingsPage& page, PageFields fields)
    : page_(page), fields_(std::move(fields))
{
}

const BoundField& FieldControls::Field(std::string_view name) const
{
    for (const BoundField& field : fields_.fields)
        if (field.name == name)
            return field;
    assert(!"no such field on this page");
    return fields_.fields.front();
}

int FieldControls::Id(std::string_view name) const
{
    return Field(name).place.control;
}

const BoundField* FieldControls::OverrideField() const
{
    for (const BoundField& field : fields_.fields)
        if (field.override_flag)
            return &field;
    return nullptr;
}

QCheckBox* FieldControls::Check(std::string_view name, const char* text)
{
    return make_check(page_, Id(name), text);
}

QButtonGroup* FieldControls::Radios(std::string_view name,
                                    std::initializer_list<const char*> texts)
{
    // Button ids count up from the field's own id: with id 1000 and three texts the buttons get
    // 1000, 1001 and 1002. The ids after the field's own must therefore be free on the page, and
    // HelpEntries relies on the same run.
    std::vector<ControlDef> buttons;
    int id = Id(name);
    for (const char* text : texts)
        buttons.push_back({id++, text});
    return make_radio_group(page_, buttons);
}

QComboBox* FieldControls::List(std::string_view name, std::initializer_list<const char*> entries)
{
    return make_drop_list(page_, Id(name), entries);
}

ReadOnlySpinEdit* FieldControls::Spin(std::string_view name)
{
    const FieldPlace& place = Field(name).place;
    return make_spin_edit(page_, place.control, int(place.minimum), int(place.maximum));
}

QLineEdit* FieldControls::Edit(std::string_view name)
{
    const FieldPlace& place = Field(name).place;
    // The digit edit only limits what can be typed; the range is checked when the field is stored.
    if (place.kind == FieldControl::Length)
        return make_digit_edit(page_, place.control);
    return make_edit(page_, place.control);
}

QPlainTextEdit* FieldControls::TextBox(std::string_view name)
{
    return page_.AddControl(Id(name), new QPlainTextEdit);
}

void FieldControls::Show(const BoundField& field, const ShownValue& value)
{
    QWidget* control = page_.Control(field.place.control);
    assert(control && "the page's layout makes every field's control");
    // Neither the casts nor std::get convert anything: the control must come from the making
    // method that fits the row's kind, and the value must hold the alternative that kind uses, a
    // number for the first four and a text for the rest.
    switch (field.place.kind) {
    case FieldControl::Check:
        set_check(static_cast<QCheckBox*>(control), std::get<int>(value));
        break;
    case FieldControl::Radio:
        // The row's id names only the first button, so the whole choice is reached through that
        // button's group.
        set_radio(static_cast<QAbstractButton*>(control)->group(), std::get<int>(value));
        break;
    case FieldControl::List:
        set_choice(static_cast<QComboBox*>(control), std::get<int>(value));
        break;
    case FieldControl::Spin:
        static_cast<QSpinBox*>(control)->setValue(std::get<int>(value));
        break;
    case FieldControl::Macros:
    case FieldControl::Locations:
    case FieldControl::Attributes: {
        auto* box = static_cast<QPlainTextEdit*>(control);
        const QString text = QString::fromStdString(std::get<std::string>(value));
        if (box->toPlainText() != text)   // an unchanged text keeps its cursor and undo steps
            box->setPlainText(text);
        break;
    }
    default:
        set_edit_text(static_cast<QLineEdit*>(control), std::get<std::string>(value));
    }
}

ShownValue FieldControls::Read(const BoundField& field) const
{
    QWidget* control = page_.Control(field.place.control);
    // Must pair kinds with widget types and alternatives exactly as Show does, since Store passes
    // the result on by the same kind.
    switch (field.place.kind) {
    case FieldControl::Check:
        return check_value(static_cast<QCheckBox*>(control));
    case FieldControl::Radio:
        return radio_value(static_cast<QAbstractButton*>(control)->group());
    case FieldControl::List:
        // With no entry selected this is -1, which storing takes as no choice and leaves the field
        // alone.
        return static_cast<QComboBox*>(control)->currentIndex();
    case FieldControl::Spin:
        return static_cast<QSpinBox*>(control)->value();
    case FieldControl::Macros:
    case FieldControl::Locations:
    case FieldControl::Attributes:
        return static_cast<QPlainTextEdit*>(control)->toPlainText().toStdString();
    default:
        return edit_text(static_cast<QLineEdit*>(control));
    }
}

void FieldControls::AddChecks(QBoxLayout* layout, std::initializer_list<CheckDef> checks)
{
    for (const CheckDef& check : checks)
        layout->addWidget(Check(check.field, check.text));
}

void FieldControls::EnableWhileChecked(QAbstractButton* source, std::vector<QWidget*> dependents)
{
    enabling_.push_back({source, std::move(dependents)});
    // A radio button that loses its check to a sibling emits no click of its own, so the rule
    // listens to the whole group. The source must already be in its group when this is called.
    if (QButtonGroup* group = source->group())
        QObject::connect(group, &QButtonGroup::buttonClicked, &page_, [this] { ApplyEnabling(); });
    else
        QObject::connect(source, &QAbstractButton::clicked, &page_, [this] { ApplyEnabling(); });
}

void FieldControls::ApplyEnabling() const
{
    // Every rule runs on each call, in the order added; a widget listed under two rules ends up as
    // the later one sets it.
    for (const EnablingRule& rule : enabling_)
        for (QWidget* dependent : rule.dependents)
            dependent->setEnabled(rule.source->isChecked());
}

void FieldControls::ShowStored()
{
    for (const BoundField& field : fields_.fields)
        Show(field, stored_shown_value(field));
    // Setting a check from code emits no clicked signal, so the rules have to be run here by hand.
    ApplyEnabling();
}

void FieldControls::ShowDefaults()
{
    // A field without a default to show keeps what its control holds, including an edit not yet
    // stored.
    for (const BoundField& field : fields_.fields)
        if (const std::optional<ShownValue> value = default_shown_value(field))
            Show(field, *value);
    ApplyEnabling();
}

void FieldControls::Store(UserPrompt& prompt) const
{
    // Disabled controls are read and stored like the others.
    for (const BoundField& field : fields_.fields)
        store_shown_value(field, Read(field), prompt);
}

std::vector<HelpEntry> FieldControls::HelpEntries() const
{
    // Stays 0 on a page without segment names, where nothing uses it.
    int first_segment = 0;
    for (const BoundField& field : fields_.fields)
        if (field.place.kind == FieldControl::SegmentName && field.place.check_order == 1)
            first_segment = field.place.control;
    std::vector<HelpEntry> entries;
    for (const BoundField& field : fields_.fields) {
        const FieldPlace& place = field.place;
        if (place.kind == FieldControl::Radio) {
            // The row's maximum is the value of the last button, so the bound is inclusive:
            // control 1000 with maximum 2 gives entries for 1000 to 1002, all with topic 1000.
            for (std::uint32_t button = 0; button <= place.maximum; ++button)
                entries.push_back({place.control + int(button), place.control});
        } else if (place.kind == FieldControl::SegmentName) {
            entries.push_back({place.control, first_segment});
        } else {
            entries.push_back({place.control, place.control});
        }
    }
    return entries;
}
