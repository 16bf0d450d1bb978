// The two popups of the expression menu, as rows of data.
#include "expression_menu.h"

#include <algorithm>
#include <array>

namespace {

// "Not" and "Character Not in Range" type the same piece, as do "Group" and "Tagged
// Expression": the menu offers both names.
constexpr std::array<ExpressionMenuEntry, 21> kFindEntries = {{
    {32904, "Any Character", "."},
    {32907, "Character in Range", "[]"},
    {32908, "Character Not in Range", "[^]"},
    {32905, "Beginning of Line", "^"},
    {32910, "End of Line", "$"},
    {32918, "Tagged Expression", "()"},
    {32914, "Not", "[^]"},
    {32916, "Or", "|"},
    {32899, "0 or More Matches", "*"},
    {32900, "1 or More Matches", "+"},
    {32911, "Group", "()"},
    {32919, "Whitespace", "[ \\t]+"},   // the search's escapes turn "\t" into a tab
    {32903, "Alphanumeric Character", "[a-zA-Z0-9]"},
    {32901, "Alphabetic Character", "[a-zA-Z]"},
    {32909, "Decimal Digit", "[0-9]"},
    {32912, "Hexadecimal Number", "[0-9a-fA-F]+"},
    {32915, "Number", "([0-9]+.[0-9]*|[0-9]*.[0-9]+|[0-9]+)"},
    {32913, "Integer", "[0-9]+"},
    {32906, "C/C++ Identifier", "[a-zA-Z_$][a-zA-Z0-9_$]*"},
    {32902, "Alphabetic String", "[a-zA-Z]+"},
    {32917, "Quoted String", "\"[^\"]*\""},
}};

// The command numbers continue after those of the find popup without overlap, which lets one
// lookup serve both tables. Each "\\1" is two characters in the field, a backslash and the digit.
constexpr std::array<ExpressionMenuEntry, 10> kReplaceEntries = {{
    {32920, "Find What Text", "&"},
    {32921, "Tagged Expression 1", "\\1"},
    {32922, "Tagged Expression 2", "\\2"},
    {32923, "Tagged Expression 3", "\\3"},
    {32924, "Tagged Expression 4", "\\4"},
    {32925, "Tagged Expression 5", "\\5"},
    {32926, "Tagged Expression 6", "\\6"},
    {32927, "Tagged Expression 7", "\\7"},
    {32928, "Tagged Expression 8", "\\8"},
    {32929, "Tagged Expression 9", "\\9"},
}};

}  // namespace

// The span refers to the constant table itself, so nothing is copied and it stays valid for the
// whole run.
std::span<const ExpressionMenuEntry> find_expression_menu()
{
    return kFindEntries;
}

std::span<const ExpressionMenuEntry> replace_expression_menu()
{
    return kReplaceEntries;
}

const ExpressionMenuEntry* find_expression_entry(int command)
{
    // Copying a span does not copy its entries, so the address returned below points into the
    // static tables and outlives this loop. The first entry with the number wins, so numbers must
    // stay unique across both popups.
    for (auto menu : {find_expression_menu(), replace_expression_menu()})
        for (const ExpressionMenuEntry& entry : menu)
            if (entry.command == command)
                return &entry;
    return nullptr;
}

void InsertText(FieldText& field, const QString& piece)
{
    const int size = static_cast<int>(field.text.size());
    // The selection may be given in either order and may reach past the text; both ends are sorted
    // and then limited to 0..size. With "abcd", selection 3 to 1 and piece "[]", characters 1 and
    // 2 are replaced, giving "a[]d" with the caret at 3. With equal ends nothing is removed and
    // the piece is inserted at the caret.
    const int start = std::clamp(std::min(field.selection_start, field.selection_end), 0, size);
    const int end = std::clamp(std::max(field.selection_start, field.selection_end), 0, size);
    field.text.replace(start, end - start, piece);
    field.selection_start = field.selection_end = start + static_cast<int>(piece.size());
}
