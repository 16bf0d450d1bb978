// Writing the output file. The record form writes each record it is given with a checksum of
// its own; the text forms end every line with a carriage return and a line feed.
#include "output_file.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "object_record.h"
#include "text_format.h"

namespace {

// A counted name holds at most 255 characters. A longer output name is shown by its last 255,
// which keep the file's own name.
constexpr std::size_t kMaxCountedName = 255;

std::string_view counted_name(const std::string& name)
{
    std::string_view shown = name;
    return shown.size() > kMaxCountedName ? shown.substr(shown.size() - kMaxCountedName) : shown;
}

// The processor tag of the ASCII form's module begin line.
constexpr const char* kAsciiProcessorTag = "QXA";

std::vector<uint8_t> head_body(const std::string& name)
{
    std::string_view shown = counted_name(name);
    std::vector<uint8_t> body = {1, MODULE_KIND_ABSOLUTE, static_cast<uint8_t>(shown.size())};
    body.insert(body.end(), shown.begin(), shown.end());
    return body;
}

std::vector<uint8_t> version_body()
{
    std::vector<uint8_t> body = {1, 1, kVersionLevel, 'A',
                                 static_cast<uint8_t>(kVersionText.size())};
    body.insert(body.end(), kVersionText.begin(), kVersionText.end());
    return body;
}

}  // namespace

void OutputFile::open(Reporter& report, const std::string& name)
{
    name_ = name;
    file_ = open_file_checked(report, name, form_ == OutputForm::Absolute ? "w+b" : "w+");
    write_record(REC_MODULE_HEADER, head_body(name_));
    write_record(REC_VERSION, version_body());
}

void OutputFile::write_record(uint8_t type, std::span<const uint8_t> body)
{
    if (!file_)
        return;
    switch (form_) {
    case OutputForm::Absolute: {
        std::vector<uint8_t> record = RecordBuilder(type).bytes(body).finish();
        std::fwrite(record.data(), 1, record.size(), file_.get());
        break;
    }
    case OutputForm::Ascii:
        write_ascii_record(type, body);
        break;
    case OutputForm::Hex:
        break;  // only contents reach a hex file
    }
}

void OutputFile::write_ascii_record(uint8_t type, std::span<const uint8_t> body)
{
    if (type == REC_MODULE_HEADER && body.size() >= 3) {
        std::size_t length = std::min<std::size_t>(body[2], body.size() - 3);
        std::string name(body.begin() + 3, body.begin() + 3 + static_cast<long>(length));
        write_text(format_text("MB%s,%02X", kAsciiProcessorTag, body[2]) + name + ".");
    }
}

void OutputFile::write_end()
{
    switch (form_) {
    case OutputForm::Absolute: {
        std::string_view shown = counted_name(name_);
        std::vector<uint8_t> body = {static_cast<uint8_t>(shown.size())};
        body.insert(body.end(), shown.begin(), shown.end());
        write_record(REC_MODULE_END, body);
        break;
    }
    case OutputForm::Hex:
        write_text(":00000001FF");
        break;
    case OutputForm::Ascii:
        write_text("ME.");
        break;
    }
}

void OutputFile::close(Reporter& report)
{
    if (file_ && !file_.close())
        report.error(ERR_CANNOT_CLOSE, name_);
}

void OutputFile::write_text(const std::string& text)
{
    if (!file_)
        return;
    std::fputs(text.c_str(), file_.get());
    std::fputs("\r\n", file_.get());
}
