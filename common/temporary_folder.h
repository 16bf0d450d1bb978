// Where a run puts its temporary files: the folder $TMPDIR names, else /tmp. An empty $TMPDIR
// names no folder and counts as unset, as it does for mktemp and the C compilers; $TMP and
// $TEMP are the conventions of other systems and play no part.
#pragma once

#include <filesystem>

// The folder $TMPDIR names when it is set and not empty (whether or not it is a folder that
// can be written), else "/tmp".
std::filesystem::path system_temporary_folder();
