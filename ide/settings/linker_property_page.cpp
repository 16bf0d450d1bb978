// The linker page's categories, in combo order.
#include "linker_property_page.h"

#include "linker_absolute_page.h"
#include "linker_general_page.h"
#include "linker_listing_page.h"
#include "linker_locations_page.h"

namespace {

constexpr int kCategoryCombo = 2117;
constexpr int kCategoryFrame = 2180;

}  // namespace

CLinkerPropertyPage::CLinkerPropertyPage(CLinkerSettings& set, const LinkerPageContext& context,
                                         const SettingsHost& host)
    : CCategoryContainer(kTemplateId, kCategoryCombo, kCategoryFrame, host)
{
    AddCategory("General", CLinkerGeneralPage::kTemplateId, [&set, &context, &host] {
        return new CLinkerGeneralPage(set, context, host);
    });
    AddCategory("Advanced", CLinkerLocationsPage::kTemplateId,
                [&set, &host] { return new CLinkerLocationsPage(set, host); });
    AddCategory("Absolute", CLinkerAbsolutePage::kTemplateId, [&set, &context, &host] {
        return new CLinkerAbsolutePage(set, context, host);
    });
    AddCategory("Listing", CLinkerListingPage::kTemplateId,
                [&set, &host] { return new CLinkerListingPage(set, host); });
}
