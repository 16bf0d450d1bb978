// The assembler page's categories, in combo order.
#include "assembler_property_page.h"

#include "assembler_advanced_page.h"
#include "assembler_general_page.h"
#include "assembler_listing_page.h"
#include "names_page.h"
#include "object_page.h"

CAssemblerPropertyPage::CAssemblerPropertyPage(CAssemblerSettings& set, bool per_file,
                                               const SettingsHost& host)
    : CCategoryContainer(kTemplateId, 2115, 2123, host)
{
    AddCategory("General", CAssemblerGeneralPage::kTemplateId,
                [&set, per_file, &host] { return new CAssemblerGeneralPage(set, per_file, host); });
    AddCategory("Advanced", CAssemblerAdvancedPage::kTemplateId, [&set, per_file, &host] {
        return new CAssemblerAdvancedPage(set, per_file, host);
    });
    AddCategory("Object", kAssemblerObjectIds.template_id, [&set, per_file, &host] {
        return new CObjectPage<CAssemblerSettings>(kAssemblerObjectIds, set, per_file, host);
    });
    AddCategory("Listing", CAssemblerListingPage::kTemplateId, [&set, per_file, &host] {
        return new CAssemblerListingPage(set, per_file, host);
    });
    AddCategory("Names", kAssemblerNamesIds.template_id, [&set, per_file, &host] {
        return new CNamesPage<CAssemblerSettings>(kAssemblerNamesIds, set, per_file, host);
    });
}
