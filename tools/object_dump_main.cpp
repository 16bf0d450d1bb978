// object_dump FILE...: prints every record of each object module or library.
#include <cstdio>
#include <string>

#include "object_dump.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: object_dump file.obj|file.lib ...\n", stderr);
        return 1;
    }
    for (int i = 1; i < argc; ++i) {
        if (argc > 2)
            std::printf("%s:\n", argv[i]);
        std::fputs(dump_file(argv[i]).c_str(), stdout);
    }
    return 0;
}
