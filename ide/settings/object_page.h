// The Object category of the assembler and the compiler page: the same controls over either
// set, under each page's own ids. "Generate object file" enables the three boxes of what the
// object holds; the object file name is edited in a file's settings only.
#pragma once

#include <QFormLayout>
#include <QVBoxLayout>

#include "object_values.h"
#include "page_controls.h"
#include "tool_category_page.h"

// Builds a settings category page for object file options over any `Set` with the accessors
// object_values.h uses. OnInitDialog makes the controls and loads them from the set through
// ShowValues; OnOK takes the opposite way through ReadControls and store_object. OnDefault goes
// through ShowValues too, so the enabling of the three dependent boxes is brought up to date after
// each load or reset. A click on the generate box updates it directly through ApplyEnabling.
struct ObjectPageIds {
    std::uint16_t template_id;
    int local_override;
    int generate_object;
    int debug_info;
    int line_debug_info;
    int auto_dependency;
    int object_file;
    int default_button;
};

// The values fill ObjectPageIds by position. The last two are not in numeric order: 2161 is the
// object file edit and 2160 the Default button.
inline constexpr ObjectPageIds kAssemblerObjectIds = {4118, 2349, 2156, 2157,
                                                     2158, 2159, 2161, 2160};
inline constexpr ObjectPageIds kCompilerObjectIds = {4122, 2358, 2193, 2194,
                                                    2195, 2196, 2198, 2197};

template <class Set>
class CObjectPage : public CToolCategoryPage {
public:
    // Keeps a reference to `set`, which must therefore outlive the page; the ids are copied.
    CObjectPage(const ObjectPageIds& ids, Set& set, bool per_file, const SettingsHost& host)
        : CToolCategoryPage(ids.template_id, per_file, host), ids_(ids), set_(set)
    {
        SetHelpEntries({{ids.local_override, ids.local_override},
                        {ids.default_button, ids.default_button},
                        {ids.generate_object, ids.generate_object},
                        {ids.debug_info, ids.debug_info},
                        {ids.line_debug_info, ids.line_debug_info},
                        {ids.auto_dependency, ids.auto_dependency},
                        {ids.object_file, ids.object_file}});
    }

    // The order must follow the fields of ObjectValues: the first five are all int, so two swapped
    // entries would still compile. Boxes that are disabled are read as well, so their ticks are
    // stored even when no object file is generated.
    ObjectValues ReadControls() const
    {
        return {check_value(local_override_), check_value(generate_object_),
                check_value(debug_info_),     check_value(line_debug_info_),
                check_value(auto_dependency_), edit_text(object_file_)};
    }

    void ShowValues(const ObjectValues& values)
    {
        set_check(local_override_, values.local_override);
        set_check(generate_object_, values.generate_object);
        set_check(debug_info_, values.debug_info);
        set_check(line_debug_info_, values.line_debug_info);
        set_check(auto_dependency_, values.auto_dependency);
        set_edit_text(object_file_, values.object_file);
        // Setting a check from code does not emit clicked, so the enabling has to be refreshed
        // here.
        ApplyEnabling();
    }

    // Ticks all four option boxes, which also enables the dependent three, and shows the stored
    // object file name again. Nothing reaches the set before OnOK.
    void OnDefault()
    {
        ObjectValues values = ReadControls();
        default_object(values, set_);
        ShowValues(values);
    }

    void OnOK() override { store_object(ReadControls(), set_); }

protected:
    void OnInitDialog() override
    {
        auto* layout = new QVBoxLayout(this);
        generate_object_ = make_check(*this, ids_.generate_object, "Generate object file");
        debug_info_ = make_check(*this, ids_.debug_info, "Include debug information");
        line_debug_info_ =
            make_check(*this, ids_.line_debug_info, "Include line debug information");
        auto_dependency_ =
            make_check(*this, ids_.auto_dependency, "Include auto dependency records");
        // Covers the user's clicks only; changes made by ShowValues are handled there.
        connect(generate_object_, &QCheckBox::clicked, this, [this] { ApplyEnabling(); });
        layout->addWidget(generate_object_);
        for (QWidget* box : {debug_info_, line_debug_info_, auto_dependency_})
            layout->addWidget(box);
        auto* form = new QFormLayout;
        object_file_ = make_edit(*this, ids_.object_file);
        // Outside a file's settings the name can be seen but not edited, and OnOK stores the shown
        // text back.
        object_file_->setEnabled(PerFile());
        form->addRow("Object file name:", object_file_);
        layout->addLayout(form);
        layout->addStretch(1);
        layout->addLayout(MakeBottomRow(ids_.local_override, ids_.default_button, "Default",
                                     [this] { OnDefault(); }));
        // Must follow the creation of the controls, since ShowValues and ApplyEnabling use their
        // pointers unchecked.
        ShowValues(load_object(set_));
    }

private:
    // Changes only whether the boxes can be used, not their ticks, so switching generation off and
    // on again brings back the earlier choice.
    void ApplyEnabling()
    {
        const bool generate = generate_object_->isChecked();
        for (QWidget* box : {debug_info_, line_debug_info_, auto_dependency_})
            box->setEnabled(generate);
    }

    ObjectPageIds ids_;
    Set& set_;
    QCheckBox* generate_object_ = nullptr;
    QCheckBox* debug_info_ = nullptr;
    QCheckBox* line_debug_info_ = nullptr;
    QCheckBox* auto_dependency_ = nullptr;
    QLineEdit* object_file_ = nullptr;
};
