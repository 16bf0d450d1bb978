// The librarian set's field table: each field's default, its place in the project file and the
// control of the Library page that shows it.
#include "library_settings.h"

using Lib = CLibrarySettings;

CLibrarySettings::CLibrarySettings()
{
    apply_defaults(*this, FieldsInFileOrder());
}

std::span<const OptionField<CLibrarySettings>> CLibrarySettings::FieldsInFileOrder()
{
    static const OptionField<Lib> kFields[] = {
        number_field<Lib>("CaseSensitive", &Lib::CaseSensitive, 1).check(kLibraryPage, 2104),
        number_field<Lib>("WarnDuplicates", &Lib::WarnDuplicates, 0).check(kLibraryPage, 2105),
        number_field<Lib>("ListFile", &Lib::ListFile, 0).check(kLibraryPage, 2106),
        number_field<Lib>("IncludePublics", &Lib::IncludePublics, 0).check(kLibraryPage, 2342),
        number_field<Lib>("StripDebug", &Lib::StripDebug, 1).check(kLibraryPage, 2343),
    };
    return kFields;
}
