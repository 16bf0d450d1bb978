// What the linker page's four categories show and store, without a window: the values of each
// category, loaded from the linker options, reset by its Default button and stored back with
// the checks that storing makes (maximum addresses, location and attribute texts). The texts
// of the segment location and attribute lists are written here as the user edits them.
#pragma once

#include <string>

#include "address_maxima.h"
#include "linker_settings.h"
#include "user_prompt.h"

struct LinkerGeneralValues {
    int case_sensitive;
    int warn_duplicates;
    int best_fit;
    int overlap_code_data;
    std::string max_code;        // address texts: 00FFFFh
    std::string max_data;
    std::string max_xdata;
    std::string max_on_chip_data;
};

// The texts of the Advanced category's five edits.
struct LinkerLocationTexts {
    std::string code;
    std::string data;
    std::string xdata;
    std::string link_code;
    std::string attributes;
};

struct LinkerAbsoluteValues {
    int format;                  // 0 OMF-XA, 1 Intel Hex 386, 2 AOMF-XA
    int auto_dependency;
    int debug_info;
    int public_symbols;
    int local_symbols;
    int line_numbers;
};

struct LinkerListingValues {
    int generate_listing;
    int memory_map;
    int public_symbols;
    int local_symbols;
    int line_numbers;
    int xref;
    int page_length;
    int page_width;
};

inline constexpr int kLinkerPageLengthMin = 10, kLinkerPageLengthMax = 100;
inline constexpr int kLinkerPageWidthMin = 60, kLinkerPageWidthMax = 100;

// Upper-cases `text` in place; true when it is 1 to 7 characters, the last "H" and the others
// hexadecimal digits ("H" alone reads as 0).
bool IsValidHexAddress(std::string& text);

// ?CODE(1000h),MYSEG(2000h.2fffh),OTHER: the entries joined by ",".
std::string FormatSegAddrList(const CSegAddrList& list);
// One statement per line: the name and the words of the attributes given.
std::string FormatAttrList(const CAttrList& list);

LinkerGeneralValues load_linker_general(const CLinkerSettings& set);
// The flags' defaults and the start-up maxima; the maps and lists are not touched.
void default_linker_general(LinkerGeneralValues& values, const AddressMaxima& maxima);
// An address text that fails its check is reported and the start-up maximum is stored.
void store_linker_general(const LinkerGeneralValues& values, CLinkerSettings& set,
                          const AddressMaxima& maxima, UserPrompt& prompt);

LinkerLocationTexts load_linker_locations(const CLinkerSettings& set);
// An empty text empties its list; a text that fails its check is reported and its list keeps
// its previous entries.
void store_linker_locations(const LinkerLocationTexts& texts, CLinkerSettings& set,
                            UserPrompt& prompt);

LinkerAbsoluteValues load_linker_absolute(const CLinkerSettings& set);
void default_linker_absolute(LinkerAbsoluteValues& values);
// The absolute file's name is shown only; it is never stored.
void store_linker_absolute(const LinkerAbsoluteValues& values, CLinkerSettings& set);

LinkerListingValues load_linker_listing(const CLinkerSettings& set);
void default_linker_listing(LinkerListingValues& values);
void store_linker_listing(const LinkerListingValues& values, CLinkerSettings& set);
