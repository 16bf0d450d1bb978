// ASCII form lines. Every field is read through a bounded cursor: a record too short for a
// line's fields gives the lines before it and no more.
#include "write/ascii_form.h"

#include "object_format.h"
#include "object_format/content_records.h"
#include "object_format/module_records.h"
#include "object_format/symbol_records.h"
#include "object_format/type_records.h"
#include "object_record.h"
#include "write/text_format.h"

namespace {

// The processor tag of the module begin line.
constexpr const char* kProcessorTag = "QXA";

std::string hex_bytes(std::span<const uint8_t> bytes)
{
    std::string text;
    for (uint8_t b : bytes)
        text += format_text("%02X", b);
    return text;
}

void module_header_lines(std::span<const uint8_t> body, std::vector<std::string>& lines)
{
    ByteCursor c(body);
    ModuleHeaderBody header = ModuleHeaderBody::decode(c);
    if (!c.failed())
        lines.push_back(format_text("MB%s,%02X", kProcessorTag, unsigned(header.name.size())) +
                        std::string(header.name) + ".");
}

void content_lines(std::span<const uint8_t> body, std::vector<std::string>& lines)
{
    ByteCursor c(body);
    ContentBody content = ContentBody::decode(c);
    if (c.failed())
        return;
    lines.push_back(format_text("ASP,%06X.", content.address()));
    lines.push_back("LD" + hex_bytes(content.data) + ".");
}

void scope_lines(AsciiState& state, std::span<const uint8_t> body, std::vector<std::string>& lines)
{
    static constexpr char kBlockLetters[] = {'M', 'F', 'B'};
    ByteCursor c(body);
    ScopeBody scope = ScopeBody::decode(c);
    if (c.failed())
        return;
    uint8_t block_type = scope.block_type;
    std::string name(scope.name);
    if (block_type <= BLOCK_BEGIN_UNNAMED) {
        unsigned number = state.scopes++;
        state.open_scope[block_type] = number;
        lines.push_back(format_text("SB%02X.", number));
        lines.push_back(format_text("ST%02X,%c,%02X", number, kBlockLetters[block_type],
                                    unsigned(name.size())) +
                        name + ".");
    } else if (block_type <= BLOCK_END_UNNAMED) {
        lines.push_back(format_text("SE%02X.", state.open_scope[block_type - BLOCK_MODULE_END]));
    }
}

// The lines of a line-number item, numbered `counter`; only the address bits of the offset
// and the low 16 bits of the line are shown.
void line_number_lines(const LineItem& item, unsigned long counter,
                       std::vector<std::string>& lines)
{
    lines.push_back(format_text("NN%06lX,%04X.", counter, item.line & 0xFFFF));
    lines.push_back(format_text("ATN%06lX,0.", counter));
    lines.push_back(format_text("ASN%06lX,%lX.", counter,
                                static_cast<unsigned long>(item.offset & 0xFFFFFF)));
}

// The lines of a symbol item of `kind` (I public, N local), numbered `counter`; only the
// low 24 bits of the value are shown.
void symbol_lines(const SymbolItem& item, char kind, unsigned long counter,
                  std::vector<std::string>& lines)
{
    lines.push_back(format_text("N%c%06lX,%02X", kind, counter, unsigned(item.name.size())) +
                    std::string(item.name) + ".");
    lines.push_back(format_text("AT%c%06lX,%1X,0,%02X.", kind, counter, item.space,
                                item.type_index));
    lines.push_back(format_text("AS%c%06lX,%lX.", kind, counter,
                                static_cast<unsigned long>(item.value & 0xFFFFFF)));
}

void debug_lines(AsciiState& state, std::span<const uint8_t> body, std::vector<std::string>& lines)
{
    ByteCursor c(body);
    DebugItemsHead head = DebugItemsHead::decode(c);
    if (c.failed() || head.subtype > DEBUG_LINES)
        return;
    bool is_public = head.subtype == DEBUG_PUBLICS || head.subtype == DEBUG_SEGMENTS;
    const char kind = is_public ? 'I' : 'N';
    unsigned long& counter = is_public ? state.public_items : state.local_items;
    while (!c.failed() && c.position() < body.size()) {
        std::size_t start = c.position();
        if (head.subtype == DEBUG_LINES) {
            LineItem item = LineItem::decode(c, head.item_fixed);
            if (c.failed())
                return;
            line_number_lines(item, counter, lines);
        } else {
            SymbolItem item = SymbolItem::decode(c, head.item_fixed);
            if (c.failed())
                return;
            symbol_lines(item, kind, counter, lines);
        }
        ++counter;
        if (c.position() <= start)
            return;  // an item of no bytes would never end the walk
    }
}

// Whether the type line lists the type words of a kind's entries: a typedef shows its count
// in their place, and a bit field, like any kind beyond, only its first entry byte.
bool lists_entry_types(uint8_t kind)
{
    return kind >= TYPE_POINTER && kind <= TYPE_ARRAY;
}

void type_lines(std::span<const uint8_t> body, std::vector<std::string>& lines)
{
    ByteCursor c(body);
    TypeDefHead head = TypeDefHead::decode(c);
    if (c.failed())
        return;
    lines.push_back(format_text("NN%04X,%02X", head.type_index, unsigned(head.name.size())) +
                    std::string(head.name) + ".");
    std::string line =
        format_text("TY%04X,%04X,%02X,", head.type_index, head.second_word, head.kind);
    if (head.kind == TYPE_TYPEDEF) {
        line += format_text("T%04X", head.member_count);
    } else {
        if (ByteCursor first_entry = c; !first_entry.at_end())
            line += format_text("%02X", first_entry.u8());
        if (head.member_count != 0 && lists_entry_types(head.kind)) {
            while (c.position() < body.size()) {
                FramedTypeEntry entry = FramedTypeEntry::decode(c, head.kind);
                if (c.failed())
                    break;
                line += format_text(",T%04X", entry.type_word);
            }
        }
    }
    lines.push_back(line + ".");
}

}  // namespace

std::vector<std::string> ascii_lines(AsciiState& state, uint8_t type, std::span<const uint8_t> body)
{
    std::vector<std::string> lines;
    switch (type) {
    case REC_MODULE_HEADER: module_header_lines(body, lines); break;
    case REC_CONTENT: content_lines(body, lines); break;
    case REC_SCOPE: scope_lines(state, body, lines); break;
    case REC_DEBUG_ITEMS: debug_lines(state, body, lines); break;
    case REC_TYPE_DEF: type_lines(body, lines); break;
    default: break;
    }
    return lines;
}
