// The log of the record that the stripper and the hex converter share.
#pragma once

#include "fake_call.h"

inline RecordLog log_conversion_record(const ConvFileSetStruct& r)
{
    RecordLog log;
    log.Callback("msgOut", reinterpret_cast<const void*>(r.msgOut));
    log.Callback("update", reinterpret_cast<const void*>(r.update));
    log.Text("inputFile", r.inputFile);
    log.Text("outputFile", r.outputFile);
    log.Number("spare4", static_cast<uint32_t>(r.spare4));
    log.Number("reserved5", static_cast<uint32_t>(r.reserved5));
    return log;
}
