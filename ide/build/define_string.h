// The macro list the preprocessor gets: the predefined macros, the memory-model macros and the
// user's own definitions, each entry "name=value;". The list grows as long as the user's text
// is; nothing of it is cut but a carriage return and line feed that end the whole list, which
// the definitions box leaves behind its last line.
#pragma once

#include <string>
#include <string_view>

std::string define_string(std::string_view predefined, int code_model_code,
                          int data_model_code, std::string_view user_definitions);
