// Content and fixup records: the bytes of pass 2 collect in place in a content record until
// the location counter jumps, the segment changes or the record fills; the fixups added for
// them collect in the fixup record that is written right behind it.
#include "output/content_writer.h"

#include <algorithm>

#include "messages.h"
#include "object_format.h"
#include "object_record.h"
#include "run.h"

namespace {

bool object_open(const AsmRun& run)
{
    return run.writer.stream != nullptr;
}

// Little-endian item bytes, appended to a buffer.
struct Bytes {
    std::vector<uint8_t>& v;
    Bytes& u8(uint32_t x)
    {
        v.push_back(static_cast<uint8_t>(x));
        return *this;
    }
    Bytes& u16(uint32_t x) { return u8(x).u8(x >> 8); }
    Bytes& u32(uint32_t x) { return u16(x).u16(x >> 16); }
};

}  // namespace

namespace {

void put_u16(uint8_t* at, std::size_t value)
{
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void put_u32(uint8_t* at, uint32_t value)
{
    put_u16(at, value & 0xFFFF);
    put_u16(at + 2, value >> 16);
}

void clear_pending_fixups(AsmRun& run)
{
    run.writer.pending_fixups.clear();
    run.writer.pending_fixup_bytes.clear();
}

// Finishes a record held in place in `buffer` with `fill` bytes and writes it.
void write_held_record(AsmRun& run, uint8_t* buffer, std::size_t fill)
{
    put_u16(buffer + 1, fill - 2);  // the body and the checksum
    buffer[fill] = record_checksum({buffer, fill});
    write_object_record(run, {buffer, fill + 1});
}

// Appends the fixup item of `request` to `out`.
void encode_fixup_item(const FixupRequest& request, std::vector<uint8_t>& out)
{
    std::size_t start = out.size();
    Bytes item{out};
    uint32_t flags = (request.segment_relative ? FIXUP_FLAG_SEGMENT : 0) |
                     (static_cast<uint32_t>(request.range_mode & 3) << FIXUP_RANGE_SHIFT) |
                     (request.address_flag ? FIXUP_FLAG_ADDRESS : 0);
    item.u16(0).u8(8).u8(flags).u8(0).u8(request.type).u8(request.bias);
    item.u16(0);  // patch position, known once the bytes are placed
    item.u16(static_cast<uint32_t>(request.reference));
    for (std::size_t i = 0; i < request.operations.size(); ++i) {
        int32_t op = request.operations[i];
        uint32_t operand = i < request.operands.size() ? static_cast<uint32_t>(request.operands[i]) : 0;
        if (i == 0 && request.bit_flag && op == FIXOP_ADD)
            operand *= 8;
        bool with_operand = op == FIXOP_ADD || op == FIXOP_SUB || (op >= FIXOP_AND && op <= FIXOP_XOR) ||
                            (op >= 32 && op <= 46);
        bool unary = (op >= FIXOP_KEEP && op <= FIXOP_OFFSET) || (op >= FIXOP_NOT && op <= FIXOP_BIT_TO_BYTE);
        if (with_operand)
            item.u8(FIXUP_TAG_OPERAND).u8(static_cast<uint32_t>(op)).u32(operand);
        else if (unary)
            item.u8(FIXUP_TAG_UNARY).u8(static_cast<uint32_t>(op));
        else
            item.u8(FIXUP_TAG_END);
        if (i == 0 && request.bit_flag)
            item.u8(FIXUP_TAG_UNARY).u8(FIXOP_BIT_TO_BYTE);
    }
    put_u16(out.data() + start, out.size() - start);
}

// Places the fixups added for the bytes that now start at buffer position `first_byte`.
void place_pending_fixups(AsmRun& run, std::size_t first_byte)
{
    ObjectWriter& w = run.writer;
    for (const auto& pending : w.pending_fixups) {
        uint8_t* item = w.pending_fixup_bytes.data() + pending.start;
        // The patch position counts from the record body, in which the data begin at 7.
        std::size_t position = first_byte - 3 + static_cast<std::size_t>(pending.byte_index);
        put_u16(item + 7, position);
        if (w.fixup_fill + pending.size + 1 > kRecordBufferSize) {
            report_asm_message(run, 300, "Fixup record overflow");
            continue;
        }
        std::copy(item, item + pending.size, w.fixup_buffer.get() + w.fixup_fill);
        w.fixup_fill += pending.size;
    }
    clear_pending_fixups(run);
    if (w.fixup_fill > kRecordSplitFill)
        w.flush_pending = true;
}

void append_piece(AsmRun& run, int32_t segment_id, uint32_t offset, std::span<const uint8_t> bytes)
{
    ObjectWriter& w = run.writer;
    uint8_t* buffer = w.content_buffer.get();
    if (!w.content_open) {
        w.content_open = true;
        w.content_segment = segment_id;
        buffer[0] = REC_CONTENT;
        buffer[3] = 6;
        put_u16(buffer + 4, static_cast<uint32_t>(segment_id));
        put_u32(buffer + 6, offset);
    }
    std::size_t first_byte = w.content_fill;
    std::copy(bytes.begin(), bytes.end(), buffer + w.content_fill);
    w.content_fill += bytes.size();
    w.content_next_offset = offset + static_cast<uint32_t>(bytes.size());
    place_pending_fixups(run, first_byte);
    if (w.content_fill > kRecordSplitFill || w.flush_pending) {
        flush_content(run);
        w.flush_pending = false;
    }
}

}  // namespace

void add_content(AsmRun& run, int32_t segment_id, uint32_t offset, std::span<const uint8_t> bytes)
{
    ObjectWriter& w = run.writer;
    if (!object_open(run)) {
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
        std::size_t room = kRecordSplitFill + 1 - w.content_fill;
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
    if (!object_open(run))
        return;
    std::size_t start = w.pending_fixup_bytes.size();
    encode_fixup_item(request, w.pending_fixup_bytes);
    w.pending_fixups.push_back({start, w.pending_fixup_bytes.size() - start, request.byte_index});
}

void flush_content(AsmRun& run)
{
    ObjectWriter& w = run.writer;
    // Fixup items go out only behind the content record they patch.
    if (w.content_open && w.content_fill > kContentDataFill && object_open(run)) {
        write_held_record(run, w.content_buffer.get(), w.content_fill);
        if (w.fixup_fill > kFixupItemsFill) {
            w.fixup_buffer[0] = REC_FIXUP;
            write_held_record(run, w.fixup_buffer.get(), w.fixup_fill);
        }
    }
    w.content_open = false;
    w.content_fill = kContentDataFill;
    w.fixup_fill = kFixupItemsFill;
}

void alloc_record_buffers(AsmRun& run)
{
    run.writer.content_buffer = asm_calloc(run, kRecordBufferSize, 1);
    run.writer.fixup_buffer = asm_calloc(run, kRecordBufferSize, 1);
    run.writer.content_fill = kContentDataFill;
    run.writer.fixup_fill = kFixupItemsFill;
}

