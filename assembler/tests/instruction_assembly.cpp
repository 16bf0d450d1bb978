// Assembling instruction lines for the tests and reading the object module back.
#include "instruction_assembly.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "asm_test_support.h"
#include "object_format.h"
#include "object_record.h"

namespace {

std::string step_name(unsigned op)
{
    switch (op) {
    case FIXOP_ADD: return "ADD";
    case FIXOP_NEG: return "NEG";
    case FIXOP_HIGH: return "HIGH";
    case FIXOP_LOW: return "LOW";
    case FIXOP_BYTE_TO_BIT: return "BYTE_TO_BIT";
    case FIXOP_BIT_TO_BYTE: return "BIT_TO_BYTE";
    // An operation without a name here keeps its decimal number in the text, so a mismatch still
    // shows which one was read.
    default: return "op" + std::to_string(op);
    }
}

std::string hex(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
    return text;
}

// The items of one fixup record, whose fields lie in the content that starts at `offset`.
void read_fixups(std::span<const uint8_t> body, uint32_t offset, std::vector<SeenFixup>& out)
{
    ByteCursor c(body);
    while (!c.at_end() && !c.failed()) {
        // The item's length counts from its own first byte, the two length bytes included, so
        // start + length is where the next item begins.
        std::size_t start = c.position();
        unsigned length = c.u16();
        c.u8();  // the length of the fixed part
        unsigned flags = c.u8();
        c.u8();
        SeenFixup f;
        f.type = c.u8();
        f.bias = c.u8();
        unsigned patch = c.u16();
        f.reference = c.u16();
        f.segment = (flags & FIXUP_FLAG_SEGMENT) != 0;
        f.range_mode = (flags >> FIXUP_RANGE_SHIFT) & 3;
        // The 7 bytes are the content header that read_object reads: one byte, a 16-bit segment
        // and a 32-bit offset. With content at offset 10h, a patch position of 9 gives field
        // offset 12h.
        f.field_offset = offset + patch - 7;  // the data of a content body begin at 7
        // The item's length ends this loop, not the END tag, which is recorded as a step like the
        // others. A unary step carries just its operation byte; the remaining tags are read as an
        // operation byte and a 32-bit operand, which the text shows in hex.
        while (c.position() < start + length && !c.failed()) {
            unsigned tag = c.u8();
            if (!f.steps.empty())
                f.steps += ", ";
            if (tag == FIXUP_TAG_END) {
                f.steps += "END";
            } else if (tag == FIXUP_TAG_UNARY) {
                f.steps += step_name(c.u8());
            } else {
                unsigned op = c.u8();
                f.steps += step_name(op) + " " + hex(c.u32());
            }
        }
        out.push_back(f);
        c.seek(start + length);
    }
}

// Depends on the order of the records: a fixup record carries no content offset of its own, so its
// fields are placed relative to the content record read last before it.
void read_object(const std::vector<ObjectRecord>& records, Assembled& out)
{
    int code_segment = -1;
    uint32_t content_offset = 0;
    for (const ObjectRecord& r : records) {
        if (r.type == REC_CONTENT) {
            ByteCursor c(r.body());
            c.u8();
            int segment = c.u16();
            // Set before the segment check below, because fixups are collected for contents of
            // other segments too and need the offset of their own content.
            content_offset = c.u32();
            auto data = c.take(c.remaining());
            // The first content record decides which segment counts as the code segment; bytes of
            // other segments are left out of `code`.
            if (code_segment < 0)
                code_segment = segment;
            if (segment != code_segment)
                continue;
            // Grows the image only when needed, and gaps read as zero: two bytes at offset 4 of an
            // empty image make six bytes, the first four 00. Content at an offset already filled
            // replaces the earlier bytes.
            if (out.code.size() < content_offset + data.size())
                out.code.resize(content_offset + data.size());
            std::copy(data.begin(), data.end(), out.code.begin() + content_offset);
        } else if (r.type == REC_FIXUP) {
            read_fixups(r.body(), content_offset, out.fixups);
        }
    }
}

}  // namespace

Assembled assemble_source(const std::string& source, const RecordAdjust& adjust)
{
    AsmTestRun test;
    // The file set keeps only a pointer to this text, so the string has to outlive the assembly.
    std::string listing = test.path("a.lst");
    Assembled out;
    out.result = test.assemble(source, [&](AsmFileSetStruct& r) {
        r.listFile = listing.c_str();
        r.listingFlags = 1u << 2;
        // Runs after the listing defaults are set, so a test can override them as well as add its
        // own flags.
        if (adjust)
            adjust(r);
    });
    read_object(test.object_records(), out);
    out.messages = test.numbers_and_lines();
    out.listing = test.read_text("a.lst");
    out.dump = test.dump();
    return out;
}

std::map<std::string, long> listed_label_values(const std::string& listing)
{
    std::map<std::string, long> values;
    std::istringstream in(listing);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name, space, type;
        long value = 0;
        // A line counts only when its third word is ADDR and a number follows; headers and symbols
        // of other types drop out here. emplace keeps the first value if a name appears twice.
        if (words >> name >> space >> type >> value && type == "ADDR")
            values.emplace(name, value);
    }
    return values;
}

long listed_label_value(const std::string& listing, const std::string& upper_name)
{
    auto values = listed_label_values(listing);
    auto found = values.find(upper_name);
    return found == values.end() ? -1 : found->second;
}

long defined_segment_size(const std::string& dump, int id)
{
    // The blank after the number keeps segment 1 from matching segment 12.
    std::string key = "  segment " + std::to_string(id) + " ";
    std::size_t at = dump.find(key);
    if (at == std::string::npos)
        return -1;
    std::size_t size = dump.find(" size ", at);
    // Skips the six characters of " size "; stol then reads digits up to the first character that
    // is not one.
    return size == std::string::npos ? -1 : std::stol(dump.substr(size + 6));
}

Assembled assemble_code(const std::string& lines, const RecordAdjust& adjust)
{
    return assemble_source(" CODESEG\n" + lines + "\n ENDS\n END\n", adjust);
}

std::vector<uint8_t> hex_bytes(const std::string& text)
{
    std::vector<uint8_t> bytes;
    std::istringstream in(text);
    std::string word;
    // Each word is read in base 16, and a word that is no hex number makes stoul throw.
    while (in >> word)
        bytes.push_back(static_cast<uint8_t>(std::stoul(word, nullptr, 16)));
    return bytes;
}

std::string hex_text(const std::vector<uint8_t>& bytes)
{
    std::string text;
    for (uint8_t b : bytes) {
        char two[4];
        std::snprintf(two, sizeof two, "%02X", b);
        if (!text.empty())
            text += ' ';
        text += two;
    }
    return text;
}

void expect_lines_assemble(std::span<const LineBytes> rows)
{
    for (const LineBytes& row : rows) {
        SCOPED_TRACE(row.line);
        // Every row is a separate assembly, so its code starts at offset 0 and no row depends on
        // the ones before it.
        Assembled a = assemble_code(row.line);
        EXPECT_EQ(hex_text(a.code), row.bytes);
        EXPECT_TRUE(a.messages.empty());
    }
}

void expect_line_messages(std::span<const LineMessage> rows)
{
    for (const LineMessage& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(assemble_code(row.line).messages, (Seen{{row.message, 2}}));
    }
}

namespace {

std::string with_mnemonic(const char* pattern, const char* mnemonic)
{
    // The pattern is used as the format string, so "%s" must be its only conversion. Text beyond
    // 95 characters would be cut off.
    char line[96];
    std::snprintf(line, sizeof line, pattern, mnemonic);
    return line;
}

std::string with_nibble(std::string bytes, char marker, unsigned code)
{
    // Works on a copy of the row's bytes. With marker 'p' and code 2 (SUB), "99 3p 12 34" becomes
    // "99 32 12 34". The code must be below 16, and the marker must not be a character that
    // hex_text itself writes.
    for (char& c : bytes)
        if (c == marker)
            c = "0123456789ABCDEF"[code];
    return bytes;
}

}  // namespace

void expect_every_operation_in_forms(std::span<const LineBytes> forms, char marker)
{
    for (const AluOperation& op : kAluOperations) {
        for (const LineBytes& form : forms) {
            std::string line = " " + with_mnemonic(form.line, op.name);
            SCOPED_TRACE(line);
            Assembled a = assemble_code(line);
            EXPECT_EQ(hex_text(a.code), with_nibble(form.bytes, marker, op.code));
            EXPECT_TRUE(a.messages.empty());
        }
    }
}

void expect_external_fixups(const char* externs, std::span<const FixupRow> rows)
{
    for (const FixupRow& row : rows) {
        SCOPED_TRACE(row.line);
        Assembled a = assemble_source(std::string(externs) + "\n CODESEG\n" + row.line + "\n ENDS\n END\n");
        EXPECT_EQ(hex_text(a.code), row.bytes);
        // Guards the indexing below. A failure here leaves the function, so the rows after it are
        // not tried.
        ASSERT_EQ(a.fixups.size(), 1u);
        EXPECT_EQ(a.fixups[0].type, row.type);
        EXPECT_EQ(a.fixups[0].range_mode, row.range_mode);
        EXPECT_EQ(a.fixups[0].field_offset, row.field);
        EXPECT_EQ(a.fixups[0].bias, row.bias);
        EXPECT_EQ(a.fixups[0].reference, 1);
        EXPECT_FALSE(a.fixups[0].segment);
    }
}
