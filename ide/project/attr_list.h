// The segment attribute list of the linker options: segment names, each with the locator
// attributes the linker applies to it. The user types it as text, one statement per line or
// per ";", for example "?STACK STACK WORD" and "MYDATA INPAGE AT 100h"; the list is parsed from
// that text and keeps the entries in the order they stand there. Names are kept as typed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "archive.h"
#include "text_scanner.h"
#include "user_prompt.h"

// The attributes of one segment. A value means something only when its presence bit is set;
// a later keyword of the same group replaces the earlier value.
struct CAttr {
    enum AlignmentCode : std::int32_t { BIT, BYTE, WORD, PARA, PAGE, MEMPAGE, SEGPAGE };
    enum InPageCode : std::int32_t { INPARA = 1, INPAGE, INMEMPAGE, INSEGPAGE };
    enum PositionCode : std::int32_t { FIRST = 1, LAST, STACK };
    enum ZeroPageCode : std::uint32_t { PAGEZERO, SEGZERO };
    enum PresenceBit : std::uint32_t {
        kAlignmentGiven = 1u << 0,
        kInPageGiven = 1u << 1,
        kZeroPageGiven = 1u << 2,
        kAddressGiven = 1u << 3,
        kPositionGiven = 1u << 4,
    };

    std::string Name;
    std::int32_t Alignment = BIT;
    std::int32_t InPage = 0;
    std::int32_t Position = 0;
    std::uint32_t ZeroPageKind : 1 = PAGEZERO;
    std::uint32_t Address = 0;     // the address given with AT
    std::uint32_t Presence : 5 = 0;

    bool operator==(const CAttr&) const = default;

    // Name, alignment, in-page, position, zero-page kind, address, then the presence bits as
    // five words of 0 or 1: alignment, in-page, position, zero-page kind, address given.
    void Serialize(CArchive& ar);
};

class CAttrList : public CTextScanner {
public:
    CAttrList() = default;
    // Parses the text into entries. Parsing stops silently where the text leaves the syntax:
    // the entries before that place stay, the one being read and the rest of the text are lost.
    explicit CAttrList(std::string text);

    // True when the whole text follows the syntax; reports nothing.
    bool IsValidText(const std::string& text) const;
    // IsValidText that tells the user when the text does not follow the syntax.
    bool ValidateText(const std::string& text, UserPrompt& prompt) const;

    const std::vector<CAttr>& GetEntries() const { return Entries; }
    std::size_t GetCount() const { return Entries.size(); }
    void Add(const CAttr& entry) { Entries.push_back(entry); }
    void RemoveAll() { Entries.clear(); }
    bool operator==(const CAttrList& other) const { return Entries == other.Entries; }

    // The number of entries, then each entry. Loading appends, so callers load into an empty
    // list.
    void Serialize(CArchive& ar);

private:
    std::vector<CAttr> Entries;
};
