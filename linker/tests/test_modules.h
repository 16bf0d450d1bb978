// Small modules the linker tests share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "module_builder.h"

// A module with one 4-byte CODE segment that needs the CODE symbol `callee`.
ModuleBuilder caller(const std::string& name, const std::string& callee,
                     uint8_t kind = MODULE_KIND_ASM);

// A module with one 2-byte CODE segment that defines the CODE symbol `symbol` at its start.
ModuleBuilder definer(const std::string& name, const std::string& symbol,
                      uint8_t kind = MODULE_KIND_ASM);

// `record` with its checksum byte made right again after a change.
std::vector<uint8_t> with_checksum(std::vector<uint8_t> record);

// `module` with `record` put in before its record number `index` (0 the header).
std::vector<uint8_t> insert_record(std::vector<uint8_t> module, std::size_t index,
                                   const std::vector<uint8_t>& record);

// The byte offset of each record of a record file.
std::vector<std::size_t> record_offsets(const std::vector<uint8_t>& bytes);

// A member of a test library: its module and the public names its dictionary entry lists.
struct LibraryMember {
    std::string name;
    ModuleBuilder module;
    std::vector<std::string> publics;
};

// A library as the librarian lays it out: header, version record, the members back to back,
// then one dictionary record.
std::vector<uint8_t> library_bytes(const std::vector<LibraryMember>& members);
