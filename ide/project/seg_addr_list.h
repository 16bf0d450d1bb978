// The segment location lists of the linker options (CODE, DATA, Link CODE and XDATA): segment
// names, each with an optional address range in which the linker is to place it. The user types
// them as text, for example ?CODE(1000h),MYSEG(2000h.2FFFh),OTHER; the list is parsed from that
// text and keeps the entries in the order they stand there. Names are kept as typed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "archive.h"
#include "text_scanner.h"
#include "user_prompt.h"

// One segment location: a name and the first and last address of its range (0 when not given).
struct CAddr {
    std::string Name;
    std::uint32_t Start = 0;
    std::uint32_t End = 0;

    bool operator==(const CAddr&) const = default;

    // Name, start, end.
    void Serialize(CArchive& ar);
};

class CSegAddrList : public CTextScanner {
public:
    CSegAddrList() = default;
    // Parses the text into entries. Parsing stops silently where the text leaves the syntax:
    // the entries before that place stay, the one being read and the rest of the text are lost.
    explicit CSegAddrList(std::string text);

    // True when the whole text follows the syntax; reports nothing.
    bool IsValidText(const std::string& text) const;
    // IsValidText that tells the user when the text does not follow the syntax.
    bool ValidateText(const std::string& text, UserPrompt& prompt) const;

    const std::vector<CAddr>& GetEntries() const { return Entries; }
    std::size_t GetCount() const { return Entries.size(); }
    void Add(const CAddr& entry) { Entries.push_back(entry); }
    void RemoveAll() { Entries.clear(); }
    bool operator==(const CSegAddrList& other) const { return Entries == other.Entries; }

    // The number of entries, then each entry. Loading appends, so callers load into an empty
    // list.
    void Serialize(CArchive& ar);

private:
    std::vector<CAddr> Entries;
};
