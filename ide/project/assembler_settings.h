// The options of the XA assembler that a project sets, once for the whole project and once in
// every source file's own settings. A plain value: it knows nothing of files, pages or tools.
// Each category of the assembler pages has an override flag; in a file's set it tells the build
// to take that category from the file, in the project's set it stays 0.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "option_field.h"

class CAssemblerSettings {
public:
    CAssemblerSettings();   // every field the default of its row in FieldsInFileOrder
    virtual ~CAssemblerSettings() = default;
    CAssemblerSettings(const CAssemblerSettings&) = default;
    // Copies every field, the override flags included.
    CAssemblerSettings& operator=(const CAssemblerSettings&) = default;

    // The category pages that show the fields, by their dialog template ids.
    enum Page : std::uint16_t {
        kGeneralPage = 4115, kAdvancedPage = 4117, kObjectPage = 4118, kListingPage = 4119,
        kNamesPage = 4120
    };

    // Every field once, in the order of a file's assembler settings in the project file.
    static std::span<const OptionField<CAssemblerSettings>> FieldsInFileOrder();

    // General
    OPTION_FIELD(BOOL, BranchExpand);
    OPTION_FIELD(BOOL, CaseSensitive);
    OPTION_FIELD(BOOL, NopElimination);
    OPTION_FIELD(std::int32_t, CodeModel);   // 0 Small, 1 Large, 2 Huge
    OPTION_FIELD(std::int32_t, DataModel);   // 0 Tiny, 1 Small, 2 Medium, 3 Large, 4 Huge
    OPTION_FIELD(std::int32_t, Chip);        // 0 XAG3, 1 XAS3, 2 XAH3
    OPTION_FIELD(BOOL, GeneralOverride);
    // Advanced
    OPTION_FIELD(BOOL, MacroPreprocessor);
    OPTION_FIELD(BOOL, OverlapCodeData);
    OPTION_FIELD(BOOL, SourceOptionsPriority);
    OPTION_FIELD(BOOL, WordAccessSfr);
    OPTION_FIELD(std::int32_t, Registers);   // 0 for 8 registers, 1 for 16
    OPTION_FIELD(BOOL, AdvancedOverride);
    // Object
    OPTION_FIELD(BOOL, AutoDependency);
    OPTION_FIELD(BOOL, DebugInfo);
    OPTION_FIELD(BOOL, GenerateObject);
    OPTION_FIELD(BOOL, LineDebugInfo);
    OPTION_FIELD(std::string, ObjectFile);   // base name only; empty: the source's name
    OPTION_FIELD(BOOL, ObjectOverride);
    // Listing
    OPTION_FIELD(BOOL, GenerateListing);
    OPTION_FIELD(BOOL, ListDate);
    OPTION_FIELD(BOOL, ListSymbols);
    OPTION_FIELD(BOOL, ListXref);
    OPTION_FIELD(std::string, ListTitle);    // empty: the source's name
    OPTION_FIELD(std::uint32_t, PageLength);
    OPTION_FIELD(std::uint32_t, PageWidth);
    OPTION_FIELD(BOOL, PageBreak);
    OPTION_FIELD(BOOL, ListingOverride);
    // Names
    OPTION_FIELD(std::string, CodeSeg);
    OPTION_FIELD(std::string, DataSeg);
    OPTION_FIELD(std::string, BDataSeg);
    OPTION_FIELD(std::string, DDataSeg);
    OPTION_FIELD(std::string, XDataSeg);
    OPTION_FIELD(std::string, BitSeg);
    OPTION_FIELD(std::string, BssSeg);
    OPTION_FIELD(std::string, FarCodeSeg);
    OPTION_FIELD(std::string, FarDataSeg);
    OPTION_FIELD(std::string, TextSeg);
    OPTION_FIELD(std::string, ModuleName);   // empty: the source's name
    OPTION_FIELD(BOOL, NamesOverride);
    // The user's macro definitions, added to the predefined ones for the preprocessor.
    OPTION_FIELD(std::string, Defines);
};
