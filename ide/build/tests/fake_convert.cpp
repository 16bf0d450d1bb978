// A translator that answers with its argument count and always has the same two messages.
#include <cstring>

#include "tool_entries.h"

int Convert(int argc, char**)
{
    return argc;
}

int GetErrInfo(ConvertErrInfo* records, int max)
{
    const ConvertErrInfo kMessages[] = {
        {1, "/p/a.cpp", 3, 10, "first"},
        {2, "/p/b.cpp", 4, 20, "second"},
    };
    int count = 0;
    for (const ConvertErrInfo& message : kMessages) {
        if (count == max)
            break;
        std::memcpy(&records[count++], &message, sizeof message);
    }
    return count;
}
