// Object files are outside input. Whatever a damaged object holds (cut short anywhere, any
// byte changed, counts and name lengths that lie), a link ends with a result that agrees with
// the messages it sent, and never reads past a record, loops or crashes. Run under the
// sanitizers, this is the guard against over-reads.
#include <gtest/gtest.h>

#include "link_fixture.h"
#include "test_modules.h"

namespace {

// A module that holds every record kind the reader walks items of.
std::vector<uint8_t> full_module()
{
    ModuleBuilder m("FULL");
    m.segment({.id = 1, .name = "?CODE", .size = 6})
        .segment({.id = 2, .name = "?DATA", .space = SPACE_DATA, .size = 4})
        .group("G", {1, 2})
        .external(1, SYMSPACE_CODE, "ext")
        .public_symbol(1, SYMSPACE_CODE, 0, "pub")
        .public_symbol(2, SYMSPACE_DATA, 2, "var")
        .content(1, 0, {1, 2, 3, 4, 5, 6},
                 {FixupSpec{.flags = 0, .type = FIXUP_WORD, .position = 7, .reference = 1,
                            .steps = {{FIXOP_ADD, 2}}},
                  FixupSpec{.flags = FIXUP_FLAG_SEGMENT, .type = FIXUP_DIRECT11_SPLIT,
                            .bias = 0, .position = 9, .reference = 2,
                            .steps = {{FIXOP_SIZE, {}}}},
                  FixupSpec{.flags = FIXUP_FLAG_SEGMENT | FIXUP_FLAG_ADDRESS,
                            .type = FIXUP_SIGNED_BYTE, .bias = 2, .position = 12,
                            .reference = 1, .steps = {{FIXOP_BYTE_TO_BIT, {}}}}})
        .body_record(RecordBuilder(REC_DEBUG_ITEMS).u8(DEBUG_LOCALS).u8(9)
                         .u16(2).u8(SYMSPACE_DATA).u32(1).u16(0).name("v").finish())
        .body_record(RecordBuilder(REC_DEBUG_ITEMS).u8(DEBUG_LINES).u8(10)
                         .u16(1).u32(2).u32(3).finish())
        .body_record(RecordBuilder(REC_TYPE_DEF).u8(0).u8(6).u16(0x21).u16(0).u8(2).u8(1)
                         .name("T").u8(1).u8('a').u8(1).u8('b').u16(0x31).finish());
    return m.bytes();
}

// Checks that the result and the counts agree with the messages of the run.
void expect_consistent_ending(const TestLink& link, int result)
{
    unsigned errors = 0, warnings = 0;
    for (const CapturedMessage& m : link.host.messages)
        (m.kind == MSG_WARNING ? warnings : errors) += 1;
    EXPECT_EQ(link.errors, errors);
    EXPECT_EQ(link.warnings, warnings);
    switch (result) {
    case EXIT_CLEAN: EXPECT_TRUE(link.host.messages.empty()); break;
    case EXIT_WARNINGS: EXPECT_TRUE(errors == 0 && warnings > 0); break;
    case EXIT_ERRORS:
    case EXIT_FATAL: EXPECT_GT(errors, 0u); break;
    default: ADD_FAILURE() << "result " << result;
    }
}

class DamagedObjects : public ::testing::Test {
protected:
    DamagedObjects()
    {
        // The ASCII form with all debug information reads every record kind back.
        link.record.outputFormat = 3;
        link.record.absFlags = 0x1F;
        object = link.folder.path() / "full.obj";
        write_file(object, full_module());
        link.add_object_name(object.string());
        link.add_object("user.obj", caller("USER", "pub"));
    }

    int link_with(const std::vector<uint8_t>& bytes)
    {
        write_file(object, bytes);
        return link.run();
    }

    TestLink link;
    std::filesystem::path object;
};

TEST_F(DamagedObjects, EveryCutEndsWithAMessage)
{
    const std::vector<uint8_t> good = full_module();
    for (std::size_t length = 0; length < good.size(); ++length) {
        SCOPED_TRACE(length);
        int result = link_with(std::vector<uint8_t>(good.begin(), good.begin() + long(length)));
        EXPECT_EQ(result, EXIT_FATAL);  // a cut module always ends early
        expect_consistent_ending(link, result);
    }
}

TEST_F(DamagedObjects, AnyChangedByteIsHandled)
{
    // Changes inside a body get a good checksum again, so that they reach the readers of
    // the items; changes of a type or length field shift the frame itself.
    const std::vector<uint8_t> good = full_module();
    std::vector<std::size_t> offsets = record_offsets(good);
    offsets.push_back(good.size());
    for (std::size_t r = 0; r + 1 < offsets.size(); ++r) {
        for (std::size_t at = offsets[r]; at < offsets[r + 1] - 1; ++at) {
            for (uint8_t value : std::initializer_list<uint8_t>{0x00, 0x80, 0xFF}) {
                SCOPED_TRACE(testing::Message() << "byte " << at << " = " << int(value));
                std::vector<uint8_t> bytes = good;
                bytes[at] = value;
                if (at >= offsets[r] + 3) {
                    std::vector<uint8_t> rec(bytes.begin() + long(offsets[r]),
                                             bytes.begin() + long(offsets[r + 1]));
                    rec = with_checksum(rec);
                    std::copy(rec.begin(), rec.end(), bytes.begin() + long(offsets[r]));
                }
                expect_consistent_ending(link, link_with(bytes));
            }
        }
    }
}

TEST_F(DamagedObjects, LyingCountsAndLengthsAreErrorFive)
{
    const std::string past = "Wrong object file format. Item beyond the end of record ";
    const struct {
        const char* what;
        std::vector<uint8_t> record;
        std::string text;
    } cases[] = {
        {"public name past the record",
         RecordBuilder(REC_PUBLIC_DEF).u8(9).u16(1).u8(0).u32(0).u16(0).u8(200).u8('x').finish(),
         past + "16H in module 'FULL'"},
        {"public fixed part past the record",
         RecordBuilder(REC_PUBLIC_DEF).u8(0xFF).u16(1).u8(0).u32(0).u16(0).name("x").finish(),
         past + "16H in module 'FULL'"},
        {"external item cut after its space",
         RecordBuilder(REC_EXTERNAL_DEF).u8(9).u16(1).u8(0).finish(),
         past + "18H in module 'FULL'"},
        {"module header name past the record",
         RecordBuilder(REC_MODULE_HEADER).u8(1).u8(2).u8(50).u8('Q').finish(),
         past + "FFH in module 'FULL'"},
        {"segment name past the record",
         RecordBuilder(REC_SEGMENT_DEF).u8(18).u16(3).bytes(std::vector<uint8_t>(16, 0))
             .u8(30).u8('S').finish(),
         past + "0EH in module 'FULL'"},
        {"segment item cut inside its fixed part",
         RecordBuilder(REC_SEGMENT_DEF).u8(18).u16(3).u8(0).u8(0).finish(),
         past + "0EH in module 'FULL'"},
        {"group length past the record",
         RecordBuilder(REC_GROUP_DEF).u8(3).u8(4).u16(1).u16(100).u16(1).name("H").u16(1)
             .finish(),
         past + "0FH in module 'FULL'"},
        {"group count of more groups than the record holds",
         RecordBuilder(REC_GROUP_DEF).u8(3).u8(4).u16(2).u16(6).u16(1).name("H").u16(1).u8(0)
             .finish(),
         past + "0FH in module 'FULL'"},
        {"scope name past the record",
         RecordBuilder(REC_SCOPE).u8(2).u8(BLOCK_BEGIN).u8(1).u8(40).u8('n').finish(),
         past + "0AH in module 'FULL'"},
        {"debug item name past the record",
         RecordBuilder(REC_DEBUG_ITEMS).u8(DEBUG_LOCALS).u8(9).u16(1).u8(SYMSPACE_CODE).u32(0)
             .u16(0).u8(50).u8('v').finish(),
         past + "12H in module 'FULL'"},
        {"content header cut before its offset",
         RecordBuilder(REC_CONTENT).u8(6).u16(1).u8(0).finish(),
         past + "06H in module 'FULL'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each record goes where its pass reads it: header records after the module's own of
        // their type, contents, scopes and debug items before the module-end scope.
        std::size_t index = 0;
        switch (c.record[0]) {
        case REC_MODULE_HEADER: index = 2; break;
        case REC_SEGMENT_DEF: index = 3; break;
        case REC_GROUP_DEF: index = 4; break;
        case REC_EXTERNAL_DEF: index = 5; break;
        case REC_PUBLIC_DEF: index = 6; break;
        default: index = record_offsets(full_module()).size() - 2; break;
        }
        int result = link_with(insert_record(full_module(), index, c.record));
        EXPECT_EQ(result, EXIT_ERRORS);  // the link goes on after error 5
        EXPECT_TRUE(link.has_message(5, c.text));
        expect_consistent_ending(link, result);
    }
}

}  // namespace
