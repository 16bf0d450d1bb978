// Reads a module's records one pass at a time from the bytes of its file. Every pass goes on
// where the previous one stopped; a record of a type the running pass does not take is left in
// the file and ends the module's reading for that pass. So the pass filter fixes the order in
// which a module's record types must stand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "read/library_image.h"
#include "messages.h"
#include "object_record.h"

// Passes 0 to 6 read the modules, pass 7 writes the end of the output, and pass 8 reads the
// header and dictionary records of libraries.
constexpr int kLastModulePass = 6;
constexpr int kOutputEndPass = 7;
constexpr int kLibraryPass = 8;

// True when `pass` takes records of `type`.
bool record_accepted_in_pass(uint8_t type, int pass);

enum class PassRead {
    Record,    // `record` holds a whole, checked record, or type 0 and no bytes at the end
    NotTaken,  // the next record belongs to a later pass; the source still stands before it
};

// A file's bytes and where its next record starts. A library member's bytes are those of its
// library's image, which brings each record in before the reader looks at it.
struct RecordSource {
    std::span<const uint8_t> bytes;
    std::size_t position = 0;
    LibraryImage* library = nullptr;
    std::string_view file_name;  // the object or library file, as a failed read names it
};

// Reads the next record of `source` for `pass` into `record` and moves past it. A short read
// (error 4 with the file's name; a library that no longer holds the record among them), a length of 0 that leaves
// no room for a checksum, and a checksum that does not match (error 6) stop the run.
PassRead read_pass_record(linker::Reporter& report, RecordSource& source, int pass,
                          ObjectRecord& record);
