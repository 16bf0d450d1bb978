// A translator library without its second entry.
#include "tool_entries.h"

int Convert(int, char**)
{
    return 0;
}
