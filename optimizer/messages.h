// The optimizer's messages: one table of numbers, kinds and texts, and the place a message
// reports, in front of the run's kernel reporter, which counts, forwards and works out the
// result. Every message the optimizer sends counts as an error. A fatal message ends the run
// by throwing FatalStop, which only the driver's entry guard catches.
#pragma once

#include <string>

#include "kernel/reporter.h"
#include "tool_contract.h"

namespace optimizer {

// Ends the run from wherever a fatal message was raised; the message is already sent.
using FatalStop = kernel::FatalStop;

// Where the input stands, as the scanner and the line parser keep it.
struct SourcePlace {
    long input_line = 1;          // grows after each line end handed to the parser
    long c_line = 1;              // set by the compiler's "@<digits>" lines
    std::string c_file;           // from "@FILE_START"; empty when none
    bool c_generated = false;     // "@C_GENERATED_FILE" accepted on line 1 or 2
    bool in_code_segment = false; // opened by TEXTSEG, CODESEG or CODE0SEG, closed by ENDS
};

namespace msg {
inline constexpr int kInternalError = 0;
inline constexpr int kSyntaxError = 2;
inline constexpr int kNotEnoughMemory = 3;
inline constexpr int kUnknown = 4;
inline constexpr int kEndOfFileInComment = 62;
inline constexpr int kEndOfFileInRegion = 63;
inline constexpr int kIllegalCharacter = 70;
}  // namespace msg

class Reporter {
public:
    Reporter(MsgOutCallback msg_out, ProgressCallback update, std::string input_path);

    // Sends message `number` from its table row at `place`'s position and counts it. Nothing
    // is sent or counted once the run has been stopped. Fatal rows throw FatalStop afterwards.
    void message(int number, const SourcePlace& place);

    // A fatal text with no number, file or line ("Could not open ...", "Token buffer
    // overflow"): sent and counted; the caller decides how the run ends.
    void fatal_text(const char* text);

    // The progress call at a line mark: a non-zero answer stops the run.
    void progress(long line, int pass);
    // The call after pass 2, whose answer is ignored.
    void final_progress();
    // The call after a fatal message; its answer is kept as the stop flag.
    void fatal_progress();

    bool stopped() const { return report_.stopped(); }
    unsigned errors() const { return report_.errors(); }
    unsigned warnings() const { return report_.warnings(); }
    int result() const { return report_.result(); }
    kernel::Reporter& kernel() { return report_; }

private:
    kernel::Reporter report_;
    std::string input_path_;  // cut to 255 characters
};

}  // namespace optimizer
