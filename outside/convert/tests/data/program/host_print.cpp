// The print functions of the host build of the test program.
#include <cstdio>

extern "C" void print_str(const char *text)
{
    std::fputs(text, stdout);
}

extern "C" void print_int(int value)
{
    std::printf("%d", value);
}
