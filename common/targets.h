// Target codes and default segment names shared by the records, the hosts' predefined macros,
// the compiler and the assembler, so that compiled and hand-written modules meet in the same
// segments.
#pragma once

#include <string_view>

enum ChipCode : int { CHIP_XAG3 = 1, CHIP_XAS3 = 2, CHIP_XAH4 = 3 };
enum CodeModelCode : int { CODE_SMALL = 2, CODE_LARGE = 4, CODE_HUGE = 5 };
enum DataModelCode : int {
    DATA_TINY = 1,
    DATA_SMALL = 2,
    DATA_MEDIUM = 3,
    DATA_LARGE = 4,
    DATA_HUGE = 5,
};

// Version value that the predefined macros "__VELCOR__", "__GRENLOW__" and "__KORVANTIS__"
// carry, formatted with "%x" so that they read 301.
constexpr int kToolVersionValue = 0x301;

inline constexpr std::string_view kSegText = "?TEXT";
inline constexpr std::string_view kSegCode = "?CODE";
inline constexpr std::string_view kSegData = "?DATA";
inline constexpr std::string_view kSegDData = "?DDATA";
inline constexpr std::string_view kSegXData = "?XDATA";
inline constexpr std::string_view kSegBData = "?BDATA";
inline constexpr std::string_view kSegBit = "?BIT";
inline constexpr std::string_view kSegBss = "?BSS";
inline constexpr std::string_view kSegFarCode = "?FARCODE";
inline constexpr std::string_view kSegFarData = "?FARDATA";
inline constexpr std::string_view kSegInit = "?INIT";
inline constexpr std::string_view kSegStack = "?STACK";
inline constexpr std::string_view kSegHeap = "?HEAP";
inline constexpr std::string_view kSegFarHeap = "?FARHEAP";

// Highest address of each XA memory space, as the hosts pass them to the linker: CODE, DATA,
// XDATA and the on-chip (directly addressable) part of DATA.
constexpr unsigned kMaxCodeAddress = 0xFFFFFF;
constexpr unsigned kMaxDataAddress = 0xFFFFFF;
constexpr unsigned kMaxXDataAddress = 0xFFFF;
constexpr unsigned kMaxOnChipDataAddress = 0x3FF;
