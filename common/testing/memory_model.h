// Test support: the XA memory models as the run-time library names its files, a data-model
// letter (t, s, m, l, h) and a code-model letter (s, l).
#pragma once

#include <string>

struct MemoryModel {
    char data;
    char code;

    std::string letters() const { return std::string{data, code}; }
    // Return addresses are one word in page-zero mode, two words otherwise.
    int return_address_size() const { return code == 's' && (data == 't' || data == 's') ? 2 : 4; }
};

// The ten models of the run-time library, in the order of its file names.
inline constexpr MemoryModel kAllModels[] = {
    {'t', 's'}, {'t', 'l'}, {'s', 's'}, {'s', 'l'}, {'m', 's'},
    {'m', 'l'}, {'l', 's'}, {'l', 'l'}, {'h', 's'}, {'h', 'l'},
};
