// A settings sheet: a modal dialog with one tab per page, OK and Cancel and no Apply, captioned
// "Project settings". OK stores the pages that were displayed, in tab order, and closes the
// sheet whatever their checks reported; Cancel stores nothing.
#pragma once

#include <QDialog>
#include <vector>

#include "settings_page.h"

class QDialogButtonBox;
class QTabWidget;

inline constexpr const char* kSettingsSheetCaption = "Project settings";

class CSettingsSheet : public QDialog {
public:
    explicit CSettingsSheet(QWidget* parent = nullptr);

    // Appends `page` as a tab captioned `caption`; the sheet owns it.
    void AddPage(CSettingsPage* page, const QString& caption);
    // Takes `page` out of the sheet and destroys it.
    void RemovePage(CSettingsPage* page);

    int PageCount() const;
    CSettingsPage* Page(int index) const;
    QTabWidget* Tabs() const { return tabs_; }
    QDialogButtonBox* Buttons() const { return buttons_; }

    void accept() override;
    // Builds every page before the sheet first shows, so it opens at the size of its largest
    // page and keeps that size, and its buttons their place, whichever page is chosen.
    void setVisible(bool visible) override;

private:
    QTabWidget* tabs_;
    QDialogButtonBox* buttons_;
};
