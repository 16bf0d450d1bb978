// The linker's copy of its parameter record and the only way the linker reads it: one named
// accessor per flag, name, list and limit, so that no bit number appears anywhere else.
#pragma once

#include <cstdint>

#include "records.h"

// The 24-bit address space of the XA: no address or size of a link lies above this.
constexpr uint32_t kAddressSpaceLast = 0xFFFFFF;

enum class OutputForm { Absolute, Hex, Ascii };

class LinkParams {
public:
    explicit LinkParams(const LinkFileSetStruct& record) : r_(record) {}

    MsgOutCallback msg_out() const { return r_.msgOut; }
    const NameListNode* object_list() const { return r_.objectList; }
    const NameListNode* library_list() const { return r_.libraryList; }
    const char* output_file() const { return r_.outputFile; }
    const char* map_file() const { return r_.mapFile; }
    const char* library_path() const { return r_.libraryPath; }

    // linkFlags; bit 0 is not read: the case rule of symbol matching depends on the modules.
    bool warn_further_library_definitions() const { return r_.linkFlags & 0x02; }
    bool best_fit() const { return r_.linkFlags & 0x04; }
    bool overlap_code_data() const { return r_.linkFlags & 0x08; }

    // absFlags: what the output receives.
    bool abs_source_names() const { return r_.absFlags & 0x01; }
    bool abs_debug_info() const { return r_.absFlags & 0x02; }
    bool abs_line_numbers() const { return r_.absFlags & 0x04; }
    bool abs_public_symbols() const { return r_.absFlags & 0x08; }
    bool abs_local_symbols() const { return r_.absFlags & 0x10; }

    // mapFlags: what the map file receives.
    bool map_memory_maps() const { return r_.mapFlags & 0x01; }
    bool map_on() const { return r_.mapFlags & 0x02; }
    bool map_line_numbers() const { return r_.mapFlags & 0x04; }
    bool map_public_symbols() const { return r_.mapFlags & 0x08; }
    bool map_local_symbols() const { return r_.mapFlags & 0x10; }
    bool map_cross_reference() const { return r_.mapFlags & 0x20; }

    // The highest address of a segment space (0 CODE, 1 DATA, 2 XDATA, 4 on-chip DATA; any
    // other space the whole address space), never above the 24-bit address space.
    uint32_t max_address(int space) const;

    unsigned page_width() const { return r_.pageWidth & 0xFF; }
    unsigned page_length() const { return r_.pageLength; }
    OutputForm output_form() const;
    bool class_code_list() const { return r_.extraFlags & 0x10; }

    const RangeListNode* code_ranges() const { return r_.codeRanges; }
    const RangeListNode* data_ranges() const { return r_.dataRanges; }
    const AttributeListNode* attributes() const { return r_.attributeList; }
    const PlacementLine* code_placement() const { return r_.codeSegList; }
    const PlacementLine* data_placement() const { return r_.dataSegList; }
    const PlacementLine* xdata_placement() const { return r_.xdataSegList; }
    const PlacementLine* link_code_placement() const { return r_.linkCodeSegList; }

private:
    LinkFileSetStruct r_;
};

// Fields of an attribute list node that are given (bits of its `given` word).
inline bool alignment_given(const AttributeListNode& a) { return a.given & 0x01; }
inline bool in_page_given(const AttributeListNode& a) { return a.given & 0x02; }
inline bool pagezero_given(const AttributeListNode& a) { return a.given & 0x04; }
inline bool address_given(const AttributeListNode& a) { return a.given & 0x08; }
inline bool placement_given(const AttributeListNode& a) { return a.given & 0x10; }
inline bool pagezero_value(const AttributeListNode& a) { return a.pageZero & 0x01; }
