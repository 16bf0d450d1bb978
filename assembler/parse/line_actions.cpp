// Actions of the source frame: passes, labels, line ends, END, compiled-input lines, errors.
#include "parse/line_actions.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "evaluate/arithmetic.h"
#include "encode/branch_expansion.h"
#include "output/content_writer.h"
#include "parse/instructions.h"
#include "parse/line_end.h"
#include "output/listing.h"
#include "messages.h"
#include "names.h"
#include "output/object_writer.h"
#include "run.h"
#include "scan/scanner.h"
#include "segments.h"
#include "symbols.h"

// Pass 1 builds the segment list from nothing. Pass 2 keeps those segments, because segment_open
// only finds them by name, and resets their sizes. segment_open resumes at the stored size, so a
// size left over from pass 1 would place the second pass's code behind the first's.
void start_pass(AsmRun& run)
{
    run.c_mode = false;
    run.scanner.expression_mode = false;
    run.scanner.c_directive_line = false;
    if (run.first_pass) {
        reset_segment_list(run);
        // Cleared in pass 1 only: hashline_end fills it from the first "#line" of that pass, and
        // pass 2 still compares against it.
        run.grammar.main_file_name.clear();
    } else {
        reset_segment_sizes(run);
    }
}

// Starting as data with no label means that the first instruction opens a new code region in
// instruction_done, and that no reservation can retype a label left from earlier lines.
void start_module_lines(AsmRun& run)
{
    run.grammar.statement_kind = SYM_DATA_LABEL;
    run.grammar.last_label = nullptr;
}

void c_mode_on(AsmRun& run)
{
    run.c_mode = true;
}

void mark_line_start(AsmRun& run)
{
    // reserve_bits goes back to this location to undo the alignment that a label on the same line
    // applied.
    run.grammar.line_start_location = run.location;
}

namespace {

// Label alignment in a code segment: pass 1 moves the location, pass 2 fills with NOPs.
void align_code_label(AsmRun& run, int exponent)
{
    // With exponent 2 and location 5 the aligned location is 8: pass 1 just moves there, pass 2
    // emits 3 bytes of NOPs. The exponent is a power of two, so 0 needs no fill.
    uint32_t aligned = static_cast<uint32_t>(align_up(run.location, exponent));
    if (run.first_pass)
        run.location = aligned;
    else if (exponent != 0)
        emit_alignment_nops(run, aligned - run.location);
}

// The label this line defined in pass 1, or null when the name's symbol stands for something
// else (a duplicate keeps the first definition).
AsmSymbol* label_of_line(AsmRun& run, AsmSymbol* symbol)
{
    bool label = symbol && (symbol->kind == SYM_CODE_LABEL || symbol->kind == SYM_DATA_LABEL);
    // The line and segment must match as well as the kind. A second definition of a name finds the
    // symbol with the first one's line, so it yields null and its position is neither recorded nor
    // checked.
    if (!label || symbol->def_line != run.line_number || !run.current_segment ||
        symbol->segment_id != run.current_segment->segment_id)
        return nullptr;
    return symbol;
}

// Pass 2 at a code label: the alignment fill for the code up to the next label, and the
// check that the label stands where pass 1 (and branch expansion) placed it, so that a
// divergence is an error and never silently wrong code.
void code_label_reached(AsmRun& run, AsmSymbol* symbol)
{
    // The label's position is reported before the comparison, and for every code label in pass 2,
    // even one that label_of_line turns down as a duplicate.
    label_position_reached(run);
    AsmSymbol* label = label_of_line(run, symbol);
    if (label && static_cast<uint32_t>(label->value) != run.location)
        report_asm_message(run, msg::kBranchExpansionOverlap, "");
}

}  // namespace

// Pass 1 defines the symbol and records where a code label stands. Pass 2 aligns in the same way
// but only marks and checks the existing symbol. Outside an open segment, or after ENDS has set
// the space to MEM_NONE, the label is refused and nothing moves.
void define_label(AsmRun& run)
{
    if (!run.current_segment || run.current_space == MEM_NONE) {
        report_asm_message(run, msg::kLabelOutsideSegment, "");
        return;
    }
    GrammarState& g = run.grammar;
    g.line_start_location = run.location;
    // Kept from before the alignment, because record_label_position takes the unaligned location
    // together with the exponent.
    uint32_t unaligned = run.location;
    // A negative exponent counts as no alignment.
    int exponent = std::max(0, run.current_segment->align_exponent);
    bool code = run.current_space == MEM_CODE;
    if (code)
        align_code_label(run, exponent);
    // The location counter of a bit segment counts bits, so it needs the bit version of the
    // rounding. For code, align_code_label has aligned already and rounding again changes nothing.
    if (run.current_space == MEM_BIT)
        run.location = static_cast<uint32_t>(align_up_bits(run.location, exponent));
    else
        run.location = static_cast<uint32_t>(align_up(run.location, exponent));
    if (!run.first_pass) {
        AsmSymbol* symbol = lookup_value_symbol(run);
        if (symbol)
            symbol->defined_in_pass2 = true;
        if (code)
            code_label_reached(run, symbol);
        return;
    }
    // A label in a bit segment first becomes a byte label in data space: bit location 24 gives
    // value 3, with bit_scaled set. If a DBIT reservation follows on the line, reserve_bits turns
    // it into a bit label with value 24.
    bool bits = run.current_space == MEM_BIT;
    SymbolDefinition def;
    def.request = g.statement_kind;
    def.name = run.scanner.value;
    def.segment_id = run.current_segment->segment_id;
    def.space = bits ? MEM_DATA : run.current_space;
    def.value = static_cast<int32_t>(bits ? run.location / 8 : run.location);
    def.line = static_cast<int32_t>(run.line_number);
    def.block_name = g.c_scope_name;
    def.bit_scaled = bits;
    def.code_region = g.code_region;
    // Remembered so that data or a reservation behind the label can still change its kind, space
    // or value.
    g.last_label = define_symbol(run, def);
    // The symbol is looked up again and filtered by label_of_line, so a duplicate passes null
    // here, not the first definition.
    if (code)
        record_label_position(run, unaligned, exponent, label_of_line(run, lookup_value_symbol(run)));
}

void line_done(AsmRun& run)
{
    end_of_line_step(run);
}

void last_line_done(AsmRun& run)
{
    end_of_line_step(run, LineEndKind::LastLine);
}

void instruction_done(AsmRun& run)
{
    GrammarState& g = run.grammar;
    // The region number goes up only at the first instruction after data. For data, instruction,
    // instruction it rises once, as the second instruction already finds SYM_CODE_LABEL. The kind
    // must therefore be tested before it is set.
    if (run.options.branch_expand) {
        if (g.statement_kind != SYM_CODE_LABEL)
            ++g.code_region;
        g.statement_kind = SYM_CODE_LABEL;
    }
    if (run.first_pass)
        return;
    if (run.current_space != MEM_CODE)
        report_asm_message(run, msg::kInstructionOutsideCode, "");
    // In C mode the line records come from c_line_marker, with the C source's line numbers, so
    // none is made for the assembler line.
    if (!run.c_mode && run.current_segment) {
        // The location already stands behind the instruction: at location 10 with length 4 the
        // record gets offset 6.
        uint32_t offset = run.location - static_cast<uint32_t>(run.instruction.length);
        add_line_record(run, {static_cast<int32_t>(run.line_number), run.current_segment->segment_id,
                              run.current_space, offset, g.c_scope_name});
    }
}

// instruction_done reads the instruction's length, so it has to run before body_line_done clears
// the instruction state.
void instruction_line_done(AsmRun& run)
{
    line_done(run);
    instruction_done(run);
    body_line_done(run);
}

void plain_line_done(AsmRun& run)
{
    line_done(run);
    body_line_done(run);
}

void body_line_done(AsmRun& run)
{
    // The size is the highest location reached. After an ORG back to 40 in a segment of size 100
    // it stays 100.
    if (run.current_segment && run.location > run.current_segment->size)
        run.current_segment->size = run.location;
    clear_instruction_state(run);
}

void error_line(AsmRun& run)
{
    // A line cut short by the error leaves the modes it switched on; the next line starts
    // clean (an "@" line would otherwise keep the listing paused).
    run.scanner.expression_mode = false;
    run.scanner.name_mode = false;
    run.scanner.raw_mode = false;
    run.scanner.c_directive_line = false;
    // Operands of an expression that was broken off would otherwise remain for the next line's
    // expression.
    operand_stack_clear(run.eval);
    body_line_done(run);
}

void end_directive(AsmRun& run)
{
    run.scanner.end_seen = true;
}

void missing_end(AsmRun& run)
{
    // Reported in pass 1 alone, so the message does not appear twice.
    if (run.first_pass)
        report_asm_message(run, msg::kEndMissing, "");
    run.scanner.repeat_end_of_input = true;  // the module rule reads the end once more
}

// The index in the table is the kind that c_named_directive switches on, so the order of the names
// must match its cases. Both file kinds also read the rest of the line as one name.
void c_directive_kind(AsmRun& run)
{
    run.scanner.raw_mode = true;
    static const char* const kinds[] = {"FILE_START", "FILE_FINISH", "BLOCK_START", "BLOCK_FINISH"};
    for (int kind = 0; kind < 4; ++kind) {
        if (run.scanner.value == kinds[kind]) {
            run.grammar.c_directive_kind = kind;
            // A file name is any path a user has: blanks, quotes and all are its own.
            if (kind == 0 || kind == 1) {
                run.scanner.line_rest_mode = true;
                run.scanner.line_rest_started = false;
            }
            return;
        }
    }
    report_asm_message(run, msg::kInternal, "Unknown C directive");
}

// The name arrives in pieces and is joined here. c_named_directive takes it and empties the buffer
// for the next "@" line.
void append_directive_word(AsmRun& run)
{
    run.grammar.directive_name += run.scanner.text;
}

namespace {

void c_file_start(AsmRun& run, const std::string& name)
{
    // The source name is registered in pass 1 and the record written in pass 2, while the current
    // C file name is set in both.
    if (run.first_pass)
        add_source_name(run, name);
    run.c_file_name = name;
    if (!run.first_pass)
        write_block_record(run, BLOCK_FILE_START, name);
}

void c_block_start(AsmRun& run, const std::string& name)
{
    if (run.first_pass)
        return;
    // "EMPTY" is the directive's word for a block without a name and is written as an empty name.
    write_block_record(run, BLOCK_START, name == "EMPTY" ? "" : name);
    write_asm_debug_items(run);
}

void c_block_finish(AsmRun& run, const std::string& name)
{
    if (run.first_pass)
        return;
    // Collected content goes out first, so that it stands in front of the block's finish record. A
    // named block also gets its line numbers in between; an "EMPTY" one has none written.
    flush_content(run);
    if (name == "EMPTY") {
        write_block_record(run, BLOCK_FINISH, "");
        return;
    }
    write_line_numbers(run);
    write_block_record(run, BLOCK_FINISH, name);
}

}  // namespace

void c_named_directive(AsmRun& run)
{
    GrammarState& g = run.grammar;
    // Taking the name and clearing the buffer in one step keeps the next directive from appending
    // to this one.
    std::string name = std::exchange(g.directive_name, {});
    switch (g.c_directive_kind) {
    case 0:
        c_file_start(run, name);
        break;
    case 1:
        run.c_line = 0;
        run.c_file_name.clear();
        break;
    case 2:
        c_block_start(run, name);
        break;
    default:
        c_block_finish(run, name);
        break;
    }
    // The scope name follows every file and block start, "EMPTY" included, while c_block_name
    // keeps the last real name for the line records.
    if (run.first_pass && (g.c_directive_kind == 0 || g.c_directive_kind == 2)) {
        g.c_scope_name = name;
        if (name != "EMPTY")
            g.c_block_name = name;
    }
    run.scanner.raw_mode = false;
}

void c_line_marker(AsmRun& run)
{
    if (run.first_pass)
        return;
    run.c_line = static_cast<long>(asm_convert_decimal(run, run.scanner.value));
    LineRecord record;
    record.line = static_cast<int32_t>(run.c_line);
    // Segment numbers start at 1, so 0 stands for no open segment.
    record.segment_id = run.current_segment ? run.current_segment->segment_id : 0;
    record.space = run.current_space;
    // No instruction length is subtracted, unlike in instruction_done, since the marker line
    // itself holds no instruction.
    record.offset = run.location;
    record.block_name = run.grammar.c_block_name;
    add_line_record(run, record);
}

void debug_block(AsmRun& run)
{
    // The side file's records of the block go into the module where its code stands.
    uint32_t number = asm_convert_decimal(run, run.scanner.value);
    if (!run.first_pass)
        merge_dbg_block(run, number);
}

void inline_section(AsmRun& run, bool on)
{
    // While this is on, segment_open refuses to open a segment.
    run.grammar.inline_section = on;
}

void c_directive_line_done(AsmRun& run)
{
    run.scanner.c_directive_line = false;
}

void hashline_start(AsmRun& run)
{
    long n = static_cast<long>(asm_convert_decimal(run, run.scanner.value));
    // With line listing off, end_of_line_step drops the collected text and does not print it,
    // until hashline_done switches it on again.
    run.listing.line_listing = false;
    run.scanner.raw_mode = true;
    // The closing note names the file being left, so it must be written before c_file_name is
    // cleared below. Neither the main file nor an empty name gets one.
    if (!run.first_pass && !run.c_file_name.empty() && !same_file(run.c_file_name, run.grammar.main_file_name) &&
        listing_active(run))
        write_listing_text(run, "\n*** END OF INCLUDE FILE: " + run.c_file_name + " ***\n");
    // The next line is line n. The listing's page fill counts written lines only and stays.
    run.line_number = n - 1;
    run.current_file.clear();
    run.c_file_name.clear();
}

void append_hashline_word(AsmRun& run)
{
    // current_file serves as the buffer for the raw words until hashline_end cuts the name out of
    // it.
    run.current_file += run.scanner.text;
}

void hashline_end(AsmRun& run)
{
    // The name stands in double quotes: from behind the opening one to the next one.
    std::string quoted = run.current_file;
    // The text "a.c" 1 with its quotes loses the first character and is then cut at the next
    // quote, leaving a.c. Without a second quote the whole rest is the name, and a text of one
    // character or less gives an empty name.
    std::string name = quoted.size() > 1 ? quoted.substr(1) : std::string();
    name = name.substr(0, name.find('"'));
    run.current_file = run.c_file_name = name;
    GrammarState& g = run.grammar;
    if (run.first_pass) {
        // The first "#line" of the source names the main file; files with other names count as
        // includes.
        if (g.main_file_name.empty())
            g.main_file_name = name;
        add_source_name(run, name);
    }
    run.scanner.raw_mode = false;
    if (run.first_pass)
        return;
    bool main_file = same_file(name, g.main_file_name);
    if (!main_file && listing_active(run))
        write_listing_text(run, "\n*** INCLUDE FILE: " + name + " ***\n");
    g.in_include_file = !main_file;
    write_block_record(run, BLOCK_FILE_START, name);
}

void hashline_done(AsmRun& run)
{
    run.listing.line_listing = true;
}

void asm_parse_error(AsmRun& run, std::string_view text)
{
    run.scanner.name_mode = false;
    // Any other text is a failure of the parser itself and is reported as internal, without a
    // token.
    if (text != "Syntax error") {
        report_asm_message(run, msg::kInternal, text);
        return;
    }
    std::string_view token = run.scanner.text;
    std::size_t count = 0;
    // At most 20 characters of the token are quoted, and none from a line feed on. A token that
    // starts with a line feed leaves the message without a "near" part.
    while (count < token.size() && count < 20 && token[count] != '\n')
        ++count;
    std::string near;
    if (count > 0)
        near = " near '" + std::string(token.substr(0, count)) + "'";
    report_asm_message(run, msg::kSyntaxError, near);
}
