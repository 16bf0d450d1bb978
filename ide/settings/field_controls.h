// The controls of a page's fields. A page's layout makes each field's control by the field's
// name, under the id its row gives; loading, the Default button and storing then walk the
// page's fields, so no page repeats what its controls hold. The page's enabling rules are kept
// here too, and run whenever the controls have shown values.
#pragma once

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "field_binding.h"
#include "help_context.h"
#include "page_controls.h"

// A check box of a field: the field's name and the box's text.
struct CheckDef {
    std::string_view field;
    const char* text;
};

class FieldControls {
public:
    FieldControls(CSettingsPage& page, PageFields fields);

    // The control of field `name`, made and registered under its row's id.
    QCheckBox* Check(std::string_view name, const char* text);
    // The radio buttons of a choice, in the order of their values.
    QButtonGroup* Radios(std::string_view name, std::initializer_list<const char*> texts);
    QComboBox* List(std::string_view name, std::initializer_list<const char*> entries);
    ReadOnlySpinEdit* Spin(std::string_view name);
    // A one-line edit; a length's accepts digits only.
    QLineEdit* Edit(std::string_view name);
    QPlainTextEdit* TextBox(std::string_view name);

    // The check boxes of `checks`, added to `layout` one under the other.
    void AddChecks(QBoxLayout* layout, std::initializer_list<CheckDef> checks);

    // `dependents` are enabled exactly while `source` is checked; a click on it, or on another
    // button of its radio group, applies the rule.
    void EnableWhileChecked(QAbstractButton* source, std::vector<QWidget*> dependents);
    void ApplyEnabling() const;

    // The control id of field `name`.
    int Id(std::string_view name) const;
    // The category's override flag, null on a page without one.
    const BoundField* OverrideField() const;

    // Every field's control shows the set's value; then the enabling rules run.
    void ShowStored();
    // Every field's control shows what the Default button gives it; then the enabling rules
    // run.
    void ShowDefaults();
    // Every field takes what its control shows, in storing order.
    void Store(UserPrompt& prompt) const;

    // Each field's control with its help topic: its own; for the buttons of a radio group and
    // the segment-name edits of a Names page, the first one's.
    std::vector<HelpEntry> HelpEntries() const;

private:
    const BoundField& Field(std::string_view name) const;
    void Show(const BoundField& field, const ShownValue& value);
    ShownValue Read(const BoundField& field) const;

    struct EnablingRule {
        QAbstractButton* source;
        std::vector<QWidget*> dependents;
    };

    CSettingsPage& page_;
    PageFields fields_;
    std::vector<EnablingRule> enabling_;
};
