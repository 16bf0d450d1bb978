// Project-wide settings: their defaults and what closing a project clears.
#include "common_prj_settings.h"

#include <type_traits>

#include "option_archive.h"

CCommonPrjSettings::CCommonPrjSettings(const ProjectDefaults& defaults)
    : LinkerSettings(defaults.maxima),
      IncludePath(defaults.include_path),
      LibraryPath(defaults.library_path)
{
}

void CCommonPrjSettings::ClearProjectData()
{
    SourceDir.clear();
    OutputDir.clear();
    LinkerSettings.GetCodeMap()->RemoveAll();
    LinkerSettings.GetDataMap()->RemoveAll();
}

namespace {

void serialize_librarian_section(CArchive& ar, CLibrarySettings& set)
{
    BOOL case_sensitive = set.GetCaseSensitive();
    BOOL warn_duplicates = set.GetWarnDuplicates();
    BOOL list_file = set.GetListFile();
    BOOL include_publics = set.GetIncludePublics();
    BOOL strip_debug = set.GetStripDebug();
    for (BOOL* field : {&case_sensitive, &warn_duplicates, &list_file, &include_publics,
                        &strip_debug})
        ar.SerializeDword(*field);
    set.SetCaseSensitive(case_sensitive);
    set.SetWarnDuplicates(warn_duplicates);
    set.SetListFile(list_file);
    set.SetIncludePublics(include_publics);
    set.SetStripDebug(strip_debug);
}

void serialize_make_section(CArchive& ar, CMakeSettings& set)
{
    std::int32_t after_compile = set.GetAfterCompile();
    BOOL auto_dependencies = set.GetAutoDependencies();
    std::int32_t break_on = set.GetBreakOn();
    for (std::int32_t* field : {&after_compile, &auto_dependencies, &break_on})
        ar.SerializeDword(*field);
    set.SetAfterCompile(after_compile);
    set.SetAutoDependencies(auto_dependencies);
    set.SetBreakOn(break_on);
}

// A segment list is read into a new, empty list that then replaces the set's list; storing
// writes the set's list as it is.
template <class List>
void serialize_list(CArchive& ar, CLinkerSettings& set, List* (CLinkerSettings::*get)(),
                    void (CLinkerSettings::*assign)(const List&))
{
    if (ar.IsStoring()) {
        (set.*get)()->Serialize(ar);
        return;
    }
    List read;
    read.Serialize(ar);
    (set.*assign)(read);
}

// Stores or loads one 32-bit field of the linker set through its getter and setter.
template <class Value>
void serialize_field(CArchive& ar, CLinkerSettings& set, Value (CLinkerSettings::*get)() const,
                     void (CLinkerSettings::*put)(Value))
{
    Value value = (set.*get)();
    if constexpr (std::is_same_v<Value, std::string>)
        ar.SerializeString(value);
    else
        ar.SerializeDword(value);
    (set.*put)(std::move(value));
}

void serialize_linker_section(CArchive& ar, CLinkerSettings& set)
{
    using L = CLinkerSettings;
    serialize_field(ar, set, &L::GetBestFit, &L::SetBestFit);
    serialize_field(ar, set, &L::GetCaseSensitive, &L::SetCaseSensitive);
    serialize_field(ar, set, &L::GetMaxCode, &L::SetMaxCode);
    // The maps read their ranges in place, after those they hold; closing the previous
    // project has emptied them.
    set.GetCodeMap()->Serialize(ar);
    serialize_field(ar, set, &L::GetMaxData, &L::SetMaxData);
    set.GetDataMap()->Serialize(ar);
    serialize_field(ar, set, &L::GetMaxDataOnChip, &L::SetMaxDataOnChip);
    serialize_field(ar, set, &L::GetOverlapCodeData, &L::SetOverlapCodeData);
    serialize_field(ar, set, &L::GetWarnDuplicateLibSymbols, &L::SetWarnDuplicateLibSymbols);
    serialize_field(ar, set, &L::GetMaxXData, &L::SetMaxXData);
    serialize_list<CAttrList>(ar, set, &L::GetAttrList, &L::SetAttrList);
    serialize_list<CSegAddrList>(ar, set, &L::GetCodeSegs, &L::SetCodeSegs);
    serialize_list<CSegAddrList>(ar, set, &L::GetDataSegs, &L::SetDataSegs);
    serialize_list<CSegAddrList>(ar, set, &L::GetLinkCodeSegs, &L::SetLinkCodeSegs);
    serialize_list<CSegAddrList>(ar, set, &L::GetXDataSegs, &L::SetXDataSegs);
    serialize_field(ar, set, &L::GetAbsAutoDependency, &L::SetAbsAutoDependency);
    serialize_field(ar, set, &L::GetAbsDebugInfo, &L::SetAbsDebugInfo);
    serialize_field(ar, set, &L::GetAbsFormat, &L::SetAbsFormat);
    serialize_field(ar, set, &L::GetAbsFileName, &L::SetAbsFileName);
    serialize_field(ar, set, &L::GetAbsLineNumbers, &L::SetAbsLineNumbers);
    serialize_field(ar, set, &L::GetAbsLocalSymbols, &L::SetAbsLocalSymbols);
    serialize_field(ar, set, &L::GetAbsPublicSymbols, &L::SetAbsPublicSymbols);
    serialize_field(ar, set, &L::GetListXref, &L::SetListXref);
    serialize_field(ar, set, &L::GetGenerateListing, &L::SetGenerateListing);
    serialize_field(ar, set, &L::GetListLineNumbers, &L::SetListLineNumbers);
    serialize_field(ar, set, &L::GetListLocalSymbols, &L::SetListLocalSymbols);
    serialize_field(ar, set, &L::GetListMemoryMap, &L::SetListMemoryMap);
    serialize_field(ar, set, &L::GetPageLength, &L::SetPageLength);
    serialize_field(ar, set, &L::GetPageWidth, &L::SetPageWidth);
    serialize_field(ar, set, &L::GetListPublicSymbols, &L::SetListPublicSymbols);
}

}  // namespace

void CCommonPrjSettings::Serialize(CArchive& ar, PrxLayout layout)
{
    SerializeOptionFields(ar, AsmSettings, CAssemblerSettings::FieldsInFileOrder(),
                          OverrideFlags::Omitted);
    SerializeOptionFields(ar, CompilerSettings, CCompilerSettings::FieldsInFileOrder(),
                          OverrideFlags::Omitted);
    serialize_librarian_section(ar, LibrarySettings);
    serialize_linker_section(ar, LinkerSettings);
    serialize_make_section(ar, MakeSettings);
    if (ar.IsLoading() && layout == PrxLayout::Older)
        return;
    ar.SerializeString(IncludePath);
    ar.SerializeString(LibraryPath);
    ar.SerializeString(SourceDir);
    ar.SerializeString(OutputDir);
}
