// The initialization records (?INIT) that the start-up code reads to give the data areas their
// initial values. A copy record is a word of tag and count, the offset word of the object and
// the bytes to copy; a bit record is one word, the bit's value and the bit's address. Every
// initialized object and every string stored as data gets a copy record of its own, so each
// record names the address its bytes go to, whatever order the objects were laid out in. The
// count is the object's own size, odd ones too: the start-up code writes nothing outside the
// object, where an odd-sized neighbour laid out right behind it may begin. A record of an odd
// count ends in a pad byte that keeps the next record on an even address; the start-up code
// steps over it.
#include <cstdio>

#include "output/asm_print.h"
#include "output/module_output.h"
#include "output/section_segment.h"

namespace {

constexpr long kMaxShortCount = 255;      // held in the low byte of the header word
// The largest count of the count word: with its pad byte a record's bytes stay below 64 KiB.
constexpr long kMaxRecordCount = 0xfffe;
// " global memory size is too big": an object whose initial bytes one record cannot hold.
constexpr int kGlobalMemoryTooBig = 258;

const char* area_tag(int area) { return area == space::kXdata ? "30" : "20"; }

// The header of a copy record; false when the count does not fit the count word, which is
// reported as an error: the object is refused rather than given a wrong count.
bool write_copy_header(CompileRun& run, int area, long count, const std::string& name)
{
    if (count > kMaxRecordCount) {
        report_diagnostic(run, kGlobalMemoryTooBig, DiagnosticKind::kError);
        return false;
    }
    if (count <= kMaxShortCount) {
        asm_printf(run, "\n\tDW\t%s%02lxh", area_tag(area), count);
    } else {
        asm_printf(run, "\n\tDW\t%s00h", area_tag(area));
        asm_printf(run, "\n\tDW\t0%lxh", count);
    }
    asm_dw_offset(run, name.c_str());
    return true;
}

bool copied_into(const InitBlock& b, int area)
{
    return !b.code_image && !b.bit && b.space == area;
}

void write_object_record(CompileRun& run, SectionSegment& segment, const InitBlock& b, int area)
{
    segment.open();
    if (!write_copy_header(run, area, b.capacity, b.target))
        return;
    long counter = 0;
    write_init_values(run, b, counter);
    if (counter % 2 == 1)
        write_pad_byte(run);
}

void write_string_record(CompileRun& run, SectionSegment& segment, const StringConstant& s, int area)
{
    segment.open();
    long length = static_cast<long>(s.text.size()) + 1;   // the characters and the closing zero
    if (!write_copy_header(run, area, round_up_even(length), "?CS_" + std::to_string(s.number)))
        return;
    for (long i = 0; i < length; ++i) {
        if (i % 10 == 0)
            asm_put(run, "\n\tDB\t");
        else
            asm_comma(run);
        asm_printf(run, "%d", i < length - 1 ? static_cast<signed char>(s.text[static_cast<std::size_t>(i)]) : 0);
    }
    if (length % 2 == 1)
        write_pad_byte(run);
}

void write_area_records(CompileRun& run, SectionSegment& segment, int area)
{
    const UnitInitializers& init = run.initializers;
    for (const InitBlock& b : init.static_blocks)
        if (b.in_function && copied_into(b, area))
            write_object_record(run, segment, b, area);
    for (const InitBlock& b : init.static_blocks)
        if (!b.in_function && copied_into(b, area))
            write_object_record(run, segment, b, area);
    for (const InitBlock& b : init.global_blocks)
        if (copied_into(b, area))
            write_object_record(run, segment, b, area);
    for (const StringConstant& s : init.strings)
        if (s.count > 0 && s.space == area)
            write_string_record(run, segment, s, area);
}

void write_bit_record(CompileRun& run, SectionSegment& segment, const InitBlock& b)
{
    constexpr long kBitRecord = 2048;   // (value + 2) times this: 4096 clears, 6144 sets
    segment.open();
    bool set = !b.values.empty() && b.values.front().value != 0;
    asm_dw_sum(run, ((set ? 1 : 0) + 2) * kBitRecord, b.target.c_str());
}

void write_bit_records(CompileRun& run, SectionSegment& segment, const std::vector<InitBlock>& blocks,
                       bool in_function)
{
    for (const InitBlock& b : blocks)
        if (!b.code_image && b.bit && b.in_function == in_function)
            write_bit_record(run, segment, b);
}

}  // namespace

void write_init_records(CompileRun& run)
{
    SectionSegment segment(run, segment_kind::kInitializers);
    write_bit_records(run, segment, run.initializers.static_blocks, true);
    for (int area : kDataAreas)
        write_area_records(run, segment, area);
    write_bit_records(run, segment, run.initializers.static_blocks, false);
    write_bit_records(run, segment, run.initializers.global_blocks, false);
    segment.close();
}
