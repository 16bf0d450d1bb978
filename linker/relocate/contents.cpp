// Content records and the held content.
#include "relocate/contents.h"

#include "object_format/content_records.h"
#include "read/record_view.h"
#include "run.h"
#include "locate/segments.h"

// Keeps at most one relocated content record in run.held: reading a record writes out the previous
// one, then fills the slot, whose body the fixups patch in place.
void read_content_record(LinkRun& run, LinkModule& module, const ObjectRecord& record)
{
    // Must come before the early returns, so that fixups behind a dropped record cannot patch the
    // previous content.
    flush_held_content(run);
    RecordView view(run.report, module, record);
    ByteCursor c = view.cursor();
    ContentBody content = ContentBody::decode(c);  // a whole fixed part, or error 5
    if (!view.inside(c))
        return;
    uint16_t segment_id = content.segment_id;
    LinkSegment* segment = nullptr;
    std::optional<uint32_t> load_base =
        segment_address(run, module, segment_id, {.exact = true}, &segment);
    if (!load_base)
        return;  // an unknown segment: error 10, and its bytes are dropped
    // Nothing is held at this point, so read_fixup_record skips the fixups that follow.
    if (!segment->located)
        return;
    HeldContent& held = run.held;
    held.body.assign(view.body().begin(), view.body().end());
    // The sum wraps at 24 bits: offset 0x10 on base 0xFFFFF8 gives 0x000008.
    ContentBody::store_address(held.body, (content.offset + *load_base) & 0xFFFFFF);
    held.module = &module;
    held.segment_name = segment->name;
    held.load_base = *load_base;
    held.link_base = *segment_address(run, module, segment_id, {.use_link = true});
    held.held = true;
}

void flush_held_content(LinkRun& run)
{
    if (!run.held.held)
        return;
    run.held.held = false;
    run.output.write_record(REC_CONTENT, run.held.body);
}
