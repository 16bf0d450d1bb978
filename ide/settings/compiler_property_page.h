// The "Compiler" page: a category container over a compiler option set with the General, Code
// Generation, Advanced Code Generation, Optimization, Object and Names categories. `per_file`
// makes it edit a file's own set.
#pragma once

#include "category_container.h"
#include "compiler_settings.h"

class CCompilerPropertyPage : public CCategoryContainer {
public:
    static constexpr std::uint16_t kTemplateId = 4107;
    enum CategoryIndex { kGeneral, kCodeGen, kAdvCodeGen, kOptimization, kObject, kNames };

    CCompilerPropertyPage(CCompilerSettings& set, bool per_file, const SettingsHost& host);
};
