// Content and fixup records: the bytes of pass 2 collect in place in a content record until
// the location counter jumps, the segment changes or the record fills; the fixups added for
// them collect in the fixup record that is written right behind it.
#include "output/content_writer.h"

#include <algorithm>

#include "messages.h"
#include "object_format.h"
#include "object_format/content_records.h"
#include "object_record.h"
#include "run.h"

namespace {

void clear_pending_fixups(AsmRun& run)
{
    run.writer.pending_fixups.clear();
    run.writer.pending_fixup_bytes.clear();
}

// Bytes the held content record has, its frame counted; a record not yet open counts the
// head its first piece will stand behind.
std::size_t content_fill(const ObjectWriter& w)
{
    return 3 + (w.content_open ? w.content.body_size() : ContentBody::kDataStart);
}

bool is_operand_operation(int32_t op)
{
    return op == FIXOP_ADD || op == FIXOP_SUB || (op >= FIXOP_AND && op <= FIXOP_XOR) ||
           (op >= FIXOP_MUL && op <= 46);
}

bool is_unary_operation(int32_t op)
{
    return (op >= FIXOP_KEEP && op <= FIXOP_OFFSET) || (op >= FIXOP_NOT && op <= FIXOP_BIT_TO_BYTE);
}

// The expression entry of operation `op`; an operation the list cannot hold ends it.
FixupEntry fixup_entry(int32_t op, uint32_t operand)
{
    uint8_t operation = static_cast<uint8_t>(op);
    if (is_operand_operation(op))
        return {FIXUP_TAG_OPERAND, operation, operand};
    if (is_unary_operation(op))
        return {FIXUP_TAG_UNARY, operation, 0};
    return {FIXUP_TAG_END, 0, 0};
}

FixupItem fixup_head(const FixupRequest& request)
{
    FixupItem head;
    head.flags = static_cast<uint8_t>((request.segment_relative ? FIXUP_FLAG_SEGMENT : 0) |
                                      (request.range_mode & 3) << FIXUP_RANGE_SHIFT |
                                      (request.address_flag ? FIXUP_FLAG_ADDRESS : 0));
    head.type = request.type;
    head.bias = request.bias;
    head.reference_index = static_cast<uint16_t>(request.reference);
    return head;  // the patch position is known once the bytes are placed
}

// Appends the fixup item of `request` to `out`, its patch position still 0.
void encode_fixup_item(const FixupRequest& request, std::vector<uint8_t>& out)
{
    std::size_t start = out.size();
    ByteAppender item(out);
    fixup_head(request).encode_head(item);
    for (std::size_t i = 0; i < request.operations.size(); ++i) {
        int32_t op = request.operations[i];
        uint32_t operand = i < request.operands.size() ? static_cast<uint32_t>(request.operands[i]) : 0;
        if (i == 0 && request.bit_flag && op == FIXOP_ADD)
            operand *= 8;
        fixup_entry(op, operand).encode(item);
        if (i == 0 && request.bit_flag)
            FixupEntry{FIXUP_TAG_UNARY, FIXOP_BIT_TO_BYTE, 0}.encode(item);
    }
    FixupItem::store_length(std::span(out).subspan(start));
}

// Places the fixups added for the bytes that now start at content body position `first_byte`.
void place_pending_fixups(AsmRun& run, std::size_t first_byte)
{
    ObjectWriter& w = run.writer;
    for (const auto& pending : w.pending_fixups) {
        auto item = std::span(w.pending_fixup_bytes).subspan(pending.start, pending.size);
        FixupItem::store_patch_position(item, static_cast<uint16_t>(first_byte + static_cast<std::size_t>(pending.byte_index)));
        if (3 + w.fixups.body_size() + item.size() + 1 > kRecordSizeLimit) {
            report_asm_message(run, msg::kInternal, "Fixup record overflow");
            continue;
        }
        w.fixups.bytes(item);
    }
    clear_pending_fixups(run);
    if (3 + w.fixups.body_size() > kRecordSplitFill)
        w.flush_pending = true;
}

void append_piece(AsmRun& run, int32_t segment_id, uint32_t offset, std::span<const uint8_t> bytes)
{
    ObjectWriter& w = run.writer;
    if (!w.content_open) {
        w.content_open = true;
        w.content_segment = segment_id;
        w.content.cut_body(0);
        ContentBody{static_cast<uint16_t>(segment_id), offset, {}}.encode(w.content);
    }
    std::size_t first_byte = w.content.body_size();
    w.content.bytes(bytes);
    w.content_next_offset = offset + static_cast<uint32_t>(bytes.size());
    place_pending_fixups(run, first_byte);
    if (content_fill(w) > kRecordSplitFill || w.flush_pending) {
        flush_content(run);
        w.flush_pending = false;
    }
}

}  // namespace

void add_content(AsmRun& run, int32_t segment_id, uint32_t offset, std::span<const uint8_t> bytes)
{
    ObjectWriter& w = run.writer;
    if (!run.writer.is_open()) {
        clear_pending_fixups(run);
        return;
    }
    if (w.content_open && (segment_id != w.content_segment || offset != w.content_next_offset))
        flush_content(run);
    if (bytes.size() <= kLongestInstruction) {
        append_piece(run, segment_id, offset, bytes);
        return;
    }
    clear_pending_fixups(run);
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t room = kRecordSplitFill + 1 - content_fill(w);
        std::size_t piece = std::min(room, bytes.size() - done);
        append_piece(run, segment_id, offset + static_cast<uint32_t>(done), bytes.subspan(done, piece));
        done += piece;
    }
}

void add_fixup(AsmRun& run, const FixupRequest& request)
{
    ObjectWriter& w = run.writer;
    w.flush_pending = false;
    w.line_has_fixup = true;
    if (!run.writer.is_open())
        return;
    std::size_t start = w.pending_fixup_bytes.size();
    encode_fixup_item(request, w.pending_fixup_bytes);
    w.pending_fixups.push_back({start, w.pending_fixup_bytes.size() - start, request.byte_index});
}

void flush_content(AsmRun& run)
{
    ObjectWriter& w = run.writer;
    // Fixup items go out only behind the content record they patch.
    if (w.content_open && w.content.body_size() > ContentBody::kDataStart && run.writer.is_open()) {
        write_object_record(run, w.content.finish_in_place());
        if (w.fixups.body_size() > 0)
            write_object_record(run, w.fixups.finish_in_place());
    }
    w.content_open = false;
    w.content.cut_body(0);
    w.fixups.cut_body(0);
}
