// The IDE shows the loader's texts ("Can't find Nemrath.so", "Can't find an imported
// function") in a message box. The report only hands the text over: the prompt the build is
// given puts the box up on the main thread and answers at once, so the worker that loads the
// tools never waits for the user to close it.
#pragma once

#include "tool_loader.h"
#include "user_prompt.h"

// A loader report that shows each text with the exclamation icon and an OK button; the answer
// is not used. `prompt` must outlive the report.
LoaderReport prompt_loader_report(UserPrompt& prompt);
