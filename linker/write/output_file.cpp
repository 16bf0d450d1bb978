// Writing the output file. The record form writes each record it is given with a checksum of
// its own; the text forms end every line with a carriage return and a line feed.
#include "write/output_file.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "object_format/content_records.h"
#include "object_format/module_records.h"
#include "object_record.h"
#include "write/text_format.h"

namespace {

// The size of the output stream's buffer.
constexpr std::size_t kOutputBuffer = 1 << 16;

// A counted name holds at most 255 characters. A longer output name is shown by its last 255,
// which keep the file's own name.
constexpr std::size_t kMaxCountedName = 255;

std::string_view counted_name(const std::string& name)
{
    std::string_view shown = name;
    return shown.size() > kMaxCountedName ? shown.substr(shown.size() - kMaxCountedName) : shown;
}

std::vector<uint8_t> head_body(const std::string& name)
{
    std::vector<uint8_t> body;
    ModuleHeaderBody{.kind = MODULE_KIND_ABSOLUTE, .name = counted_name(name)}.encode(
        ByteAppender(body));
    return body;
}

// The body of the version record that every file of the tool chain carries.
std::vector<uint8_t> version_body()
{
    std::vector<uint8_t> record = version_record();
    return std::vector<uint8_t>(record.begin() + 3, record.end() - 1);  // no head, no checksum
}

}  // namespace

void OutputFile::open(linker::Reporter& report, const std::string& name)
{
    name_ = name;
    file_.open(report, name);
    // An output of a large link runs to megabytes: large blocks keep the calls to the system
    // few. Nothing is written yet, so the stream still takes a buffer of our own.
    buffer_ = std::make_unique_for_overwrite<char[]>(kOutputBuffer);
    std::setvbuf(file_.get(), buffer_.get(), _IOFBF, kOutputBuffer);
    write_record(REC_MODULE_HEADER, head_body(name_));
    write_record(REC_VERSION, version_body());
}

void OutputFile::write_record(uint8_t type, std::span<const uint8_t> body)
{
    if (!file_)
        return;
    switch (form_) {
    case OutputForm::Absolute: {
        // Type, length (the checksum belongs to it), body and checksum, as the record builder
        // frames them, put together in a buffer that keeps its room.
        std::size_t length = body.size() + 1;
        record_.assign({type, static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8)});
        record_.insert(record_.end(), body.begin(), body.end());
        record_.push_back(record_checksum(record_));
        file_.write(record_);
        break;
    }
    case OutputForm::Ascii:
        for (const std::string& line : ascii_lines(ascii_, type, body))
            write_text(line);
        break;
    case OutputForm::Hex:
        if (type == REC_CONTENT)
            write_hex_content(body);
        break;
    }
}

// Only the data of contents reach a hex file; a content without data writes no line.
void OutputFile::write_hex_content(std::span<const uint8_t> body)
{
    ByteCursor cursor(body);
    ContentBody content = ContentBody::decode(cursor);
    if (cursor.failed())
        return;
    hex_lines_.clear();
    append_hex_data(hex_, content.address(), content.data, hex_lines_);
    file_.write(hex_lines_);
}

void OutputFile::write_end()
{
    if (!file_)
        return;
    switch (form_) {
    case OutputForm::Absolute: {
        std::vector<uint8_t> body;
        ModuleEndBody{counted_name(name_)}.encode(ByteAppender(body));
        write_record(REC_MODULE_END, body);
        break;
    }
    case OutputForm::Hex:
        file_.write(kHexEndLine);
        break;
    case OutputForm::Ascii:
        write_text("ME.");
        break;
    }
}

void OutputFile::close(linker::Reporter& report)
{
    if (!file_.commit())
        report.output_failed(ERR_CANNOT_CLOSE, name_, file_.failure());
}

void OutputFile::withdraw()
{
    file_.withdraw();
}

void OutputFile::write_text(const std::string& text)
{
    if (!file_)
        return;
    file_.write(text);
    file_.write("\r\n");
}
