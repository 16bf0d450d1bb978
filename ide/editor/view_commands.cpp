// The view's commands: editing, Delete (Ctrl+Del), the bookmarks, indent, and the project
// commands of the context menu 4135 with their update rules.
#include <QContextMenuEvent>
#include <QMenu>

#include "command_ids.h"
#include "sample_view.h"

namespace {

// One entry of the context menu. In the text, & marks the access key; the id is one that
// RegisterEditCommands or RegisterProjectCommands puts into commands_.
struct ContextItem {
    const char* text;
    int id;
};

// Menu 4135 "_MAIN_", in its order.
constexpr ContextItem kContextItems[] = {
    {"Cu&t", cmd::kEditCut},
    {"&Copy", cmd::kEditCopy},
    {"&Paste", cmd::kEditPaste},
    {"Insert File into Project", kInsertFileIntoProject},
    {"Project &Settings...", cmd::kProjectSettings},
    {"&Options...", kViewOptions},
    {"&File Settings...", kViewFileSettings},
    {"&Help", cmd::kHelpIndex},
};

}  // namespace

// Fills commands_, which CreateContextMenu later uses to ask for an entry's state and to run it.
// The handlers capture this, so they may be called only while the view exists.
void CSampleView::RegisterCommands()
{
    RegisterEditCommands();
    RegisterProjectCommands();
    RegisterSearchCommands();
    commands_.On(cmd::kFilePrint, [this] { OnFilePrint(); });
    commands_.On(kFilePrintPreview, [this] { OnFilePrintPreview(); });
    commands_.On(kFilePageSetup, [this] { OnFilePageSetup(); });
}

void CSampleView::RegisterEditCommands()
{
    // These rules capture nothing but this, so they can be handed on although the locals end with
    // the method. They ask the view at the time of the call, not at registration.
    auto editable = [this](CommandUi& ui) { ui.Enable(IsEditable()); };
    auto selection = [this](CommandUi& ui) { ui.Enable(IsSelection()); };
    // Cutting changes the text and so needs an editable view as well; copying needs only the
    // selection.
    auto cuttable = [this](CommandUi& ui) { ui.Enable(IsSelection() && IsEditable()); };
    commands_.On(cmd::kEditUndo, [this] { undo(); },
                 [this](CommandUi& ui) { ui.Enable(IsEditable() && isUndoAvailable()); });
    commands_.On(cmd::kEditRedo, [this] { redo(); },
                 [this](CommandUi& ui) { ui.Enable(IsEditable() && isRedoAvailable()); });
    commands_.On(cmd::kEditCut, [this] { cut(); }, cuttable);
    commands_.On(cmd::kEditCopy, [this] { copy(); }, selection);
    commands_.On(cmd::kEditPaste, [this] { paste(); },
                 [this](CommandUi& ui) { ui.Enable(IsEditable() && SendScintilla(SCI_CANPASTE)); });
    // Enabled without a selection, because OnEditDelete then removes the character after the
    // cursor.
    commands_.On(cmd::kEditDelete, [this] { OnEditDelete(); }, editable);
    commands_.On(cmd::kEditSelectAll, [this] { selectAll(); });
    auto with_bookmarks = [this](CommandUi& ui) { ui.Enable(HasBookmarks()); };
    // Has no update rule: the first bookmark must be settable while there is none, whereas the
    // three commands below need one to exist.
    commands_.On(cmd::kToggleBookmark, [this] { OnToggleBookmark(); });
    commands_.On(cmd::kNextBookmark, [this] { OnNextBookmark(false); }, with_bookmarks);
    commands_.On(cmd::kPreviousBookmark, [this] { OnNextBookmark(true); }, with_bookmarks);
    commands_.On(cmd::kClearAllBookmarks, [this] { OnClearAllBookmarks(); }, with_bookmarks);
    commands_.On(cmd::kIncreaseIndent, [this] { OnIndent(true); }, editable);
    commands_.On(cmd::kDecreaseIndent, [this] { OnIndent(false); }, editable);
}

void CSampleView::RegisterProjectCommands()
{
    commands_.On(kInsertFileIntoProject, [this] { OnInsertFileIntoProject(); },
                 [this](CommandUi& ui) {
                     ui.Enable(host_.IsProjectOpen() && host_.HasActiveView() &&
                               IsProjectFileType(document_.GetPathName()));
                 });
    commands_.On(cmd::kProjectSettings, [this] { host_.ShowProjectSettings(); },
                 [this](CommandUi& ui) { ui.Enable(host_.IsProjectOpen()); });
    commands_.On(kViewFileSettings, [this] { OnFileSettings(); },
                 [this](CommandUi& ui) { ui.Enable(host_.IsProjectOpen()); });
    commands_.On(kViewOptions, [this] { host_.ShowOptions(); });
    commands_.On(cmd::kHelpIndex, [this] { host_.ShowHelpIndex(); });
}

void CSampleView::OnEditDelete()
{
    // Tested here as well as in the update rule, so read-only text stays as it is even if the
    // command is run without asking the rule.
    if (!IsEditable())
        return;
    // The selection, or the character after the cursor.
    SendScintilla(SCI_CLEAR);
}

bool CSampleView::HasBookmarks() const
{
    return GetDocTextBuffer().FindLineWithFlag(0, kBookmarkFlag, false) >= 0;
}

void CSampleView::OnToggleBookmark()
{
    const int line = GetCursorPos().y;
    // The exclusive or flips the bookmark bit alone and passes the line's other flags back as they
    // were read.
    SetLineFlags(line, GetLineFlags(line) ^ kBookmarkFlag);
}

void CSampleView::OnNextBookmark(bool backwards)
{
    const CDocTextBuffer& buffer = GetDocTextBuffer();
    const int line = GetCursorPos().y;
    int found = buffer.FindLineWithFlag(backwards ? line - 1 : line + 1, kBookmarkFlag, backwards);
    // The search goes round the end of the text.
    if (found < 0)
        found = buffer.FindLineWithFlag(backwards ? GetLineCount() - 1 : 0, kBookmarkFlag,
                                        backwards);
    if (found < 0)
        return;
    SetCursorPos({0, found});
    EnsureVisible({0, found});
}

void CSampleView::OnClearAllBookmarks()
{
    GetDocTextBuffer().ClearFlagEverywhere(kBookmarkFlag);
}

void CSampleView::OnIndent(bool increase)
{
    if (!IsEditable())
        return;
    // With lines selected every line moves; otherwise a tab goes in (or comes out) at the cursor.
    SendScintilla(increase ? SCI_TAB : SCI_BACKTAB);
}

void CSampleView::OnInsertFileIntoProject()
{
    const std::string path = document_.GetPathName();
    if (!path.empty())
        host_.AddFileToProject(path);
}

void CSampleView::OnFileSettings()
{
    // The update rule looks only at the project, so a document without a path is caught here.
    const std::string path = document_.GetPathName();
    if (!path.empty())
        host_.EditFileSettings(path);
}

// Builds the menu with the states its commands have at this moment. They are not refreshed later,
// so a new menu is needed for each opening. The caller deletes it; otherwise it would stay until
// the view, its parent, is destroyed.
QMenu* CSampleView::CreateContextMenu()
{
    auto* menu = new QMenu("_MAIN_", this);
    for (const ContextItem& item : kContextItems) {
        QAction* action = menu->addAction(item.text);
        const int id = item.id;
        action->setData(id);
        // When there is no answer for the id, the action keeps its default state, enabled.
        if (std::optional<CommandUi> ui = commands_.QueryUi(id))
            action->setEnabled(ui->enabled);
        connect(action, &QAction::triggered, this, [this, id] { commands_.Execute(id); });
    }
    return menu;
}

void CSampleView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateContextMenu();
    // exec returns only when the menu has closed, and the chosen command runs before that, so the
    // menu can be deleted right after.
    menu->exec(event->globalPos());
    delete menu;
}
