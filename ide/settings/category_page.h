// A category page: one of the pages that a category container shows inside its frame, one at a
// time, chosen with its Category combo box. It is never a page of the sheet itself. Esc does
// nothing in it, and Enter in an edit that wants the return key stays with the edit instead of
// pressing the sheet's OK.
#pragma once

#include "settings_page.h"

class CCategoryPage : public CSettingsPage {
public:
    CCategoryPage(std::uint16_t template_id, const SettingsHost& host, QWidget* parent = nullptr);

    // Marks `edit` as taking the return key: Enter there neither presses OK nor leaves the page.
    static void SetWantReturn(QWidget* edit);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
