// Fambry's linker record: everything the linker is told, filled from the command line. The
// record points into the filler's storage, which lives as long as the filler.
#pragma once

#include "fambry_options.h"
#include "record_lists.h"
#include "records.h"
#include "tool_contract.h"

class FambryLinkRecord {
public:
    FambryLinkRecord(const FambryOptions& options, MsgOutCallback msg_out);

    const LinkFileSetStruct& record() const { return record_; }

private:
    RecordStorage storage_;
    NodeChain<NameListNode> objects_;
    NodeChain<NameListNode> libraries_;
    NodeChain<RangeListNode> code_ranges_;
    NodeChain<RangeListNode> data_ranges_;
    LinkFileSetStruct record_{};
};

// Where the linker looks for libraries that are named without a directory.
inline constexpr const char* kFambryLibraryPath = "./../Lib";
