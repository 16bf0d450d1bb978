// Fixups through whole links: every patch type with its ranges, relative displacements, the
// references a fixup can name, and the damaged items that must end in error 5, never in a
// read or write outside the record or the content.
#include "relocate/fixups.h"

#include <gtest/gtest.h>

#include "link_fixture.h"
#include "messages.h"
#include "test_modules.h"

namespace {

// The content segment lies at 0x1000, so data byte 0 (body position 7) is address 0x1000.
constexpr uint32_t kContentAt = 0x1000;
const std::vector<uint8_t> kData = {0xA0, 0xB0, 0xC0, 0xD0, 0xE0, 0xF0, 0x11, 0x22};

struct Content {
    uint32_t address;
    std::vector<uint8_t> data;
};

// The content records of a record-form output, in order.
std::vector<Content> contents_of(const std::vector<uint8_t>& file)
{
    std::vector<Content> contents;
    for (std::size_t at : record_offsets(file)) {
        std::size_t length = file[at + 1] | file[at + 2] << 8;
        if (file[at] != REC_CONTENT || length < 8)
            continue;
        const uint8_t* body = &file[at + 3];
        contents.push_back({body[3] | body[4] << 8 | uint32_t(body[5]) << 16,
                            std::vector<uint8_t>(body + 7, body + length - 1)});
    }
    return contents;
}

// A step that gives the value `v` to a fixup without a reference.
FixupStep value(uint32_t v)
{
    return {FIXOP_ADD, v};
}

// A module whose one content record of kData at 0x1000 carries `fixups`.
ModuleBuilder patched(const std::vector<FixupSpec>& fixups)
{
    ModuleBuilder m("M");
    m.segment({.id = 1, .name = "ABS", .flags = 0, .address = kContentAt, .size = 16})
        .content(1, 0, kData, fixups);
    return m;
}

struct PatchCase {
    const char* what;
    FixupSpec fixup;
    std::vector<uint8_t> data;   // the first bytes after the link; the rest stay
    std::vector<int> numbers;    // messages
};

FixupSpec spec(uint8_t type, uint32_t v, uint8_t flags = 0, uint8_t bias = 0,
               uint16_t position = 7)
{
    return {.flags = flags, .type = type, .bias = bias, .position = position,
            .reference = kNoReference, .steps = {value(v)}};
}

constexpr uint8_t kSigned = 0x02;
constexpr uint8_t kEither = 0x04;

void run_patch_cases(const std::vector<PatchCase>& cases)
{
    for (const PatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestLink link;
        link.add_object("m.obj", patched({c.fixup}));
        link.run_reading_image();
        EXPECT_EQ(link.numbers(), c.numbers);
        std::vector<Content> out = contents_of(link.image);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].address, kContentAt);
        std::vector<uint8_t> expected = kData;
        std::copy(c.data.begin(), c.data.end(), expected.begin());
        EXPECT_EQ(out[0].data, expected);
    }
}

TEST(Fixups, EachPatchTypeWithItsRange)
{
    run_patch_cases({
        {"nibble", spec(FIXUP_NIBBLE, 5), {0xA5}, {}},
        {"nibble past 15, patched all the same", spec(FIXUP_NIBBLE, 16), {0xA0}, {12}},
        {"signed nibble -8", spec(FIXUP_NIBBLE, uint32_t(-8), kSigned), {0xA8}, {}},
        {"signed nibble 8", spec(FIXUP_NIBBLE, 8, kSigned), {0xA8}, {12}},
        {"five bits 31", spec(FIXUP_FIVE_BITS, 31), {0xBF}, {}},
        {"five bits 32", spec(FIXUP_FIVE_BITS, 32), {0xA0}, {12}},
        {"byte 255", spec(FIXUP_BYTE, 255), {0xFF}, {}},
        {"byte -1 unsigned", spec(FIXUP_BYTE, uint32_t(-1)), {0xFF}, {12}},
        {"signed byte 200 is stored all the same", spec(FIXUP_BYTE, 200, kSigned), {0xC8}, {12}},
        {"byte 200 either way", spec(FIXUP_BYTE, 200, kEither), {0xC8}, {}},
        {"byte -128 either way", spec(FIXUP_BYTE, uint32_t(-128), kEither), {0x80}, {}},
        {"word, most significant first", spec(FIXUP_WORD_MSB, 0x1234), {0x12, 0x34}, {}},
        {"word past 0xFFFF", spec(FIXUP_WORD_MSB, 0x10000), {0x00, 0x00}, {12}},
        {"signed word -1", spec(FIXUP_WORD_MSB, uint32_t(-1), kSigned), {0xFF, 0xFF}, {}},
        {"signed word 0x8000", spec(FIXUP_WORD_MSB, 0x8000, kSigned), {0x80, 0x00}, {12}},
        {"direct11", spec(FIXUP_DIRECT11, 0x345), {0xA3, 0x45}, {}},
        {"direct11 0x800 is not patched", spec(FIXUP_DIRECT11, 0x800), {}, {12}},
        {"direct11 with bank bits warns", spec(FIXUP_DIRECT11, 0x10345), {0xA3, 0x45}, {10}},
        {"direct11 high", spec(FIXUP_DIRECT11_HIGH, 0x345), {0xB0, 0x45}, {}},
        {"direct11 high with bank bits", spec(FIXUP_DIRECT11_HIGH, 0x20345), {0xB0, 0x45}, {10}},
        {"direct11 split keeps the middle byte", spec(FIXUP_DIRECT11_SPLIT, 0x345),
         {0xA3, 0xB0, 0x45}, {}},
        {"direct11 split 0x800", spec(FIXUP_DIRECT11_SPLIT, 0x800), {}, {12}},
        {"bit10", spec(FIXUP_BIT10, 0x3FF), {0xA3, 0xFF}, {}},
        {"bit10 0x400 is not patched", spec(FIXUP_BIT10, 0x400), {}, {12}},
        {"bit10 with bank bits", spec(FIXUP_BIT10, 0x10123), {0xA1, 0x23}, {10}},
        {"signed byte 127", spec(FIXUP_SIGNED_BYTE, 127), {0x7F}, {}},
        {"signed byte 128", spec(FIXUP_SIGNED_BYTE, 128), {0x80}, {12}},
        {"word always 0xFFFF", spec(FIXUP_WORD_MSB_ALWAYS, 0xFFFF), {0xFF, 0xFF}, {}},
        {"word always signed 0x8000", spec(FIXUP_WORD_MSB_ALWAYS, 0x8000, kSigned),
         {0x80, 0x00}, {12}},
        {"addr24", spec(FIXUP_ADDR24, 0x123456), {0xB4, 0x56, 0x12}, {}},
        {"addr24 odd", spec(FIXUP_ADDR24, 0x123457), {0xB4, 0x57, 0x12}, {5}},
        {"addr24 past 24 bits", spec(FIXUP_ADDR24, 0x1000000), {0xA0, 0x00, 0x00}, {12}},
        {"word, least significant first", spec(FIXUP_WORD, 0x1234), {0x34, 0x12}, {}},
        {"word past 0xFFFF", spec(FIXUP_WORD, 0x12345), {0x45, 0x23}, {12}},
        {"dword", spec(FIXUP_DWORD, 0x12345678), {0x78, 0x56, 0x34, 0x12}, {}},
    });
}

TEST(Fixups, RelativeDisplacementsInWords)
{
    // The patched byte is at 0x1000; a relative value is the word distance from the patched
    // address plus the bias to the target, stored most significant byte first.
    run_patch_cases({
        {"word bias 2 to 0x1010", spec(FIXUP_WORD, 0x1010, 0, 2), {0x00, 0x07}, {}},
        {"odd target warns and drops bit 0", spec(FIXUP_WORD, 0x1011, 0, 2), {0x00, 0x07}, {5}},
        {"odd distance rounds up", spec(FIXUP_WORD, 0x1010, 0, 1), {0x00, 0x08}, {}},
        {"backwards byte", spec(FIXUP_SIGNED_BYTE, 0x0F80, 0, 2), {0xBF}, {}},
        {"backwards byte out of reach", spec(FIXUP_SIGNED_BYTE, 0x0F00, 0, 2), {0x7F}, {12}},
        {"signed word backwards", spec(FIXUP_WORD_MSB, 0x0F00, kSigned, 4), {0xFF, 0x7E}, {}},
        {"dword relative", spec(FIXUP_DWORD, 0x1010, 0, 2), {0x00, 0x00, 0x00, 0x07}, {}},
    });
}

TEST(Fixups, PatchesOutsideTheDataAreErrorFiveAndSkipped)
{
    // The body holds 7 bytes of fixed part and 8 data bytes: positions 7 to 14. The second
    // item of each record still patches, since only the bad item is skipped.
    FixupSpec good = spec(FIXUP_BYTE, 0x55, 0, 0, 14);
    const struct {
        const char* what;
        FixupSpec bad;
        std::string text;
    } cases[] = {
        {"in the fixed part", spec(FIXUP_BYTE, 1, 0, 0, 3),
         "Wrong object file format. Fixup start position is out of range in module 'M' in "
         "segment 'ABS'"},
        {"at the checksum", spec(FIXUP_BYTE, 1, 0, 0, 15),
         "Wrong object file format. Fixup start position is out of range in module 'M' in "
         "segment 'ABS'"},
        {"a word into the checksum", spec(FIXUP_WORD, 1, 0, 0, 14),
         "Wrong object file format. Fixup end position is out of range in module 'M' in "
         "segment 'ABS'"},
        {"a dword past the body", spec(FIXUP_DWORD, 1, 0, 0, 12),
         "Wrong object file format. Fixup end position is out of range in module 'M' in "
         "segment 'ABS'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestLink link;
        link.add_object("m.obj", patched({c.bad, good}));
        EXPECT_EQ(link.run_reading_image(), EXIT_ERRORS);
        EXPECT_EQ(link.numbers(), std::vector<int>{5});
        EXPECT_TRUE(link.has_message(5, c.text));
        std::vector<Content> out = contents_of(link.image);
        ASSERT_EQ(out.size(), 1u);
        std::vector<uint8_t> expected = kData;
        expected.back() = 0x55;
        EXPECT_EQ(out[0].data, expected);
    }
}

// A module whose content at 0x1000 holds one word fixup with `flags`, `reference` and
// `steps`, in a link with the segments and symbols the references need.
struct ReferenceCase {
    const char* what;
    uint8_t flags;
    uint16_t reference;
    std::vector<FixupStep> steps;
    uint32_t word;                 // the patched word (stored as a dword, least first)
    std::vector<std::string> texts;  // every message text, in order
};

TEST(Fixups, ReferencesAndTheirValues)
{
    // Module M: segment 1 the content at 0x1000; segment 2 a BIT segment of 13 bits;
    // segment 3 a combined part of "SHARED" after 6 bytes of another module's part.
    // Externals: 1 "target" (a public at 0x2004), 2 "nowhere" (unresolved), 3 "SHARED".
    const ReferenceCase cases[] = {
        {"a segment", FIXUP_FLAG_SEGMENT, 3, {}, 0x3006, {}},
        {"a segment's own address", FIXUP_FLAG_SEGMENT | FIXUP_FLAG_ADDRESS, 3, {}, 0x3000, {}},
        {"a segment plus an operand", FIXUP_FLAG_SEGMENT, 3, {{FIXOP_ADD, 0x10}}, 0x3016, {}},
        {"an external", 0, 1, {}, 0x2004, {}},
        {"an external, high byte", 0, 1, {{FIXOP_HIGH, {}}}, 0x20, {}},
        {"an unresolved external patches its operands alone", 0, 2, {{FIXOP_ADD, 5}}, 5,
         {"Reference made to unresolved external symbol 'nowhere' in module 'M' in segment "
          "'ABS' at 000000H"}},
        {"an unknown external index", 0, 9, {{FIXOP_ADD, 5}}, 5,
         {"Cannot find external variable (wrong index) in module 'M'"}},
        {"SIZE of a segment is the whole combined one", FIXUP_FLAG_SEGMENT, 3,
         {{FIXOP_SIZE, {}}}, 10, {}},
        {"SIZE of a BIT segment in bytes", FIXUP_FLAG_SEGMENT, 2, {{FIXOP_SIZE, {}}}, 2, {}},
        {"SIZE by the external's name", 0, 3, {{FIXOP_SIZE, {}}}, 10,
         {"Reference made to unresolved external symbol 'SHARED' in module 'M' in segment "
          "'ABS' at 000000H"}},
        {"SIZE of no segment", 0, 1, {{FIXOP_SIZE, {}}}, 0,
         {"Cannot find segment while evaluating SIZE(?) in module 'M' in segment 'ABS' at at "
          "000000H"}},
        {"SIZE without a reference", 0, kNoReference, {{FIXOP_SIZE, {}}}, 0,
         {"Cannot find segment while evaluating SIZE(?) in module 'M' in segment 'ABS' at at "
          "000000H"}},
        {"an unknown segment id leaves the record", FIXUP_FLAG_SEGMENT, 7, {}, 0xD0C0B0A0,
         {"Cannot find segment reference to segment id 7 in module 'M'"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestLink link;
        ModuleBuilder other("OTHER");
        other.segment({.id = 1, .name = "SHARED", .flags = 0, .address = 0x3000, .size = 6})
            .segment({.id = 2, .name = "TGT", .flags = 0, .address = 0x2000, .size = 8})
            .public_symbol(2, SYMSPACE_CODE, 4, "target");
        ModuleBuilder m("M");
        m.segment({.id = 1, .name = "ABS", .flags = 0, .address = kContentAt, .size = 16})
            .segment({.id = 2, .name = "FLAGS", .space = SPACE_DATA, .alignment = ALIGN_BIT,
                      .addressing = ADDRESSING_BIT, .size = 13})
            .segment({.id = 3, .name = "SHARED", .size = 4})
            .external(1, SYMSPACE_CODE, "target")
            .external(2, SYMSPACE_CODE, "nowhere")
            .external(3, SYMSPACE_CODE, "SHARED")
            .content(1, 0, kData,
                     {{.flags = c.flags, .type = FIXUP_DWORD, .position = 7,
                       .reference = c.reference, .steps = c.steps}});
        link.add_object("other.obj", other);
        link.add_object("m.obj", m);
        link.run_reading_image();
        // Every link reports the externals that stay open; the cases look at the rest.
        std::vector<std::string> texts;
        for (const CapturedMessage& msg : link.host.messages) {
            if (msg.number != ERR_UNRESOLVED_EXTERNAL)
                texts.push_back(msg.text);
        }
        EXPECT_EQ(texts, c.texts);
        std::vector<Content> out = contents_of(link.image);
        ASSERT_EQ(out.size(), 1u);
        uint32_t word = out[0].data[0] | out[0].data[1] << 8 | out[0].data[2] << 16 |
                        uint32_t(out[0].data[3]) << 24;
        EXPECT_EQ(word, c.word) << std::hex << word;
    }
}

// A fixup record of raw items, placed behind the content.
std::vector<uint8_t> fixup_record_of(const std::vector<std::vector<uint8_t>>& items)
{
    RecordBuilder rec(REC_FIXUP);
    for (const auto& item : items)
        rec.bytes(item);
    return rec.finish();
}

std::vector<uint8_t> with_length(std::vector<uint8_t> item, std::size_t length)
{
    item[0] = static_cast<uint8_t>(length);
    item[1] = static_cast<uint8_t>(length >> 8);
    return item;
}

TEST(Fixups, DamagedItemsAndTheirMessages)
{
    // Each record holds the item under test, then a good item that sets the last data byte
    // to 0x55: whether that one took effect shows whether the record was left.
    const std::vector<uint8_t> good = fixup_item(spec(FIXUP_BYTE, 0x55, 0, 0, 14));
    const std::vector<uint8_t> word = fixup_item(spec(FIXUP_WORD, 0x1234));
    std::vector<uint8_t> odd_tag = word;
    odd_tag[11] = 3;
    std::vector<uint8_t> no_end = word;
    no_end.pop_back();
    const std::string at0 = " in module 'M' in segment 'ABS' at 000000H";
    const std::string format = "Wrong object file format. ";
    const struct {
        const char* what;
        std::vector<uint8_t> item;
        std::vector<uint8_t> data;  // the first bytes after the link
        bool record_left;
        std::vector<std::string> texts;
    } cases[] = {
        {"an item length below its fixed fields", with_length(word, 10), {}, true,
         {format + "Item beyond the end of record 08H in module 'M'"}},
        {"an item length of 0", with_length(word, 0), {}, true,
         {format + "Item beyond the end of record 08H in module 'M'"}},
        {"an item length past the record", with_length(word, 200), {}, true,
         {format + "Item beyond the end of record 08H in module 'M'"}},
        {"an unknown tag", odd_tag, {}, true,
         {format + "Fixup record. Unclear recursive item length" + at0}},
        {"an operand past the item", with_length(word, 14), {}, true,
         {format + "Fixup record. Cannot terminate evaluation" + at0}},
        {"no end entry", with_length(no_end, no_end.size()), {}, true,
         {format + "Fixup record. Cannot terminate evaluation" + at0}},
        {"an unknown patch type", fixup_item(spec(14, 1)), {}, true,
         {format + ": Fixup record, BYTE[6], wrong expression type" + at0}},
        {"an unknown operation keeps the value",
         fixup_item({.type = FIXUP_WORD, .reference = kNoReference,
                     .steps = {value(0x1234), {FIXOP_MUL, 2}}}),
         {0x34, 0x12}, false,
         {format + "Unkonwn fixup procedure in module 'M' in segment 'ABS' at 000000"}},
        {"byte to bit out of range",
         fixup_item({.type = FIXUP_WORD, .position = 9, .reference = kNoReference,
                     .steps = {value(0x50), {FIXOP_BYTE_TO_BIT, {}}}}),
         {0xA0, 0xB0, 0x80, 0x02}, false,
         {"Expression is out of range in module 'M' in segment 'ABS' at 000002"}},
        {"bit to byte rounded",
         fixup_item({.type = FIXUP_BYTE, .reference = kNoReference,
                     .steps = {value(0x10B), {FIXOP_BIT_TO_BYTE, {}}}}),
         {0x21}, false,
         {"Value in bits is rounded after converting to bytes in module 'M' in segment 'ABS' "
          "at 000000"}},
        {"an improper value", fixup_item(spec(FIXUP_SIGNED_BYTE, 0x80, 0, 0, 8)),
         {0xA0, 0x80}, false,
         {"Improper fixup in module 'M' in segment 'ABS' at 000001H"}},
        {"direct11 without OFFSET", fixup_item(spec(FIXUP_DIRECT11, 0x10001)), {0xA0, 0x01},
         false, {"Not specified OFFSET operator" + at0 + " ''"}},
        {"direct11 high without OFFSET", fixup_item(spec(FIXUP_DIRECT11_HIGH, 0x10001)),
         {0xA0, 0x01}, false,
         {"Not specified OFFSET operator in direct relocatable expression in module  'M'"}},
        {"a relative branch to an odd address", fixup_item(spec(FIXUP_WORD, 0x1011, 0, 2)),
         {0x00, 0x07}, false, {"Branch insruction to odd address" + at0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestLink link;
        ModuleBuilder m = patched({});
        m.body_record(fixup_record_of({c.item, good}));
        link.add_object("m.obj", m);
        link.run_reading_image();
        std::vector<std::string> texts;
        for (const CapturedMessage& msg : link.host.messages)
            texts.push_back(msg.text);
        EXPECT_EQ(texts, c.texts);
        std::vector<Content> out = contents_of(link.image);
        ASSERT_EQ(out.size(), 1u);
        std::vector<uint8_t> expected = kData;
        std::copy(c.data.begin(), c.data.end(), expected.begin());
        if (!c.record_left)
            expected.back() = 0x55;
        EXPECT_EQ(out[0].data, expected);
    }
}

TEST(Fixups, FixupsWithoutTheirContentAreIgnored)
{
    // A fixup record before any content, and one behind a content of a segment that could
    // not be located: neither patches anything nor complains. A content of a segment the
    // module does not define is error 10 and never written.
    TestLink link;
    ModuleBuilder m("M");
    m.segment({.id = 1, .name = "ABS", .flags = 0, .address = kContentAt, .size = 16})
        .segment({.id = 2, .name = "HUGE", .size = 0x20000})
        .body_record(fixup_record_of({fixup_item(spec(FIXUP_BYTE, 1))}))
        .content(2, 0, {1, 2}, {spec(FIXUP_BYTE, 1)})
        .content(5, 0, {3, 4}, {spec(FIXUP_BYTE, 1)})
        .content(1, 2, {5, 6});
    link.add_object("m.obj", m);
    link.run_reading_image();
    EXPECT_TRUE(link.has_message(10, "Cannot find segment reference to segment id 5 in module 'M'"));
    std::vector<Content> out = contents_of(link.image);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].address, kContentAt + 2);
    EXPECT_EQ(out[0].data, (std::vector<uint8_t>{5, 6}));
}

TEST(Fixups, ABranchFromCodeWithALinkAddressCountsFromTheLinkAddress)
{
    // "CODE1" is stored at 0x1000 but runs from the link address 0x8000: a relative branch
    // from its first byte to its byte 0x10 goes 7 words, and a reference to it takes 0x8000.
    TestLink link;
    PlacementEntry entry{"CODE1", 0x8000, 0xFFFF, nullptr};
    PlacementLine line{&entry, nullptr};
    link.record.linkCodeSegList = &line;
    ModuleBuilder m("M");
    m.segment({.id = 1, .name = "CODE1", .flags = 0, .address = kContentAt, .size = 16})
        .content(1, 0, kData,
                 {{.flags = FIXUP_FLAG_SEGMENT, .type = FIXUP_WORD, .bias = 2, .position = 7,
                   .reference = 1, .steps = {value(0x10)}},
                  {.flags = FIXUP_FLAG_SEGMENT, .type = FIXUP_WORD, .position = 9,
                   .reference = 1, .steps = {}}});
    link.add_object("m.obj", m);
    link.run_reading_image();
    EXPECT_TRUE(link.host.messages.empty()) << link.host.messages[0].text;
    std::vector<Content> out = contents_of(link.image);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].address, kContentAt);
    EXPECT_EQ(std::vector<uint8_t>(out[0].data.begin(), out[0].data.begin() + 4),
              (std::vector<uint8_t>{0x00, 0x07, 0x00, 0x80}));
}

}  // namespace
