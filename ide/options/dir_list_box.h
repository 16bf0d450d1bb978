// An editable list of folders: an edited row that names nothing on disk is kept only when the
// user agrees, and the browse button beside the edit chooses a folder.
#pragma once

#include <string>
#include <vector>

#include "list_box_ex.h"
#include "options_context.h"

inline constexpr const char* kPathNotFound = "The path not found!Do you want save it anyway?";

class CDirListBox : public CListBoxEx {
public:
    CDirListBox(UserPrompt& prompt, FolderChooser choose_folder, QWidget* parent = nullptr);

    bool OnEndEdit(int row, bool cancelled) override;
    void OnBrowseButton(int row) override;

    // Appends the folders of a list text that the list does not hold yet.
    void FillList(const std::string& text);
    // The rows as a list text.
    std::string JoinList() const;
    std::vector<std::string> Rows() const;
    void Empty();

private:
    UserPrompt& prompt_;
    FolderChooser choose_folder_;
};
