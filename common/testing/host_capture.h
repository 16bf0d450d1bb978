// What a host sees of a tool: the messages and progress calls it receives, captured by the
// callbacks a test hands to the tool. The callbacks carry no context, so the capture that was
// made last is the current one; one capture at a time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tool_contract.h"

struct CapturedMessage {
    MsgType kind;
    std::string tool;
    int number;
    std::string file;  // "(null)" when the tool named no file
    long line;
    std::string text;

    bool operator==(const CapturedMessage&) const = default;
};

struct CapturedProgress {
    std::string file;
    long line;
    int pass;
    int fatal_flag;
    int errors;
    int warnings;
    int percent;
};

// Collects what the callbacks receive while it is the current capture.
struct HostCapture {
    HostCapture();
    ~HostCapture();
    HostCapture(const HostCapture&) = delete;
    HostCapture& operator=(const HostCapture&) = delete;

    std::vector<CapturedMessage> messages;
    std::vector<CapturedProgress> progress;
    std::function<int(const CapturedProgress&)> answer;  // the progress callback's answer

    std::vector<int> numbers() const;
};

int capture_msg_out(MsgType kind, char* tool, int number, char* file, long line, char* text);
int capture_update(char* file, long line, int pass, int fatal_flag, int errors, int warnings,
                   int percent);
