// Everything one librarian run knows: the host's record, the reporter with its counters, and
// the flags taken from the record. Built on the entry's stack, so no run sees another's.
#pragma once

#include "kernel/tool_entry.h"
#include "messages.h"
#include "names.h"
#include "records.h"

namespace librarian {

struct LibRun {
    explicit LibRun(const LibFileSetStruct& record)
        : params(record),
          report(record.msgOut, record.update, record.libraryFile),
          names((record.libFlags & 0x02) != 0),
          create_over_existing((record.libFlags & 0x04) != 0),
          warn_duplicate_publics((record.libFlags & 0x08) != 0),
          write_list((record.listFlags & 0x01) != 0),
          list_publics((record.listFlags & 0x02) != 0)
    {
    }

    // Memory running out and faults of our own are reported; after any early end the last
    // progress call carries the fatal flag.
    kernel::EarlyEnd early_end()
    {
        kernel::EarlyEnd end;
        end.out_of_memory = [this] { report.out_of_memory(); };
        end.internal_fault = [this] { report.report(LIBMSG_INTERNAL); };
        end.after_early_end = [this] { report.progress_fatal(); };
        return end;
    }

    LibFileSetStruct params;      // our copy; the strings and lists stay the host's
    Reporter report;
    NameRule names;               // libFlags bit 1: names compared exactly
    bool create_over_existing;    // libFlags bit 2
    bool warn_duplicate_publics;  // libFlags bit 3
    bool write_list;              // listFlags bit 0
    bool list_publics;            // listFlags bit 1
};

}  // namespace librarian
