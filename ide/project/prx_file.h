// The project file (.prx): a 103-byte head of three NUL-terminated texts (magic, title,
// warning), then the project in archive form. The title decides the body's layout: any title
// other than this system's own is read as the earlier layout. Files of the previous format,
// which the converter turns into this one, begin with a length byte and "212".
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "prj_info.h"

inline constexpr std::string_view PRX_MAGIC = "KRXA 300";
inline constexpr std::string_view PRX_TITLE = "Korvantis XA Project File, Format Version 3.01";
inline constexpr std::string_view PRX_WARNING = "!!!!!!!!!!!!!DON'T EDIT THIS FILE!!!!!!!!!!!!!";

inline constexpr std::size_t kPrxMagicSize = 9;     // each field holds its text and a NUL
inline constexpr std::size_t kPrxTitleSize = 47;
inline constexpr std::size_t kPrxWarningSize = 47;
inline constexpr std::size_t kPrxHeaderSize = kPrxMagicSize + kPrxTitleSize + kPrxWarningSize;

// What DetectProjectFormat tells of a file.
enum ProjectFormat : int {
    kUnknownProjectFormat = 0,
    kPreviousProjectFormat = 1,   // bytes 1 to 3 are "212"
    kCurrentProjectFormat = 2,    // begins with the magic
};

// 0 when the text, up to its NUL or the end of the field, is this system's title; 1 otherwise.
int CompareProjectTitle(std::string_view title_field);

// The format of the file at `path`; a file that can't be read or is too short is unknown.
int DetectProjectFormat(const std::string& path);

// The whole file for `project`: the head and the body in the current layout.
std::vector<std::uint8_t> StoreProjectFile(CPrjInfo& project);

// Reads a whole file into `project`, which should be empty. A head shorter than 103 bytes, a
// body that ends early or holds a form the archive never writes throws CArchiveException;
// `project` is then half filled and must be dropped.
void LoadProjectFile(std::span<const std::uint8_t> file, CPrjInfo& project);
