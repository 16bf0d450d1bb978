// The message table, one row per result.
#include "results.h"

#include <cstdio>

namespace {

struct ResultRow {
    int result;
    std::string_view message;
};

constexpr ResultRow kMessages[] = {
    {kAllocationMemoryError, "Allocation Memory Error"},
    {kCantOpenFile, "Can't Open File"},
    {kFileFormatError, "File Format Error"},
    {kErrorWhileReading, "Error While Reading The File"},
    {kCantWriteFile, "Can't Write File"},
};

// 37 characters and the NUL: "ERROR(4):Error While Reading The File" fills it exactly.
constexpr std::size_t kErrorTextBound = 38;

}  // namespace

std::string_view result_message(int result)
{
    for (const ResultRow& row : kMessages)
        if (row.result == result)
            return row.message;
    return {};
}

void write_error_text(char* buffer, int result)
{
    if (buffer == nullptr)
        return;
    const std::string_view message = result_message(result);
    std::snprintf(buffer, kErrorTextBound, "ERROR(%i):%.*s", result, int(message.size()),
                  message.data());
}
