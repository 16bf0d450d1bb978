// The compiler page's categories, in combo order.
#include "compiler_property_page.h"

#include "compiler_adv_code_gen_page.h"
#include "compiler_code_gen_page.h"
#include "compiler_general_page.h"
#include "compiler_optimization_page.h"
#include "names_page.h"
#include "object_page.h"

CCompilerPropertyPage::CCompilerPropertyPage(CCompilerSettings& set, bool per_file,
                                             const SettingsHost& host)
    : CCategoryContainer(kTemplateId, 2116, 2178, host)
{
    AddCategory("General", CCompilerGeneralPage::kTemplateId,
                [&set, per_file, &host] { return new CCompilerGeneralPage(set, per_file, host); });
    AddCategory("Code Generation", CCompilerCodeGenPage::kTemplateId, [&set, per_file, &host] {
        return new CCompilerCodeGenPage(set, per_file, host);
    });
    AddCategory("Advanced Code Generation", CCompilerAdvCodeGenPage::kTemplateId,
                [&set, per_file, &host] {
                    return new CCompilerAdvCodeGenPage(set, per_file, host);
                });
    AddCategory("Optimization", CCompilerOptimizationPage::kTemplateId, [&set, per_file, &host] {
        return new CCompilerOptimizationPage(set, per_file, host);
    });
    AddCategory("Object", kCompilerObjectIds.template_id, [&set, per_file, &host] {
        return new CObjectPage<CCompilerSettings>(kCompilerObjectIds, set, per_file, host);
    });
    AddCategory("Names", kCompilerNamesIds.template_id, [&set, per_file, &host] {
        return new CNamesPage<CCompilerSettings>(kCompilerNamesIds, set, per_file, host);
    });
}
