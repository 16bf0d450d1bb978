// Module names. A module name stands in the assembly text after NAME and is the stem of the
// huge models' segment names, so it must be a word the optimizer and the assembler read as one
// identifier: an ASCII letter, "_" or "?", followed by those or digits. A source's file name
// often is no such word ("uart-driver.c", "1st.c", "main.v2.c"); the name it gives by default
// is made one.
#pragma once

#include <string>
#include <string_view>

// The longest module name the tools keep.
inline constexpr std::size_t kMaxModuleNameLength = 254;

// True when `name` is one such identifier.
bool is_valid_module_name(std::string_view name);

// The module name of a source by default, from its path: the file name without directory and
// extension, every character an identifier cannot hold made "_", with "_" in front of a
// leading digit (or standing alone for an empty name), cut to kMaxModuleNameLength.
std::string default_module_name(std::string_view source_path);
