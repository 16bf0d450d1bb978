// Intel hex loading: the four record types, line ends, and every way a file can be malformed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "hex_loader.h"

namespace {

using xasim::AddressSpace;
using xasim::HexError;
using xasim::load_intel_hex;

// One record line with its checksum, for cases that need bytes the fixed lines don't have.
std::string record(uint8_t type, uint16_t address, const std::vector<uint8_t>& data)
{
    std::string line = ":";
    uint8_t sum = 0;
    // Appends two hex digits and adds the byte to the running sum, which wraps at 256 as the
    // checksum needs.
    auto put = [&](uint8_t b) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", b);
        line += hex;
        sum = static_cast<uint8_t>(sum + b);
    };
    // The length field is one byte, so data may hold at most 255 bytes.
    put(static_cast<uint8_t>(data.size()));
    put(static_cast<uint8_t>(address >> 8));
    put(static_cast<uint8_t>(address));
    put(type);
    for (uint8_t b : data)
        put(b);
    // The checksum brings the sum of the record's bytes to 0 modulo 256: 01h, 12h, 34h, 00h and
    // AAh add up to F1h, so it is 0Fh.
    put(static_cast<uint8_t>(-sum));
    return line + "\n";
}

TEST(HexLoader, LoadsDataRecordsAtTheirAddresses)
{
    AddressSpace code;
    // The result counts data bytes only; length, address and checksum bytes and the end record add
    // nothing.
    const size_t loaded = load_intel_hex(":0300300002337A1E\r\n:00000001FF\r\n", code);
    EXPECT_EQ(loaded, 3u);
    EXPECT_EQ(code.read8(0x30), 0x02);
    EXPECT_EQ(code.read8(0x31), 0x33);
    EXPECT_EQ(code.read8(0x32), 0x7A);
    EXPECT_EQ(code.read8(0x33), 0x00);
}

TEST(HexLoader, AddressRecordsSetTheBase)
{
    AddressSpace code;
    // A new address record replaces the base instead of adding to it: segment 1000h times 16 plus
    // 0010h is 010010h, although the linear base was 010000h before.
    const std::string text = ":020000040001F9\n" + record(0, 0x1234, {0xAA}) +  // linear: 01xxxxh
                             ":020000021000EC\n" + record(0, 0x0010, {0xBB}) +  // segment: 10000h
                             ":020000040000FA\n" + record(0, 0x0002, {0xCC}) + ":00000001FF\n";
    load_intel_hex(text, code);
    EXPECT_EQ(code.read8(0x011234), 0xAA);
    EXPECT_EQ(code.read8(0x010010), 0xBB);
    EXPECT_EQ(code.read8(0x000002), 0xCC);
}

TEST(HexLoader, IgnoresBlankLinesAndWhatFollowsTheEnd)
{
    AddressSpace code;
    // The last line has no colon and would be rejected if the loader read on after the end record.
    load_intel_hex("\n" + record(0, 0, {1, 2}) + "\n:00000001FF\nnot a record\n", code);
    EXPECT_EQ(code.read16(0), 0x0201);
}

TEST(HexLoader, RejectsMalformedFilesNamingTheLine)
{
    // No text here has an end record, so a faulty line must be reported before the missing end is.
    // The wrong length byte also spoils the checksum, so the length has to be checked first. In
    // the 16 MB case the first byte lands on FFFFFFh, the last address, and the second falls
    // outside.
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } kCases[] = {
        {"no colon", record(0, 0, {1}) + "0300300002337A1E\n", "line 2: a record must start with ':'"},
        {"odd digit count", ":0300300002337A1\n", "line 1: a record needs an even number"},
        {"bad digit", ":0300300002337G1E\n", "line 1: not a hex digit"},
        {"length mismatch", ":0400300002337A1E\n", "line 1: the length byte does not match"},
        {"checksum", ":0300300002337A1F\n", "line 1: checksum mismatch"},
        {"type 03", record(3, 0, {0, 0, 0, 0}), "line 1: record type 3 is not supported"},
        {"short address record", record(4, 0, {1}), "line 1: an address record carries two bytes"},
        {"beyond 16 MB", ":0200000400FFFB\n" + record(0, 0xFFFF, {1, 2}), "line 2: data beyond"},
        // The base FFFF0000h plus the offset and length passes 2^32: beyond, not wrapped round
        // to a small address.
        {"beyond 4 GB", record(4, 0, {0xFF, 0xFF}) + record(0, 0xFFFF, {1, 2}),
         "line 2: data beyond"},
        {"no end record", record(0, 0, {1}), "the end-of-file record is missing"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        AddressSpace code;
        try {
            load_intel_hex(c.text, code);
            // Reached only if nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted";
        } catch (const HexError& error) {
            // The expected text is a fragment, so the message may go on after it.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(HexLoader, ReportsAMissingFile)
{
    AddressSpace code;
    // A file that can't be opened gives the same exception type as a malformed one, so callers
    // need one handler.
    EXPECT_THROW(xasim::load_intel_hex_file("/nonexistent/program.hex", code), HexError);
}

}  // namespace
