// The linker's Advanced category: the segment location texts of the CODE, DATA, XDATA and
// Link CODE spaces and the segment attribute text, five multi-line edits of which the radio
// buttons show one at a time. "&Reset" empties all five.
#pragma once

#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QStackedLayout>
#include <array>

#include "category_page.h"
#include "linker_values.h"

class CLinkerLocationsPage : public CCategoryPage {
public:
    static constexpr std::uint16_t kTemplateId = 4129;
    // The edits in the order of their radio buttons.
    enum Edit { kCode, kData, kXData, kLinkCode, kAttributes };

    CLinkerLocationsPage(CLinkerSettings& set, const SettingsHost& host);

    LinkerLocationTexts ReadControls() const;
    void ShowValues(const LinkerLocationTexts& texts);
    // Shows the edit of radio button `edit` and hides the other four.
    void ShowEdit(int edit);
    void OnReset();
    QPlainTextEdit* EditAt(int edit) const { return edits_[std::size_t(edit)]; }
    // The edit now shown.
    int ShownEdit() const;
    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    CLinkerSettings& set_;
    QButtonGroup* radios_ = nullptr;
    QStackedLayout* stack_ = nullptr;
    std::array<QPlainTextEdit*, 5> edits_{};
};
