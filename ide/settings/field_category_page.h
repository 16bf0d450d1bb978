// The category page of every tool page: its controls show fields of an option set, so it loads
// them when first shown, its Default button resets them and the sheet's OK stores them, all
// through the set's field table. A category differs from another only in its layout (with its
// enabling rules) and in what its Default button does besides the fields. The assembler's and
// the compiler's categories also hold the "Local Override" box, which only a file's settings
// show.
#pragma once

#include <QHBoxLayout>
#include <QPushButton>
#include <functional>

#include "category_container.h"
#include "category_page.h"
#include "field_controls.h"

class CFieldCategoryPage;

struct CategoryLayout {
    // Lays the controls out on the page, each field's made through `page.Fields()`, and sets
    // the enabling rules.
    std::function<void(CFieldCategoryPage& page)> make_controls;
    // What the Default button does besides the fields. May be empty.
    std::function<void(CFieldCategoryPage& page)> on_default;
};

class CFieldCategoryPage : public CCategoryPage {
public:
    // `per_file`: the page edits a file's own set.
    CFieldCategoryPage(std::uint16_t template_id, PageFields fields, CategoryLayout layout,
                       bool per_file, const SettingsHost& host);

    bool PerFile() const { return per_file_; }
    FieldControls& Fields() { return fields_; }

    void OnDefault();
    void OnOK() override;

    // The Default button `id`, which runs OnDefault.
    QPushButton* MakeDefaultButton(int id, const char* text);
    // A row with the Local Override box on the left and the Default button `id` on the right,
    // made last so that both come last in the tab order.
    QHBoxLayout* MakeBottomRow(int default_id, const char* default_text);

protected:
    // Lays the controls out; the layout's function unless a category page of its own says.
    virtual void MakeControls();
    void OnInitDialog() override;

private:
    FieldControls fields_;
    CategoryLayout layout_;
    bool per_file_;
};

// Makes the category page of `page` over `set`, with `defaults` as its freshly made set.
template <class Set>
CCategoryContainer::PageFactory field_category(Set& set, std::uint16_t page, CategoryLayout layout,
                                               bool per_file, const SettingsHost& host,
                                               Set defaults = Set{})
{
    return [&set, page, layout = std::move(layout), per_file, &host, defaults] {
        return new CFieldCategoryPage(page, bind_page(set, page, defaults), layout, per_file,
                                      host);
    };
}
