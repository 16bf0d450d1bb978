// The options of the C compiler that a project sets, once for the whole project and once in
// every source file's own settings. A plain value: it knows nothing of files, pages or tools.
// Each category of the compiler pages has an override flag; in a file's set it tells the build
// to take that category from the file, in the project's set it stays 0.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "option_field.h"

class CCompilerSettings {
public:
    CCompilerSettings();   // every field the default of its row in FieldsInFileOrder
    virtual ~CCompilerSettings() = default;
    CCompilerSettings(const CCompilerSettings&) = default;
    // Copies every field, the override flags included.
    CCompilerSettings& operator=(const CCompilerSettings&) = default;

    // The category pages that show the fields, by their dialog template ids.
    enum Page : std::uint16_t {
        kGeneralPage = 4123, kCodeGenPage = 4125, kAdvCodeGenPage = 4126,
        kOptimizationPage = 4127, kObjectPage = 4122, kNamesPage = 4121
    };

    // Every field once, in the order of a file's compiler settings in the project file.
    static std::span<const OptionField<CCompilerSettings>> FieldsInFileOrder();

    // General
    OPTION_FIELD(BOOL, StrictAnsi);
    OPTION_FIELD(BOOL, GenerateAsmSource);
    OPTION_FIELD(BOOL, IgnoreWarnings);
    OPTION_FIELD(BOOL, MacroPreprocessor);
    OPTION_FIELD(BOOL, SfrStatic);
    OPTION_FIELD(BOOL, SourceOptionsPriority);
    OPTION_FIELD(std::uint32_t, MaxErrors);
    OPTION_FIELD(std::uint32_t, MaxWarnings);
    OPTION_FIELD(std::int32_t, Chip);           // 0 XAG3, 1 XAS3, 2 XAH3
    OPTION_FIELD(BOOL, GeneralOverride);
    OPTION_FIELD(std::string, Defines);         // the user's macro definitions
    // Code Generation
    OPTION_FIELD(BOOL, AnsiPromotion);
    OPTION_FIELD(BOOL, CharUnsigned);
    OPTION_FIELD(BOOL, ConstNumberInt);
    OPTION_FIELD(BOOL, ConstInCode);
    OPTION_FIELD(BOOL, EnumsInt);
    OPTION_FIELD(BOOL, ViaAssembler);
    OPTION_FIELD(std::int32_t, CodeModel);      // 0 Small, 1 Large, 2 Huge
    OPTION_FIELD(std::int32_t, DataModel);      // 0 Tiny, 1 Small, 2 Medium, 3 Large, 4 Huge
    OPTION_FIELD(BOOL, ModelOverride);
    // Advanced Code Generation
    OPTION_FIELD(BOOL, StrArgsInCode);
    OPTION_FIELD(BOOL, InterruptCode);
    OPTION_FIELD(BOOL, OverlapCodeData);
    OPTION_FIELD(BOOL, StartupCode);
    OPTION_FIELD(BOOL, StrPointersInCode);
    OPTION_FIELD(BOOL, FuncTextSegs);
    OPTION_FIELD(BOOL, ModuleTextSegs);
    OPTION_FIELD(BOOL, Underscores);
    OPTION_FIELD(BOOL, WordAccessSfr);
    OPTION_FIELD(std::uint32_t, HeapLength);
    OPTION_FIELD(std::uint32_t, StackLength);
    OPTION_FIELD(std::int32_t, Registers);      // 0 for 8 registers, 1 for 16
    OPTION_FIELD(BOOL, CodeGenOverride);
    // Optimization
    OPTION_FIELD(BOOL, BasicOpt);
    OPTION_FIELD(BOOL, DeadCodeElim);
    OPTION_FIELD(BOOL, InstrShortening);
    OPTION_FIELD(BOOL, NopElimination);
    OPTION_FIELD(BOOL, Peephole);
    OPTION_FIELD(BOOL, OptOverride);
    // Object
    OPTION_FIELD(BOOL, AutoDependency);
    OPTION_FIELD(BOOL, DebugInfo);
    OPTION_FIELD(BOOL, GenerateObject);
    OPTION_FIELD(BOOL, LineDebugInfo);
    OPTION_FIELD(std::string, ObjectFile);      // base name only; empty: the source's name
    OPTION_FIELD(BOOL, ObjectOverride);
    // Names
    OPTION_FIELD(std::string, CodeSeg);
    OPTION_FIELD(std::string, DataSeg);
    OPTION_FIELD(std::string, BDataSeg);
    OPTION_FIELD(std::string, DDataSeg);
    OPTION_FIELD(std::string, XDataSeg);
    OPTION_FIELD(std::string, BssSeg);
    OPTION_FIELD(std::string, BitSeg);
    OPTION_FIELD(std::string, FarCodeSeg);
    OPTION_FIELD(std::string, FarDataSeg);
    OPTION_FIELD(std::string, TextSeg);
    OPTION_FIELD(std::string, ModuleName);      // empty: the source's name
    OPTION_FIELD(BOOL, NamesOverride);
};
