// The base of the assembler's and the compiler's category pages: it knows whether it edits a
// file's own settings or the project's, and holds the category's "Local Override" box, which
// only a file's settings show.
#pragma once

#include <QCheckBox>
#include <QHBoxLayout>

#include "category_page.h"

class CToolCategoryPage : public CCategoryPage {
public:
    CToolCategoryPage(std::uint16_t template_id, bool per_file, const SettingsHost& host);

    bool PerFile() const { return per_file_; }

protected:
    // Makes the "Local Override" box as control `id`, shown for a file's settings only.
    QCheckBox* MakeLocalOverride(int id);
    // A row with the Local Override box on the left and the Default button `id` on the right,
    // made last so that both come last in the tab order; `on_default` runs on a click.
    QHBoxLayout* MakeBottomRow(int override_id, int default_id, const char* default_text,
                            std::function<void()> on_default);

    QCheckBox* local_override_ = nullptr;

private:
    bool per_file_;
};
