// Test support: absolute files as the linker writes them in its record form (a module header
// of kind 1 named after the output, the version record, the records of the link, and a module
// end naming the output again), and the debug records they carry, built field by field, so
// that the utilities that read absolute files are tested before the linker exists.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "object_format.h"
#include "object_record.h"

// One symbol item of a debug-items record of subtype 0, 1 or 2.
struct DebugSymbolSpec {
    uint16_t segment_id = 0;
    uint8_t space = SYMSPACE_CODE;
    uint32_t value = 0;
    uint16_t type_index = 0;
    std::string name;
};

// One item of a line-number record (subtype 3).
struct DebugLineSpec {
    uint16_t segment_id = 0;
    uint32_t offset = 0;
    uint32_t line = 0;
};

// One member entry of a type record: its fixed bytes, then its counted name.
struct TypeMemberSpec {
    std::vector<uint8_t> fixed;
    std::string name;
};

// A type record: the head, the counted type name, the bytes that follow the name for some
// kinds, then the member entries. The member count byte is the number of members given.
struct TypeDefSpec {
    uint16_t type_index = 0;
    uint16_t second_word = 0;
    uint8_t kind = 1;
    std::string name;
    std::vector<uint8_t> after_name;
    std::vector<TypeMemberSpec> members;
};

std::vector<uint8_t> content_record(uint16_t segment_id, uint32_t address,
                                    const std::vector<uint8_t>& data);
std::vector<uint8_t> scope_record(uint8_t block_type, std::string_view name,
                                  uint8_t origin = ORIGIN_C);
std::vector<uint8_t> debug_symbols_record(uint8_t subtype,
                                          const std::vector<DebugSymbolSpec>& items);
std::vector<uint8_t> debug_lines_record(const std::vector<DebugLineSpec>& items);
std::vector<uint8_t> type_def_record(const TypeDefSpec& spec);

class AbsoluteFileBuilder {
public:
    // `output_name` is the name the linker writes into the head and end records.
    explicit AbsoluteFileBuilder(std::string output_name);

    // Any record, placed after the head in the order given.
    AbsoluteFileBuilder& record(std::vector<uint8_t> raw);
    AbsoluteFileBuilder& content(uint32_t address, const std::vector<uint8_t>& data,
                                 uint16_t segment_id = 1);

    std::vector<uint8_t> bytes() const;
    void write(const std::filesystem::path& path) const;

private:
    std::string name_;
    std::vector<std::vector<uint8_t>> records_;
};

// The records of a file, each whole as it stands (for tests that compare record by record).
std::vector<std::vector<uint8_t>> split_records(const std::vector<uint8_t>& bytes);
