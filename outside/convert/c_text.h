// The C text being written, line by line. It knows which source line each output line stands
// for, so that with line markers on it writes a "#line" line wherever the output stops
// following the C++ source by itself; the C compiler then names the .cpp or .hpp line in its
// messages.
#pragma once

#include <string>

#include "message_log.h"

namespace ecpp {

class CText {
public:
    // `first_name`: the file the opening "#line 1" names.
    CText(bool line_markers, const std::string& first_name);

    // Starts a line for what stands at `place` in the source, with `indent` levels.
    void line(Place place, int indent, const std::string& text);
    // A line that follows the previous one in the source, or stands for no source line.
    void line(int indent, const std::string& text);

    // Adds `text` at `offset` of the text written so far, on the line that offset is in.
    void insert_on_line(std::size_t offset, const std::string& text) { text_.insert(offset, text); }

    const std::string& text() const { return text_; }

private:
    void mark(Place place);
    void put(int indent, const std::string& text);

    bool line_markers_;
    std::string text_;
    std::string file_;     // the source file the next output line stands in
    int next_line_ = 0;    // and its line there
};

}  // namespace ecpp
