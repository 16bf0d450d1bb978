// Segment lines: the file header with the unit's relocatable segment set, the re-opening of a
// segment by kind, and the segments and symbols at fixed addresses with their address texts.
#include <cctype>
#include <filesystem>

#include "output/asm_print.h"
#include "output/asm_writer.h"
#include "targets.h"

namespace {

// A segment name of the record, or the shared default when the host left it out.
const char* or_default(const char* name, std::string_view fallback)
{
    // Only a null name selects the default; an empty one is kept as it is.
    return name ? name : fallback.data();   // the defaults are literals, so they end in a zero
}

}  // namespace

// The one mapping from segment kind to name, used by the file header and by asm_segment_switch
// alike, so that a segment is reopened under the name from the same source. An unknown kind gives
// null, which callers must handle before printing.
const char* segment_name(const CompileRun& run, int kind)
{
    const CompileFileSetStruct& p = run.params;
    switch (kind) {
    case segment_kind::kConstants: return or_default(p.codeSegName, kSegCode);
    case segment_kind::kFunctionCode: return or_default(p.textSegName, kSegText);
    case segment_kind::kInitializers: return or_default(p.initSegName, kSegInit);
    case segment_kind::kXdata: return or_default(p.xdataSegName, kSegXData);
    case segment_kind::kBits: return or_default(p.bitSegName, kSegBit);
    case segment_kind::kBitAddressable: return or_default(p.bdataSegName, kSegBData);
    case segment_kind::kDirectData: return or_default(p.ddataSegName, kSegDData);
    case segment_kind::kUninitialized: return or_default(p.bssSegName, kSegBss);
    case segment_kind::kData: return or_default(p.dataSegName, kSegData);
    default: return nullptr;
    }
}

void asm_segment_switch(CompileRun& run, int kind)
{
    const char* name = segment_name(run, kind);
    // An unknown kind puts "UNDEF!" into the output in place of a name, since a null must not
    // reach %s. No attributes follow SEGMENT here: the header has already given them.
    asm_printf(run, "\n%s\t", name ? name : "UNDEF!");
    asm_put(run, "SEGMENT\n");
}

void asm_absolute_segment(CompileRun& run, const char* name, int space, const AbsAddress* address,
                          long size)
{
    if (!address)
        return;
    // Word alignment needs an object of at least two bytes and an address without a bit number; an
    // object that starts at a single bit is placed by byte.
    bool word = size >= 2 && address->bit == -1;
    asm_printf(run, "\n\n%s\tSEGMENT\t", name);
    switch (space) {
    case space::kDataDirect:
        asm_put(run, word ? "DATA DIRECTADDRESSABLE WORD AT " : "DATA DIRECTADDRESSABLE BYTE AT ");
        break;
    case space::kData: asm_put(run, word ? "DATA WORD AT " : "DATA BYTE AT "); break;
    case space::kXdata: asm_put(run, word ? "XDATA WORD AT " : "XDATA BYTE AT "); break;
    case space::kCode: asm_put(run, word ? "CODE WORD AT " : "CODE BYTE AT "); break;
    case space::kDataBit:
        asm_put(run, word ? "DATA BITADDRESSABLE WORD AT " : "DATA BITADDRESSABLE BYTE AT ");
        break;
    // A bit segment has one form, whatever the size.
    case space::kBit: asm_put(run, "DATA BITADDRESSABLE BIT AT "); break;
    default: asm_put(run, "UNDEF! AT "); break;
    }
    asm_address(run, address, space);
}

// Writes the optional name, address and bit number in that order, with -1 marking an absent
// address or bit. Name "port", address 0x20 and bit 3 in the kDataBit space give "( _port + 00020h
// ).3"; the name alone gives "_port".
void asm_address(CompileRun& run, const AbsAddress* address, int space)
{
    if (!address)
        return;
    bool has_address = address->address != -1;
    bool has_bit = address->bit != -1;
    bool opened = false;
    if (address->name) {
        // The brackets are needed only when a bit follows a name, so that the bit number applies
        // to the whole sum and not to its last term.
        opened = has_bit;
        if (opened)
            asm_put(run, "( ");
        asm_printf(run, "_%s", address->name);
        if (has_address)
            asm_put(run, " + ");
    }
    if (has_address) {
        auto low = static_cast<unsigned>(address->address & 0xffff);
        // These two spaces print the low 16 bits only. The remaining ones print a byte above them
        // as well, so 0x12345 becomes 0012345h.
        if (space == space::kXdata) {
            asm_printf(run, "0%04xh", low);
        } else if (space == space::kDataBit) {
            asm_printf(run, "0%04xh", low);
            // A bare number in this space needs a bit position, so bit 0 is supplied. With a name
            // it is left off, and with a bit number the end of the function writes it.
            if (!address->name && !has_bit)
                asm_put(run, ".0");
        } else {
            asm_printf(run, "0%02x%04xh", static_cast<unsigned>((address->address >> 16) & 0xff), low);
        }
    }
    if (opened)
        asm_put(run, " )");
    if (has_bit)
        asm_printf(run, ".%d", address->bit);
}

namespace {

struct NameParts {
    std::string base;
    std::string extension;
};

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Drops the directories and keeps the dot with the extension: "src/main.c" gives "MAIN" and ".C".
// An empty path gives two empty strings.
NameParts upper_name_parts(const std::string& path)
{
    std::filesystem::path p(path);
    return {upper(p.stem().string()), upper(p.extension().string())};
}

// Code-model attributes of the three code segments: constants, function code, initializers.
struct CodeSegmentForms {
    const char* constants;
    const char* function_code;
    const char* initializers;
};

CodeSegmentForms code_segment_forms(int code_model)
{
    // Model 2 keeps all three segments in page zero and model 4 keeps each within one page. In the
    // remaining models only the function code is free of the page limit.
    switch (code_model) {
    case 2:
        return {"SEGMENT CODE WORD ALIGN 1 PAGEZERO PUBLIC", "SEGMENT CODE WORD ALIGN 2 PAGEZERO PUBLIC",
                "SEGMENT CODE WORD ALIGN 1 PAGEZERO PUBLIC"};
    case 4:
        return {"SEGMENT CODE WORD ALIGN 1 INSEGPAGE PUBLIC", "SEGMENT CODE WORD ALIGN 2 INSEGPAGE PUBLIC",
                "SEGMENT CODE WORD ALIGN 1 INSEGPAGE PUBLIC"};
    default:
        return {"SEGMENT CODE WORD ALIGN 1 INSEGPAGE PUBLIC", "SEGMENT CODE WORD ALIGN 2 PUBLIC",
                "SEGMENT CODE WORD ALIGN 1 INSEGPAGE PUBLIC"};
    }
}

// Data-model attributes of bit, bit-addressable, direct, uninitialized and data segments.
struct DataSegmentForms {
    // The order is fixed by kKinds in write_data_segments, which pairs the entries by index. A
    // change in one place must be made in the other.
    const char* attributes[5];
};

DataSegmentForms data_segment_forms(int data_model)
{
    static constexpr const char* kBit = "DATA BITADDRESSABLE BIT ALIGN 1 PAGEZERO";
    static constexpr const char* kBdata = "DATA BITADDRESSABLE WORD ALIGN 1 PAGEZERO";
    static constexpr const char* kDirect = "DATA DIRECTADDRESSABLE WORD ALIGN 1 PAGEZERO";
    // Model 1 differs from 2 and 3 only in the uninitialized segment, which becomes directly
    // addressable. Model 4 moves the last two segments out of page zero, and the default moves all
    // five.
    switch (data_model) {
    case 1: return {{kBit, kBdata, kDirect, kDirect, "DATA WORD ALIGN 1 PAGEZERO"}};
    case 2:
    case 3: return {{kBit, kBdata, kDirect, "DATA WORD ALIGN 1 PAGEZERO", "DATA WORD ALIGN 1 PAGEZERO"}};
    case 4: return {{kBit, kBdata, kDirect, "DATA WORD ALIGN 1 INSEGPAGE", "DATA WORD ALIGN 1 INSEGPAGE"}};
    default:
        return {{"DATA BITADDRESSABLE BIT ALIGN 1 INSEGPAGE", "DATA BITADDRESSABLE WORD ALIGN 1 INSEGPAGE",
                 "DATA DIRECTADDRESSABLE WORD ALIGN 1 INSEGPAGE", "DATA WORD ALIGN 1 INSEGPAGE",
                 "DATA WORD ALIGN 1 INSEGPAGE"}};
    }
}

constexpr uint32_t kSegmentPerFunction = 1u << 4;
constexpr uint32_t kSegmentPerModule = 1u << 12;

void write_code_segments(CompileRun& run)
{
    const CompileFileSetStruct& p = run.params;
    CodeSegmentForms forms = code_segment_forms(p.genCodeModel);
    asm_printf(run, "%s\t%s\n\tENDS\n", segment_name(run, segment_kind::kConstants), forms.constants);
    // With a segment for each function there is no common code segment to declare, so this flag
    // also overrides the one for each module. The module form appends the module name: text "T"
    // and module "M" give "T_M".
    if (!(p.codeGenFlags & kSegmentPerFunction)) {
        const char* text = segment_name(run, segment_kind::kFunctionCode);
        if (p.codeGenFlags & kSegmentPerModule)
            asm_printf(run, "%s_%s\t%s\n\tENDS\n", text, run.module_name.c_str(), forms.function_code);
        else
            asm_printf(run, "%s\t%s\n\tENDS\n", text, forms.function_code);
    }
    asm_printf(run, "%s\t%s\n\tENDS\n", segment_name(run, segment_kind::kInitializers), forms.initializers);
}

void write_data_segments(CompileRun& run)
{
    static constexpr int kKinds[] = {segment_kind::kBits, segment_kind::kBitAddressable,
                                     segment_kind::kDirectData, segment_kind::kUninitialized,
                                     segment_kind::kData};
    DataSegmentForms forms = data_segment_forms(run.params.genDataModel);
    // The xdata segment has the same attributes in every data model and so stays outside the
    // table.
    asm_printf(run, "%s\tSEGMENT XDATA WORD ALIGN 1 PAGEZERO PUBLIC\n\tENDS\n",
               segment_name(run, segment_kind::kXdata));
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
        asm_printf(run, "%s\tSEGMENT %s PUBLIC\n\tENDS\n", segment_name(run, kKinds[i]),
                   forms.attributes[i]);
}

}  // namespace

// Each segment is declared here once with its attributes and closed at once by ENDS, so it exists
// before later code reopens it by name. Both models must be set in the run's parameters by then,
// since they choose the attributes.
void asm_file_header(CompileRun& run, const std::string& source_file)
{
    NameParts source = upper_name_parts(source_file);
    // A missing output name becomes an empty string, because a std::string cannot be built from
    // null.
    NameParts output = upper_name_parts(run.params.asmFile ? run.params.asmFile : "");
    if (!via_assembler(run))
        asm_put(run, "@C_GENERATED_FILE\n");
    asm_printf(run, ";** %s%s generated from %s%s by %s\n", output.base.c_str(),
               output.extension.c_str(), source.base.c_str(), source.extension.c_str(),
               "Korvantis XA  Version 3.01");
    // The full source path goes into this marker, while the comment line above shows only the
    // uppercased file name.
    asm_file_start(run, source_file.c_str());
    asm_printf(run, "\n\tNAME\t%s\n\n", run.module_name.c_str());
    write_code_segments(run);
    write_data_segments(run);
    asm_newline(run);
}
