// What the per-file sheet opens on. A category whose Local Override is clear builds with the
// project's values, so the sheet shows those: ticking Local Override alone then keeps the file
// building as it did, and the file's own values replace them only where the user changes them.
// The names that belong to the file alone (object file, listing title, module and segment
// names) stay the file's.
#pragma once

#include "common_prj_settings.h"
#include "loc_file_settings.h"
#include "user_prompt.h"

// `file` with each category whose override flag is clear taken from `project`; a length the
// project holds out of range is reported through `prompt` and keeps the file's value.
CLocFileSettings file_sheet_values(const CLocFileSettings& file,
                                   const CCommonPrjSettings& project, UserPrompt& prompt);
