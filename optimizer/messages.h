// The optimizer's messages: one table of numbers, kinds and texts, the place a message
// reports, the error count, and the two host callbacks. A fatal message ends the run by
// throwing FatalStop, which only the entry's driver catches.
#pragma once

#include <string>

#include "tool_contract.h"

// Ends the run from wherever a fatal message was raised; the message is already sent.
struct FatalStop {};

// Where the input stands, as the scanner and the line parser keep it.
struct SourcePlace {
    long input_line = 1;          // grows after each line end handed to the parser
    long c_line = 1;              // set by the compiler's "@<digits>" lines
    std::string c_file;           // from "@FILE_START"; empty when none
    bool c_generated = false;     // "@C_GENERATED_FILE" accepted on line 1 or 2
    bool in_code_segment = false; // opened by TEXTSEG, CODESEG or CODE0SEG, closed by ENDS
};

inline constexpr int kInternalError = 0;
inline constexpr int kSyntaxError = 2;
inline constexpr int kNotEnoughMemory = 3;
inline constexpr int kUnknown = 4;
inline constexpr int kEndOfFileInComment = 62;
inline constexpr int kEndOfFileInRegion = 63;
inline constexpr int kIllegalCharacter = 70;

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

    bool stopped() const { return stopped_; }
    unsigned errors() const { return errors_; }
    unsigned warnings() const { return warnings_; }
    int result() const;

private:
    int call_update(long line, int pass);

    MsgOutCallback msg_out_;
    ProgressCallback update_;
    std::string input_path_;  // cut to 255 characters
    unsigned errors_ = 0;
    unsigned warnings_ = 0;
    bool stopped_ = false;
    bool fatal_ = false;
};
