// A text view that keeps its lines in memory, for the editor core's tests. It records what the
// commands did to it: beeps, bookmarks, focus and the last position scrolled into view.
#pragma once

#include <map>
#include <vector>

#include <QStringList>

#include "editor_search_state.h"
#include "text_view.h"

class MemoryTextView : public TextView {
public:
    // The text's lines, split at line feeds; an empty text is one empty line. Moving the
    // cursor leaves the selection as it is, as in the editing widget.
    explicit MemoryTextView(const QString& text = QString());

    int GetLineCount() const override { return static_cast<int>(lines_.size()); }
    QString GetLine(int line) const override { return lines_.at(line); }
    TextPosition GetCursorPos() const override { return cursor_; }
    void SetCursorPos(TextPosition pos) override;
    bool IsSelection() const override { return selection_start_ != selection_end_; }
    void GetSelection(TextPosition& start, TextPosition& end) const override;
    void SetSelection(TextPosition start, TextPosition end) override;
    void EnsureVisible(TextPosition pos) override { visible_ = pos; }
    void SetFocus() override { ++focus_count_; }
    bool IsEditable() const override { return editable_; }
    bool ReplaceSelection(const QString& text) override;
    std::uint32_t GetLineFlags(int line) const override;
    void SetLineFlags(int line, std::uint32_t flags) override { flags_[line] = flags; }
    void SetHasBookmarks() override { has_bookmarks_ = true; }
    void Beep() override { ++beeps_; }

    QString Text() const { return lines_.join(u'\n'); }
    QString SelectedText() const;
    void SetEditable(bool editable) { editable_ = editable; }

    int beeps_ = 0;
    int focus_count_ = 0;
    bool has_bookmarks_ = false;
    TextPosition visible_{-1, -1};

private:
    QStringList lines_;
    TextPosition cursor_;
    TextPosition selection_start_;
    TextPosition selection_end_;
    std::map<int, std::uint32_t> flags_;
    bool editable_ = true;
};

// Views of all open documents, in a list, remembering which was activated last.
class MemoryOpenViews : public OpenViews {
public:
    std::vector<TextView*> Views() override { return views_; }
    void Activate(TextView& view) override { active_ = &view; }

    std::vector<TextView*> views_;
    TextView* active_ = nullptr;
};

// Message boxes that are only recorded.
class RecordedMessages : public UserMessages {
public:
    void ShowMessage(const QString& text) override { shown_.append(text); }
    QStringList shown_;
};
