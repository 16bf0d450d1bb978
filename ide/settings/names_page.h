// The Names category of the assembler and the compiler page: the module name and the ten
// segment names, under each page's own ids. The module name is edited in a file's settings
// only; each segment name is checked when the sheet stores the page.
#pragma once

#include <QFormLayout>
#include <algorithm>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "names_values.h"
#include "page_controls.h"
#include "tool_category_page.h"

// Builds a settings category page that edits a module name and the segment names of any `Set` with
// the accessors names_values.h uses. OnInitDialog makes the controls and fills them from the set;
// ReadControls and ShowValues then carry values between the controls and a NamesValues. OnDefault
// changes only what the controls show, and OnOK writes them to the set. Ids, labels, edits and
// values share one slot index, the storing order, while the place on the page follows the ids.
struct NamesPageIds {
    std::uint16_t template_id;
    int local_override;
    int module_name;
    int default_button;
    std::array<int, kSegmentSlotCount> segments;   // in storing order
};

inline constexpr NamesPageIds kAssemblerNamesIds = {
    4120, 2348, 2171, 2274, {2172, 2173, 2178, 2176, 2174, 2177, 2175, 2179, 2180, 2181}};
inline constexpr NamesPageIds kCompilerNamesIds = {
    4121, 2357, 2192, 2275, {2182, 2183, 2188, 2186, 2184, 2187, 2185, 2189, 2190, 2191}};

template <class Set>
class CNamesPage : public CToolCategoryPage {
public:
    // The ids are copied, but `set` is kept by reference and must outlive the page.
    CNamesPage(const NamesPageIds& ids, Set& set, bool per_file, const SettingsHost& host)
        : CToolCategoryPage(ids.template_id, per_file, host), ids_(ids), set_(set)
    {
        std::vector<HelpEntry> entries = {{ids.local_override, ids.local_override},
                                          {ids.default_button, ids.default_button},
                                          {ids.module_name, ids.module_name}};
        // Every segment edit, Code included, leads to the help topic of the Code edit.
        for (int id : ids.segments)
            entries.push_back({id, ids.segments[kCodeSeg]});
        SetHelpEntries(entries);
    }

    // Needs the controls OnInitDialog makes: the edit pointers are null before it has run.
    NamesValues ReadControls() const
    {
        NamesValues values{check_value(local_override_), edit_text(module_name_), {}};
        for (std::size_t slot = 0; slot < segments_.size(); ++slot)
            values.segments[slot] = edit_text(segments_[slot]);
        return values;
    }

    void ShowValues(const NamesValues& values)
    {
        set_check(local_override_, values.local_override);
        set_edit_text(module_name_, values.module_name);
        for (std::size_t slot = 0; slot < segments_.size(); ++slot)
            set_edit_text(segments_[slot], values.segments[slot]);
    }

    // The stored module name replaces one typed but not yet stored. The set itself stays as it is
    // until OnOK.
    void OnDefault()
    {
        NamesValues values = ReadControls();
        default_names(values, set_);
        ShowValues(values);
    }

    // A rejected segment name does not keep the page from storing: the prompt reports it and the
    // set receives that slot's default. An empty edit counts as rejected.
    void OnOK() override { store_names(ReadControls(), set_, Host().prompt); }

protected:
    void OnInitDialog() override
    {
        auto* layout = new QVBoxLayout(this);
        auto* module_row = new QFormLayout;
        module_name_ = make_edit(*this, ids_.module_name);
        // In project-wide settings the name is shown but locked; ReadControls still reads it, so
        // it is stored back with the rest.
        module_name_->setEnabled(PerFile());
        module_row->addRow("Module name: ", module_name_);
        layout->addLayout(module_row);
        layout->addWidget(MakeSegmentBox());
        layout->addStretch(1);
        layout->addLayout(MakeBottomRow(ids_.local_override, ids_.default_button, "Default",
                                     [this] { OnDefault(); }));
        // Comes last because ShowValues writes to the controls made above.
        ShowValues(load_names(set_));
    }

private:
    // The segment edits in two columns, in the order of their ids.
    QGroupBox* MakeSegmentBox()
    {
        // Indexed by slot, so this order must match segment_accessors; otherwise an edit would
        // carry another segment's label.
        static constexpr const char* kLabels[kSegmentSlotCount] = {
            "Code", "Data", "BData", "DData", "XData", "Bit", "Bss", "Far Code", "Far Data",
            "Text"};
        for (std::size_t slot = 0; slot < segments_.size(); ++slot)
            segments_[slot] = make_edit(*this, ids_.segments[slot]);
        std::array<std::size_t, kSegmentSlotCount> by_id;
        for (std::size_t slot = 0; slot < by_id.size(); ++slot)
            by_id[slot] = slot;
        // Sorts slot numbers, not edits, so segments_ stays in storing order. On the assembler
        // page BData is slot 2, but its id 2178 puts it at place 6, after Bit with 2177.
        std::sort(by_id.begin(), by_id.end(), [this](std::size_t a, std::size_t b) {
            return ids_.segments[a] < ids_.segments[b];
        });
        auto* box = new QGroupBox("Segments  ");
        auto* grid = new QGridLayout(box);
        // Ten slots give 11 / 2 = 5 rows. Place 6 then lands in row 1 of the second half, with its
        // label in grid column 2 and its edit in column 3.
        const int rows = int(kSegmentSlotCount + 1) / 2;
        for (int place = 0; place < int(by_id.size()); ++place) {
            const std::size_t slot = by_id[std::size_t(place)];
            auto* label = new QLabel(kLabels[slot]);
            label->setBuddy(segments_[slot]);
            grid->addWidget(label, place % rows, (place / rows) * 2);
            grid->addWidget(segments_[slot], place % rows, (place / rows) * 2 + 1);
        }
        return box;
    }

    NamesPageIds ids_;
    Set& set_;
    QLineEdit* module_name_ = nullptr;
    std::array<QLineEdit*, kSegmentSlotCount> segments_{};
};
