// The CODE and DATA memory maps of the linker options: each a list of address ranges in which
// memory exists, in the order they were entered. The maps neither sort, merge nor check their
// ranges; the mapping dialogs check a range before it gets here. An empty map means the whole
// space up to the linker's maximum address.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "archive.h"

// One address range, both ends inclusive.
class CNote {
public:
    CNote() = default;
    CNote(std::uint32_t start, std::uint32_t end) : Start(start), End(end) {}

    // The range written as the mapping dialogs show it: six hexadecimal digits, "H", "-", six
    // hexadecimal digits, "H" (000100H-0001FFH; digits and "H" in either case). Any other text
    // gives no range, so a short or odd text is never read past its end.
    static std::optional<CNote> FromText(std::string_view text);

    std::uint32_t GetStart() const { return Start; }
    std::uint32_t GetEnd() const { return End; }

    // Start, then End, each a 32-bit word.
    void Serialize(CArchive& ar);

    bool operator==(const CNote&) const = default;

private:
    std::uint32_t Start = 0;
    std::uint32_t End = 0;
};

// What the CODE and the DATA map share; the two are of one make, and either may be assigned
// from the other.
class CAddressMap {
public:
    const std::vector<CNote>& GetRanges() const { return Ranges; }
    std::size_t GetCount() const { return Ranges.size(); }
    void Add(const CNote& range) { Ranges.push_back(range); }
    void RemoveAll() { Ranges.clear(); }
    bool operator==(const CAddressMap& other) const { return Ranges == other.Ranges; }

    // The number of ranges, then each range. Loading appends to the ranges the map holds.
    void Serialize(CArchive& ar);

protected:
    CAddressMap() = default;
    CAddressMap(const CAddressMap&) = default;
    CAddressMap& operator=(const CAddressMap&) = default;
    ~CAddressMap() = default;

private:
    std::vector<CNote> Ranges;
};

class CCodeMap : public CAddressMap {
public:
    CCodeMap() = default;
    CCodeMap(const CAddressMap& other) : CAddressMap(other) {}
    CCodeMap& operator=(const CAddressMap& other)
    {
        CAddressMap::operator=(other);
        return *this;
    }
};

class CDataMap : public CAddressMap {
public:
    CDataMap() = default;
    CDataMap(const CAddressMap& other) : CAddressMap(other) {}
    CDataMap& operator=(const CAddressMap& other)
    {
        CAddressMap::operator=(other);
        return *this;
    }
};
