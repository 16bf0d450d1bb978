// The project-wide groups in file order. The address maps and the segment and attribute lists
// are built from their texts and replace the option set's own.
#include "project_groups.h"

#include "code_maps.h"
#include "group_fields.h"
#include "range_reader.h"
#include "tool_groups.h"

namespace {

using L = CLinkerSettings;
using Lib = CLibrarySettings;

// The first number in a row is a flag's index, not its bit position. In the test files 0x12 stands
// for flags 0 and 3, so flag n sits at bit n + 1.
constexpr FlagBit<L> kLinkerGeneralFlags[] = {
    {0, &L::SetCaseSensitive}, {1, &L::SetWarnDuplicateLibSymbols}, {2, &L::SetBestFit},
    {3, &L::SetOverlapCodeData}};
constexpr FlagBit<L> kAbsoluteFlags[] = {
    {0, &L::SetAbsAutoDependency}, {1, &L::SetAbsDebugInfo}, {2, &L::SetAbsLineNumbers},
    {3, &L::SetAbsPublicSymbols}, {4, &L::SetAbsLocalSymbols}};
constexpr FlagBit<L> kMapFileFlags[] = {
    {0, &L::SetListMemoryMap}, {1, &L::SetGenerateListing}, {2, &L::SetListLineNumbers},
    {3, &L::SetListPublicSymbols}, {4, &L::SetListLocalSymbols}, {5, &L::SetListXref}};
constexpr FlagBit<Lib> kLibrarianFlags[] = {
    {0, &Lib::SetCaseSensitive}, {1, &Lib::SetWarnDuplicates}, {2, &Lib::SetListFile},
    {3, &Lib::SetIncludePublics}, {4, &Lib::SetStripDebug}};
constexpr FlagBit<CMakeSettings> kMakeFlags[] = {{0, &CMakeSettings::SetAutoDependencies}};

void read_linker_general(OldFileReader& in, L& set)
{
    read_flags<L>(in, set, kLinkerGeneralFlags);
    // The maxima are copied whole: they are addresses, not 16-bit limits.
    for (void (L::*setter)(std::uint32_t) : {&L::SetMaxCode, &L::SetMaxData, &L::SetMaxXData,
                                             &L::SetMaxDataOnChip})
        if (auto maximum = in.u32())
            (set.*setter)(*maximum);
    // Four texts without a new setting stand between the maxima and the ranges; if they were not
    // passed over, the first of them would be taken for the code ranges.
    in.skip_texts(4);
    // A text that is present but empty or malformed still calls the setter, with an empty map;
    // only a read past the end keeps the map the project had.
    if (auto ranges = in.text())
        set.SetCodeMap(map_from_range_text(*ranges));
    if (auto ranges = in.text())
        set.SetDataMap(CDataMap(map_from_range_text(*ranges)));
}

// CODE, DATA, XDATA and Link CODE segment locations, then the segment attributes.
void read_linker_placement(OldFileReader& in, L& set)
{
    // The four setters share one type, so a wrong order here would still compile and put segments
    // in the wrong lists.
    for (void (L::*setter)(const CSegAddrList&) :
         {&L::SetCodeSegs, &L::SetDataSegs, &L::SetXDataSegs, &L::SetLinkCodeSegs})
        if (auto text = in.text())
            (set.*setter)(CSegAddrList(std::move(*text)));
    if (auto text = in.text())
        set.SetAttrList(CAttrList(std::move(*text)));
}

void read_absolute_file(OldFileReader& in, L& set)
{
    read_flags<L>(in, set, kAbsoluteFlags);
    // The stored code is mapped, not copied: 1 gives 1, 3 gives 2, and 2 gives 0.
    if (auto format = in.u32())
        set.SetAbsFormat(abs_format_choice(*format));
    if (auto name = in.text())
        set.SetAbsFileName(std::move(*name));
    in.skip_texts(3);
}

void read_map_file(OldFileReader& in, L& set)
{
    read_flags<L>(in, set, kMapFileFlags);
    if (auto width = in.u8())
        set.SetPageWidth(*width);
    // Unlike the linker maxima, the length is cut to 16 bits: 0x10030 becomes 0x30.
    if (auto length = in.u32())
        set.SetPageLength(low_16_bits(*length));
    in.skip_texts(2);
}

void read_librarian(OldFileReader& in, Lib& set)
{
    read_flags<Lib>(in, set, kLibrarianFlags);
    in.skip_texts(1);
}

void read_make(OldFileReader& in, CMakeSettings& set)
{
    read_flags<CMakeSettings>(in, set, kMakeFlags);
    // Both make choices are stored by number without a mapping, and a value above 0x7FFFFFFF turns
    // negative.
    if (auto break_on = in.u32())
        set.SetBreakOn(static_cast<std::int32_t>(*break_on));
    if (auto after_compile = in.u32())
        set.SetAfterCompile(static_cast<std::int32_t>(*after_compile));
}

// Include path, library path, output directory, source directory: the old order.
void read_directories(OldFileReader& in, CCommonPrjSettings& settings)
{
    for (void (CCommonPrjSettings::*setter)(std::string) :
         {&CCommonPrjSettings::SetIncludePath, &CCommonPrjSettings::SetLibraryPath,
          &CCommonPrjSettings::SetOutputDir, &CCommonPrjSettings::SetSourceDir})
        if (auto dir = in.text())
            (settings.*setter)(std::move(*dir));
}

}  // namespace

// The format has no tags or group lengths, so each call must consume exactly its own group for the
// next one to start in the right place.
void read_project_settings(OldFileReader& in, CCommonPrjSettings& settings)
{
    read_compiler_groups(in, settings.CompilerSettings);
    read_linker_general(in, settings.LinkerSettings);
    read_linker_placement(in, settings.LinkerSettings);
    read_absolute_file(in, settings.LinkerSettings);
    read_map_file(in, settings.LinkerSettings);
    read_assembler_groups(in, settings.AsmSettings);
    read_librarian(in, settings.LibrarySettings);
    read_make(in, settings.MakeSettings);
    // These texts stand between the make group and the directories; a wrong count would shift the
    // directories, for example turning a skipped text into the include path.
    in.skip_texts(16);
    read_directories(in, settings);
    skip_unused_group(in);
}
