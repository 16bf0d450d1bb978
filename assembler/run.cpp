// Setting up a run from the host's parameter record.
#include "run.h"

#include "names.h"

namespace {

constexpr std::size_t kTitleLimit = 59;
constexpr std::size_t kDateLimit = 10;

// A null pointer becomes an empty optional, but "" stays a present value, so tests such as the one
// in open_listing take it as a given name.
std::optional<std::string> copy_of(const char* text)
{
    return text ? std::optional<std::string>(text) : std::nullopt;
}

// Bits count from 0 at the low end: bit(0x08, 3) shifts to 1 and is true. `n` must stay below 32,
// since a wider shift is undefined.
bool bit(uint32_t word, int n)
{
    return (word >> n) & 1;
}

RunOptions decode_options(const AsmFileSetStruct& r)
{
    RunOptions o;
    o.registers_16 = (r.registerCount & 0xFF) == 16;
    // The second byte is read as signed, so 0x0A10 gives 16 registers and radix 10, while 0xFF in
    // that byte gives -1. A zero byte gives 0, not the member's initial 10.
    o.default_radix = static_cast<int8_t>((r.registerCount >> 8) & 0xFF);
    o.case_sensitive = bit(r.asmFlags, 1);
    o.nop_align_labels = bit(r.asmFlags, 2);
    o.overlap_spaces = bit(r.asmFlags, 3);
    o.word_sfr = bit(r.asmFlags, 4);
    o.branch_expand = bit(r.asmFlags, 6);
    o.object_output = bit(r.objectFlags, 3);
    o.debug_info = bit(r.objectFlags, 1);
    // Both start equal; reset_pass_state copies the request back into the switch before each pass.
    o.listing_requested = o.listing_output = bit(r.listingFlags, 2);
    o.page_break = bit(r.listingFlags, 1);
    o.symbol_listing = bit(r.listingFlags, 3);
    o.line_number_column = bit(r.listingFlags, 5);
    o.page_length = r.pageLength;
    o.code_model = r.codeModel;
    o.data_model = r.dataModel;
    o.source_file = copy_of(r.sourceFile);
    o.shown_source_file = copy_of(r.shownSourceFile);
    o.object_file = copy_of(r.objectFile);
    o.list_file = copy_of(r.listFile);
    o.debug_file = copy_of(r.debugFile);
    o.text_seg_name = copy_of(r.textSegName);
    o.code_seg_name = copy_of(r.codeSegName);
    o.data_seg_name = copy_of(r.dataSegName);
    o.ddata_seg_name = copy_of(r.ddataSegName);
    o.xdata_seg_name = copy_of(r.xdataSegName);
    o.bdata_seg_name = copy_of(r.bdataSegName);
    o.bit_seg_name = copy_of(r.bitSegName);
    o.bss_seg_name = copy_of(r.bssSegName);
    return o;
}

}  // namespace

AsmRun::AsmRun(const AsmFileSetStruct& record) : report({record.msgOut, record.update}, "A")
{
    options = decode_options(record);
    // Without a name in the record this stays empty, which assemble takes as the cue to derive one
    // from the source name.
    if (record.moduleName)
        module_name = cut(record.moduleName, kModuleNameLimit);
    if (bit(record.listingFlags, 4) && record.listTitle)
        list_title = cut(record.listTitle, kTitleLimit);
    if (bit(record.listingFlags, 0) && record.dateText)
        list_date = cut(record.dateText, kDateLimit);
    // Needs the decoded options, so it must come after decode_options.
    symbols.reset(options.case_sensitive);
    reset_listing_counters(*this);
}
