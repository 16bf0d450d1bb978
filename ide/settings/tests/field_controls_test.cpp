// Every field that a set's table places on a page has its control there, of the kind its row
// names: a row whose page forgets its control would be read from nothing on OK.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <set>

#include "category_container.h"
#include "library_linker_make_pages.h"
#include "project_properties_sheet.h"
#include "recording_prompt.h"

namespace {

// Gathers the placed rows of five settings tables into one list, builds the project sheet with its
// library, linker and make pages, and looks up each row's control number on the page the row
// names. A container is replaced by its categories, which are checked as pages of their own. The
// page numbers met on the way collect in one set, compared at the end with those in the tables, so
// a row can't escape the check by naming an absent page.
struct PlacedField {
    std::string_view name;
    FieldPlace place;
};

template <class Set>
void add_rows(std::vector<PlacedField>& rows)
{
    // Page 0 marks a field with no place; kept in, it would make the final comparison expect a
    // page 0.
    for (const OptionField<Set>& field : Set::FieldsInFileOrder())
        if (field.place.page != 0)
            rows.push_back({field.name, field.place});
}

std::vector<PlacedField> every_placed_field()
{
    std::vector<PlacedField> rows;
    add_rows<CAssemblerSettings>(rows);
    add_rows<CCompilerSettings>(rows);
    add_rows<CLinkerSettings>(rows);
    add_rows<CLibrarySettings>(rows);
    add_rows<CMakeSettings>(rows);
    return rows;
}

// qobject_cast gives null both for a null control and for one of another class, so a missing
// control and a wrong one fail alike.
bool is_control_of_kind(QWidget* control, FieldControl kind)
{
    switch (kind) {
    case FieldControl::Check:
        return qobject_cast<QCheckBox*>(control);
    case FieldControl::Radio:
        return qobject_cast<QRadioButton*>(control);
    case FieldControl::List:
        return qobject_cast<QComboBox*>(control);
    case FieldControl::Spin:
        return qobject_cast<QSpinBox*>(control);
    case FieldControl::Macros:
    case FieldControl::Locations:
    case FieldControl::Attributes:
        return qobject_cast<QPlainTextEdit*>(control);
    default:
        return qobject_cast<QLineEdit*>(control);
    }
}

void expect_controls_of(const CSettingsPage& page, const std::vector<PlacedField>& rows,
                        std::set<std::uint16_t>& pages_seen)
{
    for (const PlacedField& row : rows) {
        if (row.place.page != page.TemplateId())
            continue;
        SCOPED_TRACE(std::string(row.name));
        pages_seen.insert(row.place.page);
        // Radio buttons are numbered in a row, one for each value from 0 to the maximum: control
        // 2256 with maximum 2 checks 2256, 2257 and 2258. Other kinds have one control.
        const std::uint32_t buttons = row.place.kind == FieldControl::Radio ? row.place.maximum : 0;
        for (std::uint32_t i = 0; i <= buttons; ++i)
            EXPECT_TRUE(is_control_of_kind(page.Control(row.place.control + int(i)), row.place.kind));
    }
}

TEST(FieldControls, EveryPlacedFieldHasItsControlOnItsPage)
{
    RecordingPrompt prompt;
    SettingsHost host{prompt, {}};
    CCommonPrjSettings settings{ProjectDefaults{}};
    LinkerPageContext context;
    CProjectPropertiesSheet sheet(settings, host);
    AddLibraryLinkerMakePages(sheet, settings, context, host);
    const std::vector<PlacedField> rows = every_placed_field();
    std::set<std::uint16_t> pages_seen;
    for (int tab = 0; tab < sheet.PageCount(); ++tab) {
        CSettingsPage* page = sheet.Page(tab);
        // The sheet is never shown here, so the controls are prepared by hand before they are
        // looked up.
        page->PrepareControls();
        auto* container = dynamic_cast<CCategoryContainer*>(page);
        if (!container) {
            expect_controls_of(*page, rows, pages_seen);
            continue;
        }
        for (int category = 0; category < container->CategoryCount(); ++category)
            expect_controls_of(*container->Category(category), rows, pages_seen);
    }
    std::set<std::uint16_t> pages_placed;
    for (const PlacedField& row : rows)
        pages_placed.insert(row.place.page);
    EXPECT_EQ(pages_seen, pages_placed);   // no table names a page the sheets lack
}

}  // namespace
