// The linker's Advanced category: the segment location texts of the CODE, DATA, XDATA and
// Link CODE spaces and the segment attribute text, five multi-line edits of which the radio
// buttons show one at a time. "&Reset" empties all five.
#pragma once

#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QStackedLayout>
#include <array>

#include "field_category_page.h"
#include "linker_settings.h"

class CLinkerLocationsPage : public CFieldCategoryPage {
public:
    // The edits in the order of their radio buttons.
    enum Edit { kCode, kData, kXData, kLinkCode, kAttributes };

    CLinkerLocationsPage(PageFields fields, const SettingsHost& host);

    // Shows the edit of radio button `edit` and hides the other four.
    void ShowEdit(int edit);
    void OnReset();
    QPlainTextEdit* EditAt(int edit) const { return edits_[std::size_t(edit)]; }
    // The edit now shown.
    int ShownEdit() const;

protected:
    void MakeControls() override;

private:
    QButtonGroup* radios_ = nullptr;
    QStackedLayout* stack_ = nullptr;
    std::array<QPlainTextEdit*, 5> edits_{};
};
