/*
 * Holds the folder rows as the list widget's own items and turns them into list text and back
 * through dir_list. Nothing is cached: Rows reads the items afresh each time, and FillList and
 * JoinList build on it.
 */
#include "dir_list_box.h"

#include <QFileInfo>

#include "dir_list.h"

CDirListBox::CDirListBox(UserPrompt& prompt, FolderChooser choose_folder, QWidget* parent)
    : CListBoxEx(parent), prompt_(prompt), choose_folder_(std::move(choose_folder))
{
    SetEditStyle(kBrowseStyle);
}

// An emptied edit removes the row whatever the answer, so it is not asked about.
bool CDirListBox::OnEndEdit(int, bool)
{
    const std::string text = EditorText();
    // An empty text must pass before the disk is asked, since it means that the row is to go.
    if (text.empty() || QFileInfo::exists(QString::fromStdString(text)))
        return true;
    if (prompt_.Show(kPathNotFound, PromptIcon::Question, PromptButtons::YesNo) ==
        PromptAnswer::No)
        SetEditorText({});
    return true;
}

void CDirListBox::OnBrowseButton(int)
{
    if (!choose_folder_)
        return;
    // Without an answer the edit keeps its text.
    if (std::optional<std::string> folder = choose_folder_(nullptr))
        SetEditText(*folder);
}

std::vector<std::string> CDirListBox::Rows() const
{
    std::vector<std::string> rows;
    for (int row = 0; row < RowCount(); ++row)
        rows.push_back(RowText(row));
    return rows;
}

void CDirListBox::FillList(const std::string& text)
{
    std::vector<std::string> rows = Rows();
    // add_dir_rows only appends, so rows from `held` on are the new ones: with "inc" listed,
    // "inc;lib" adds just "lib".
    const std::size_t held = rows.size();
    add_dir_rows(rows, text);
    for (std::size_t i = held; i < rows.size(); ++i)
        AddRow(rows[i]);
}

std::string CDirListBox::JoinList() const
{
    return join_dir_list(Rows());
}

void CDirListBox::Empty()
{
    // An open edit is ended while its row still exists; only then are the rows cleared.
    if (State().IsEditing())
        EndEdit(true);
    clear();
}
