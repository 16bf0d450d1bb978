// A category container: a sheet page too large for one dialog, holding a "Category:" combo box
// over a frame in which one of its category pages is shown. A category page is made on its
// first display, or before when the sheet lays itself out, and afterwards only hidden and
// shown, so what the user typed survives a switch of category. On OK the container stores, in
// combo order, every category that was shown; the others leave their part of the option set as
// it was.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "category_page.h"

class QComboBox;
class QStackedWidget;

class CCategoryContainer : public CSettingsPage {
public:
    // Makes a category page; may return null when the page cannot be made.
    using PageFactory = std::function<CCategoryPage*()>;

    // `combo_id` and `frame_id` are the ids of the Category combo box and the frame.
    CCategoryContainer(std::uint16_t template_id, int combo_id, int frame_id,
                       const SettingsHost& host, QWidget* parent = nullptr);

    // Appends a category: its combo entry, its dialog template id and how to make its page.
    void AddCategory(const QString& label, std::uint16_t template_id, PageFactory make_page);

    // Shows category `index`, making its page on first display; an index outside the list
    // hides the shown one and shows nothing.
    void ShowCategory(int index);

    int CategoryCount() const { return int(categories_.size()); }
    int ShownIndex() const { return shown_; }
    std::uint16_t CategoryTemplateId(int index) const;
    // The page of category `index`, null while it has not been made.
    CCategoryPage* Category(int index) const;
    QComboBox* CategoryCombo() const { return combo_; }

    // Stores every shown category in combo order.
    void OnOK() override;
    // Makes and loads every category as well, so that the frame is as large as the largest.
    void PrepareControls() override;

protected:
    void OnInitDialog() override;

private:
    struct Entry {
        std::uint16_t template_id;
        PageFactory make_page;
        CCategoryPage* page = nullptr;   // owned by the frame once made
    };

    void OnCategoryChange();
    // The page of category `index`, made, placed in the frame and loaded on first use; null
    // when it cannot be made.
    CCategoryPage* MakeCategory(int index);
    // Gives the focus to the first control of `page` that takes it from the Tab key.
    static void FocusFirstControl(QWidget* page);

    QComboBox* combo_;
    QStackedWidget* frame_;
    std::vector<Entry> categories_;
    int shown_ = -1;
};
