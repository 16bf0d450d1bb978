// The data encoder and the listing of data lines.
#include "parse/data_directives.h"

#include <array>
#include <span>

#include "output/content_writer.h"
#include "evaluate/evaluator.h"
#include "parse/instructions.h"
#include "parse/line_end.h"
#include "output/listing.h"
#include "messages.h"
#include "object_format.h"
#include "output/object_writer.h"
#include "run.h"
#include "scan/tokens.h"

namespace {

// The width and patch type of each data directive's items.
struct DataForm {
    int directive;
    int width;
    uint8_t fixup;
};

// DW and DBW are equally wide but carry different patch types, because a relocated DBW item needs
// its high byte first, just as item_bytes stores an absolute one.
constexpr DataForm kForms[] = {
    {T_DB, 1, FIXUP_BYTE},
    {T_DW, 2, FIXUP_WORD},
    {T_DDW, 4, FIXUP_DWORD},
    {T_DBW, 2, FIXUP_WORD_MSB},
};

// Gives null for a directive outside the table; encode_item then reports an internal error and
// leaves the location counter where it was.
const DataForm* form_of(int directive)
{
    for (const DataForm& f : kForms)
        if (f.directive == directive)
            return &f;
    return nullptr;
}

// The bytes of one item, little-endian, in `bytes`; returns how many.
std::size_t item_bytes(int directive, int width, uint32_t value, std::array<uint8_t, 4>& bytes)
{
    // A DW of 0x1234 gives 34 12 here; the swap below turns the same value into 12 34 for DBW.
    for (int i = 0; i < width; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
    if (directive == T_DBW)
        std::swap(bytes[0], bytes[1]);  // most significant byte first
    return static_cast<std::size_t>(width);
}

// The DB and DW ranges join the signed and unsigned readings, so in DB both -1 and 255 pass and
// give FF. A value outside them is only reported: encode_item still stores its low bytes, so DB
// 300 gives 2C.
void check_range(AsmRun& run, int directive, int32_t value)
{
    bool fits = true;
    if (directive == T_DB)
        fits = value >= -128 && value <= 255;
    else if (directive == T_DW)
        fits = value >= -32768 && value <= 65535;
    if (!fits)
        report_asm_message(run, msg::kExpressionOutOfRange, "");
}

// One item of the current directive: pass 1 counts it, pass 2 writes and lists it.
void encode_item(AsmRun& run, const AsmOperand& op)
{
    int directive = run.grammar.data_directive;
    const DataForm* form = form_of(directive);
    if (!form) {
        report_asm_message(run, msg::kInternal, "");
        return;
    }
    if (!run.first_pass) {
        if (!op.simple)
            report_asm_message(run, msg::kNotSimpleRelocatable, "");
        uint32_t value = 0;
        // A relocatable item is written as zero bytes and its fixup supplies the value. The fixup
        // has to come before add_content, since its byte index 0 counts from the bytes added next.
        if (op.relocatable)
            add_operand_fixup(run, op, 0, form->fixup, 0);
        else {
            check_range(run, directive, op.value());
            value = static_cast<uint32_t>(op.value());
        }
        std::array<uint8_t, 4> buffer{};
        std::span<const uint8_t> bytes(buffer.data(), item_bytes(directive, form->width, value, buffer));
        // With no current segment the item is still listed and counted, but no content is written.
        if (run.current_segment)
            add_content(run, run.current_segment->segment_id, run.location, bytes);
        collect_line_text(run, run.grammar.first_data_value);
        run.grammar.first_data_value = false;
        add_data_item(run, run.location, bytes);
    }
    // Both passes advance by the same width, whatever the value; otherwise labels after the data
    // would have different addresses in pass 2.
    run.location += static_cast<uint32_t>(form->width);
}

}  // namespace

void data_start(AsmRun& run, int directive)
{
    GrammarState& g = run.grammar;
    // A label read before the directive may have received the kind of the preceding statements, so
    // it is turned into a data label here. Labels that follow get the kind from statement_kind.
    if (g.statement_kind != SYM_DATA_LABEL && g.last_label) {
        g.last_label->kind = SYM_DATA_LABEL;
        g.last_label->code_region = g.code_region;
    }
    g.statement_kind = SYM_DATA_LABEL;
    g.data_directive = directive;
    g.first_data_value = true;
    run.eval.data_directive = true;
}

void data_value(AsmRun& run)
{
    encode_item(run, run.eval.current);
    run.eval.data_directive = true;  // the next value of the list is data too
}

void data_string(AsmRun& run)
{
    for (char c : run.scanner.value) {
        AsmOperand character;
        // Without the unsigned cast, character E9 could become -23 where char is signed, and an
        // item wider than one byte would be filled up with FF.
        character.stepOperand[0] = static_cast<unsigned char>(c);
        encode_item(run, character);
    }
}

void data_listing(AsmRun& run)
{
    // Cleared in both passes, hence before the early return, so that expressions after the list
    // are not taken for data.
    run.eval.data_directive = false;
    if (run.first_pass)
        return;
    collect_line_text(run, run.grammar.first_data_value);
    list_data_items(run, run.grammar.data_directive);
}

void data_line_done(AsmRun& run)
{
    end_of_line_step(run, LineEndKind::Data);
}

void data_values_done(AsmRun& run)
{
    data_listing(run);
    data_line_done(run);
}

void data_check(AsmRun& run)
{
    // Checked in pass 2 alone, so the message is not given twice.
    if (!run.first_pass && run.current_space != MEM_CODE)
        report_asm_message(run, msg::kInitializationOutsideCode, "");
}
