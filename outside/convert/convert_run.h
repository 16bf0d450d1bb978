// Everything one translation knows; built on the entry's stack, so no call sees another's.
#pragma once

#include "arguments.h"
#include "include_reader.h"
#include "message_log.h"
#include "tree.h"

namespace ecpp {

struct ConvertRun {
    MessageLog log;
    ConvertOptions options;
    SourceFiles files;
    Unit unit;
};

}  // namespace ecpp
