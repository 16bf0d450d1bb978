// Rewriting scope, debug-item and type records: the names change, every length and the
// checksum follow; other kinds, records that do not add up, and names that would not fit are
// left as they stand.
#include "record_rewriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "absolute_builder.h"
#include "name_rule.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Takes a whole record, from its type byte through to its checksum. `raw` must not be empty,
// because the type is read from its first byte.
ObjectRecord record_of(const Bytes& raw)
{
    ObjectRecord record;
    record.type = raw[0];
    record.raw = raw;
    return record;
}

// Runs the rewriter with the real name rule. The result is nullopt when no name changes, so a test
// can tell an untouched record from one rebuilt with equal bytes.
std::optional<Bytes> rewritten(const Bytes& raw)
{
    return rewrite_record(record_of(raw), fixed_name);
}

// A rule for the limits: "grow<n>" becomes n letters, anything else stays.
std::string growing_rule(std::string_view name)
{
    // The limits need names far longer than their spelling: "grow250" takes 7 bytes in the input
    // record but asks for 250 in the output. Digits must follow "grow", since std::stoul throws
    // without them.
    if (!name.starts_with("grow"))
        return std::string(name);
    return std::string(std::stoul(std::string(name.substr(4))), 'n');
}

// The two index words are made of four different bytes, so a rewrite that swapped or shifted them
// would not match the expected record. `after_name` holds bytes that stand between the type's name
// and its members, which kind 3 uses.
TypeDefSpec type_spec(uint8_t kind, std::string name, std::vector<TypeMemberSpec> members,
                      Bytes after_name = {})
{
    TypeDefSpec spec;
    spec.type_index = 0x0102;
    spec.second_word = 0x0304;
    spec.kind = kind;
    spec.name = std::move(name);
    spec.after_name = std::move(after_name);
    spec.members = std::move(members);
    return spec;
}

TEST(RecordRewriter, NamedBlockScopesAreRenamed)
{
    for (uint8_t block : {BLOCK_BEGIN, BLOCK_END}) {
        SCOPED_TRACE(int(block));
        // The expected record is built afresh with the new name, so this one comparison covers the
        // length and the checksum as well as the name.
        EXPECT_EQ(rewritten(scope_record(block, "_get__3FooFv")),
                  scope_record(block, "Foo::get()"));
    }
}

// The first two names shrink by 1 and 2 bytes, so the third item moves 3 bytes forward although
// "_main" stays. Each item has its own segment, space, value and type, which shows that the fixed
// bytes travel with their own name.
TEST(RecordRewriter, SymbolItemsAreRenamedOneByOne)
{
    for (uint8_t subtype : {DEBUG_LOCALS, DEBUG_PUBLICS, DEBUG_SEGMENTS}) {
        SCOPED_TRACE(int(subtype));
        auto items = [](const char* a, const char* b, const char* c) {
            return std::vector<DebugSymbolSpec>{
                {.segment_id = 1, .space = SYMSPACE_DATA, .value = 0x123456, .type_index = 7,
                 .name = a},
                {.segment_id = 0, .space = SYMSPACE_CODE, .value = 0x10, .type_index = 0,
                 .name = b},
                {.segment_id = 2, .space = SYMSPACE_BIT, .value = 3, .type_index = 9, .name = c},
            };
        };
        EXPECT_EQ(rewritten(debug_symbols_record(subtype, items("_x", "_get__3FooFv", "_main"))),
                  debug_symbols_record(subtype, items("x", "Foo::get()", "_main")));
    }
}

TEST(RecordRewriter, StructuredTypesRenameTheTypeAndItsMembers)
{
    const struct {
        const char* name;
        TypeDefSpec before;
        TypeDefSpec after;
    } cases[] = {
        {"kind 2",
         type_spec(2, "_3Foo", {{{4, 1, 2, 3, 4}, "_count__3Foo"}, {{4, 5, 6, 7, 8}, "_n"}}),
         type_spec(2, "3Foo", {{{4, 1, 2, 3, 4}, "Foo::count"}, {{4, 5, 6, 7, 8}, "n"}})},
        {"kind 3, with its byte after the name",
         type_spec(3, "_Colour", {{{1, 0}, "_red"}, {{1, 1}, "_green"}}, {0x55}),
         type_spec(3, "Colour", {{{1, 0}, "red"}, {{1, 1}, "green"}}, {0x55})},
        {"kind 4, an unnamed member copied as it is",
         type_spec(4, "_U", {{{4, 0, 0, 0, 0}, ""}, {{4, 0, 0, 0, 1}, "_b"}}),
         type_spec(4, "U", {{{4, 0, 0, 0, 0}, ""}, {{4, 0, 0, 0, 1}, "b"}})},
        {"kind 5",
         type_spec(5, "_f__Fi", {{{2, 9, 9}, "_a"}}),
         type_spec(5, "f(int)", {{{2, 9, 9}, "a"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Bytes> out = rewritten(type_def_record(c.before));
        ASSERT_TRUE(out);
        EXPECT_EQ(*out, type_def_record(c.after));
        EXPECT_EQ((*out)[3], out->size() - 4 - 1);  // item length: body without checksum, less one
        // The sum runs over the whole record with its stored checksum, and comes to 0 when that
        // byte is right.
        EXPECT_EQ(record_checksum(*out), 0);
    }
}

// Nullopt has two causes here. Most rows hold a name the rule would change, such as "_x", in a
// kind of record that is not renamed; the last two are renamable records whose names the rule
// leaves alone.
TEST(RecordRewriter, OtherKindsAreCopiedUnchanged)
{
    const struct {
        const char* name;
        Bytes raw;
    } cases[] = {
        {"module begin scope", scope_record(BLOCK_MODULE_BEGIN, "_get__3FooFv")},
        {"module end scope", scope_record(BLOCK_MODULE_END, "_get__3FooFv")},
        {"unnamed block begin", scope_record(BLOCK_BEGIN_UNNAMED, "_x")},
        {"unnamed block end", scope_record(BLOCK_END_UNNAMED, "_x")},
        {"line numbers", debug_lines_record({{.segment_id = 1, .offset = 0x5F, .line = 12}})},
        {"type kind 1", type_def_record(type_spec(1, "_x", {}))},
        {"type kind 6", type_def_record(type_spec(6, "_x", {}))},
        {"type kind 7", type_def_record(type_spec(7, "_x", {}))},
        {"a bit field with its entry",
         type_def_record(type_spec(TYPE_BIT_FIELD, "_x", {{{4, 3, 0, 2, 3}, ""}}))},
        {"a pointer with its entry",
         type_def_record(type_spec(TYPE_POINTER, "_x", {{{5, 1, 2, 0, 3, 0}, ""}}))},
        {"content", content_record(1, 0, {'_', 'x'})},
        {"a scope whose name stays", scope_record(BLOCK_BEGIN, "_main")},
        {"debug items whose names stay", debug_symbols_record(DEBUG_PUBLICS, {{.name = "this"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rewritten(c.raw), std::nullopt);
    }
}

// Where a row holds a name, the rule would strip its underscore, so nullopt must come from the
// layout and not from a name that stays.
TEST(RecordRewriter, RecordsWhoseWalkDoesNotAddUpAreCopiedUnchanged)
{
    Bytes good_type = type_def_record(type_spec(2, "_T", {{{4, 0, 0, 0, 0}, "_m"}}));
    Bytes extra_member = good_type;
    // Byte 10 follows the 3 header bytes, the item length, the fixed length, two 2-byte words and
    // the kind: 3 + 1 + 1 + 4 + 1.
    extra_member[10] = 2;  // the member count claims a second member
    // The old checksum is cleared first because the sum covers the last byte too. A fresh checksum
    // leaves the member count as the only thing wrong with the record.
    extra_member.back() = 0;
    extra_member.back() = record_checksum(extra_member);

    const struct {
        const char* name;
        Bytes raw;
    } cases[] = {
        {"scope name past its end",
         RecordBuilder(REC_SCOPE).u8(2).u8(BLOCK_BEGIN).u8(2).u8(9).bytes(Bytes{'_', 'x'}).finish()},
        {"scope with bytes after its name",
         RecordBuilder(REC_SCOPE).u8(2).u8(BLOCK_BEGIN).u8(2).name("_x").u8(0).finish()},
        {"scope with another fixed length",
         RecordBuilder(REC_SCOPE).u8(3).u8(BLOCK_BEGIN).u8(2).name("_x").finish()},
        {"debug item name past its end",
         RecordBuilder(REC_DEBUG_ITEMS).u8(0).u8(9).bytes(Bytes(9, 0)).u8(5).bytes(Bytes{'_', 'x'})
             .finish()},
        {"debug items with half an item at the end",
         RecordBuilder(REC_DEBUG_ITEMS).u8(0).u8(9).bytes(Bytes(9, 0)).name("_x").bytes(Bytes(4, 0))
             .finish()},
        {"debug items of another fixed length",
         RecordBuilder(REC_DEBUG_ITEMS).u8(0).u8(10).bytes(Bytes(9, 0)).name("_x").finish()},
        {"type with fewer members than counted", extra_member},
        {"type with bytes after its members",
         RecordBuilder(REC_TYPE_DEF).u8(12).u8(6).u16(1).u16(2).u8(2).u8(0).name("_T").u8(0xEE)
             .finish()},
        {"type with another fixed length",
         RecordBuilder(REC_TYPE_DEF).u8(9).u8(7).u16(1).u16(2).u8(2).u8(0).name("_T").finish()},
        {"type cut inside its head", RecordBuilder(REC_TYPE_DEF).u8(3).u8(6).u16(1).finish()},
        {"empty scope", RecordBuilder(REC_SCOPE).finish()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rewritten(c.raw), std::nullopt);
    }
}

TEST(RecordRewriter, ScopeNameThatWouldOutgrowTheRecordIsKept)
{
    // The scope record's length is 4 + name length + 1; 255 is the most it may reach.
    std::optional<Bytes> fits = rewrite_record(record_of(scope_record(BLOCK_BEGIN, "grow250")),
                                               growing_rule);
    ASSERT_TRUE(fits);
    EXPECT_EQ(*fits, scope_record(BLOCK_BEGIN, std::string(250, 'n')));
    // One letter more makes the length 4 + 251 + 1 = 256. The scope's only name is then refused,
    // so nothing has changed and the result is nullopt.
    EXPECT_EQ(rewrite_record(record_of(scope_record(BLOCK_BEGIN, "grow251")), growing_rule),
              std::nullopt);
}

// Each "grow100" adds 93 bytes, from 7 letters to 100. Three would add 279, more than the whole
// limit, while two add 186 and fit. "grow5" becomes five letters, the same size as before, so it
// is taken even after a refusal: one name that does not fit does not end the renaming.
TEST(RecordRewriter, TypeNamesAreTakenWhileTheRecordStaysWithinItsLimit)
{
    TypeDefSpec before = type_spec(2, "grow100", {{{4, 0, 0, 0, 0}, "grow100"},
                                                   {{4, 0, 0, 0, 1}, "grow100"},
                                                   {{4, 0, 0, 0, 2}, "grow5"}});
    std::optional<Bytes> out = rewrite_record(record_of(type_def_record(before)), growing_rule);
    ASSERT_TRUE(out);
    // The type name and the first member grow; the second would pass 255 and stays; the third
    // still fits.
    std::string hundred(100, 'n');
    EXPECT_EQ(*out, type_def_record(type_spec(2, hundred, {{{4, 0, 0, 0, 0}, hundred},
                                                           {{4, 0, 0, 0, 1}, "grow100"},
                                                           {{4, 0, 0, 0, 2}, "nnnnn"}})));
    // The 3 bytes taken off are the type and the 2-byte length, which the length field does not
    // count.
    EXPECT_LE(out->size() - 3, kSmallRecordLimit);
}

TEST(RecordRewriter, DebugItemsStayWithinTheRecordLengthField)
{
    // 255 letters is the most a length byte can state, so each name is acceptable by itself and
    // only the record's total can refuse it.
    std::vector<DebugSymbolSpec> items(300, DebugSymbolSpec{.name = "grow255"});
    std::optional<Bytes> out =
        rewrite_record(record_of(debug_symbols_record(DEBUG_LOCALS, items)), growing_rule);
    ASSERT_TRUE(out);
    ASSERT_LE(out->size() - 3, kMaxRecordLength);
    // Each renamed item grows by 248 bytes: 2 + 300 * 17 + 1 = 5103 bytes at first, so 243
    // items fit within 65535 and the rest keep their names.
    std::vector<DebugSymbolSpec> expected = items;
    // Names are taken from the front while they fit: 5103 + 243 * 248 = 65367, and one more would
    // make 65615. The 17 bytes of an unrenamed item are 9 fixed bytes, the name's length byte and
    // 7 letters.
    for (std::size_t i = 0; i < 243; ++i)
        expected[i].name = std::string(255, 'n');
    EXPECT_EQ(*out, debug_symbols_record(DEBUG_LOCALS, expected));
}

// 256 does not fit in one byte and would wrap to 0. The record itself would be only a few hundred
// bytes, far below its own limit, so the refusal comes from the name's length alone.
TEST(RecordRewriter, NameLongerThanItsLengthByteIsKept)
{
    EXPECT_EQ(rewrite_record(record_of(debug_symbols_record(DEBUG_LOCALS, {{.name = "grow256"}})),
                             growing_rule),
              std::nullopt);
}

}  // namespace
