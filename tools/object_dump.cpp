// Decoding of object and library records for the dumper.
#include "object_dump.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "library_format.h"
#include "object_format.h"
#include "object_format/content_records.h"
#include "object_format/library_records.h"
#include "object_format/module_records.h"
#include "object_format/segment_records.h"
#include "object_format/symbol_records.h"
#include "object_record.h"

namespace {

// Pads with zeros up to `digits` but never cuts: hex(0x1F, 4) gives "001F" and hex(0x12345, 4)
// gives "12345". A 32-bit value needs at most 8 digits, so the buffer of 16 holds the text as long
// as `digits` stays below 16; the callers here pass 2 to 8.
std::string hex(uint32_t value, int digits)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
}

// Two digits a byte with one space between, so the bytes 0A FF print as "0A FF"; an empty span
// gives an empty string.
std::string hex_bytes(std::span<const uint8_t> bytes)
{
    std::string text;
    for (uint8_t b : bytes) {
        if (!text.empty())
            text += ' ';
        text += hex(b, 2);
    }
    return text;
}

// The name goes in unescaped, and the result owns its text, so it stays valid after the record
// bytes that the view points into are gone.
std::string quoted(std::string_view name)
{
    return "\"" + std::string(name) + "\"";
}

// A type without a case reads as UNKNOWN; the title line in dump_records prints the type byte in
// hex beside it, so the number is still visible.
const char* record_name(uint8_t type)
{
    switch (type) {
    case REC_MODULE_HEADER: return "MODULE_HEADER";
    case REC_VERSION: return "VERSION";
    case REC_SOURCE_NAMES: return "SOURCE_NAMES";
    case REC_SEGMENT_DEF: return "SEGMENT_DEF";
    case REC_GROUP_DEF: return "GROUP_DEF";
    case REC_EXTERNAL_DEF: return "EXTERNAL_DEF";
    case REC_PUBLIC_DEF: return "PUBLIC_DEF";
    case REC_SCOPE: return "SCOPE";
    case REC_FILE_START: return "FILE_START";
    case REC_DEBUG_ITEMS: return "DEBUG_ITEMS";
    case REC_TYPE_DEF: return "TYPE_DEF";
    case REC_CONTENT: return "CONTENT";
    case REC_FIXUP: return "FIXUP";
    case REC_MODULE_END: return "MODULE_END";
    case REC_PASSTHROUGH: return "PASSTHROUGH";
    case REC_COMMENT: return "COMMENT";
    case REC_LIB_HEADER: return "LIB_HEADER";
    case REC_LIB_DICTIONARY: return "LIB_DICTIONARY";
    case REC_LIB_MODULE_NAMES: return "LIB_MODULE_NAMES";
    case REC_LIB_MODULE_LOCATIONS: return "LIB_MODULE_LOCATIONS";
    default: return "UNKNOWN";
    }
}

// N is deduced from the table, so the bound always follows the number of names. A code past the
// end, as a damaged record may hold, prints as its decimal number and reads nothing outside the
// table: with the three names of kCombines, code 1 gives "PRIVATE" and code 7 gives "7".
template <std::size_t N>
std::string code_name(const char* const (&names)[N], unsigned code)
{
    return code < N ? names[code] : std::to_string(code);
}

// In these tables the position of a name is the code stored in the record. A name inserted in the
// middle would relabel the codes after it, so a new one belongs at the position of its code.
const char* const kSpaces[] = {"CODE", "DATA", "XDATA", "BIT", "SFR", "none"};
const char* const kCombines[] = {"PUBLIC", "PRIVATE", "COMMON"};
const char* const kAlignments[] = {"BIT", "BYTE", "WORD", "PARA", "PAGE", "MEMPAGE", "SEGPAGE"};
const char* const kAddressings[] = {"none", "direct", "bit"};
const char* const kInPages[] = {"none", "INPARA", "INPAGE", "INMEMPAGE", "INSEGPAGE"};
const char* const kPlacements[] = {"none", "FIRST", "LAST", "STACK"};
const char* const kBlockTypes[] = {"module begin", "begin", "begin unnamed",
                                   "module end", "end", "end unnamed"};
// Code 0 shows as "?", which keeps the names after it at their own codes.
const char* const kPatchTypes[] = {"?", "NIBBLE", "FIVE_BITS", "BYTE", "WORD_MSB", "DIRECT11",
                                   "DIRECT11_HIGH", "DIRECT11_SPLIT", "BIT10", "SIGNED_BYTE",
                                   "WORD_MSB_ALWAYS", "ADDR24", "WORD", "DWORD"};

// The number space is tested before the table is asked, because kSpaces has no name for it.
// Segment items use kSpaces directly; external, public and debug symbols come through here.
std::string symbol_space(unsigned code)
{
    return code == SYMSPACE_NUMBER ? "NUMBER" : code_name(kSpaces, code);
}

// Operations 0 to 17 are found by position in `low`, the higher ones by the switch on their
// constants, and whatever is left prints as "op" and its number. A name added to `low` would take
// over the code 18 before the switch sees it.
std::string fixop_name(unsigned op)
{
    static const char* const low[] = {"END", "ADD", "SUB", "KEEP", "NEG", "HIGH", "HIGHW",
                                       "LOWW", "LOW", "SEG", "OFFSET", "AND", "OR", "XOR",
                                       "NOT", "SIZE", "BYTE_TO_BIT", "BIT_TO_BYTE"};
    if (op < std::size(low))
        return low[op];
    switch (op) {
    case FIXOP_MUL: return "MUL";
    case FIXOP_DIV: return "DIV";
    case FIXOP_MOD: return "MOD";
    case FIXOP_EQ: return "EQ";
    case FIXOP_NE: return "NE";
    case FIXOP_LT: return "LT";
    case FIXOP_LE: return "LE";
    case FIXOP_GT: return "GT";
    case FIXOP_GE: return "GE";
    case FIXOP_SHL: return "SHL";
    case FIXOP_SHR: return "SHR";
    default: return "op" + std::to_string(op);
    }
}

// Appends the items of a record body with a fixed part length byte first.
using Lines = std::vector<std::string>;

// The decoders call this last, with the cursor they have read from. Failure is tested first, since
// a count of remaining bytes says nothing useful once an item has run past the end of the record.
void note_leftover(ByteCursor& c, Lines& out)
{
    if (c.failed())
        out.push_back("  ! the record ends inside an item");
    else if (!c.at_end())
        out.push_back("  ! " + std::to_string(c.remaining()) + " bytes left over");
}

// The decoders that write to out.back() extend the title line, so `out` must not be empty:
// dump_records pushes the title before it calls decode_body. The cursor is the decoder's own copy,
// and note_leftover sees how far this copy has moved.
void decode_module_header(ByteCursor c, Lines& out)
{
    ModuleHeaderBody header = ModuleHeaderBody::decode(c);
    const char* kinds[] = {"?", "absolute", "assembly", "C"};
    out.back() += " kind " + std::to_string(header.kind) + " (" + code_name(kinds, header.kind) +
                  ") name " + quoted(header.name);
    note_leftover(c, out);
}

void decode_version(ByteCursor c, Lines& out)
{
    VersionBody version = VersionBody::decode(c);
    const uint8_t release[] = {version.format_major, version.format_minor, version.level,
                               version.revision};
    out.back() += " bytes " + hex_bytes(release) + " text " + quoted(version.text);
    note_leftover(c, out);
}

void decode_names(ByteCursor c, Lines& out)
{
    // The loop binds to the member `names`, which keeps a temporary body alive until the loop
    // ends; before C++23 a further call chained onto the temporary would not.
    for (std::string_view name : SourceNamesBody::decode(c).names)
        out.push_back("  name " + quoted(name));
    note_leftover(c, out);
}

void decode_segments(ByteCursor c, Lines& out)
{
    // The first byte gives the length of the fixed part of the items, and each decode call needs
    // it to find its way through one item.
    unsigned fixed = c.u8();
    // An item that runs past the end is still printed with whatever its decode returned; the
    // failed cursor then ends the loop and note_leftover adds the warning below it.
    while (!c.at_end() && !c.failed()) {
        SegmentItem s = SegmentItem::decode(c, fixed);
        std::string flag_text = std::string(s.flags & SEGFLAG_RELOCATABLE ? "relocatable" : "absolute") +
                                (s.flags & SEGFLAG_PAGEZERO ? ",PAGEZERO" : "");
        out.push_back("  segment " + std::to_string(s.id) + " " + quoted(s.name) + " space " +
                      code_name(kSpaces, s.space) + " combine " + code_name(kCombines, s.combine) +
                      " align " + code_name(kAlignments, s.alignment) + " addressing " +
                      code_name(kAddressings, s.addressing) + " in_page " + code_name(kInPages, s.in_page) +
                      " flags " + flag_text + " address " + hex(s.address, 6) + " size " +
                      std::to_string(s.size) + " placement " + code_name(kPlacements, s.placement));
    }
    note_leftover(c, out);
}

void decode_groups(ByteCursor c, Lines& out)
{
    GroupRecordHead head = GroupRecordHead::decode(c);
    out.back() += " groups " + std::to_string(head.count) + " (fixed " + std::to_string(head.fixed) +
                  "/" + std::to_string(head.entry_fixed) + ")";
    // The entries are reached through the position the head gives, so the loop doesn't depend on
    // where decoding the head left the cursor.
    c.seek(head.first_entry());
    for (unsigned g = 0; g < head.count && !c.failed(); ++g) {
        // Asking for the size moves the cursor, so it is put back to the start before the whole
        // entry is taken. Without the seek, take would begin inside this entry and the groups
        // after it would be read out of step.
        std::size_t start = c.position();
        std::size_t size = GroupEntry::entry_size(c);
        c.seek(start);
        std::span<const uint8_t> entry = c.take(size);
        std::optional<GroupEntry> group;
        // The entry is decoded only if all its bytes were there. A short entry and one that decode
        // rejects both leave `group` empty, and both are turned into a cursor failure, so that
        // note_leftover reports a broken item and not just bytes left over.
        if (!c.failed())
            group = GroupEntry::decode(entry, head.entry_fixed);
        if (!group) {
            c.fail();
            break;
        }
        // The printed length leaves out two bytes that `size` counts: an entry of size 12 shows
        // length 10.
        std::string line = "  group " + quoted(group->name) + " length " + std::to_string(size - 2) +
                           " members";
        for (uint16_t member : group->members)
            line += " " + std::to_string(member);
        out.push_back(line);
    }
    note_leftover(c, out);
}

// Externals and publics share one item layout. `external` changes only the words, because the same
// index field is printed as an external index in one and as a segment in the other.
void decode_symbols(ByteCursor c, Lines& out, bool external)
{
    unsigned fixed = c.u8();
    while (!c.at_end() && !c.failed()) {
        SymbolItem s = SymbolItem::decode(c, fixed);
        out.push_back(std::string(external ? "  external " : "  public ") + quoted(s.name) +
                      (external ? " index " : " segment ") + std::to_string(s.index) + " space " +
                      symbol_space(s.space) + " value " + hex(s.value, 8) + " type " +
                      std::to_string(s.type_index));
    }
    note_leftover(c, out);
}

void decode_scope(ByteCursor c, Lines& out)
{
    ScopeBody scope = ScopeBody::decode(c);
    unsigned origin = scope.origin;
    out.back() += " " + code_name(kBlockTypes, scope.block_type) + " origin " +
                  (origin == ORIGIN_C ? "C" : origin == ORIGIN_ASSEMBLY ? "assembly" : std::to_string(origin)) +
                  " name " + quoted(scope.name);
    note_leftover(c, out);
}

void decode_file_start(ByteCursor c, Lines& out)
{
    out.back() += " name " + quoted(FileStartBody::decode(c).name);
    note_leftover(c, out);
}

void decode_debug_items(ByteCursor c, Lines& out)
{
    DebugItemsHead head = DebugItemsHead::decode(c);
    const char* subtypes[] = {"locals", "publics", "segments", "lines"};
    out.back() += " " + code_name(subtypes, head.subtype);
    while (!c.at_end() && !c.failed()) {
        // Only the line subtype has its own item layout. The other subtypes, an unknown one
        // included, are read as symbol items.
        if (head.subtype == DEBUG_LINES) {
            LineItem item = LineItem::decode(c, head.item_fixed);
            out.push_back("  line " + std::to_string(item.line) + " segment " +
                          std::to_string(item.segment_id) + " offset " + hex(item.offset, 8));
            continue;
        }
        SymbolItem s = SymbolItem::decode(c, head.item_fixed);
        out.push_back("  symbol " + quoted(s.name) + " segment " + std::to_string(s.index) + " space " +
                      symbol_space(s.space) + " value " + hex(s.value, 8) + " type " +
                      std::to_string(s.type_index));
    }
    note_leftover(c, out);
}

void decode_content(ByteCursor c, Lines& out)
{
    ContentBody content = ContentBody::decode(c);
    std::span<const uint8_t> data = content.data;
    out.back() += " segment " + std::to_string(content.segment_id) + " offset " +
                  hex(content.offset, 8) + " bytes " + std::to_string(data.size());
    // Rows hold 16 bytes, and the number before each counts from the start of this record's data;
    // add the offset in the title to get the place in the segment. With 40 bytes the rows start at
    // 0000, 0010 and 0020, the last one with 8 bytes.
    for (std::size_t i = 0; i < data.size(); i += 16)
        out.push_back("  " + hex(static_cast<uint32_t>(i), 4) + ": " + hex_bytes(data.subspan(i, std::min<std::size_t>(16, data.size() - i))));
    note_leftover(c, out);
}

// The entries as text; `cut` tells whether the last one ran past the item.
std::string fixup_entries(std::span<const uint8_t> entries, bool& cut)
{
    ByteCursor c(entries);
    std::string text;
    while (!c.at_end()) {
        if (!text.empty())
            text += ", ";
        FixupEntry entry = FixupEntry::decode(c);
        // END is listed like the other entries and doesn't stop the loop, so bytes that follow it
        // in the item show up too.
        if (entry.tag == FIXUP_TAG_END) {
            text += "END";
        } else if (entry.tag == FIXUP_TAG_UNARY) {
            text += fixop_name(entry.operation);
        } else if (entry.tag == FIXUP_TAG_OPERAND) {
            text += fixop_name(entry.operation) + " " + hex(entry.operand, 8);
        } else {
            text += "tag" + std::to_string(entry.tag) + "?";
            // The layout behind an unknown tag isn't known, so the entries after it can't be told
            // apart and the listing ends here.
            break;
        }
        // Tested after the text is added, so the entry that was cut short still appears as the
        // last one.
        if (c.failed())
            break;
    }
    cut = c.failed();
    return text;
}

void decode_fixups(ByteCursor c, Lines& out)
{
    while (!c.at_end() && !c.failed()) {
        std::size_t start = c.position();
        FixupItem item = FixupItem::decode(c);
        // An item whose own fields are cut short isn't printed; note_leftover gives the only line
        // about it.
        if (c.failed())
            break;
        bool cut = false;
        std::string entries = fixup_entries(item.entries, cut);
        std::string ref = (item.flags & FIXUP_FLAG_SEGMENT) ? "segment " : "external ";
        // The length is the distance the cursor moved over this item, entries included. The range
        // is a two-bit field of the flags, so it prints as 0 to 3.
        out.push_back("  fixup length " + std::to_string(c.position() - start) + " " + ref +
                      std::to_string(item.reference_index) + " range " +
                      std::to_string((item.flags >> FIXUP_RANGE_SHIFT) & 3) +
                      ((item.flags & FIXUP_FLAG_ADDRESS) ? " address" : "") + " type " +
                      code_name(kPatchTypes, item.type) + " bias " + std::to_string(item.bias) +
                      " patch " + std::to_string(item.patch_position) + ": " +
                      entries);
        // The entries are read with a cursor of their own, so a cut there leaves `c` unaware of
        // it. Failing `c` by hand ends the loop and brings the warning of note_leftover.
        if (cut)
            c.fail();
    }
    note_leftover(c, out);
}

void decode_module_end(ByteCursor c, Lines& out)
{
    out.back() += " name " + quoted(ModuleEndBody::decode(c).name);
    note_leftover(c, out);
}

void decode_lib_header(ByteCursor c, Lines& out)
{
    LibraryHeader header = LibraryHeader::decode(c);
    out.back() += " modules " + std::to_string(header.module_count) + " dictionary at " +
                  std::to_string(header.dictionary_position);
    note_leftover(c, out);
}

void decode_lib_dictionary(ByteCursor c, Lines& out)
{
    DictionaryHead head = DictionaryHead::decode(c);
    out.back() += " entries " + std::to_string(head.count);
    c.seek(head.first_entry());
    // One view serves all entries and is filled again by each decode; the failure test comes
    // before the printing, so a half-read entry is never shown.
    DictionaryEntryView entry;
    for (unsigned e = 0; e < head.count && !c.failed(); ++e) {
        DictionaryEntryView::decode(c, head.entry_fixed, entry);
        if (c.failed())
            break;
        std::string line = "  module " + quoted(entry.module_name) + " at " +
                           std::to_string(entry.position) + " publics";
        for (std::string_view name : entry.publics)
            line += " " + quoted(name);
        // The number in brackets is the count held by the entry, not the number of names just
        // listed, so the two can be compared in the dump.
        out.push_back(line + " (" + std::to_string(entry.public_count) + ")");
        if (!entry.names_fit)
            out.push_back("  ! the public names do not fill the entry");
    }
    note_leftover(c, out);
}

// Record types without a decoder, such as TYPE_DEF, COMMENT or an unknown type, fall to the
// default and print as plain rows of 16 bytes.
void decode_body(uint8_t type, std::span<const uint8_t> body, Lines& out)
{
    ByteCursor c(body);
    switch (type) {
    case REC_MODULE_HEADER: decode_module_header(c, out); break;
    case REC_VERSION: decode_version(c, out); break;
    case REC_SOURCE_NAMES: decode_names(c, out); break;
    case REC_SEGMENT_DEF: decode_segments(c, out); break;
    case REC_GROUP_DEF: decode_groups(c, out); break;
    case REC_EXTERNAL_DEF: decode_symbols(c, out, true); break;
    case REC_PUBLIC_DEF: decode_symbols(c, out, false); break;
    case REC_SCOPE: decode_scope(c, out); break;
    case REC_FILE_START: decode_file_start(c, out); break;
    case REC_DEBUG_ITEMS: decode_debug_items(c, out); break;
    case REC_CONTENT: decode_content(c, out); break;
    case REC_FIXUP: decode_fixups(c, out); break;
    case REC_MODULE_END: decode_module_end(c, out); break;
    case REC_LIB_HEADER: decode_lib_header(c, out); break;
    case REC_LIB_DICTIONARY: decode_lib_dictionary(c, out); break;
    default:
        for (std::size_t i = 0; i < body.size(); i += 16)
            out.push_back("  " + hex_bytes(body.subspan(i, std::min<std::size_t>(16, body.size() - i))));
        break;
    }
}

}  // namespace

// Walks the file record by record: next_record finds the record and moves `pos`, the title line is
// pushed, and decode_body adds the details to it and below it. The walk ends at the end of the
// file or at the first record whose extent can't be relied on, since the start of the next one is
// then unknown.
std::string dump_records(std::span<const uint8_t> file)
{
    Lines out;
    std::size_t pos = 0;
    for (;;) {
        // Kept because next_record moves `pos`, while the head and the printed address both need
        // the place where this record begins.
        const std::size_t start = pos;
        std::span<const uint8_t> record;
        RecordStatus status = next_record(file, pos, record);
        if (status == RecordStatus::End)
            break;
        const std::string at = "@" + hex(static_cast<uint32_t>(start), 6);
        std::optional<RecordHead> head = RecordHead::at(file.subspan(start));
        if (!head) {
            out.push_back(at + " truncated record header");
            break;
        }
        const std::string title = at + " " + hex(head->type, 2) + " " + record_name(head->type) +
                                  " length " + std::to_string(head->length);
        // A zero length must stop here as well: the body size below is the length minus one, which
        // would wrap to a huge number.
        if (status == RecordStatus::Truncated || status == RecordStatus::ZeroLength) {
            out.push_back(title + " truncated");
            break;
        }
        // A wrong checksum is only noted, and the body is decoded all the same, so the dump can
        // show what a damaged record holds.
        out.push_back(title + " checksum " + (status == RecordStatus::Ok ? "OK" : "bad"));
        // The length counts one byte more than the body has: a record of length 5 passes 4 bytes
        // to its decoder.
        decode_body(head->type, record.subspan(RecordHead::kSize, head->length - 1u), out);
    }
    std::string text;
    for (const std::string& line : out)
        text += line + "\n";
    return text;
}

// A file that can't be opened gives the error text as the result, so a caller can't tell it from a
// dump except by reading it.
std::string dump_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "cannot read " + path + "\n";
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration. Stream buffer iterators take the bytes as they are, while formatted
    // reading would skip those that look like white space.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return dump_records(bytes);
}
