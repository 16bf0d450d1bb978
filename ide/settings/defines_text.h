// The macro definitions of a General page move between the option set, where their lines end
// with CR LF (as stored project files and the tools' records expect), and the edit box, whose
// lines end with LF.
#pragma once

#include <string>
#include <string_view>

// The set's text as the edit shows it: CR LF and lone LF both become LF.
std::string defines_for_edit(std::string_view stored);
// The edit's text as the set keeps it: every line end becomes CR LF.
std::string defines_for_set(std::string_view edited);
