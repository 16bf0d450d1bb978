// Filling the linker record from Fambry's options.
#include "link_record.h"

#include "targets.h"

namespace {

// Fills the linker's record from Fambry's options. Names and address ranges go into node chains
// and the built texts into storage_, and the record gets pointers to them, so the chains are
// filled before their heads are read. The constants here are the bits that the options are turned
// into.
constexpr uint32_t kLinkCaseSensitive = 1u << 0;
constexpr uint32_t kLinkWarnDuplicates = 1u << 1;
constexpr uint32_t kLinkBestFit = 1u << 2;
constexpr uint32_t kLinkOverlap = 1u << 3;

constexpr uint32_t kAbsAutoMake = 1u << 0;
constexpr uint32_t kAbsDebugBits = 0x1E;       // debug, lines, publics, locals
constexpr uint32_t kMapFull = 0x3F;
constexpr uint32_t kMapReduced = 0x38;         // publics, locals, cross reference
// Set in kMapFull (0x3F) but not in kMapReduced (0x38, bits 3 to 5), so a map file is named only
// with /Lprint.
constexpr uint32_t kMapFileOn = 1u << 1;

}  // namespace

FambryLinkRecord::FambryLinkRecord(const FambryOptions& options, MsgOutCallback msg_out)
{
    for (const std::string& name : options.objects)
        storage_.append_name(objects_, name);
    for (const std::string& name : options.libraries)
        storage_.append_name(libraries_, name);
    storage_.append_range(code_ranges_, 0, kMaxCodeAddress);
    storage_.append_range(data_ranges_, 0, kMaxDataAddress);

    // Both endings are four characters long, which the map name below relies on: "prog.hex" is cut
    // to "prog" and becomes "prog.map".
    std::string output = options.output_base + (options.hex_output ? ".hex" : ".abs");
    record_.msgOut = msg_out;
    record_.update = nullptr;
    record_.objectList = objects_.head();
    record_.libraryList = libraries_.head();
    record_.outputFile = storage_.keep(output);
    record_.mapFlags = options.full_map ? kMapFull : kMapReduced;
    if (record_.mapFlags & kMapFileOn)
        record_.mapFile = storage_.keep(output.substr(0, output.size() - 4) + ".map");
    // The case bit has the opposite sense of its option: no switches give 1, /Gcaseno with /Gdup
    // gives 2.
    record_.linkFlags = (options.case_insensitive ? 0 : kLinkCaseSensitive) |
                        (options.warn_duplicates ? kLinkWarnDuplicates : 0) |
                        (options.best_fit ? kLinkBestFit : 0) | (options.overlap ? kLinkOverlap : 0);
    record_.libraryPath = storage_.keep(kFambryLibraryPath);
    record_.codeMax = kMaxCodeAddress;
    record_.dataMax = kMaxDataAddress;
    record_.xdataMax = kMaxXDataAddress;
    record_.dataOnChipMax = kMaxOnChipDataAddress;
    record_.codeRanges = code_ranges_.head();
    record_.dataRanges = data_ranges_.head();
    // With /Gamake the flags are 0x1F for the absolute form and 0x01 for hex, which drops the
    // debug bits.
    record_.absFlags = (options.auto_make ? kAbsAutoMake : 0) |
                       (options.hex_output ? 0 : kAbsDebugBits);
    record_.outputFormat = options.hex_output ? LINK_OUT_HEX : LINK_OUT_ABSOLUTE;
    record_.pageWidth = 80;
    record_.pageLength = 60;
}
