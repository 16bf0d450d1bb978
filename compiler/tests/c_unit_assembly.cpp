/*
 * Fills one request record from the caller's paths and data model, then returns the result of the
 * assembler entry called through the tool loader.
 */
#include "c_unit_assembly.h"

#include "host_capture.h"
#include "tool_entries.h"
#include "tool_loader.h"

int assemble_c_unit(const ScratchDir& dir, const std::string& source, const std::string& name,
                    const std::string& side_file, int data_model)
{
    // The record keeps bare pointers into these strings, so they must outlive the call.
    std::string src = (dir / source).string(), obj = (dir / (name + ".obj")).string();
    std::string dbg = side_file.empty() ? "" : (dir / side_file).string();
    AsmFileSetStruct r{};
    r.msgOut = capture_msg_out;
    r.update = capture_update;
    r.sourceFile = src.c_str();
    r.objectFile = obj.c_str();
    // Null, not an empty path, when no side file is named.
    r.debugFile = side_file.empty() ? nullptr : dbg.c_str();
    r.asmFlags = ASM_CASE_SENSITIVE;   // C names keep their case
    r.codeModel = 2;
    r.dataModel = data_model;
    // The shift binds first: 16 | 2560 gives 0x0A10.
    r.registerCount = 16 | 10 << 8;
    r.objectFlags = 0x0A;
    unsigned errors = 0, warnings = 0;
    return call_tool_in<AsmCompileEntry>(XA_BIN_DIR, tool_bindings::kAssembler,
                                         [](const std::string&) {}, r, &errors, &warnings);
}
