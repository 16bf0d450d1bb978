// The hash of names and words: the scanner computes it once while it upper-cases a word, and
// the word table and the symbol table find their rows by it. It is FNV-1a over the bytes.
#pragma once

#include <cstdint>
#include <string_view>

constexpr uint32_t kNameHashStart = 2166136261u;

constexpr uint32_t name_hash_step(uint32_t hash, char c)
{
    return (hash ^ static_cast<unsigned char>(c)) * 16777619u;
}

constexpr uint32_t name_hash(std::string_view name)
{
    uint32_t hash = kNameHashStart;
    for (char c : name)
        hash = name_hash_step(hash, c);
    return hash;
}

// The letters a-z upper-cased, as the assembler's keyword and name rules do.
constexpr char upper_letter(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The hash of the name upper-cased.
constexpr uint32_t upper_name_hash(std::string_view name)
{
    uint32_t hash = kNameHashStart;
    for (char c : name)
        hash = name_hash_step(hash, upper_letter(c));
    return hash;
}
