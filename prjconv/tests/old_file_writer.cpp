// Writing the groups in file order, one function per group family.
#include "old_file_writer.h"

#include <numeric>

namespace {

// Collects the file body in the encodings OldFileReader reads back; `out` goes to with_head once
// all groups are in.
class Bytes {
public:
    void u8(std::uint8_t value) { out.push_back(value); }
    // Lowest byte first: 0x10019 goes out as 19 00 01 00.
    void u32(std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            out.push_back(std::uint8_t(value >> (8 * i)));
    }
    // The length takes one byte, so a value must have at most 255 characters for the count to
    // match what follows.
    void text(const std::string& value)
    {
        u8(std::uint8_t(value.size()));
        out.insert(out.end(), value.begin(), value.end());
    }
    // Stands where the reader skips texts. A filler is not empty, so one read as a setting by
    // mistake shows up as "ign".
    void filler_texts(int count)
    {
        for (int i = 0; i < count; ++i)
            text("ign");
    }
    std::vector<std::uint8_t> out;
};

void write_names(Bytes& b, const std::array<std::string, 15>& names, std::uint32_t override_value)
{
    for (const std::string& name : names)
        b.text(name);
    b.u32(override_value);
}

// Nothing marks where a group ends, so this order and the fillers must match the reader's calls
// field by field. `registers` is the one number here that takes a single byte.
void write_compiler(Bytes& b, const CompilerGroups& c)
{
    b.u32(c.general_flags); b.u32(c.max_errors); b.filler_texts(1); b.u32(c.max_warnings);
    b.filler_texts(1); b.u32(c.chip); b.text(c.defines); b.u32(c.general_override);
    b.u32(c.model_flags); b.u32(c.code_model); b.u32(c.data_model); b.u32(c.model_override);
    b.u32(c.codegen_flags); b.u32(c.heap_length); b.filler_texts(1); b.u32(c.stack_length);
    b.filler_texts(1); b.u8(c.registers); b.u32(c.codegen_override);
    b.u32(c.opt_flags); b.u32(c.opt_override);
    b.u32(c.object_flags); b.text(c.object_file); b.u32(c.object_override);
    write_names(b, c.names, c.names_override);
}

// The chip comes after the two models here, while the compiler groups have it before them.
// `registers` and `page_width` take one byte, the other numbers four.
void write_assembler(Bytes& b, const AssemblerGroups& a)
{
    b.u32(a.general_flags); b.u32(a.code_model); b.u32(a.data_model); b.u32(a.chip);
    b.text(a.defines); b.u32(a.general_override);
    b.u32(a.advanced_flags); b.u8(a.registers); b.u32(a.advanced_override);
    b.u32(a.listing_flags); b.text(a.title); b.u8(a.page_width); b.u32(a.page_length);
    b.filler_texts(2); b.u32(a.listing_override);
    b.u32(a.object_flags); b.text(a.object_file); b.u32(a.object_override);
    write_names(b, a.names, a.names_override);
}

void write_linker(Bytes& b, const LinkerGroups& l)
{
    b.u32(l.general_flags);
    for (std::uint32_t maximum : l.maxima)
        b.u32(maximum);
    b.filler_texts(4); b.text(l.code_ranges); b.text(l.data_ranges);
    for (const std::string& segments : l.segments)
        b.text(segments);
    b.text(l.attributes);
    b.u32(l.abs_flags); b.u32(l.format); b.text(l.abs_name); b.filler_texts(3);
    b.u32(l.map_flags); b.u8(l.page_width); b.u32(l.page_length); b.filler_texts(2);
}

void write_unused_group(Bytes& b)
{
    b.u32(0xFFFFFFFF);
    b.u32(7);
}

}  // namespace

// The sum wraps at 256 in its one-byte type. A body of 0, 1, 0 sums to 1, so the checksum is 0, or
// 1 with `plain_sum`, which check_old_project refuses. An empty body gives 0xFF.
std::vector<std::uint8_t> with_head(const std::vector<std::uint8_t>& body, bool plain_sum)
{
    const std::uint8_t sum = std::accumulate(body.begin(), body.end(), std::uint8_t(0));
    const std::uint8_t checksum = plain_sum ? sum : std::uint8_t(sum - 1);
    // The 3 is the length byte of the text "212", which puts the checksum at offset 4, where
    // check_old_project looks for it.
    std::vector<std::uint8_t> file = {3, '2', '1', '2', checksum};
    for (std::uint8_t byte : body)
        file.push_back(byte);
    return file;
}

std::vector<std::uint8_t> build_old_file(const OldProject& project)
{
    Bytes b;
    b.text("Old project header");
    b.u32(std::uint32_t(project.files.size()));
    for (const FileRecord& record : project.files) {
        b.text(record.text);
        write_compiler(b, record.compiler);
        write_assembler(b, record.assembler);
        write_unused_group(b);
    }
    // The project settings have linker groups between the compiler and assembler groups; a file
    // record has none.
    write_compiler(b, project.compiler);
    write_linker(b, project.linker);
    write_assembler(b, project.assembler);
    b.u32(project.librarian_flags); b.filler_texts(1);
    b.u32(project.make_flags); b.u32(project.break_on); b.u32(project.after_compile);
    b.filler_texts(16);
    for (const std::string& dir : project.dirs)
        b.text(dir);
    write_unused_group(b);
    return with_head(b.out);
}
