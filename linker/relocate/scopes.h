// Scope records in pass 5. A module-begin scope gives the module its name, and two modules of
// one name are warned about; every scope record ends the held content, and goes to the output
// with the debug information.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "read/modules.h"
#include "object_record.h"

struct LinkRun;

// How many modules of the link bear each name, so that a module renamed by its scope learns
// in constant time how many others share the new name.
class ModuleNames {
public:
    // The modules other than the renamed one that bear `name` when `module` takes it.
    std::size_t rename(const LinkRun& run, LinkModule& module, const std::string& name);

private:
    std::unordered_map<std::string, std::size_t> count_;
    bool counted_ = false;
};

void read_scope_record(LinkRun& run, LinkModule& module, const ObjectRecord& record);
