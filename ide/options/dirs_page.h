// The Options sheet's Directories page: the include, library and source folders, one list
// shown at a time under a button bar, and the project's output location. The include and
// library folders go both into the project settings and into the options, where new projects
// find them; the source folders and the output location belong to the open project.
#pragma once

#include <QLineEdit>

#include "dir_list_box.h"
#include "options_context.h"
#include "settings_page.h"

class CListBoxExButtonBar;
class QComboBox;
class QPushButton;
class QStackedWidget;

namespace dirs_page_ids {
inline constexpr std::uint16_t kDialog = 4160;
inline constexpr int kButtonBar = 2372;
inline constexpr int kIncludes = 2373;
inline constexpr int kLibraries = 2374;
inline constexpr int kSources = 2375;
inline constexpr int kOutput = 2377;
inline constexpr int kShowFor = 2378;
inline constexpr int kSetDefault = 2384;
inline constexpr int kBrowseOutput = 2385;
}  // namespace dirs_page_ids

class COptionDirsPropPage : public CSettingsPage {
public:
    // The entries of "Show directories for:".
    enum Shown { kIncludeFiles = 0, kLibraryFiles = 1, kSourceFiles = 2 };

    COptionDirsPropPage(OptionsContext& context, QWidget* parent = nullptr);

    void OnOK() override;
    void OnShowFor(int index);
    void OnSetDefault();
    void OnBrowseOutput();

    CDirListBox& Includes() const { return *m_lstIncludes; }
    CDirListBox& Libraries() const { return *m_lstLibraries; }
    CDirListBox& Sources() const { return *m_lstSources; }
    CDirListBox& ShownList() const;
    CListBoxExButtonBar& ButtonBar() const { return *m_wndButtons; }
    QString OutputLocation() const { return output_->text(); }

protected:
    void OnInitDialog() override;

private:
    void CreateControls();
    CDirListBox* MakeList(int id);

    OptionsContext& context_;
    CDirListBox* m_lstSources = nullptr;
    CDirListBox* m_lstLibraries = nullptr;
    QComboBox* m_cboShowFor = nullptr;
    CDirListBox* m_lstIncludes = nullptr;
    QLineEdit* output_ = nullptr;
    CListBoxExButtonBar* m_wndButtons = nullptr;
    QStackedWidget* lists_ = nullptr;
};
