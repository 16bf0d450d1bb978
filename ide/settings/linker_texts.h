// The text forms of the linker page: the address texts of the maxima, and the segment location
// and attribute lists written as the user edits them.
#pragma once

#include <string>

#include "attr_list.h"
#include "seg_addr_list.h"

// Upper-cases `text` in place; true when it is 1 to 7 characters, the last "H" and the others
// hexadecimal digits ("H" alone reads as 0).
bool IsValidHexAddress(std::string& text);
// The value of an address text that passed IsValidHexAddress: its digits up to the "H".
std::uint32_t hex_address_value(const std::string& text);

// ?CODE(1000h),MYSEG(2000h.2fffh),OTHER: the entries joined by ",".
std::string FormatSegAddrList(const CSegAddrList& list);
// One statement per line: the name and the words of the attributes given.
std::string FormatAttrList(const CAttrList& list);
