// The symbol graph of a generated program of many modules, the same for the XA and the
// x86-64 objects: each module defines kFunctions public functions f<i>_<j> and kVariables
// public data words v<i>_<j> and a table of its own; each function calls two functions of
// other modules, reads a variable of a third and calls the next function of its own module.
// Modules reference only modules of their own block of at most 100, so the first 100 modules
// of a larger program are a program of their own and a library of all of them gives up
// exactly one block to a program that calls into it.
#pragma once

#include <set>
#include <string>
#include <vector>

inline constexpr int kFunctions = 8;
inline constexpr int kModuleVariables = 4;
inline constexpr int kTableLines = 4;   // of 16 bytes each
inline constexpr int kBlockModules = 100;

struct FunctionRefs {
    int callee_module[2];
    int callee_function[2];
    int variable_module;
    int variable;
};

struct ModuleRefs {
    int index;
    int block;                                     // modules of one block share a code segment
    std::vector<FunctionRefs> functions;           // kFunctions of them
    std::set<std::string> code_externals;          // names defined by other modules
    std::set<std::string> data_externals;
};

// Module `index` of a program of `count` modules.
ModuleRefs module_refs(int index, int count);

std::string module_name(int index);                 // m0042
std::string function_name(int module, int function); // f0042_3
std::string variable_name(int module, int variable); // v0042_1

// The program that pulls the first `count` members of the library: it calls function 0 of
// each, and the calls between the members bring in no other block.
inline constexpr int kPulledMembers = 100;
