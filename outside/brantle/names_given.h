// The names the preprocessor is given, looked at before mcpp runs. The "#line" lines of the
// preprocessed text name the source and every file found in an include folder between double
// quotes on one line: a name that holds a line end cannot be written there, and the compiler
// and the assembler would read the rest of it as text. A folder name longer than a path may
// be names nothing that can be opened (and mcpp's buffers do not take it).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The longest path the system opens: PATH_MAX less its terminator.
inline constexpr std::size_t kLongestPath = 4095;

// Why the source cannot be preprocessed under its name: it holds a line end. Nothing when it
// can.
std::optional<std::string> source_name_refusal(std::string_view source);

// Takes the folders that cannot be searched out of `folders`, and gives for each why: "The
// include folder /x/x/x... is not searched: its name has 5000 characters, 4095 at most", or
// that its name holds a line end.
std::vector<std::string> take_unsearchable_folders(std::vector<std::string>& folders);
