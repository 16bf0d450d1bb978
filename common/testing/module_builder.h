// Test support: builds object modules record by record, in the order readers require, so that
// the linker's, the librarian's and the utilities' tests start from modules written exactly as
// the assembler writes them, and can damage them on purpose.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "object_format.h"
#include "object_record.h"

struct SegmentSpec {
    uint16_t id = 1;
    std::string name;
    uint8_t space = SPACE_CODE;
    uint8_t combine = COMBINE_PUBLIC;
    uint8_t alignment = ALIGN_BYTE;
    uint8_t addressing = ADDRESSING_NONE;
    uint8_t in_page = INPAGE_NONE;
    uint8_t flags = SEGFLAG_RELOCATABLE;
    uint32_t address = 0;   // of an absolute segment
    uint32_t size = 0;
    uint8_t placement = PLACE_NONE;
};

struct FixupStep {
    uint8_t operation;
    std::optional<uint32_t> operand;  // written with tag 5 when present, tag 1 otherwise
};

struct FixupSpec {
    uint8_t flags = FIXUP_FLAG_SEGMENT;
    uint8_t type = FIXUP_WORD;
    uint8_t bias = 0;
    uint16_t position = 7;            // within the content body; data begin at 7
    uint16_t reference = 1;
    std::vector<FixupStep> steps;     // the end entry is added
};

class ModuleBuilder {
public:
    explicit ModuleBuilder(std::string name, uint8_t kind = MODULE_KIND_ASM);

    ModuleBuilder& segment(const SegmentSpec& spec);
    ModuleBuilder& group(const std::string& name, const std::vector<uint16_t>& members);
    ModuleBuilder& external(uint16_t index, uint8_t space, const std::string& name);
    ModuleBuilder& public_symbol(uint16_t segment_id, uint8_t space, uint32_t value,
                                 const std::string& name);
    // A content record and, when fixups are given, the fixup record behind it.
    ModuleBuilder& content(uint16_t segment_id, uint32_t offset, const std::vector<uint8_t>& data,
                           const std::vector<FixupSpec>& fixups = {});
    // A record placed among the contents as it stands (debug items, scopes, damaged records).
    ModuleBuilder& body_record(std::vector<uint8_t> raw);
    // Replaces the version record (a bad version, for example).
    ModuleBuilder& version(std::vector<uint8_t> raw);

    // The whole module: header, version, segment, group, external and public definitions,
    // module-begin scope, contents, module-end scope, module end.
    std::vector<uint8_t> bytes() const;
    void write(const std::filesystem::path& path) const;

private:
    std::string name_;
    uint8_t kind_;
    std::vector<uint8_t> version_;
    std::vector<SegmentSpec> segments_;
    std::vector<std::vector<uint8_t>> groups_;  // group entries
    std::vector<std::vector<uint8_t>> externals_;
    std::vector<std::vector<uint8_t>> publics_;
    std::vector<std::vector<uint8_t>> body_;
};

// The module header and the module end, as both builders write them.
std::vector<uint8_t> module_header_record(uint8_t kind, std::string_view name);
std::vector<uint8_t> module_end_record(std::string_view name);

// A fixup record holding the given items (exposed for tests that build damaged ones).
std::vector<uint8_t> fixup_record(const std::vector<FixupSpec>& fixups);
std::vector<uint8_t> fixup_item(const FixupSpec& fixup);

void write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> read_file(const std::filesystem::path& path);
