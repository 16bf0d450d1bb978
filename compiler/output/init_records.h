// The unit's initial values as module output receives them: one block per initialized object
// (its values in order, then the zero bytes that complete it), the string constants that are
// objects of their own, and the run-time routines the code calls. Blocks and strings are kept
// oldest first.
#pragma once

#include <string>
#include <vector>

struct ExprList;
struct SymbolRec;

// One initial value, written low byte first: a constant of 1, 2, 4 or 8 bytes, the address
// of a named object, or the characters of a string copied in place; then `zero_fill` zero
// bytes. An entry without operand type is a plain constant of its size.
struct InitValue {
    int size;
    long value;                // the constant's low 32 bits
    int type = 0;              // operand type code, which chooses the data line's form
    unsigned long long wide = 0;   // all eight bytes of a double
    std::string name{};        // an address: the object's name; an inline string: its label
    bool inline_string = false;
    std::string text{};        // an inline string's characters
    long zero_fill = 0;
};

struct InitBlock {
    std::string target;   // the object's name as the code names it, prefix included
    int space = 0;        // the memory space of the object
    bool bit = false;           // a bit variable: the value is its first entry
    bool code_image = false;    // the constant image of an automatic aggregate
    bool in_function = false;   // a static local
    bool partial = false;       // fewer values than the object holds
    long capacity = 0;          // the object's size in bytes
    long trailing_zeros = 0;    // zero bytes after the values
    int label_number = 0;       // a code image's "?LI" number
    std::vector<InitValue> values;
};

struct StringConstant {
    int number;          // the label is "?CS_" and the number
    int space;           // the memory space the string is stored in
    long count;          // references; negative when the string was copied into an array
    std::string text;    // the characters between the quotes, escapes replaced
};

struct UnitInitializers {
    std::vector<InitBlock> global_blocks;
    std::vector<InitBlock> static_blocks;
    std::vector<InitBlock> code_blocks;   // constant images
    std::vector<StringConstant> strings;
    std::vector<std::string> used_routines;   // run-time routines, in first-use order

    // While declarations are read: the symbol the last initialized declarator declared, and
    // the flag of an initializer that gave fewer values than the object holds.
    SymbolRec* declared = nullptr;
    bool incomplete = false;
    // The unit's listed string constants by number ("?CS_1" first), filled as they are asked for.
    std::vector<ExprList*> string_index;
};
