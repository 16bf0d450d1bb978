// Basic lines, data and reservation lines, constants, external declarations, labels and
// equates.
#include <cctype>
#include <cstring>

#include "output/asm_print.h"
#include "output/asm_writer.h"

void asm_newline(CompileRun& run) { asm_put(run, "\n"); }
void asm_comma(CompileRun& run) { asm_put(run, ", "); }
void asm_end(CompileRun& run) { asm_put(run, "\nEND"); }
void asm_ends(CompileRun& run) { asm_put(run, "\n\tENDS"); }

void asm_code_line(CompileRun& run, const char* text)
{
    run.output.code += text ? text : "";
    run.output.code += "\n";
}

void asm_code_text(CompileRun& run, const char* text)
{
    if (text)
        run.output.code += text;
}

void asm_db_text(CompileRun& run, const char* text)
{
    // The directive is written even without text, which leaves the line open for the caller to add
    // the values.
    asm_put(run, "\n\tDB\t");
    if (text)
        asm_put(run, text);
}

void asm_dw_offset(CompileRun& run, const char* name)
{
    asm_put(run, "\n\tDW\t");
    if (name)
        asm_printf(run, "OFFSET %s", name);
}

void asm_dw_offset_seg(CompileRun& run, const char* name)
{
    // Offset and segment take one word each, offset first. With a name both lines end in a line
    // break; without one the two directives stay bare and share a line.
    asm_put(run, "\n\tDW\t");
    if (name)
        asm_printf(run, "OFFSET %s\n", name);
    asm_put(run, "\tDW\t");
    if (name)
        asm_printf(run, "SEG %s\n", name);
}

void asm_dw_sum(CompileRun& run, long value, const char* name)
{
    asm_printf(run, "\n\tDW\t%ld + OFFSET %s\n", value, name);
}

void asm_data_item(CompileRun& run, std::string_view unit, long value, char letter)
{
    // Any unit other than "byte" is written as a word. A blank letter leaves the operand out, so
    // that the caller can print it.
    asm_put(run, unit == "byte" ? "\n\tDB\t" : "\n\tDW\t");
    if (letter != ' ')
        asm_constant(run, value, letter, 0, true);
}

void asm_reserve(CompileRun& run, char letter, const char* directive, long count)
{
    asm_printf(run, "\t%s ?\t", directive);
    asm_constant(run, count, letter, 0, true);
}

// The label is the optional prefix and the name joined, so the prefix must come directly before
// it. With prefix "_", name "buf", directive "DS", count 16 and letter 'x' the text is "_buf:", a
// line break, then "DS ?" and "010h".
void asm_storage(CompileRun& run, const char* name, const char* directive, long count,
                 char letter, bool with_prefix)
{
    asm_newline(run);
    if (with_prefix)
        asm_put(run, run.name_prefix);
    if (name)
        asm_printf(run, "%s:", name);
    // A DBIT reservation stays on the line of its label; the others go on a line of their own.
    if (std::strcmp(directive, "DBIT") != 0)
        asm_newline(run);
    asm_reserve(run, letter, directive, count);
}

namespace {

// Longer text would be cut at 63 characters; the forms used below, one or two numbers each, stay
// well under that.
std::string format(const char* form, auto... values)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, form, values...);
    return buffer;
}

// The leading zero keeps a number such as ffh from being read as a name, since an assembler number
// starts with a digit. Digits also selects how much of the value is kept: 0x12345 with 4 digits
// gives 02345h, with 6 digits 0012345h. Other counts print the value unpadded.
std::string hex_text(long value, int digits, bool leading_zero)
{
    const char* lead = leading_zero ? "0" : "";
    auto low = static_cast<unsigned>(value & 0xffff);
    switch (digits) {
    case 2: return lead + format("%02xh", static_cast<unsigned>(value & 0xff));
    case 4: return lead + format("%04xh", low);
    case 6: return lead + format("%02x%04xh", static_cast<unsigned>((value >> 16) & 0xff), low);
    case 8: return lead + format("%04x%04xh", static_cast<unsigned>((value >> 16) & 0xffff), low);
    default: return lead + format("%xh", static_cast<unsigned>(value));
    }
}

}  // namespace

std::string constant_text(long value, char letter, int digits, bool leading_zero)
{
    // The letter works in either case, and digits and leading_zero matter for 'x' alone. An
    // unknown letter gives empty text, so asm_constant then writes nothing.
    switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'c': return format("%c", static_cast<int>(value));
    case 'd': return format("%d", static_cast<int>(value));
    case 'l': return format("%ld", value);
    case 'u': return format("%u", static_cast<unsigned>(value));
    case 'x': return hex_text(value, digits, leading_zero);
    default: return "";
    }
}

void asm_constant(CompileRun& run, long value, char letter, int digits, bool leading_zero)
{
    asm_put(run, constant_text(value, letter, digits, leading_zero));
}

namespace {

// The space word of EXTRN lines and of fixed-address symbol definitions.
const char* space_word(int space)
{
    switch (space) {
    case space::kSfr: return "SFR";
    case space::kDataDirect:
    case space::kData:
    case space::kDataBit: return "DATA";
    case space::kXdata: return "XDATA";
    case space::kCode: return "CODE";
    case space::kBit: return "BIT";
    default: return "UNDEF!";
    }
}

}  // namespace

void asm_extrn(CompileRun& run, int space, const char* name)
{
    if (name)
        asm_printf(run, "EXTRN\t%s\t(%s%s)\n", space_word(space), run.name_prefix.c_str(), name);
}

void asm_at_address_symbol(CompileRun& run, int space, const char* name, const AbsAddress* address)
{
    // Adds the unit's name prefix; a name that must appear exactly as given goes to
    // asm_at_address_name directly.
    asm_at_address_name(run, space, run.name_prefix + name, address);
}

void asm_at_address_name(CompileRun& run, int space, const std::string& name, const AbsAddress* address)
{
    if (!address)
        return;
    asm_printf(run, "\n\n%s\t%s\t", name.c_str(), space_word(space));
    asm_address(run, address, space);
}

void asm_label_def(CompileRun& run, const char* owner, const char* name)
{
    asm_newline(run);
    // An owner replaces the name prefix: owner "f" and name "x" give "f?x:", which keeps equal
    // label names of different owners apart.
    if (owner)
        asm_printf(run, "%s?", owner);
    else
        asm_put(run, run.name_prefix);
    if (name)
        asm_printf(run, "%s:", name);
    asm_newline(run);
}

void asm_plain_label(CompileRun& run, const char* name) { asm_printf(run, "\n%s:", name); }

std::string label_name(int kind, int number)
{
    // Label prefixes by kind; several kinds share "?C".
    static constexpr const char* kPrefixes[] = {
        "?C", "?FS", "?C", "?T", "?F", "?C", "?C", "?START",
        "?LOOP", "?CONT", "?BRK", "?CASE", "?SEG", "?LI", "?RET"};
    // The kind is checked against the table's length before it is used as an index. Kind 8 with
    // number 12 gives "?LOOP12"; kinds that share "?C" are told apart by their numbers alone.
    bool known = kind >= 0 && kind < static_cast<int>(std::size(kPrefixes));
    return std::string(known ? kPrefixes[kind] : "?ERROR") + std::to_string(number);
}

void asm_set_equate(CompileRun& run, const char* name, const char* symbol, long value)
{
    if (!name)
        return;
    const char* prefix = run.name_prefix.c_str();
    // The forms are a plain number, a symbol alone, and a symbol with an offset. A zero offset is
    // dropped, while a negative one is printed after the plus, as in "x + -2".
    if (!symbol)
        asm_printf(run, "%s%s\tSET\t%ld\n", prefix, name, value);
    else if (value == 0)
        asm_printf(run, "%s%s\tSET\t%s\n", prefix, name, symbol);
    else
        asm_printf(run, "%s%s\tSET\t%s + %ld\n", prefix, name, symbol, value);
}
