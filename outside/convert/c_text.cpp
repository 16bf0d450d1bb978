// Writing lines and the "#line" lines that tie them to the source.
#include "c_text.h"

namespace ecpp {

CText::CText(bool line_markers, const std::string& first_name) : line_markers_(line_markers)
{
    // The C compiler reads a file without preprocessing only when it opens with "#line 1".
    text_ = "#line 1 \"" + first_name + "\"\n";
    file_ = first_name;
    next_line_ = 1;
}

void CText::mark(Place place)
{
    if (!line_markers_ || !place.file || place.line <= 0)
        return;
    if (file_ == *place.file && next_line_ == place.line)
        return;
    text_ += "#line " + std::to_string(place.line) + " \"" + *place.file + "\"\n";
    file_ = *place.file;
    next_line_ = place.line;
}

void CText::put(int indent, const std::string& text)
{
    text_.append(static_cast<std::size_t>(indent) * 4, ' ');
    text_ += text;
    text_ += '\n';
    ++next_line_;
}

void CText::line(Place place, int indent, const std::string& text)
{
    mark(place);
    put(indent, text);
}

void CText::line(int indent, const std::string& text)
{
    put(indent, text);
}

}  // namespace ecpp
