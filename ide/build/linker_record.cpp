// Filling the linker record from the linker option set.
#include "linker_record.h"

#include "flag_bits.h"
#include "kernel/paths.h"

namespace {

// Translates the project's linker settings into the flat record the linker reads. The constructor
// packs switches into flag words, copies the limits, and keeps names and lists in the object's own
// storage, so the record's pointers last as long as the object. Objects and libraries are appended
// afterwards, each addition refreshing the list head in the record.
uint32_t link_flags(const CLinkerSettings& s)
{
    return bit(s.GetCaseSensitive(), 0) | bit(s.GetWarnDuplicateLibSymbols(), 1) |
           bit(s.GetBestFit(), 2) | bit(s.GetOverlapCodeData(), 3);
}

uint32_t abs_flags(const CLinkerSettings& s)
{
    return bit(s.GetAbsAutoDependency(), 0) | bit(s.GetAbsDebugInfo(), 1) |
           bit(s.GetAbsLineNumbers(), 2) | bit(s.GetAbsPublicSymbols(), 3) |
           bit(s.GetAbsLocalSymbols(), 4);
}

uint32_t map_flags(const CLinkerSettings& s)
{
    // Each switch has its own bit, so the memory map and cross-reference alone give 0x01 | 0x20 =
    // 0x21.
    return bit(s.GetListMemoryMap(), 0) | bit(s.GetGenerateListing(), 1) |
           bit(s.GetListLineNumbers(), 2) | bit(s.GetListPublicSymbols(), 3) |
           bit(s.GetListLocalSymbols(), 4) | bit(s.GetListXref(), 5);
}

}  // namespace

uint32_t link_output_format(int abs_format)
{
    switch (abs_format) {
    case ABS_FORMAT_OMF: return LINK_OUT_ABSOLUTE;
    case ABS_FORMAT_HEX: return LINK_OUT_HEX;
    case ABS_FORMAT_AOMF: return LINK_OUT_ASCII;
    default: return 0;
    }
}

ProjectLinkRecord::ProjectLinkRecord(const CPrjInfo& project, const std::string& library_path,
                                     const HostCallbacks& callbacks)
{
    const CLinkerSettings& s = project.Settings.LinkerSettings;
    RecordStorage& strings = Storage.Strings();
    Link.msgOut = callbacks.msgOut;
    Link.update = callbacks.update;
    // Must be set before the output name is chosen, since that choice reads it back. Position 2
    // gives the ASCII form and so the hex name, as does an unknown position, whose format is 0.
    Link.outputFormat = link_output_format(s.GetAbsFormat());
    // The record form goes to the ".abs" name, every other form to the ".hex" name.
    const std::string& output =
        Link.outputFormat == LINK_OUT_ABSOLUTE ? project.GetAbsFile() : project.GetHexFile();
    Link.outputFile = strings.keep(kernel::full_path(output));
    Link.mapFile = strings.keep(kernel::full_path(project.GetMapFile()));
    Link.linkFlags = link_flags(s);
    Link.libraryPath = strings.keep(library_path);
    Link.codeMax = s.GetMaxCode();
    Link.dataMax = s.GetMaxData();
    Link.xdataMax = s.GetMaxXData();
    Link.dataOnChipMax = s.GetMaxDataOnChip();
    // The settings must hold every map and list used here, because their pointers are dereferenced
    // without a test.
    Link.codeRanges = range_list(*s.GetCodeMap(), Storage);
    Link.dataRanges = range_list(*s.GetDataMap(), Storage);
    Link.attributeList = attribute_list(*s.GetAttrList(), Storage);
    Link.codeSegList = placement_list(*s.GetCodeSegs(), Storage);
    Link.dataSegList = placement_list(*s.GetDataSegs(), Storage);
    Link.xdataSegList = placement_list(*s.GetXDataSegs(), Storage);
    Link.linkCodeSegList = placement_list(*s.GetLinkCodeSegs(), Storage);
    Link.absFlags = abs_flags(s);
    Link.mapFlags = map_flags(s);
    // Only the low eight bits are kept: 132 stays 132, while 256 becomes 0.
    Link.pageWidth = s.GetPageWidth() & 0xFF;
    Link.pageLength = s.GetPageLength();
}

void ProjectLinkRecord::AddObject(const std::string& path)
{
    Storage.Strings().append_name(Objects, path);
    // The head is null until the first append; later appends go to the end and leave it unchanged.
    Link.objectList = Objects.head();
}

void ProjectLinkRecord::AddLibrary(const std::string& path)
{
    Storage.Strings().append_name(Libraries, path);
    Link.libraryList = Libraries.head();
}
