// The parameter records that hosts fill and tools read, one plain struct each, with the fields
// in the order of the record's 32-bit words. Integers and flag words keep their 32-bit types;
// strings, lists and callbacks are native pointers. A record is passed by value; the strings
// and lists it points to belong to the host and stay valid until the tool returns.
#pragma once

#include <cstdint>

#include "field_count.h"
#include "tool_contract.h"

// Assembler (Quissel), 39 words.
struct AsmFileSetStruct {
    MsgOutCallback msgOut;
    ProgressCallback update;
    const char* sourceFile;
    const char* objectFile;
    const char* listFile;
    // A spare word of the record, given one use: the name the source goes by in the module's
    // records and in messages when the host hands over a private copy of it (null: the
    // source's own name), so that the object is the one the source's own name would give.
    const char* shownSourceFile;
    const char* preprocFile;
    const char* debugFile;
    uint32_t asmFlags;        // bit 1 case-sensitive, 2 nop alignment, 3 overlap CODE/DATA,
                              // 4 word SFRs, 6 branch expansion; 0, 5, 7 for the hosts
    const char* predefines;
    const char* includePath;
    int32_t codeModel;
    int32_t dataModel;
    uint32_t registerCount;   // byte 0 register count, byte 1 default radix
    int32_t chip;
    uint32_t objectFlags;     // bit 1 debug information, bit 3 write the object file
    uint32_t listingFlags;    // bit 0 date, 1 paging, 2 listing, 3 symbols, 4 title, 5 lines
    const char* listTitle;
    const char* dateText;
    int32_t pageWidth;
    int32_t pageLength;
    const char* moduleName;
    const char* textSegName;
    const char* codeSegName;
    const char* dataSegName;
    const char* ddataSegName;
    const char* xdataSegName;
    const char* bdataSegName;
    const char* bitSegName;
    const char* bssSegName;
    const char* farCodeSegName;
    const char* farDataSegName;
    const char* initSegName;
    const char* stackSegName;
    const char* heapSegName;
    const char* farHeapSegName;
    uint32_t optimizeFlags;
    int32_t spare37;
    int32_t reserved38;
};
static_assert(field_count<AsmFileSetStruct>() == 39);

// Bits of `asmFlags`.
enum AsmFlagBits : uint32_t {
    ASM_RUN_PREPROCESSOR = 1u << 0,
    ASM_CASE_SENSITIVE = 1u << 1,
    ASM_NOP_ELIMINATION = 1u << 2,
    ASM_OVERLAP = 1u << 3,
    ASM_WORD_SFR = 1u << 4,
    ASM_SOURCE_PRIORITY = 1u << 5,
    ASM_BRANCH_EXPANDING = 1u << 6,
    ASM_COMPILED_INPUT = 1u << 7,
};

// C compiler (Nemrath), 44 words.
struct CompileFileSetStruct {
    MsgOutCallback msgOut;
    ProgressCallback update;
    const char* sourceFile;
    const char* asmFile;
    const char* preprocFile;
    const char* objectFile;
    const char* debugFile;
    const char* optFile;
    const char* listFile;
    uint32_t generalFlags;    // bit 0 strict ANSI, 1 assembler source comments, 2 ignore
                              // warnings, 3 run the preprocessor, 4 source options priority
    const char* predefines;
    const char* includePath;
    int32_t maxErrors;
    int32_t maxWarnings;
    int32_t chip;
    uint32_t modelFlags;      // bit 1 const objects in CODE, 2 enums as int, 3 ANSI
                              // promotion, 4 int constants not narrowed, 5 via assembler,
                              // 6 SFR variables static
    int32_t codeModel;
    int32_t dataModel;
    int32_t genCodeModel;
    int32_t genDataModel;
    uint32_t codeGenFlags;
    int32_t heapLength;
    int32_t stackLength;
    int32_t registerCount;
    uint32_t optimizeFlags;
    uint32_t objectFlags;
    const char* moduleName;
    const char* textSegName;
    const char* codeSegName;
    const char* dataSegName;
    const char* ddataSegName;
    const char* xdataSegName;
    const char* bdataSegName;
    const char* bitSegName;
    const char* bssSegName;
    const char* farCodeSegName;
    const char* farDataSegName;
    const char* initSegName;
    const char* stackSegName;
    const char* heapSegName;
    const char* farHeapSegName;
    int32_t spare41;
    int32_t reserved42;
    int32_t spare43;
};
static_assert(field_count<CompileFileSetStruct>() == 44);

// Bits of the compiler record's flag words that the hosts carry over into the preprocessor,
// optimizer and assembler records.
enum CompileFlagBits : uint32_t {
    GENERAL_STRICT_ANSI = 1u << 0,      // generalFlags
    GENERAL_SOURCE_PRIORITY = 1u << 4,
    CODEGEN_OVERLAP = 1u << 3,          // codeGenFlags
    CODEGEN_WORD_SFR = 1u << 5,
    OPTIMIZE_BASIC = 1u << 0,           // optimizeFlags: the host runs the optimizer
    OPTIMIZE_NOP = 1u << 3,             // nop elimination of aligned code labels
    OPTIMIZE_REDUNDANCY = 1u << 4,      // redundancy code elimination
};

// Assembly optimizer (Siltern), 16 words.
struct OptFileSetStruct {
    MsgOutCallback msgOut;
    ProgressCallback update;
    const char* inputFile;
    const char* outputFile;
    int32_t spare4;
    int32_t spare5;
    uint32_t asmFlags;        // bit 1 identifiers keep their case
    int32_t spare7;
    int32_t spare8;
    int32_t codeModel;
    int32_t dataModel;
    uint32_t registerCount;
    int32_t chip;
    uint32_t optimizeFlags;   // bits 0 to 4 of the compile record's optimizeFlags
    int32_t spare14;
    int32_t reserved15;
};
static_assert(field_count<OptFileSetStruct>() == 16);

// A list of names: object files, libraries, modules to delete or extract.
struct NameListNode {
    const char* name;
    const NameListNode* next;
};

// The librarian's list of objects to add; the middle word is carried for the host only.
struct AddListNode {
    const char* name;
    uint32_t unused;
    const AddListNode* next;
};

// One address range of a memory map; `end` is inclusive.
struct RangeListNode {
    uint32_t start;
    uint32_t end;
    const RangeListNode* next;
};

// Attributes that override those of a named segment.
struct AttributeListNode {
    const char* segmentName;
    uint32_t alignment;       // segment alignment code: 0 BIT ... 6 SEGPAGE
    uint32_t inPage;          // 0 none, 1 INPARA, 2 INPAGE, 3 INMEMPAGE, 4 INSEGPAGE
    uint32_t placement;       // 0 none, 1 FIRST, 2 LAST, 3 STACK
    uint32_t pageZero;        // bit 0
    uint32_t address;
    uint32_t given;           // bit 0 alignment, 1 in-page, 2 PAGEZERO, 3 address, 4 placement
    const AttributeListNode* next;
};

// One entry of a placement line: a segment and where it goes.
struct PlacementEntry {
    const char* segmentName;
    uint32_t address;         // 0xFFFFFFFF: none
    uint16_t bitOffset;       // 0xFFFF: none
    const PlacementEntry* next;
};

struct PlacementLine {
    const PlacementEntry* first;
    const PlacementLine* next;
};

// Linker (Warbeck), 26 words.
struct LinkFileSetStruct {
    MsgOutCallback msgOut;
    ProgressCallback update;  // never called by the linker
    const NameListNode* objectList;
    const NameListNode* libraryList;
    const char* outputFile;
    const char* mapFile;
    uint32_t linkFlags;       // bit 1 warn on further library definitions, 2 best fit,
                              // 3 overlap CODE and DATA
    const char* libraryPath;
    uint32_t codeMax;
    uint32_t dataMax;
    uint32_t xdataMax;
    uint32_t dataOnChipMax;
    const RangeListNode* codeRanges;
    const RangeListNode* dataRanges;
    const AttributeListNode* attributeList;
    const PlacementLine* codeSegList;
    const PlacementLine* dataSegList;
    const PlacementLine* xdataSegList;
    const PlacementLine* linkCodeSegList;
    uint32_t absFlags;        // bit 0 source names, 1 debug, 2 lines, 3 publics, 4 locals
    uint32_t outputFormat;    // 1 Intel hex, 3 ASCII form, anything else the record form
    uint32_t mapFlags;        // bit 0 memory maps, 1 map file, 2 lines, 3 publics, 4 locals,
                              // 5 cross reference
    uint32_t pageWidth;
    uint32_t pageLength;
    uint32_t extraFlags;
    uint32_t reserved25;
};
static_assert(field_count<LinkFileSetStruct>() == 26);

enum LinkOutputFormat : uint32_t { LINK_OUT_HEX = 1, LINK_OUT_ABSOLUTE = 2, LINK_OUT_ASCII = 3 };

// Librarian (Hebrom), 12 words.
struct LibFileSetStruct {
    MsgOutCallback msgOut;
    ProgressCallback update;
    const char* libraryFile;
    const AddListNode* addList;
    const NameListNode* moduleList;
    const char* extractTarget;
    const char* listFile;
    uint32_t libFlags;        // bit 1 case-sensitive, 2 create over an existing file,
                              // 3 warn on duplicate publics
    uint32_t command;
    uint32_t listFlags;       // bit 0 write the list file, bit 1 with public symbols
    int32_t spare10;
    int32_t reserved11;
};
static_assert(field_count<LibFileSetStruct>() == 12);

enum LibCommand : uint32_t {
    LIB_CREATE = 1,
    LIB_ADD = 2,
    LIB_DELETE = 3,
    LIB_LIST = 4,
    LIB_EXTRACT = 5,
};

// Hex converter (Pallory) and stripper (Cindral), 6 words.
struct ConvFileSetStruct {
    MsgOutCallback msgOut;
    ProgressCallback update;  // neither tool calls it
    const char* inputFile;
    const char* outputFile;
    int32_t spare4;
    int32_t reserved5;
};
static_assert(field_count<ConvFileSetStruct>() == 6);

// Outside preprocessor (Brantle), 10 words.
struct CppFileSetStruct {
    MsgOutCallback msgOut;
    ProgressCallback update;
    const char* sourceFile;
    const char* outputFile;
    uint32_t cppFlags;        // bit 0 strict ANSI, 1 case-sensitive identifiers, 2 source
                              // options priority, 3 the source is assembly text, 4 list
                              // the files read
    const char* defines;      // "name=value;" entries
    const char* includePath;  // directories separated by ";"
    int32_t spare7;
    int32_t reserved8;
    int32_t sourceKind;       // 0 C source, 1 assembly source
};
static_assert(field_count<CppFileSetStruct>() == 10);

// Bits of `cppFlags`.
enum CppFlagBits : uint32_t {
    CPP_STRICT_ANSI = 1u << 0,
    CPP_CASE_SENSITIVE = 1u << 1,
    CPP_SOURCE_PRIORITY = 1u << 2,
    CPP_ASSEMBLY_TEXT = 1u << 3,
    // Beside the output, a file lists the files the source included (files_read_list.h).
    CPP_LIST_FILES_READ = 1u << 4,
};
