// The make set's field table: each field's default, its place in the project file and the
// control of the Make page that shows it.
#include "make_settings.h"

using Make = CMakeSettings;

CMakeSettings::CMakeSettings()
{
    apply_defaults(*this, FieldsInFileOrder());
}

std::span<const OptionField<CMakeSettings>> CMakeSettings::FieldsInFileOrder()
{
    static const OptionField<Make> kFields[] = {
        number_field<Make>("AfterCompile", &Make::AfterCompile, 1).radios(kMakePage, 2111, 3),
        number_field<Make>("AutoDependencies", &Make::AutoDependencies, 0).check(kMakePage, 2114),
        number_field<Make>("BreakOn", &Make::BreakOn, 1).radios(kMakePage, 2107, 4),
    };
    return kFields;
}
