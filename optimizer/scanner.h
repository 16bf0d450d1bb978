// Characters to tokens, one input line at a time. Besides the tokens the scanner keeps the
// line's text as it will be written again (tokens and blanks, without comments), follows the
// compiler's whole-line "@" markers and the protected regions they open and close.
#pragma once

#include <cstddef>
#include <string_view>

#include "messages.h"
#include "token.h"

namespace optimizer {

class Scanner {
public:
    // `input` is the whole input text, already read in text mode. Identifiers keep their case
    // only when `keep_case` is set; keywords and registers are found in any case.
    Scanner(std::string_view input, bool keep_case, Reporter& report, SourcePlace& place);

    // Start of a pass: back to the first character, outside every protected region.
    void reset();

    // Reads the next line into `line`. False at the end of the input, and at once after the
    // run has been stopped. The input line number in the place is left to the caller.
    bool next_line(ScannedLine& line);

private:
    void read_marker_line(ScannedLine& line);
    void scan_item(ScannedLine& line);
    void skip_to_line_end();
    void skip_block_comment();
    void scan_control_word(ScannedLine& line);
    void scan_number(ScannedLine& line);
    void scan_word(ScannedLine& line);
    void scan_quoted(ScannedLine& line);
    void scan_punct(ScannedLine& line);
    void take_size_suffix(ScannedLine& line, Token& token);
    Token& add_token(ScannedLine& line, TokenKind kind, std::size_t length);
    void check_token_length(std::size_t length);
    bool name_mode(const ScannedLine& line) const;
    char peek(std::size_t ahead) const;

    std::string_view input_;
    bool keep_case_;
    Reporter& report_;
    SourcePlace& place_;
    std::size_t pos_ = 0;
    int region_depth_ = 0;
};

}  // namespace optimizer
