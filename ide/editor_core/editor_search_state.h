// What the editor's searches keep between commands: the last search that Repeat and Find
// Previous run again, and the find and replace histories of the dialogs. One object lives as
// long as the IDE and is shared by all editor views.
#pragma once

#include <cstdint>
#include <vector>

#include <QString>
#include <QStringList>

class TextView;

struct LastSearch {
    bool defined = false;      // Repeat and Find Previous are enabled only while set
    std::uint32_t flags = 0;   // the options of the last Find dialog
    QString text;              // the find text as entered; our own copy
};

struct EditorSearchState {
    LastSearch last;
    QStringList find_history;      // newest first, no length limit, not kept between runs
    QStringList replace_history;

    // Every reset of an editor view forgets the last search.
    void ForgetLastSearch() { last.defined = false; }
};

// The message boxes with an OK button that the search commands show.
class UserMessages {
public:
    virtual ~UserMessages() = default;
    virtual void ShowMessage(const QString& text) = 0;
};

// The editor views of every open document, in the order the documents were opened, and the way
// to bring one to the front (its frame activated, the view made the frame's active view).
class OpenViews {
public:
    virtual ~OpenViews() = default;
    virtual std::vector<TextView*> Views() = 0;
    virtual void Activate(TextView& view) = 0;
};

// Moves `text` to the front of `history`, removing an equal entry first.
void add_to_history(QStringList& history, const QString& text);

// The not-found message for a search text: the expression form when `flags` hold the
// regular-expression bit.
QString not_found_message(const QString& text, std::uint32_t flags);
