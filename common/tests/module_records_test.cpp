// Module header, version, scope, file-start, module-end and source-name bodies: exact bytes,
// round trips, damage.
#include "object_format/module_records.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

TEST(ModuleRecords, EncodeTheirExactBytesAndDecodeThemBack)
{
    std::vector<uint8_t> header, scope, file, end;
    ModuleHeaderBody{.kind = 2, .name = "M"}.encode(ByteAppender(header));
    ScopeBody{.block_type = 1, .origin = 2, .name = "F"}.encode(ByteAppender(scope));
    FileStartBody{"a.c"}.encode(ByteAppender(file));
    ModuleEndBody{"M"}.encode(ByteAppender(end));
    // Three of the bodies start with the size of their fixed part: 1 for the kind, 2 for block
    // type and origin, 0 for none. The module end has no such byte and is just a name. A name is a
    // length byte and its characters.
    EXPECT_EQ(header, (std::vector<uint8_t>{1, 2, 1, 'M'}));
    EXPECT_EQ(scope, (std::vector<uint8_t>{2, 1, 2, 1, 'F'}));
    EXPECT_EQ(file, (std::vector<uint8_t>{0, 3, 'a', '.', 'c'}));
    EXPECT_EQ(end, (std::vector<uint8_t>{1, 'M'}));

    ByteCursor h(header), s(scope), f(file), e(end);
    EXPECT_EQ(ModuleHeaderBody::decode(h).name, "M");
    ScopeBody read = ScopeBody::decode(s);
    EXPECT_EQ(read.block_type, 1);
    EXPECT_EQ(read.origin, 2);
    EXPECT_EQ(read.name, "F");
    EXPECT_EQ(FileStartBody::decode(f).name, "a.c");
    EXPECT_EQ(ModuleEndBody::decode(e).name, "M");
    // The cursors keep a failure, so one check after the reads covers all four bodies.
    EXPECT_FALSE(h.failed() || s.failed() || f.failed() || e.failed());
}

// The name stands after the fixed part, whatever its length says; one that runs past the body
// must fail.
TEST(ModuleRecords, ANameBeyondTheBodyFails)
{
    // The rows break the three steps of finding the name: its length 5 with one character left, a
    // fixed part of 9 in a body of 4 bytes, and no first byte at all.
    const struct { const char* what; std::vector<uint8_t> body; } kCases[] = {
        {"name length past the end", {1, 2, 5, 'M'}},
        {"fixed part past the end", {9, 2, 1, 'M'}},
        {"empty body", {}},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.what);
        ByteCursor c(k.body);
        ModuleHeaderBody::decode(c);
        EXPECT_TRUE(c.failed());
    }
}

TEST(ModuleRecords, VersionBodyHoldsTheReleaseAndTheText)
{
    std::vector<uint8_t> body;
    VersionBody{}.encode(ByteAppender(body));
    // The 26 is the length byte of the text, which starts right behind it, at index 5.
    std::vector<uint8_t> expected = {1, 1, 3, 'A', 26};
    expected.insert(expected.end(), kVersionText.begin(), kVersionText.end());
    EXPECT_EQ(body, expected);

    ByteCursor c(body);
    VersionBody read = VersionBody::decode(c);
    EXPECT_TRUE(c.at_end());
    EXPECT_EQ(read.level, kVersionLevel);
    EXPECT_EQ(read.revision, 'A');
    EXPECT_EQ(read.text, kVersionText);
    // Level and revision decide whether two releases are the same; the text plays no part.
    EXPECT_TRUE(read.same_release(VersionBody{.text = "another text"}));
    EXPECT_FALSE(read.same_release(VersionBody{.level = 2}));
    EXPECT_FALSE(read.same_release(VersionBody{.revision = 'B'}));
}

// Readers judge the text at its place and never its length byte.
TEST(ModuleRecords, VersionTextIsLookedForAtItsPlace)
{
    std::vector<uint8_t> good;
    VersionBody{}.encode(ByteAppender(good));
    std::vector<uint8_t> other_length = good, with_tail = good, cut = good, shifted = good;
    // kTextAt is where the text starts, so the byte before it is its length; 40 claims more than
    // the body holds and must still be accepted.
    other_length[VersionBody::kTextAt - 1] = 40;
    with_tail.push_back(0);
    cut.pop_back();
    // The text is whole here but starts one byte late: a search through the body would find it, a
    // comparison at the fixed place must not.
    shifted.insert(shifted.begin() + VersionBody::kTextAt, ' ');
    // The rows hold references, so the changed copies have to outlive the table.
    const struct { const char* what; const std::vector<uint8_t>& body; bool found; } kCases[] = {
        {"as written", good, true},
        {"another length byte", other_length, true},
        {"bytes behind the text", with_tail, true},
        {"the text cut short", cut, false},
        {"the text one byte later", shifted, false},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(VersionBody::has_version_text(k.body), k.found);
    }
}

TEST(ModuleRecords, SourceNamesAreReadUpToTheEnd)
{
    // No count is stored: after the first byte and the fixed part it announces, names follow until
    // the body ends. That makes a body of one zero byte valid, with no names. When a name is cut
    // short the cursor fails, but the names before it are kept, as with the a before a name of 4
    // with one character left.
    const struct {
        const char* what;
        std::vector<uint8_t> body;
        std::vector<std::string_view> names;
        bool fails;
    } kCases[] = {
        {"two names", {0, 3, 'a', '.', 'c', 3, 'b', '.', 'h'}, {"a.c", "b.h"}, false},
        {"no names", {0}, {}, false},
        {"a fixed part of 2 passed over", {2, 9, 9, 1, 'x'}, {"x"}, false},
        {"the last name cut short", {0, 1, 'a', 4, 'b'}, {"a"}, true},
        {"the fixed part past the end", {3, 1}, {}, true},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.what);
        ByteCursor c(k.body);
        EXPECT_EQ(SourceNamesBody::decode(c).names, k.names);
        EXPECT_EQ(c.failed(), k.fails);
    }
}

}  // namespace
