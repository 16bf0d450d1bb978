// A category page: one of the pages that a category container shows inside its frame, one at a
// time, chosen with its Category combo box. It is never a page of the sheet itself. Esc does
// nothing in it, and Enter in an edit that wants the return key stays with the edit instead of
// pressing the sheet's OK.
#pragma once

#include "settings_page.h"

class CCategoryPage : public CSettingsPage {
public:
    CCategoryPage(std::uint16_t template_id, const SettingsHost& host, QWidget* parent = nullptr);

    // Marks `edit`, a control of this page, as taking the return key: a multi-line edit breaks
    // the line, a single-line edit keeps the key to itself; neither presses OK.
    void SetWantReturn(QWidget* edit);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
