// A stand-in converter library. With FAKE_TOBRAND_RESULT 0 it "converts" a file that is a
// current project behind a four-byte old-format signature by dropping the signature; with any
// other result it reports that result's message and leaves the file alone.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "tool_entries.h"

int ConvertToNewFormat(char* projectPath, char* errorText)
{
    if (FAKE_TOBRAND_RESULT != 0) {
        std::snprintf(errorText, 38, "ERROR(%i):%s", FAKE_TOBRAND_RESULT, "File Format Error");
        return FAKE_TOBRAND_RESULT;
    }
    std::vector<char> bytes;
    {
        std::ifstream in(projectPath, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    if (bytes.size() < 4)
        return 4;
    std::ofstream(projectPath, std::ios::binary | std::ios::trunc)
        .write(bytes.data() + 4, static_cast<std::streamsize>(bytes.size() - 4));
    return 0;
}
