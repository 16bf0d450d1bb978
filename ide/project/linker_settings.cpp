// The linker set's field table: each field's default, its place in the project file and the
// control of the linker page that shows it.
#include "linker_settings.h"

#include "targets.h"

using L = CLinkerSettings;

CLinkerSettings::CLinkerSettings(const AddressMaxima& maxima)
{
    // The defaults must come first: the table has rows for the four maxima too, so applying it
    // after the assignments below would put kMaxCodeAddress and its like back over the values
    // passed in.
    apply_defaults(*this, FieldsInFileOrder());
    // The table is built once and shared by every set, so it holds fixed defaults only; values
    // that can differ from one set to the next are written to the object itself.
    MaxCode = maxima.code;
    MaxData = maxima.data;
    MaxXData = maxima.xdata;
    MaxDataOnChip = maxima.on_chip_data;
}

// Being a member, this function may take pointers to the private maps and lists, which code
// outside the class could not name.
std::span<const OptionField<CLinkerSettings>> CLinkerSettings::FieldsInFileOrder()
{
    using enum FieldControl;
    // Row order is file order, so moving a row to group it by page would change the layout of the
    // linker section. A control id means something only together with its page: 2259 is AttrList
    // on the advanced page and AbsAutoDependency on the absolute page, and 2256 is likewise used
    // on both. CodeMap, DataMap and AbsFileName name no page or control but still need their rows
    // for the file. The 3 in AbsFormat's row matches its values 0 to 2.
    static const OptionField<L> kFields[] = {
        number_field<L>("BestFit", &L::BestFit, 0).check(kGeneralPage, 2246),
        number_field<L>("CaseSensitive", &L::CaseSensitive, 1).check(kGeneralPage, 2244),
        number_field<L>("MaxCode", &L::MaxCode, kMaxCodeAddress)
            .checked(kGeneralPage, 2249, Address, 1),
        list_field<L>("CodeMap", &L::CodeMap),
        number_field<L>("MaxData", &L::MaxData, kMaxDataAddress)
            .checked(kGeneralPage, 2250, Address, 2),
        list_field<L>("DataMap", &L::DataMap),
        number_field<L>("MaxDataOnChip", &L::MaxDataOnChip, kMaxOnChipDataAddress)
            .checked(kGeneralPage, 2252, Address, 4),
        number_field<L>("OverlapCodeData", &L::OverlapCodeData, 0).check(kGeneralPage, 2247),
        number_field<L>("WarnDuplicateLibSymbols", &L::WarnDuplicateLibSymbols, 0)
            .check(kGeneralPage, 2245),
        number_field<L>("MaxXData", &L::MaxXData, kMaxXDataAddress)
            .checked(kGeneralPage, 2251, Address, 3),
        list_field<L>("AttrList", &L::AttrList).shown(kAdvancedPage, 2259, Attributes),
        list_field<L>("CodeSegs", &L::CodeSegs).shown(kAdvancedPage, 2255, Locations),
        list_field<L>("DataSegs", &L::DataSegs).shown(kAdvancedPage, 2256, Locations),
        list_field<L>("LinkCodeSegs", &L::LinkCodeSegs).shown(kAdvancedPage, 2258, Locations),
        list_field<L>("XDataSegs", &L::XDataSegs).shown(kAdvancedPage, 2257, Locations),
        number_field<L>("AbsAutoDependency", &L::AbsAutoDependency, 1).check(kAbsolutePage, 2259),
        number_field<L>("AbsDebugInfo", &L::AbsDebugInfo, 1).check(kAbsolutePage, 2260),
        number_field<L>("AbsFormat", &L::AbsFormat, 0).radios(kAbsolutePage, 2256, 3),
        text_field<L>("AbsFileName", &L::AbsFileName, ""),
        number_field<L>("AbsLineNumbers", &L::AbsLineNumbers, 1).check(kAbsolutePage, 2263),
        number_field<L>("AbsLocalSymbols", &L::AbsLocalSymbols, 1).check(kAbsolutePage, 2262),
        number_field<L>("AbsPublicSymbols", &L::AbsPublicSymbols, 1).check(kAbsolutePage, 2261),
        number_field<L>("ListXref", &L::ListXref, 1).check(kListingPage, 2271),
        number_field<L>("GenerateListing", &L::GenerateListing, 1).check(kListingPage, 2266),
        number_field<L>("ListLineNumbers", &L::ListLineNumbers, 1).check(kListingPage, 2270),
        number_field<L>("ListLocalSymbols", &L::ListLocalSymbols, 1).check(kListingPage, 2269),
        number_field<L>("ListMemoryMap", &L::ListMemoryMap, 1).check(kListingPage, 2267),
        number_field<L>("PageLength", &L::PageLength, 60u).shown(kListingPage, 2331, Spin, 10, 100),
        number_field<L>("PageWidth", &L::PageWidth, 80u).shown(kListingPage, 2332, Spin, 60, 100),
        number_field<L>("ListPublicSymbols", &L::ListPublicSymbols, 0).check(kListingPage, 2268),
    };
    // The span only refers to the rows; they are static, so it stays valid after the return, and
    // each call gives the same table.
    return kFields;
}
