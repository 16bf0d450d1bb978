// Fixup items: the reference's value, the expression, the relative displacement, the patch.
#include "relocate/fixups.h"

#include <span>
#include <string>

#include "relocate/contents.h"
#include "relocate/fixup_operations.h"
#include "object_format.h"
#include "object_format/content_records.h"
#include "relocate/patch_types.h"
#include "read/record_view.h"
#include "run.h"
#include "locate/segments.h"
#include "resolve/symbols.h"
#include "write/text_format.h"

namespace {

// One item at work: where it patches, and what its messages say about the place.
class FixupAtWork {
public:
    FixupAtWork(LinkRun& run, const LinkModule& module, const FixupItem& item)
        : run_(run), module_(module), header_(item),
          held_(run.held)
    {
        patched_address_ = held_.address() + header_.patch_position - uint32_t{kContentDataStart};
    }

    // False when the rest of the record must be left.
    bool apply();

private:
    bool start_in_range();
    bool reference_value();
    bool evaluate();
    void size_of_reference();
    void take(OperationResult result);
    void make_relative();
    bool patch();

    // "in module 'M' in segment 'S' at 00ABCDH" (without the "H" for the operation notes).
    std::string place(bool with_h = true) const
    {
        return format_text(with_h ? "in module '%s' in segment '%s' at %06lXH"
                                  : "in module '%s' in segment '%s' at %06lX",
                           label().c_str(), held_.segment_name.c_str(), at());
    }
    unsigned long at() const { return (patched_address_ - held_.load_base) & 0xFFFFFFFF; }
    // The module's name for messages; made only when one is sent.
    std::string label() const { return std::string(module_label(module_)); }
    void format_error(const std::string& what) { run_.report.error(ERR_OBJECT_FORMAT, what); }

    LinkRun& run_;
    const LinkModule& module_;
    FixupItem header_;
    const HeldContent& held_;
    uint32_t patched_address_;
    uint32_t value_ = 0;
    uint32_t program_counter_ = 0;
    const LinkSymbol* external_ = nullptr;
};

bool FixupAtWork::apply()
{
    if (!start_in_range())
        return true;
    if (!reference_value() || !evaluate())
        return false;
    if (header_.bias != 0)
        make_relative();
    return patch();
}

// The first patched byte must be a data byte of the content: not in its fixed part, not in
// or past the checksum.
bool FixupAtWork::start_in_range()
{
    if (header_.patch_position >= kContentDataStart && header_.patch_position < held_.body.size())
        return true;
    format_error(format_text("Fixup start position is out of range in module '%s' in segment '%s'",
                             label().c_str(), held_.segment_name.c_str()));
    return false;
}

// The reference's value and the address the program counter has at the patched byte.
bool FixupAtWork::reference_value()
{
    program_counter_ = patched_address_;
    if (header_.reference_index == kNoReference)
        return true;
    program_counter_ = patched_address_ - held_.load_base + held_.link_base;
    if (!(header_.flags & FIXUP_FLAG_SEGMENT)) {
        value_ = external_by_index(run_, module_, header_.reference_index, &external_);
        if (external_ && !external_->match) {
            run_.report.error(ERR_UNRESOLVED_REFERENCE,
                              format_text("symbol '%s' %s", external_->name.c_str(),
                                          place().c_str()));
        }
        return true;
    }
    LinkSegment* found = nullptr;
    if (header_.flags & FIXUP_FLAG_ADDRESS) {
        if (!segment_address(run_, module_, header_.reference_index, {}, &found))
            return false;
        value_ = found->address;  // the (whole) segment's own address, not a link address
        program_counter_ = patched_address_;
        return true;
    }
    std::optional<uint32_t> address =
        segment_address(run_, module_, header_.reference_index, {.use_link = true});
    if (!address)
        return false;
    value_ = *address;
    return true;
}

// Applies the steps from the expression's start to its end entry.
bool FixupAtWork::evaluate()
{
    auto cannot_terminate = [&] {
        format_error("Fixup record. Cannot terminate evaluation " + place());
        return false;
    };
    ByteCursor entries(header_.entries);
    for (;;) {
        std::size_t left = entries.remaining();
        if (left == 0)
            return cannot_terminate();
        FixupEntry entry = FixupEntry::decode(entries);
        if (entry.tag == FIXUP_TAG_END)
            return true;
        if (left < 2)
            return cannot_terminate();
        if (entry.operation == FIXOP_END)
            return true;
        if (entry.operation == FIXOP_SIZE) {
            size_of_reference();
            return true;
        }
        if (entry.tag == FIXUP_TAG_UNARY) {
            take(unary_fixup_op(entry.operation, value_));
        } else if (entry.tag == FIXUP_TAG_OPERAND) {
            if (entries.failed())
                return cannot_terminate();
            take(binary_fixup_op(entry.operation, value_, entry.operand));
        } else {
            format_error("Fixup record. Unclear recursive item length " + place());
            return false;
        }
    }
}

// SIZE: the size in bytes of the referenced segment, or of the shared segment named like the
// referenced external; 0 after error 10 when there is none.
void FixupAtWork::size_of_reference()
{
    const LinkSegment* segment = nullptr;
    if (header_.reference_index != kNoReference && (header_.flags & FIXUP_FLAG_SEGMENT)) {
        LinkSegment* found = nullptr;
        if (segment_address(run_, module_, header_.reference_index, {}, &found))
            segment = found;
    } else if (external_) {
        segment = run_.segments.find_shared(external_->name);
    }
    if (!segment) {
        run_.report.error(ERR_SEGMENT_NOT_FOUND,
                          format_text("while evaluating SIZE(?) in module '%s' in segment '%s' "
                                      "at at %06lXH",
                                      label().c_str(), held_.segment_name.c_str(), at()));
        value_ = 0;
        return;
    }
    value_ = segment->is_bit() ? (segment->size + 7) / 8 : segment->size;
}

// The value of one step, with the message its note asks for.
void FixupAtWork::take(OperationResult result)
{
    value_ = result.value;
    switch (result.note) {
    case OperationNote::None:
        break;
    case OperationNote::OutOfRange:
        run_.report.warning(WARN_OUT_OF_RANGE, place(false));
        break;
    case OperationNote::Rounded:
        run_.report.warning(WARN_BITS_ROUNDED, place(false));
        break;
    case OperationNote::Unknown:
        format_error("Unkonwn fixup procedure " + place(false));
        break;
    }
}

// A relative fixup stores the distance in words from the byte after the instruction (the
// patched byte's address plus the bias) to the even target.
void FixupAtWork::make_relative()
{
    auto target = static_cast<int64_t>(static_cast<int32_t>(value_));
    if (target & 1)
        run_.report.warning(WARN_ODD_BRANCH_TARGET, place());
    int64_t distance = target / 2 * 2 - header_.bias - int64_t{program_counter_};
    int64_t words = distance % 2 != 0 ? (distance + 1) / 2 : distance / 2;
    value_ = static_cast<uint32_t>(words);
}

// False when the record must be left (an unknown patch type).
bool FixupAtWork::patch()
{
    std::optional<std::size_t> width = patch_width(header_.type);
    if (!width) {
        format_error(": Fixup record, BYTE[6], wrong expression type " + place());
        return false;
    }
    if (header_.patch_position + *width > held_.body.size()) {
        format_error(format_text("Fixup end position is out of range in module '%s' in segment '%s'",
                                 label().c_str(), held_.segment_name.c_str()));
        return true;
    }
    std::span<uint8_t> bytes(run_.held.body.data() + header_.patch_position, *width);
    PatchOutcome outcome =
        patch_value(header_.type, header_.flags, header_.bias != 0, value_, bytes);
    if (outcome.offset_missing) {
        if (header_.type == FIXUP_DIRECT11_HIGH)
            run_.report.warning(WARN_NAMED_10,
                                "Not specified OFFSET operator in direct relocatable expression "
                                "in module ",
                                label());
        else
            run_.report.warning(WARN_NAMED_10, "Not specified OFFSET operator " + place(), "");
    }
    if (outcome.odd_address)
        run_.report.warning(WARN_ODD_BRANCH_TARGET, place());
    if (!outcome.in_range)
        run_.report.error(ERR_IMPROPER_FIXUP, place());
    return true;
}

}  // namespace

void read_fixup_record(LinkRun& run, LinkModule& module, const ObjectRecord& record)
{
    // Fixups patch the content record read just before them, in their own module.
    if (!run.held.held || run.held.module != &module)
        return;
    RecordView view(run.report, module, record);
    ByteCursor items = view.cursor();
    while (!items.at_end()) {
        FixupItem item = FixupItem::decode(items);
        if (items.failed()) {
            view.report_overrun();
            return;
        }
        if (!FixupAtWork(run, module, item).apply())
            return;
    }
}
