// Generated C units for the compiler benchmark: functions with loops, switches, calls and
// arithmetic on every basic type, in C that the XA compiler and the host's compilers all
// take, so that the same text is measured on each.
#pragma once

#include <string>

// A unit of about `lines` lines.
std::string c_unit(int lines);
