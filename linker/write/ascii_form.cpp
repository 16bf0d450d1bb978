// ASCII form lines. Every field is read through a bounded cursor: a record too short for a
// line's fields gives the lines before it and no more.
#include "write/ascii_form.h"

#include <optional>

#include "object_format.h"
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
    c.seek(2);
    std::string name = c.name();
    if (!c.failed())
        lines.push_back(format_text("MB%s,%02X", kProcessorTag, unsigned(name.size())) + name +
                        ".");
}

void content_lines(std::span<const uint8_t> body, std::vector<std::string>& lines)
{
    ByteCursor c(body);
    c.seek(3);
    uint32_t address = c.u24();
    c.skip(1);
    if (c.failed())
        return;
    lines.push_back(format_text("ASP,%06X.", address));
    lines.push_back("LD" + hex_bytes(body.subspan(c.position())) + ".");
}

void scope_lines(AsciiState& state, std::span<const uint8_t> body, std::vector<std::string>& lines)
{
    static constexpr char kBlockLetters[] = {'M', 'F', 'B'};
    ByteCursor c(body);
    uint8_t fixed = c.u8();
    uint8_t block_type = c.u8();
    c.seek(std::size_t{fixed} + 1);
    std::string name = c.name();
    if (c.failed())
        return;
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

void debug_lines(AsciiState& state, std::span<const uint8_t> body, std::vector<std::string>& lines)
{
    ByteCursor c(body);
    uint8_t subtype = c.u8();
    std::size_t fixed = c.u8();
    if (c.failed() || subtype > DEBUG_LINES)
        return;
    bool is_public = subtype == DEBUG_PUBLICS || subtype == DEBUG_SEGMENTS;
    const char kind = is_public ? 'I' : 'N';
    unsigned long& counter = is_public ? state.public_items : state.local_items;
    while (!c.failed() && c.position() < body.size()) {
        std::size_t start = c.position();
        if (subtype == DEBUG_LINES) {
            c.skip(2);
            uint32_t address = c.u24();
            c.skip(1);
            uint32_t line = c.u32();
            c.seek(start + fixed);
            if (c.failed())
                return;
            lines.push_back(format_text("NN%06lX,%04X.", counter, line & 0xFFFF));
            lines.push_back(format_text("ATN%06lX,0.", counter));
            lines.push_back(format_text("ASN%06lX,%lX.", counter, static_cast<unsigned long>(address)));
        } else {
            c.skip(2);
            uint8_t space = c.u8();
            uint32_t value = c.u24();
            c.skip(1);
            uint16_t type_index = c.u16();
            c.seek(start + fixed);
            std::string name = c.name();
            if (c.failed())
                return;
            lines.push_back(format_text("N%c%06lX,%02X", kind, counter, unsigned(name.size())) +
                            name + ".");
            lines.push_back(format_text("AT%c%06lX,%1X,0,%02X.", kind, counter, space, type_index));
            lines.push_back(format_text("AS%c%06lX,%lX.", kind, counter,
                                        static_cast<unsigned long>(value)));
        }
        ++counter;
        if (c.position() <= start)
            return;  // an item of no bytes would never end the walk
    }
}

// The type word of the member entry at `c`, and the cursor moved to the next entry.
std::optional<uint16_t> member_type(ByteCursor& c, uint8_t kind)
{
    std::size_t start = c.position();
    uint8_t first = c.u8();
    uint16_t type = 0;
    if (kind == 1) {
        c.seek(start + 4);
        type = c.u16();
        c.seek(start + first + 2);
    } else {
        type = c.u16();
        if (kind == 6) {
            c.seek(start + first + 2);
        } else {  // two length-prefixed fields
            c.seek(start + first + 1);
            uint8_t second = c.u8();
            c.seek(start + first + second + 2);
        }
    }
    if (c.failed())
        return std::nullopt;
    return type;
}

void type_lines(std::span<const uint8_t> body, std::vector<std::string>& lines)
{
    ByteCursor c(body);
    c.seek(1);
    std::size_t fixed = c.u8();
    uint16_t type_index = c.u16();
    uint16_t second = c.u16();
    uint8_t kind = c.u8();
    uint8_t count = c.u8();
    c.seek(fixed + 2);
    std::string name = c.name();
    if (c.failed())
        return;
    lines.push_back(format_text("NN%04X,%02X", type_index, unsigned(name.size())) + name + ".");
    std::string line = format_text("TY%04X,%04X,%02X,", type_index, second, kind);
    if (kind == 7) {
        line += format_text("T%04X", count);
    } else {
        std::size_t members = c.position();
        if (members < body.size())
            line += format_text("%02X", body[members]);
        if (count != 0 && kind >= 1 && kind <= 6) {
            while (c.position() < body.size()) {
                std::optional<uint16_t> type = member_type(c, kind);
                if (!type)
                    break;
                line += format_text(",T%04X", *type);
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
