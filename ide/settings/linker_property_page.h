// The "Linker" page of the project sheet: a category container over the project's linker
// options with the General, Advanced, Absolute and Listing categories.
#pragma once

#include "category_container.h"
#include "linker_page_context.h"
#include "linker_settings.h"

class CLinkerPropertyPage : public CCategoryContainer {
public:
    static constexpr std::uint16_t kTemplateId = 4108;
    enum CategoryIndex { kGeneral, kAdvanced, kAbsolute, kListing };

    // `context` must outlive the page.
    CLinkerPropertyPage(CLinkerSettings& set, const LinkerPageContext& context,
                        const SettingsHost& host);
};
