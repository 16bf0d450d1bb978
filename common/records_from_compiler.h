// The records of the tools around the C compiler for one source, taken from the filled compiler
// record so that callbacks, models, registers, chip and names agree along the chain: the
// preprocessor before the compiler, the optimizer and the assembler after it. Both hosts fill
// the compiler record from their own options and then take these from it; the file-name words
// are left to the host.
#pragma once

#include "record_lists.h"
#include "records.h"

// `defines` is the host's macro list for the source; the include path is the compiler
// record's own string.
CppFileSetStruct compiled_preprocessor_record(const CompileFileSetStruct& compiler,
                                              const char* defines);

OptFileSetStruct compiled_optimizer_record(const CompileFileSetStruct& compiler);

// The listing gets the date, paging, symbol and title bits but not bit 2, which writes it: the
// host adds that bit when it writes a listing. The module and segment names are copies kept
// in `storage`; `optimizeFlags` is 0.
AsmFileSetStruct compiled_assembler_record(const CompileFileSetStruct& compiler,
                                           RecordStorage& storage);

// Bit 2 of `listingFlags`: the assembler writes the listing.
inline constexpr uint32_t kAsmListingWritten = 1u << 2;
