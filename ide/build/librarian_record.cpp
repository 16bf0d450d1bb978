// Filling the librarian's and the stripper's records.
#include "librarian_record.h"

#include "flag_bits.h"

LibFileSetStruct fill_librarian_record(const CLibrarySettings& settings,
                                       const HostCallbacks& callbacks)
{
    constexpr uint32_t kCreateOverExisting = 1u << 2;
    // Starts zeroed, so the library name, add list and command stay empty until BuildLibrary sets
    // them.
    LibFileSetStruct lib{};
    lib.msgOut = callbacks.msgOut;
    lib.update = callbacks.update;
    // With case-sensitive names on and the duplicate warning off the word is 2 | 4 = 6; with both
    // on it is 14.
    lib.libFlags = bit(settings.GetCaseSensitive(), 1) | kCreateOverExisting |
                   bit(settings.GetWarnDuplicates(), 3);
    lib.listFlags = bit(settings.GetListFile(), 0) | bit(settings.GetIncludePublics(), 1);
    return lib;
}

ConvFileSetStruct fill_conversion_record(const HostCallbacks& callbacks, const char* input,
                                         const char* output)
{
    ConvFileSetStruct conv{};
    conv.msgOut = callbacks.msgOut;
    conv.update = callbacks.update;
    // The record keeps the caller's pointers, so both strings must outlive the tool's call.
    conv.inputFile = input;
    conv.outputFile = output;
    return conv;
}
