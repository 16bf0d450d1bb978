// The options of the linker/locator, once per project: flags, the maximum address of each
// space, the CODE and DATA memory maps, the segment attribute list and the four segment
// location lists, and what the absolute file and the map file hold.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "address_map.h"
#include "address_maxima.h"
#include "attr_list.h"
#include "option_field.h"
#include "seg_addr_list.h"

class CLinkerSettings {
public:
    // Every field the default of its row in FieldsInFileOrder, but the maxima those the
    // application settled at start-up; the maps and lists are empty.
    explicit CLinkerSettings(const AddressMaxima& maxima = AddressMaxima{});
    virtual ~CLinkerSettings() = default;
    CLinkerSettings(const CLinkerSettings&) = default;
    CLinkerSettings& operator=(const CLinkerSettings&) = default;

    // The category pages that show the fields, by their dialog template ids.
    enum Page : std::uint16_t {
        kGeneralPage = 4128, kAdvancedPage = 4129, kAbsolutePage = 4130, kListingPage = 4131
    };

    // Every field once, maps and lists included, in the order of the linker section of the
    // project file.
    static std::span<const OptionField<CLinkerSettings>> FieldsInFileOrder();

    // General
    OPTION_FIELD(BOOL, BestFit);
    OPTION_FIELD(BOOL, CaseSensitive);
    OPTION_FIELD(BOOL, OverlapCodeData);
    OPTION_FIELD(BOOL, WarnDuplicateLibSymbols);
    OPTION_FIELD(std::uint32_t, MaxCode);
    OPTION_FIELD(std::uint32_t, MaxData);
    OPTION_FIELD(std::uint32_t, MaxXData);
    OPTION_FIELD(std::uint32_t, MaxDataOnChip);

public:
    // The maps and lists are changed in place through these; each setter makes its member a
    // copy of the other map or list, its previous entries gone.
    CCodeMap* GetCodeMap() { return &CodeMap; }
    CDataMap* GetDataMap() { return &DataMap; }
    CAttrList* GetAttrList() { return &AttrList; }
    CSegAddrList* GetCodeSegs() { return &CodeSegs; }
    CSegAddrList* GetDataSegs() { return &DataSegs; }
    CSegAddrList* GetLinkCodeSegs() { return &LinkCodeSegs; }
    CSegAddrList* GetXDataSegs() { return &XDataSegs; }
    const CCodeMap* GetCodeMap() const { return &CodeMap; }
    const CDataMap* GetDataMap() const { return &DataMap; }
    const CAttrList* GetAttrList() const { return &AttrList; }
    const CSegAddrList* GetCodeSegs() const { return &CodeSegs; }
    const CSegAddrList* GetDataSegs() const { return &DataSegs; }
    const CSegAddrList* GetLinkCodeSegs() const { return &LinkCodeSegs; }
    const CSegAddrList* GetXDataSegs() const { return &XDataSegs; }
    void SetCodeMap(const CCodeMap& map) { CodeMap = map; }
    void SetDataMap(const CDataMap& map) { DataMap = map; }
    void SetAttrList(const CAttrList& list) { AttrList = list; }
    void SetCodeSegs(const CSegAddrList& list) { CodeSegs = list; }
    void SetDataSegs(const CSegAddrList& list) { DataSegs = list; }
    void SetLinkCodeSegs(const CSegAddrList& list) { LinkCodeSegs = list; }
    void SetXDataSegs(const CSegAddrList& list) { XDataSegs = list; }

private:
    CCodeMap CodeMap;
    CDataMap DataMap;
    CAttrList AttrList;
    CSegAddrList CodeSegs;
    CSegAddrList DataSegs;
    CSegAddrList LinkCodeSegs;
    CSegAddrList XDataSegs;

    // Absolute
    OPTION_FIELD(BOOL, AbsAutoDependency);
    OPTION_FIELD(BOOL, AbsDebugInfo);
    OPTION_FIELD(BOOL, AbsLineNumbers);
    OPTION_FIELD(BOOL, AbsLocalSymbols);
    OPTION_FIELD(BOOL, AbsPublicSymbols);
    // Kept in the project file; nothing sets it from a page or uses it.
    OPTION_FIELD(std::string, AbsFileName);
    OPTION_FIELD(std::int32_t, AbsFormat);   // 0 "OMF-XA", 1 "Intel Hex 386", 2 "AOMF-XA"
    // Listing: the map file
    OPTION_FIELD(BOOL, GenerateListing);
    OPTION_FIELD(BOOL, ListXref);
    OPTION_FIELD(BOOL, ListMemoryMap);
    OPTION_FIELD(BOOL, ListLineNumbers);
    OPTION_FIELD(BOOL, ListLocalSymbols);
    OPTION_FIELD(BOOL, ListPublicSymbols);
    OPTION_FIELD(std::uint32_t, PageLength);
    OPTION_FIELD(std::uint32_t, PageWidth);
};
