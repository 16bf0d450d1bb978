// The converter library's entry, exported under its typed name.
#include <new>

#include "converter.h"
#include "results.h"
#include "tool_entries.h"

int ConvertToNewFormat(char* projectPath, char* errorText)
{
    int result = kCantOpenFile;
    try {
        if (projectPath != nullptr)
            result = convert_project_file(projectPath);
    } catch (...) {
        // Only memory runs out on the way; nothing may reach the caller but a result.
        result = kAllocationMemoryError;
    }
    if (result != kConverted)
        write_error_text(errorText, result);
    return result;
}
