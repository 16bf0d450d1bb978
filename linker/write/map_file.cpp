// The map file's writer, head, input files, cross reference, symbol table and messages.
#include "write/map_file.h"

#include <algorithm>

#include "messages.h"
#include "object_format.h"
#include "object_format/symbol_records.h"
#include "object_record.h"
#include "run.h"
#include "write/text_format.h"

namespace {

// What follows the version text in the second line of the head.
constexpr const char* kHeadTitle = "Linker/Locator listing";
// The page header's fixed part: the blanks before "Page" fill the width beyond it.
constexpr unsigned kHeaderFixedWidth = 33;
constexpr std::size_t kRuleWidth = 65;

// The line of dashes under a table's column heads.
std::string rule_line()
{
    std::string line(kRuleWidth, '-');
    line += '\n';
    return line;
}

// The gap shrinks with the page width: 80 leaves 47 blanks, and 33 or less leaves one.
std::string header_blanks(unsigned width)
{
    // Widths too small for the fixed part still part the title from the page number.
    return std::string(width > kHeaderFixedWidth ? width - kHeaderFixedWidth : 1, ' ');
}

std::string cut(std::string_view text, std::size_t at_most)
{
    return std::string(text.substr(0, at_most));
}

// An input file's name at most `at_most` characters long, keeping its end: hosts pass full
// paths, which differ in their last folders and names, not in their first characters.
std::string cut_keeping_end(std::string_view text, std::size_t at_most)
{
    // A name of 45 characters cut to 40 starts at its sixth character; a shorter one is kept
    // whole.
    return std::string(text.substr(text.size() > at_most ? text.size() - at_most : 0));
}

}  // namespace

// The map counts as started even when no map file is named. The listing functions then still run,
// and print drops their text for want of a file.
void MapFile::start(LinkRun& run)
{
    started_ = true;
    width_ = run.params.page_width();
    length_ = run.params.page_length();
    const char* name = run.params.map_file();
    if (!name)
        return;
    file_.open(run.report, name);
    print(" Warbeck  Linker\\Locator" + header_blanks(width_) + format_text("Page %d\n", page_));
    page_ = 2;
    print(" " + std::string(kVersionText) + "  -  " + kHeadTitle + "\n");
    ++line_count_;  // the head counts three lines

    print("\n");
    print("Input files:\n");
    for (const auto& module : run.modules) {
        if (module->name.empty())
            continue;
        print("  " + cut_keeping_end(module->input.name, 40) + "  (" +
              cut(file_base_name(module->name), 40) + ")\n");
    }
    print("\n");
    print("\n");
}

namespace {

// The buffered bytes go out once they are this many.
constexpr std::size_t kWriteBlock = 1 << 16;

}  // namespace

// Callers pass bare line feeds; a CR already in the text would go out as well, before the one
// added here. The size is checked after appending, so a block may be larger than kWriteBlock.
void MapFile::write(std::string_view text)
{
    // Every line feed goes out as CR LF, as the map is a text file of its own system.
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;) {
        out_.append(text.substr(0, end)).append("\r\n");
        text.remove_prefix(end + 1);
    }
    out_.append(text);
    if (out_.size() >= kWriteBlock)
        flush();
}

void MapFile::flush()
{
    if (file_ && !out_.empty())
        file_.write(out_);
    out_.clear();
}

// Goes through write and not print, which would count these lines and test for a page end again.
// The count of 4 is made of the three lines written here and the line print is about to write,
// which print does not count itself.
void MapFile::page_header()
{
    write("\f\n Warbeck  Linker\\Locator" + header_blanks(width_) +
          format_text("Page %d\n\n", page_));
    ++page_;
    line_count_ = 4;
}

// Prints one line, cut into pieces of at most width_ characters, each on its own line and counted
// for paging. With a width of 10, a text of 25 characters gives pieces of 10, 10 and 5, the second
// and third led by '-'. A line feed at the end counts as a character, and a piece without one gets
// it added. Line feeds inside the text are not counted as lines.
void MapFile::print(std::string_view text)
{
    if (!file_)
        return;
    bool first = true;
    // The body runs at least once, so that an empty text still prints an empty line.
    do {
        std::string_view piece = text;
        if (width_ != 0 && piece.size() > width_)
            piece = piece.substr(0, width_);
        text.remove_prefix(piece.size());
        // A length of 0 turns paging off. The test for at least one line keeps a header from going
        // out before the first line, as 0 divides by any length. It has to come before the '-',
        // which belongs to the new page.
        if (length_ != 0 && line_count_ >= 1 && line_count_ % length_ == 0)
            page_header();
        else
            ++line_count_;
        if (!first)
            out_ += '-';
        write(piece);
        if (piece.empty() || piece.back() != '\n')
            write("\n");
        first = false;
    } while (!text.empty());
}

// Skips the width, the paging and the line count, but line feeds still become CR LF.
void MapFile::print_raw(std::string_view text)
{
    if (file_)
        write(text);
}

// The messages must be printed before the flush, and the flush must come before the commit, or the
// buffered end of the map would be lost. Only the first call does anything.
void MapFile::finish(LinkRun& run)
{
    if (finished_)
        return;
    finished_ = true;
    if (!file_)
        return;
    const std::vector<std::string>& messages = run.report.kept_messages();
    if (!messages.empty() && run.params.map_on() && run.params.map_memory_maps()) {
        print("\n");
        print("Messages:\n");
        print("\n");
        for (const std::string& line : messages)
            print(line);
    }
    flush();
    if (!file_.commit()) {
        run.report.output_failed(ERR_CANNOT_CLOSE, run.params.map_file(), file_.failure());
        run.report.end_run();
    }
}

// The low 16 bits choose the range: below 256 gives bytes 0 to 0x1F, 256 to 511 gives 0x20 to
// 0x3F, 512 to 1023 gives 0x400 to 0x43F, and anything above gives 0. Only the middle range keeps
// bits 16 to 23: 0x010108 gives 0x010000 + 8 / 8 + 0x20 = 0x010021.
uint32_t map_bit_to_byte(uint32_t bits)
{
    uint32_t b = bits & 0xFFFF;
    if (b < 256)
        return b / 8;
    if (b < 512)
        return (bits & 0xFF0000) + (b - 256) / 8 + 0x20;
    if (b < 1024)
        return (b - 512) / 8 + 0x400;
    return 0;
}

// The R and S forms need the whole value to be small, while the D form looks at the low 16 bits
// only. So 12 gives R01, 520 gives S:000401 and 0x010108 gives D:010021, but 0x010008 gives the
// error text. The S test relies on the two before it having taken everything below 512.
std::string map_bit_text(uint32_t bits)
{
    uint32_t b = bits & 0xFFFF;
    if (bits < 256)
        return format_text("R:   R%02u", bits / 8);
    if (b >= 256 && b < 512)
        return format_text("D:%06lX", static_cast<unsigned long>(map_bit_to_byte(bits)));
    if (bits < 1024)
        return format_text("S:%06lX", static_cast<unsigned long>(map_bit_to_byte(bits)));
    return "Error ";
}

namespace {

// The cross reference's text of a symbol space.
const char* space_text(uint8_t space)
{
    switch (space) {
    case 0: return "Code ";
    case 1: return "Data ";
    case 2: return "Xdata";
    case 3: return "Bit";
    case 4: return "SFR  ";
    case 6: return "ICode";
    case 16: return "Stack";
    case 17: return "Func ";
    case 18: return "IFunc";
    case 32: return "Num  ";
    default: return " ";
    }
}

constexpr std::size_t kXrefModuleName = 50;
constexpr std::size_t kXrefReferencesEnd = 200;
constexpr std::size_t kXrefLineMax = 255;

// The cross-reference line of public `p` of `module` into `line`.
void put_xref_line(std::string& line, const LinkSymbol& p, const LinkModule& module,
                   std::size_t name_width)
{
    // Cuts or pads the name to exactly name_width: at 12, "main" gets eight dots and a name of 40
    // characters loses 28.
    line.assign(p.name, 0, name_width);
    line.resize(name_width, '.');
    line += space_text(p.space);
    line += "  ";
    line.append(module.name, 0, kXrefModuleName);
    for (const std::string& user : p.references) {
        // A line still under 200 characters takes one more user, two blanks and at most 50
        // characters, so the references end at 251 at the latest. Only a very wide name column can
        // bring the cut at kXrefLineMax into play.
        if (line.size() >= kXrefReferencesEnd)
            break;
        if (line.size() < kXrefLineMax - 1)
            line += "  ";
        line.append(user, 0, kXrefModuleName);
    }
    if (line.size() > kXrefLineMax)
        line.resize(kXrefLineMax);
    line += '\n';
}

}  // namespace

void write_cross_reference(LinkRun& run)
{
    // Tests started() and not the file, so publics of unknown spaces are reported even when no map
    // is written.
    MapFile& map = run.map;
    if (!map.started())
        return;
    std::size_t width = run.longest_name + 2;
    map.print("\n");
    map.print("Xref List :\n");
    map.print("\n");
    std::string heading = "NAME";
    heading.resize(width, '.');
    map.print(heading + " USAGE  MODULES NAME\n");
    map.print(rule_line());
    std::string line;
    for (const auto& module : run.modules) {
        for (const LinkSymbol& p : module->publics) {
            // The link goes on after this report, so the public still gets its line below.
            if (p.space > SYMSPACE_NUMBER) {
                std::string label(module_label(*module));
                run.report.fatal(ERR_OBJECT_FORMAT,
                                 format_text("Unknown symbol type in public description record "
                                             "in module '%s'",
                                             label.c_str()));
            }
            put_xref_line(line, p, *module, width);
            map.print(line);
        }
    }
    map.print("\n");
    map.print("\n");
}

namespace {

char space_letter(uint8_t space)
{
    // The space is the index into the string: 0 gives C, 16 gives S and 32 gives N. Gaps between
    // known spaces show a blank, and 33 and above show '?'.
    static constexpr std::string_view kLetters = "CDXBSD          SF              N";
    return space < kLetters.size() ? kLetters[space] : '?';
}

const char* subtype_text(uint8_t subtype)
{
    switch (subtype) {
    case DEBUG_LOCALS: return "Local  ";
    case DEBUG_PUBLICS: return "Public ";
    case DEBUG_SEGMENTS: return "Segment";
    default: return "?      ";
    }
}

// The value as "%06lX" gives it. The symbol table's lines make most of a large map, so they
// are put together without the formatter.
void append_hex6(std::string& out, uint32_t value)
{
    // Digits are filled in from the right, and eight hold any 32-bit value. 0x1A2 gives 2, A and
    // 1, then zeros up to six places: 0001A2. The loop runs once even for 0, and longer values are
    // not cut.
    char digits[8];
    int count = 0;
    do {
        digits[7 - count++] = "0123456789ABCDEF"[value & 0xF];
        value >>= 4;
    } while (value != 0);
    while (count < 6)
        digits[7 - count++] = '0';
    out.append(digits + 8 - count, static_cast<std::size_t>(count));
}

void append_symbol_line(std::string& line, uint8_t subtype, uint8_t space, uint32_t value,
                        std::string_view name)
{
    // A bit address is shown as its byte and the bit within it: 266 gives D:000021.02, since 266 %
    // 8 is 2.
    if (space == SYMSPACE_BIT) {
        line += map_bit_text(value);
        line += format_text(".%02u  %s      ", value % 8, subtype_text(subtype));
    } else {
        line += space_letter(space);
        line += ':';
        append_hex6(line, value);
        line.append("     ").append(subtype_text(subtype)).append("      ");
    }
    line.append(name) += '\n';
}

void append_line_number_line(std::string& line, uint32_t address, uint16_t number)
{
    line += "C:";
    append_hex6(line, address);
    char digits[8];
    int count = 0;
    do {
        digits[7 - count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0);
    line += "     Line   ";
    line.append(digits + 8 - count, static_cast<std::size_t>(count)) += '\n';
}

}  // namespace

void MapFile::symbol_items(std::span<const uint8_t> body, const LinkModule& module)
{
    ByteCursor c(body);
    DebugItemsHead head = DebugItemsHead::decode(c);
    // Tested before any heading, so a record whose head can't be read leaves no trace in the map.
    if (!started_ || c.failed())
        return;
    if (symbol_heading_pending_) {
        symbol_heading_pending_ = false;
        print("\n");
        print("Symbol Table List :\n");
        print("\n");
        print("VALUE       TYPE         NAME\n");
        print(rule_line());
    }
    // Modules are told apart by address, not by name. The line comes whenever the module changes,
    // so going back to an earlier module prints its name again.
    if (&module != last_module_) {
        last_module_ = &module;
        print("\n");
        print("Module: " + module.name);
        print("\n");
    }
    while (!c.failed() && c.position() < body.size()) {
        std::size_t start = c.position();
        item_.clear();
        if (head.subtype == DEBUG_LINES) {
            LineItem item = LineItem::decode(c, head.item_fixed);
            // An item cut short ends the record quietly; the lines of the items before it are
            // already printed.
            if (c.failed())
                return;
            append_line_number_line(item_, item.offset & 0xFFFFFF,
                                    static_cast<uint16_t>(item.line));
        } else {
            SymbolItem item = SymbolItem::decode(c, head.item_fixed);
            if (c.failed())
                return;
            append_symbol_line(item_, head.subtype, item.space, item.value & 0xFFFFFF, item.name);
        }
        print(item_);
        if (c.position() <= start)
            return;  // an item of no bytes would never end the walk
    }
}
