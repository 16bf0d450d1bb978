// The one entry of every tool library, declared as the library exports it. Entries with C
// linkage are looked up by their plain name; the others by the name that encodes their
// argument types, which is written once here, beside the declaration it encodes, and checked
// against the real export by the tests.
#pragma once

#include "convert_err_info.h"
#include "records.h"

#define XA_TOOL_ENTRY __attribute__((visibility("default")))

extern "C" {
XA_TOOL_ENTRY int AsmCompileExported(AsmFileSetStruct record, unsigned* errors,
                                     unsigned* warnings);
XA_TOOL_ENTRY int VivavurIZE(CompileFileSetStruct record, unsigned* errors, unsigned* warnings);
XA_TOOL_ENTRY int AsmOptimizeExported(OptFileSetStruct record, unsigned* errors,
                                      unsigned* warnings);
XA_TOOL_ENTRY int CppCompExported(CppFileSetStruct record, unsigned* errors, unsigned* warnings);
XA_TOOL_ENTRY int mainfunc(int argc, char** argv);
// The outside Embedded C++ translator: `Convert` translates what its arguments name and answers
// 0 on success; `GetErrInfo` then copies at most `max` message records and answers how many.
XA_TOOL_ENTRY int Convert(int argc, char** argv);
XA_TOOL_ENTRY int GetErrInfo(ConvertErrInfo* records, int max);
}

XA_TOOL_ENTRY ExitCode LinkExported(LinkFileSetStruct record, unsigned int* errors,
                                    unsigned int* warnings);
XA_TOOL_ENTRY ExitCode LibExported(LibFileSetStruct record, unsigned int* errors,
                                   unsigned int* warnings);
XA_TOOL_ENTRY ExitCode StripExported(ConvFileSetStruct record);
XA_TOOL_ENTRY ExitCode PalloryExported(ConvFileSetStruct record);
XA_TOOL_ENTRY int ConvertToNewFormat(char* projectPath, char* errorText);

inline constexpr const char* kLinkExportedName = "_Z12LinkExported17LinkFileSetStructPjS0_";
inline constexpr const char* kLibExportedName = "_Z11LibExported16LibFileSetStructPjS0_";
inline constexpr const char* kStripExportedName = "_Z13StripExported17ConvFileSetStruct";
inline constexpr const char* kPalloryExportedName = "_Z15PalloryExported17ConvFileSetStruct";
inline constexpr const char* kConvertToNewFormatName = "_Z18ConvertToNewFormatPcS_";

// Types through which hosts call the entries they look up.
using AsmCompileEntry = decltype(&AsmCompileExported);
using CompileEntry = decltype(&VivavurIZE);
using OptimizeEntry = decltype(&AsmOptimizeExported);
using PreprocessEntry = decltype(&CppCompExported);
using NameFixEntry = decltype(&mainfunc);
using LinkEntry = decltype(&LinkExported);
using LibEntry = decltype(&LibExported);
using ConvEntry = decltype(&StripExported);
using ConvertProjectEntry = decltype(&ConvertToNewFormat);
using TranslateEntry = decltype(&Convert);
using TranslatorInfoEntry = decltype(&GetErrInfo);
