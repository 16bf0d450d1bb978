// The symbol table at the end of the listing: one line per symbol, newest first, each built
// in a field of 90 blanks into which name, space letter, type, value, relocation and scope
// are put at fixed columns, with the definition line as an optional last column.
#include "output/listing.h"

#include "output/listing_output.h"
#include "messages.h"
#include "run.h"
#include "symbols.h"

namespace {

constexpr std::size_t kSymbolLineWidth = 90;
constexpr std::size_t kNameColumns = 17;

// Columns of the fields.
constexpr std::size_t kSpaceColumn = 18;
constexpr std::size_t kTypeColumn = 21;
constexpr std::size_t kValueColumn = 33;
constexpr std::size_t kRelocationColumn = 58;
constexpr std::size_t kScopeColumn = 61;
constexpr std::size_t kLineColumn = 81;

const char kHeader[] = "      NAME           TYPE               VALUE            ATTRIBUTES";
const char kLineHeader[] = "    LINE_NUMBER";

// The letter of a label's space: C, D, X, B or S.
char space_letter(AsmRun& run, const AsmSymbol& s)
{
    static const char kLetters[] = "CDXBS";
    if (s.space >= 0 && s.space <= 4)
        return kLetters[s.space];
    report_asm_message(run, msg::kInternal, s.name);
    return ' ';
}

// Puts text into the field from a column on; what passes the field's end is cut.
void place(std::string& field, std::size_t column, std::string_view text)
{
    for (std::size_t i = 0; i < text.size() && column + i < field.size(); ++i)
        field[column + i] = text[i];
}

bool is_label(const AsmSymbol& s)
{
    return s.kind == SYM_CODE_LABEL || s.kind == SYM_DATA_LABEL;
}

bool is_number(const AsmSymbol& s)
{
    return s.kind == SYM_EQU_NUMBER || s.kind == SYM_SET_NUMBER;
}

bool is_address_equate(const AsmSymbol& s)
{
    return s.kind >= SYM_CODE_ADDRESS && s.kind <= SYM_XDATA_ADDRESS;
}

std::string symbol_line(AsmRun& run, const AsmSymbol& s)
{
    std::string field(kSymbolLineWidth, ' ');
    place(field, 0, std::string_view(s.name).substr(0, kNameColumns));
    if (is_label(s))
        field[kSpaceColumn] = space_letter(run, s);
    if (is_number(s))
        place(field, kTypeColumn, "NUMB");
    else if (s.kind == SYM_EQU_REGISTER || s.kind == SYM_SET_REGISTER)
        place(field, kTypeColumn, " REG");
    else if (is_label(s))
        place(field, kTypeColumn, "ADDR");
    if (is_number(s) || is_label(s))
        field[kRelocationColumn] = s.segment_id > 0 ? 'R' : 'A';
    if (is_number(s) || is_address_equate(s))
        place(field, kValueColumn, std::to_string(s.listed_value));
    else if (is_label(s))
        place(field, kValueColumn, std::to_string(s.value));
    if (s.scope == SCOPE_PUBLIC)
        place(field, kScopeColumn, "PUB");
    else if (s.scope == SCOPE_EXTERNAL)
        place(field, kScopeColumn, "EXT");
    if (run.options.line_number_column)
        place(field, kLineColumn, std::to_string(s.def_line));
    return field;
}

// Symbol lines fill pages of their own numbering; the count starts again at 0 behind each
// header.
void count_symbol_line(AsmRun& run)
{
    Listing& l = run.listing;
    if (run.options.page_break && ++l.list_line_count > run.options.page_length) {
        l.list_line_count = 0;
        list_page_header(run, l.symbol_page);
        ++l.symbol_page;
    }
}

}  // namespace

void list_symbol_table(AsmRun& run)
{
    if (!listing_active(run))
        return;
    std::string header = "\n\n\n";
    header += kHeader;
    if (run.options.line_number_column)
        header += kLineHeader;
    header += '\n';
    write_listing_raw(run, header);
    run.symbols.for_each_newest_first([&](const AsmSymbol& s) {
        write_listing_raw(run, symbol_line(run, s) + "\n");
        count_symbol_line(run);
    });
}
