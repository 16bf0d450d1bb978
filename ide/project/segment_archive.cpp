// How the segment location and attribute lists store themselves in the project file.
#include <array>

#include "attr_list.h"
#include "seg_addr_list.h"

namespace {

// The presence bits in the order the file holds them, which is not the order of the bits.
constexpr std::array kPresenceInFileOrder = {CAttr::kAlignmentGiven, CAttr::kInPageGiven,
                                             CAttr::kPositionGiven, CAttr::kZeroPageGiven,
                                             CAttr::kAddressGiven};

template <class Entry>
void serialize_entries(CArchive& ar, std::vector<Entry>& entries)
{
    if (ar.IsStoring()) {
        ar.WriteDword(static_cast<std::uint32_t>(entries.size()));
        for (Entry& entry : entries)
            entry.Serialize(ar);
        return;
    }
    const std::uint32_t count = ar.ReadDword();
    for (std::uint32_t i = 0; i < count; ++i) {
        Entry entry;
        entry.Serialize(ar);
        entries.push_back(std::move(entry));
    }
}

}  // namespace

void CAddr::Serialize(CArchive& ar)
{
    ar.SerializeString(Name);
    ar.SerializeDword(Start);
    ar.SerializeDword(End);
}

void CAttr::Serialize(CArchive& ar)
{
    ar.SerializeString(Name);
    ar.SerializeDword(Alignment);
    ar.SerializeDword(InPage);
    ar.SerializeDword(Position);
    if (ar.IsStoring()) {
        ar.WriteDword(ZeroPageKind);
        ar.WriteDword(Address);
        for (std::uint32_t bit : kPresenceInFileOrder)
            ar.WriteDword((Presence & bit) ? 1 : 0);
        return;
    }
    // Only bit 0 of each one-bit word counts.
    ZeroPageKind = ar.ReadDword() & 1;
    Address = ar.ReadDword();
    std::uint32_t presence = 0;
    for (std::uint32_t bit : kPresenceInFileOrder)
        if (ar.ReadDword() & 1)
            presence |= bit;
    Presence = presence & 0x1Fu;
}

void CSegAddrList::Serialize(CArchive& ar) { serialize_entries(ar, Entries); }

void CAttrList::Serialize(CArchive& ar) { serialize_entries(ar, Entries); }
