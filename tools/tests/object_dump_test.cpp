// The object dumper: every record with its type, length and checksum, decoded fields and
// fixup items; damaged records and library records.
#include <gtest/gtest.h>

#include "module_builder.h"
#include "object_dump.h"

namespace {

TEST(ObjectDump, DecodesEveryRecordOfAModule)
{
    SegmentSpec code;
    code.id = 1;
    code.name = "?CODE";
    code.alignment = ALIGN_WORD;
    code.in_page = INPAGE_SEGPAGE;
    code.flags = SEGFLAG_RELOCATABLE | SEGFLAG_PAGEZERO;
    // Matches the four content bytes added below.
    code.size = 4;
    FixupSpec fixup;
    fixup.type = FIXUP_WORD;
    fixup.position = 9;
    fixup.reference = 1;
    // HIGH takes no operand, hence nullopt. The dump shows a closing END after these two steps,
    // though the spec does not list it.
    fixup.steps = {{FIXOP_ADD, 0x10}, {FIXOP_HIGH, std::nullopt}};
    // The group, the public symbol and the content refer to the segment by its id 1. The
    // external's 1 is its own index, in a separate numbering.
    ModuleBuilder module("m");
    module.segment(code)
        .group("G", {1})
        .external(1, SYMSPACE_CODE, "ext")
        .public_symbol(1, SYMSPACE_CODE, 2, "start")
        .content(1, 0, {0x00, 0xFF, 0x00, 0x00}, {fixup});
    std::string text = dump_records(module.bytes());
    const char* expected[] = {
        " FF MODULE_HEADER length ",
        "kind 2 (assembly) name \"m\"",
        " 37 VERSION length 32 checksum OK bytes 01 01 03 41 text \"Korvantis XA  Version 3.01\"",
        "  segment 1 \"?CODE\" space CODE combine PUBLIC align WORD addressing none in_page INSEGPAGE "
        "flags relocatable,PAGEZERO address 000000 size 4 placement none",
        " 0F GROUP_DEF length ",
        "  group \"G\" length 6 members 1",
        "  external \"ext\" index 1 space CODE value 00000000 type 0",
        "  public \"start\" segment 1 space CODE value 00000002 type 0",
        " 0A SCOPE length ",
        "module begin origin assembly name \"m\"",
        " 06 CONTENT length 12 checksum OK segment 1 offset 00000000 bytes 4",
        "  0000: 00 FF 00 00",
        "  fixup length ",
        " segment 1 range 0 type WORD bias 0 patch 9: ADD 00000010, HIGH, END",
        " 04 MODULE_END length ",
    };
    // Each text may appear anywhere in the dump, so neither the order of the records nor the
    // unlisted offsets and lengths are checked.
    for (const char* line : expected) {
        SCOPED_TRACE(line);
        EXPECT_NE(text.find(line), std::string::npos) << text;
    }
    // Covers the checksums of the records whose expected text stops before them. It searches the
    // whole dump, so no name used in this test may contain "bad".
    EXPECT_EQ(text.find("bad"), std::string::npos);
}

TEST(ObjectDump, ReportsBadChecksumsAndTruncatedRecords)
{
    std::vector<uint8_t> bytes = ModuleBuilder("m").bytes();
    // Bytes 0 to 2 hold the type and the length, so a flipped bit here spoils the checksum but not
    // the framing, and the dump goes on to the later records.
    bytes[4] ^= 1;  // inside the module header
    // The last record claims 3 bytes after its head and now has 2.
    bytes.pop_back();
    std::string text = dump_records(bytes);
    EXPECT_NE(text.find("@000000 FF MODULE_HEADER length 5 checksum bad"), std::string::npos) << text;
    EXPECT_NE(text.find("MODULE_END length 3 truncated"), std::string::npos) << text;
}

TEST(ObjectDump, StopsAtARecordHeadThatCannotBeFramed)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> tail;  // behind one good, empty comment record
        const char* last_line;
    };
    // A record head is three bytes: the type, then the length with its low byte first. The length
    // counts the checksum, so 0 is impossible even though the bytes of that case add up to 0x100.
    // The last case claims 9 bytes and has one.
    const Case cases[] = {
        {"head cut after the type", {0x25, 0x01}, "@000004 truncated record header\n"},
        {"length of 0", {0x25, 0x00, 0x00, 0xDB}, "@000004 25 COMMENT length 0 truncated\n"},
        {"length past the end", {0x25, 0x09, 0x00, 0x00}, "@000004 25 COMMENT length 9 truncated\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bytes of a good record add up to 0 modulo 256: 0x25 + 0x01 + 0x00 + 0xDA = 0x100.
        // Length 1 is the checksum alone, so the next record starts at offset 4.
        std::vector<uint8_t> bytes = {0x25, 0x01, 0x00, 0xDA};
        bytes.insert(bytes.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(dump_records(bytes),
                  std::string("@000000 25 COMMENT length 1 checksum OK\n") + c.last_line);
    }
}

TEST(ObjectDump, DecodesLibraryHeaderAndDictionary)
{
    // The header takes 11 bytes and the version record 3 + 32 = 35, which puts the dictionary at
    // 46, the 0x2E stored here. A version record of another length would need a new offset and a
    // new checksum.
    std::vector<uint8_t> library = {0x2C, 0x08, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x2E, 0x00, 0x98};
    std::vector<uint8_t> version = version_record();
    library.insert(library.end(), version.begin(), version.end());
    std::vector<uint8_t> dictionary = {0x2B, 0x04, 0x00, 0x02, 0x08, 0x00, 0xC7};
    library.insert(library.end(), dictionary.begin(), dictionary.end());
    std::string text = dump_records(library);
    EXPECT_EQ(text,
              "@000000 2C LIB_HEADER length 8 checksum OK modules 0 dictionary at 46\n"
              "@00000B 37 VERSION length 32 checksum OK bytes 01 01 03 41 text \"Korvantis XA  Version 3.01\"\n"
              "@00002E 2B LIB_DICTIONARY length 4 checksum OK entries 0\n");
}

TEST(ObjectDump, DictionaryEntriesNameTheirModulesAndPublics)
{
    RecordBuilder dictionary(0x2B);
    // The third byte is the number of entries, 0 in the test above and 1 here.
    dictionary.u8(2).u8(8).u8(1);
    // The entry length leaves out its own two bytes: 7 is three 16-bit fields and the length byte
    // of "mod", 3 its characters, 4 "pub" with its length byte. The position is a pair, 1 * 128 +
    // 0 = 128. The last field counts the publics.
    dictionary.u16(7 + 3 + 4).u16(1).u16(0).u16(1).name("mod").name("pub");
    std::string text = dump_records(dictionary.finish());
    EXPECT_NE(text.find("  module \"mod\" at 128 publics \"pub\" (1)"), std::string::npos) << text;
}

TEST(ObjectDump, DictionaryEntryWhoseNamesStopShortIsMarked)
{
    RecordBuilder dictionary(0x2B);
    dictionary.u8(2).u8(8).u8(1);
    // An empty name where the second public would be, then a byte that no name holds.
    dictionary.u16(7 + 3 + 4 + 2).u16(0).u16(5).u16(2).name("mod").name("pub").u8(0).u8('x');
    std::string text = dump_records(dictionary.finish());
    EXPECT_NE(text.find("  module \"mod\" at 5 publics \"pub\" (2)\n"
                        "  ! the public names do not fill the entry\n"),
              std::string::npos)
        << text;
    // The stray bytes lie within the entry's stated length, so they are reported once, for the
    // entry, and not again as a remainder of the record.
    EXPECT_EQ(text.find("bytes left over"), std::string::npos) << text;
}

}  // namespace
