// The view's search and navigation commands: Find and Replace with their dialogs, Repeat and
// Find Previous, Match Brace, Match Brace Extend, Level Down and Go To Line. The dialogs drive
// the text core's commands over this view; the not-found boxes go through the IDE's prompt.
#include "brace_navigation.h"
#include "command_ids.h"
#include "editor_open_views.h"
#include "find_dialog.h"
#include "find_in_views.h"
#include "go_to_line_dialog.h"
#include "prompt_messages.h"
#include "replace_dialog.h"
#include "sample_view.h"

void CSampleView::RegisterSearchCommands()
{
    // Asks the host's search state each time, so both repeat commands follow the latest search and
    // are judged again after ResetView has cleared it.
    auto can_repeat = [this](CommandUi& ui) { ui.Enable(CanRepeatFind(host_.SearchState())); };
    commands_.On(cmd::kEditFind, [this] { ShowFindDialog(); });
    commands_.On(cmd::kEditReplace, [this] { ShowReplaceDialog(); });
    commands_.On(cmd::kEditRepeat, [this] { OnRepeatLastFind(); }, can_repeat);
    commands_.On(cmd::kEditFindPrevious, [this] { OnFindBackward(); }, can_repeat);
    commands_.On(cmd::kMatchBrace, [this] { ::OnMatchBrace(*this); });
    commands_.On(cmd::kMatchBraceExtend, [this] { ::OnMatchBraceExtend(*this); });
    commands_.On(cmd::kLevelDown, [this] { ::OnLevelDown(*this); });
    commands_.On(cmd::kGoToLine, [this] { OnGoToLine(); });
}

void CSampleView::ShowFindDialog()
{
    // The order of these locals matters: the command is given the views and messages, and the
    // dialog is given the command, so each must outlive what is built after it.
    EditorOpenViews views(host_.Documents());
    PromptMessages messages(host_.Prompt());
    FindCommand command(*this, host_.SearchState(), views, messages, host_.GetProfile());
    CEditorFindDialog dialog(command, host_.SearchState().find_history, command.Open(), this);
    dialog.exec();
    // Runs however the dialog was left, and needs the dialog still alive to read its last fields.
    command.Close(dialog.Fields());
}

void CSampleView::ShowReplaceDialog()
{
    PromptMessages messages(host_.Prompt());
    ReplaceCommand command(*this, host_.SearchState(), messages, host_.GetProfile());
    // When Open refuses, no dialog appears and Close is not called.
    if (!command.Open())
        return;
    CEditorReplaceDialog dialog(command, host_.SearchState(), *this, this);
    dialog.exec();
    command.Close();
}

// The leading :: in the body picks the free function; without it the name would find this member,
// which takes no arguments.
void CSampleView::OnRepeatLastFind()
{
    EditorOpenViews views(host_.Documents());
    PromptMessages messages(host_.Prompt());
    ::OnRepeatLastFind(*this, host_.SearchState(), views, messages);
}

void CSampleView::OnFindBackward()
{
    EditorOpenViews views(host_.Documents());
    PromptMessages messages(host_.Prompt());
    ::OnFindBackward(*this, host_.SearchState(), views, messages);
}

void CSampleView::OnGoToLine()
{
    CGoToLineDialog dialog(this);
    // Cancelling leaves the cursor where it was.
    if (dialog.exec() == QDialog::Accepted)
        GoToLine(*this, dialog.LineNumber(), false);
}

// Edits made from here to the matching EndUndoGroup are undone in one step. The calls must be
// paired, because the widget counts nested groups and closes the step only at the outermost end.
void CSampleView::BeginUndoGroup()
{
    SendScintilla(SCI_BEGINUNDOACTION);
}

void CSampleView::EndUndoGroup()
{
    SendScintilla(SCI_ENDUNDOACTION);
}
