// Test support for the end-to-end tests: one scratch folder in which the real programs of
// build/bin run as a user runs them (grenlow and fambry with an argument vector, no shell), the
// librarian and the hex converter are called through the hosts' loader, and what they wrote is
// read back as text, as object records or as a program for the simulator.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "object_record.h"
#include "run_program.h"
#include "scratch_dir.h"
#include "simulator.h"

// What a tool library reported through its message callback, one line per message.
struct ToolCall {
    int result = -1;
    std::string messages;
};

class Toolchain {
public:
    // Writes `text` to `name` in the scratch folder (creating its folders).
    void write(std::string_view name, std::string_view text) const;
    // Copies the named files from the tests' data folder into the scratch folder.
    void copy_data(const std::vector<std::string>& names) const;
    // Copies every .asm and .inc file of `folder` into the scratch folder.
    void copy_sources(const std::filesystem::path& folder) const;

    ProgramRun grenlow(const std::vector<std::string>& args) const;
    ProgramRun fambry(const std::vector<std::string>& args) const;
    // grenlow on `sources`; a failed assembly fails the test.
    void assemble(const std::vector<std::string>& sources,
                  const std::vector<std::string>& switches = {}) const;

    // The library `library`, created and then filled with `members` (object files) in that
    // order by the librarian.
    ToolCall make_library(const std::string& library,
                          const std::vector<std::string>& members) const;
    // The librarian's extract command: the member `module` of `library` into `target`.OBJ.
    ToolCall extract_member(const std::string& library, const std::string& module,
                            const std::string& target) const;
    // The hex converter's Intel hex file `hex` of the absolute file `absolute`.
    ToolCall convert_to_hex(const std::string& absolute, const std::string& hex) const;
    // The stripper on `file`, which it rewrites without its debug records.
    ToolCall strip(const std::string& file) const;
    // The optimizer's text `output` of the assembly text `input`, with the optimize flags
    // `optimize_flags` and identifiers keeping their case.
    ToolCall optimize(const std::string& input, const std::string& output,
                      uint32_t optimize_flags) const;

    bool exists(std::string_view name) const;
    std::string text(std::string_view name) const;
    std::vector<ObjectRecord> records(std::string_view name) const;
    std::vector<std::string> entries() const { return dir_.entries(); }
    std::filesystem::path path(std::string_view name) const { return dir_ / name; }

    // Loads the Intel hex file `name` into `sim`, resets it and runs it to its stop.
    xasim::StopInfo run(xasim::Simulator& sim, std::string_view name,
                        uint64_t step_limit = 1'000'000) const;

private:
    ScratchDir dir_;
};

// The records of `type` among `records`.
std::vector<ObjectRecord> records_of_type(const std::vector<ObjectRecord>& records, uint8_t type);

// The names of the segments defined in an object module, in their order.
std::vector<std::string> segment_names(const std::vector<ObjectRecord>& records);

// The data bytes of the content records of `records`, in order, for comparing code.
std::vector<uint8_t> content_bytes(const std::vector<ObjectRecord>& records);

// The value of a symbol as the symbol table of a printed map lists it ("C:00002C     Local
// table" gives 0x2C for "table"), or -1 when the map does not list it.
long map_symbol_value(const std::string& map, char space, std::string_view kind,
                      std::string_view name);
