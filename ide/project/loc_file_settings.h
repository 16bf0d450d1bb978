// A source file's own assembler and compiler options. The build takes an option category from
// here when the category's override flag is set in the file's set, and from the project's set
// otherwise. A category's values stay here whatever its flag, so clearing the flag and setting
// it again brings the file's own values back.
#pragma once

#include "archive.h"
#include "assembler_settings.h"
#include "compiler_settings.h"
#include "option_archive.h"

class CLocFileSettings {
public:
    CAssemblerSettings AsmSettings;
    CCompilerSettings CompilerSettings;

    // The assembler set, then the compiler set, each with its override flags.
    void Serialize(CArchive& ar)
    {
        SerializeOptionSet(ar, AsmSettings, OverrideFlags::Included);
        SerializeOptionSet(ar, CompilerSettings, OverrideFlags::Included);
    }
};
