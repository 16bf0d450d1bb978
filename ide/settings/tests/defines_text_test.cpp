#include "defines_text.h"

#include <gtest/gtest.h>

TEST(DefinesText, StoredWithCrLfAndReadWithEitherLineEnd)
{
    EXPECT_EQ(defines_for_set("A=1\nB=2\n"), "A=1\r\nB=2\r\n");
    EXPECT_EQ(defines_for_edit("A=1\r\nB=2\nC"), "A=1\nB=2\nC");
    // A text already in the set's form comes back unchanged through the edit.
    const std::string stored = "X\r\nY=\"a b\"\r\n";
    EXPECT_EQ(defines_for_set(defines_for_edit(stored)), stored);
    // CR LF typed into the edit does not double its CR.
    EXPECT_EQ(defines_for_set("A\r\nB"), "A\r\nB");
}
