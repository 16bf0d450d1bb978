// The menus of expression pieces next to the find and replace fields: each entry types its
// piece into the field, replacing the field's selection.
#pragma once

#include <span>

#include <QString>

struct ExpressionMenuEntry {
    int command;            // the entry's command number
    const char* label;      // the menu text
    const char* inserted;   // the piece typed into the field
};

// Popup "options": pieces of find expressions.
std::span<const ExpressionMenuEntry> find_expression_menu();
// Popup "options2": references for replacement texts.
std::span<const ExpressionMenuEntry> replace_expression_menu();

// The entry of either popup with this command number, or null.
const ExpressionMenuEntry* find_expression_entry(int command);

// A field's text and its selection (start and end of the selected characters; equal at the
// caret).
struct FieldText {
    QString text;
    int selection_start = 0;
    int selection_end = 0;
};

// Replaces the field's selection with `piece`; the caret follows the piece.
void InsertText(FieldText& field, const QString& piece);
