// A tool library that defines every entry under its real export name. Each entry answers with
// something taken from the record it was given, so a test sees that the record arrived whole.
#include "tool_entries.h"

int AsmCompileExported(AsmFileSetStruct record, unsigned* errors, unsigned* warnings)
{
    *errors = 1;
    *warnings = 2;
    return record.reserved38;
}

int VivavurIZE(CompileFileSetStruct record, unsigned*, unsigned*)
{
    return record.spare43;
}

int AsmOptimizeExported(OptFileSetStruct record, unsigned*, unsigned*)
{
    return record.reserved15;
}

int CppCompExported(CppFileSetStruct record, unsigned*, unsigned*)
{
    return record.sourceKind;
}

int mainfunc(int argc, char**)
{
    return argc;
}

ExitCode LinkExported(LinkFileSetStruct record, unsigned int* errors, unsigned int*)
{
    *errors = record.reserved25;
    return static_cast<ExitCode>(record.outputFormat);
}

ExitCode LibExported(LibFileSetStruct record, unsigned int*, unsigned int*)
{
    return static_cast<ExitCode>(record.reserved11);
}

ExitCode StripExported(ConvFileSetStruct record)
{
    return static_cast<ExitCode>(record.reserved5);
}

ExitCode PalloryExported(ConvFileSetStruct record)
{
    return static_cast<ExitCode>(record.reserved5 + 1);
}

int ConvertToNewFormat(char* projectPath, char*)
{
    return projectPath[0];
}
