// The two texts the compiler writes for a unit: the functions' code, gathered while the unit is
// parsed, and the assembly file, written whole at the unit's end. The writing primitives print to
// whichever of the two is current, so that one set of primitives serves both.
#pragma once

#include <string>

struct AssemblyText {
    enum class Target { kCode, kAssembly };

    std::string code;        // the functions' text, appended to the assembly file at its end
    std::string assembly;    // the assembly file of the unit
    Target current = Target::kCode;

    std::string& out() { return current == Target::kCode ? code : assembly; }
};
