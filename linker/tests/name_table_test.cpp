// The name table: one number per distinct name, numbered densely from 0, the texts kept, and
// upper-casing that touches ASCII letters only.
#include "resolve/name_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NameTable, NumbersEachDistinctNameOnceInOrderOfArrival)
{
    NameTable names;
    std::vector<std::string> made;
    for (int i = 0; i < 5000; ++i)  // enough to grow the table several times
        made.push_back("n" + std::to_string(i * 7919 % 5000));
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(names.intern(made[i]), i);
    EXPECT_EQ(names.size(), made.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(names.intern(made[i]), i);
        EXPECT_EQ(names.text(static_cast<uint32_t>(i)), made[i]);
    }
    EXPECT_EQ(names.size(), made.size());
}

TEST(NameTable, NamesDifferingInAnyByteAreDifferentNames)
{
    NameTable names;
    const std::vector<std::string> distinct = {
        "", "a", "A", "a ", "abcdefgh", "abcdefgi", "abcdefgh1", std::string("a\0b", 3),
        std::string("a\0c", 3), std::string(300, 'x'), std::string(299, 'x')};
    for (const std::string& name : distinct)
        names.intern(name);
    EXPECT_EQ(names.size(), distinct.size());
    for (std::size_t i = 0; i < distinct.size(); ++i)
        EXPECT_EQ(names.text(static_cast<uint32_t>(i)), distinct[i]);
}

TEST(NameTable, UpperCasedNamesMeetTheirExactSpelling)
{
    NameTable names;
    uint32_t upper = names.intern("FOO_1");
    EXPECT_EQ(names.intern_upper("foo_1"), upper);
    EXPECT_EQ(names.intern_upper("Foo_1"), upper);
    uint32_t exact = names.intern("foo_1");  // the exact spelling is a name of its own
    EXPECT_NE(exact, upper);
    EXPECT_EQ(names.text(exact), "foo_1");
    // Bytes beyond ASCII keep their value whatever the locale says about them.
    uint32_t accented = names.intern_upper("caf\xe9");
    EXPECT_EQ(names.text(accented), "CAF\xe9");
}

TEST(NameTable, FindsUpperCasedNamesWithoutAddingAny)
{
    NameTable names;
    EXPECT_EQ(names.find_upper("f"), NameTable::kNotFound);  // an empty table
    uint32_t upper = names.intern_upper("foo");
    EXPECT_EQ(names.find_upper("Foo"), upper);
    EXPECT_EQ(names.find_upper("FOO"), upper);
    EXPECT_EQ(names.find_upper("fo"), NameTable::kNotFound);
    EXPECT_EQ(names.size(), 1u);
}

TEST(NameTable, TheUpperCasedNumberOfANameIsTheNumberOfItsUpperCase)
{
    NameTable names;
    uint32_t mixed = names.intern("Foo");
    uint32_t upper = names.upper(mixed);
    EXPECT_EQ(names.text(upper), "FOO");
    EXPECT_EQ(names.intern("FOO"), upper);
    EXPECT_EQ(names.upper(upper), upper);
    EXPECT_EQ(names.upper(mixed), upper);  // asked again
    uint32_t later = names.intern("bar\xe9");  // a name numbered after the cache grew
    EXPECT_EQ(names.text(names.upper(later)), "BAR\xe9");
    EXPECT_EQ(names.intern_upper("bAr\xe9"), names.upper(later));
}

TEST(NameTable, RoomMadeAheadKeepsEveryNumber)
{
    NameTable names;
    uint32_t first = names.intern("first");
    names.reserve_more(3000, 3000 * 6);
    for (int i = 0; i < 3000; ++i)
        names.intern("n" + std::to_string(i));
    names.reserve_more(10, 10);  // less than there is already
    EXPECT_EQ(names.intern("first"), first);
    EXPECT_EQ(names.intern("n2999"), 3000u);
    EXPECT_EQ(names.size(), 3001u);
}

}  // namespace
