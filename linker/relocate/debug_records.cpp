// Debug items: locals, publics and segment symbols carry a value, line items an offset; each
// with a segment id that is not 0 gets its segment's address added.
#include "relocate/debug_records.h"

#include <optional>
#include <span>
#include <vector>

#include "relocate/contents.h"
#include "locate/memory_space.h"
#include "object_format.h"
#include "object_format/symbol_records.h"
#include "read/record_view.h"
#include "run.h"
#include "locate/segments.h"

namespace {

void store_u24(std::vector<uint8_t>& body, std::size_t at, uint32_t value)
{
    body[at] = static_cast<uint8_t>(value);
    body[at + 1] = static_cast<uint8_t>(value >> 8);
    body[at + 2] = static_cast<uint8_t>(value >> 16);
}

// A symbol item's new value. A DATA symbol of a BIT segment is addressed by its byte.
std::optional<uint32_t> relocated_symbol(LinkRun& run, const LinkModule& module, uint8_t subtype,
                                         uint16_t segment_id, uint8_t space, uint32_t value,
                                         const std::string& name)
{
    LinkSegment* segment = nullptr;
    std::optional<uint32_t> address = segment_address(
        run, module, segment_id, {.symbol_name = name.c_str(), .use_link = true}, &segment);
    if (!address)
        return std::nullopt;
    if (subtype == DEBUG_SEGMENTS)
        return *address;
    uint32_t base = *address;
    if (segment->is_bit() && space == SYMSPACE_DATA)
        base = static_cast<uint32_t>(bit_to_byte(base, false));
    return base + value;
}

// Relocates the items of `body` in place; false when a segment lookup failed.
bool relocate_items(LinkRun& run, const LinkModule& module, const ObjectRecord& record,
                    std::vector<uint8_t>& body)
{
    RecordView view(run.report, module, record);
    ByteCursor head_cursor(body);
    DebugItemsHead head = DebugItemsHead::decode(head_cursor);
    bool ok = true;
    std::string name;  // keeps its room from item to item
    view.for_each_item(DebugItemsHead::kFirstItem, [&](ByteCursor& c) {
        if (!ok) {
            c.seek(body.size());  // a failed lookup ends the walk
            return;
        }
        std::size_t start = c.position();
        if (head.subtype == DEBUG_LINES) {
            LineItem line = LineItem::decode(c, head.item_fixed);
            if (c.failed() || line.segment_id == 0)
                return;
            std::optional<uint32_t> address =
                segment_address(run, module, line.segment_id, {.use_link = true});
            if (!address) {
                ok = false;
                return;
            }
            store_u24(body, start + LineItem::kOffsetAt, line.offset + *address);
            return;
        }
        SymbolItem item = SymbolItem::decode(c, head.item_fixed);
        if (c.failed() || item.index == 0)
            return;
        name = item.name;
        std::optional<uint32_t> relocated = relocated_symbol(
            run, module, head.subtype, item.index, item.space, item.value, name);
        if (!relocated) {
            ok = false;
            return;
        }
        store_u24(body, start + SymbolItem::kValueAt, *relocated);
    });
    return ok;
}

// Whether the output takes debug items of `subtype`.
bool output_takes(const LinkParams& params, uint8_t subtype)
{
    switch (subtype) {
    case DEBUG_LOCALS:
    case DEBUG_SEGMENTS: return params.abs_local_symbols();
    case DEBUG_PUBLICS: return params.abs_public_symbols();
    case DEBUG_LINES: return params.abs_line_numbers();
    default: return false;
    }
}

// Whether the map's symbol table takes debug items of `subtype`.
bool map_takes(const LinkParams& params, uint8_t subtype)
{
    switch (subtype) {
    case DEBUG_LOCALS:
    case DEBUG_SEGMENTS: return params.map_local_symbols();
    case DEBUG_PUBLICS: return params.map_public_symbols();
    case DEBUG_LINES: return params.map_line_numbers();
    default: return false;
    }
}

}  // namespace

void read_debug_items_record(LinkRun& run, LinkModule& module, const ObjectRecord& record)
{
    flush_held_content(run);
    const LinkParams& params = run.params;
    if (!params.abs_debug_info() && !params.map_line_numbers() &&
        !params.map_public_symbols() && !params.map_local_symbols())
        return;
    std::vector<uint8_t>& body = run.debug_items;
    body.assign(record.body().begin(), record.body().end());
    if (body.size() < 2) {
        RecordView(run.report, module, record).report_overrun();
        return;
    }
    if (!relocate_items(run, module, record, body))
        return;
    if (map_takes(params, body[0]))
        run.map.symbol_items(body, module);
    if (output_takes(params, body[0]))
        run.output.write_record(REC_DEBUG_ITEMS, body);
}
