// mossgate <project path>: the stand-in for the old-project converter program.
#include <iostream>

#include "pass_through.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: mossgate <project path>\n";
        return kUnreadable;
    }
    return pass_through(argv[1], std::cerr);
}
