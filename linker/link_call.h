// One call of the linker as the host makes it: set up the run, link, close what a stop left
// open, write the counts back and give the result.
#pragma once

#include "records.h"

ExitCode link_call(const LinkFileSetStruct& record, unsigned* errors, unsigned* warnings);
