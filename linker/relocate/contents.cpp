// Content records and the held content.
#include "relocate/contents.h"

#include "read/record_view.h"
#include "run.h"
#include "locate/segments.h"

void read_content_record(LinkRun& run, LinkModule& module, const ObjectRecord& record)
{
    flush_held_content(run);
    RecordView view(run.report, module, record);
    ByteCursor c = view.cursor();
    c.skip(1);  // fixed part length
    uint16_t segment_id = c.u16();
    uint32_t offset = c.u32();  // a whole fixed part, so the data start is inside the body
    if (!view.inside(c))
        return;
    LinkSegment* segment = nullptr;
    std::optional<uint32_t> load_base =
        segment_address(run, module, segment_id, {.exact = true}, &segment);
    if (!load_base)
        return;  // an unknown segment: error 10, and its bytes are dropped
    if (!segment->located)
        return;
    HeldContent& held = run.held;
    held.body.assign(view.body().begin(), view.body().end());
    uint32_t address = (offset + *load_base) & 0xFFFFFF;
    held.body[3] = static_cast<uint8_t>(address);
    held.body[4] = static_cast<uint8_t>(address >> 8);
    held.body[5] = static_cast<uint8_t>(address >> 16);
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
