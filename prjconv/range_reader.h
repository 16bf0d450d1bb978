// The address ranges of the old linker options, kept as text: statements separated by ";" or
// line ends, each empty or "start - end" with numbers as the segment texts write them
// (000000h - 00FFFFh, 0x100-0x1FF). The reader first checks the whole text and keeps it only
// when every statement is of that form, then hands out the ranges one by one.
#pragma once

#include <cstdint>
#include <string>

#include "address_map.h"
#include "option_field.h"
#include "text_scanner.h"

class CRangeReader : public CTextScanner {
public:
    CRangeReader() = default;

    // Keeps a copy of `text` (at most 259 characters) when it is not empty and follows the
    // range syntax; otherwise keeps nothing and answers FALSE.
    BOOL SetText(const char* text);
    // Starts again at the beginning of the kept text and reads a range as GetNextRange does.
    BOOL GetFirstRange(std::uint32_t& start, std::uint32_t& end);
    // The next range of the kept text; FALSE when there is none, and from then on until
    // GetFirstRange starts again.
    BOOL GetNextRange(std::uint32_t& start, std::uint32_t& end);

private:
    char Text[260] = {};
    const char* Position = nullptr;
};

// The address map a range text describes, in text order; an empty map when the text is empty
// or any statement is neither empty nor a range. Start and end are taken as written.
CCodeMap map_from_range_text(const std::string& text);
