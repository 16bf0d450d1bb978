// The "Assembler" page: a category container over an assembler option set with the General,
// Advanced, Object, Listing and Names categories. `per_file` makes it edit a file's own set.
#pragma once

#include "assembler_settings.h"
#include "category_container.h"

class CAssemblerPropertyPage : public CCategoryContainer {
public:
    static constexpr std::uint16_t kTemplateId = 4109;
    enum CategoryIndex { kGeneral, kAdvanced, kObject, kListing, kNames };

    CAssemblerPropertyPage(CAssemblerSettings& set, bool per_file, const SettingsHost& host);
};
