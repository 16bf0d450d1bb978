/*
 * Checks the entries of the two expression menus: that a command number leads to the right label
 * and piece, that the Find pieces are valid for Regexp, and how InsertText puts a piece into a
 * field and moves the caret.
 */
#include <gtest/gtest.h>

#include "qt_printing.h"
#include "expression_menu.h"
#include "regexp.h"

namespace {

TEST(ExpressionMenu, EntriesTypeTheirPieces)
{
    ASSERT_EQ(find_expression_menu().size(), 21u);
    ASSERT_EQ(replace_expression_menu().size(), 10u);
    const struct { int command; const char* label; const char* inserted; } kCases[] = {
        {32904, "Any Character", "."},
        {32914, "Not", "[^]"},
        {32908, "Character Not in Range", "[^]"},
        {32911, "Group", "()"},
        {32919, "Whitespace", "[ \\t]+"},
        {32917, "Quoted String", "\"[^\"]*\""},
        {32920, "Find What Text", "&"},
        {32929, "Tagged Expression 9", "\\9"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        const ExpressionMenuEntry* entry = find_expression_entry(c.command);
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->label, c.label);
        EXPECT_STREQ(entry->inserted, c.inserted);
    }
    // The number after that of "Tagged Expression 9" has no entry, and the lookup answers with
    // null.
    EXPECT_EQ(find_expression_entry(32930), nullptr);
}

// The pieces are meant for the editor's expressions: each of them compiles once its empty
// brackets hold something.
TEST(ExpressionMenu, FindPiecesAreValidExpressions)
{
    for (const ExpressionMenuEntry& entry : find_expression_menu()) {
        QString piece = QString::fromLatin1(entry.inserted);
        // The three replacements do not disturb each other: "[^]" does not contain "[]", and the
        // "x" put in forms no new empty bracket.
        piece.replace(QStringLiteral("[]"), QStringLiteral("[x]"));
        piece.replace(QStringLiteral("[^]"), QStringLiteral("[^x]"));
        piece.replace(QStringLiteral("()"), QStringLiteral("(x)"));
        EXPECT_TRUE(Regexp(piece, false).IsValid()) << entry.label;
    }
}

TEST(ExpressionMenu, InsertReplacesTheSelection)
{
    // The selection from 1 to 3 covers "bc". Replacing it with one character leaves the caret at
    // 2, and the five characters of "[0-9]" then take it to 7.
    FieldText field{QStringLiteral("abcd"), 1, 3};
    InsertText(field, QStringLiteral("|"));
    EXPECT_EQ(field.text, QStringLiteral("a|d"));
    EXPECT_EQ(field.selection_start, 2);
    InsertText(field, QStringLiteral("[0-9]"));   // at the caret
    EXPECT_EQ(field.text, QStringLiteral("a|[0-9]d"));
    EXPECT_EQ(field.selection_end, 7);
}

}  // namespace
