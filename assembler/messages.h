// The assembler's diagnostics. Every Part reports through report_asm_message. The source is
// read twice, so pass 1 only queues its messages; pass 2 hands each one over when it reaches
// the message's line, right after the line is listed. Each line keeps one message: the first,
// unless a later error replaces a warning. The message table with its exact texts lives here.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct AsmRun;

// A message of pass 1, waiting for pass 2 to reach its line.
struct QueuedMessage {
    int number = 0;
    std::string text;         // the extra text, at most 255 characters
    long display_line = 0;
    long source_line = 0;
    std::string file;         // the C file name at the time of the report (C mode only)
};

// A message of the current line of pass 2, waiting for the line's end.
struct OutputMessage {
    std::string full_line;    // header and text, as the listing shows it
    std::string text;         // what the host receives
    long display_line = 0;
    bool is_error = false;
    std::string file;
    int number = 0;
};

// The messages on their way to the host; the run's reporter counts them as they arrive.
struct Diagnostics {
    // The pass-1 queue in report order, and an index from (source line, file) to the queued
    // entries of that line, oldest first, so pass 2 finds a line's message in constant time.
    std::map<uint64_t, QueuedMessage> queue;
    std::map<std::pair<long, std::string>, std::deque<uint64_t>> queue_index;
    uint64_t next_sequence = 0;

    std::vector<OutputMessage> output;  // the front is the head
};

// The assembler's message numbers, named after what each message says. 1 to 399 are errors,
// 400 to 499 warnings, 500 is fatal.
namespace msg {

inline constexpr int kLineEnd = 0;  // the grammar's end-of-line call, not a message
inline constexpr int kUnnumbered = -1;  // a fatal or internal message without a number
inline constexpr int kSourceNotOpened = 2;  // the source could not be opened (fatal)

inline constexpr int kVariableNotPredefined = 1;
inline constexpr int kDuplicateSymbol = 2;
inline constexpr int kDuplicateName = 3;
inline constexpr int kRedefinition = 4;
inline constexpr int kRegisterInExpression = 6;
inline constexpr int kExpressionUndefined = 7;
inline constexpr int kRelocatableOperationInvalid = 8;
inline constexpr int kNotSimpleRelocatable = 9;
inline constexpr int kNoSuchBase = 10;
inline constexpr int kConstantMalformed = 11;
inline constexpr int kNameTooLong = 12;
inline constexpr int kSegmentTooLong = 13;
inline constexpr int kOperandSizesDiffer = 14;
inline constexpr int kNoSuchRange = 15;
inline constexpr int kWrongOperands = 16;
inline constexpr int kRegisterSetsMixed = 17;
inline constexpr int kRegisterTwiceInList = 18;
inline constexpr int kNotPreviouslyDefined = 19;
inline constexpr int kDbitOutsideBitSegment = 20;
inline constexpr int kNotRegisterType = 21;
inline constexpr int kDivisionByZero = 23;
inline constexpr int kInstructionOutsideCode = 24;
inline constexpr int kControlMisplaced = 25;
inline constexpr int kBitAddressOutOfRange = 26;
inline constexpr int kConstantTooBig = 27;
inline constexpr int kDirectSpaceAmbiguous = 28;
inline constexpr int kSegmentAddressOverflow = 29;
inline constexpr int kUpperRegistersDisabled = 30;
inline constexpr int kSegmentRedefinitionIllegal = 31;
inline constexpr int kSegmentDefinitionIllegal = 32;
inline constexpr int kEndsMismatch = 33;
inline constexpr int kBranchOutOfRange = 58;
inline constexpr int kDataOffsetOutOfRange = 59;
inline constexpr int kDirectiveNotAllowedInC = 60;
inline constexpr int kInitializationOutsideCode = 61;
inline constexpr int kEndOfFileInComment = 62;
inline constexpr int kSegmentNotPredefined = 63;
inline constexpr int kSegmentAlreadyGrouped = 64;
inline constexpr int kGroupSpaceMismatch = 65;
inline constexpr int kRelocatableNotAllowed = 66;
inline constexpr int kBranchExpansionOverlap = 67;
inline constexpr int kSegmentSizeOverflowed = 68;
inline constexpr int kSyntaxError = 100;
inline constexpr int kUnrecognizedToken = 101;
inline constexpr int kLabelOutsideSegment = 113;
inline constexpr int kIllegalCharacter = 114;
inline constexpr int kExternalNotAllowed = 115;
inline constexpr int kWrongChecksum = 200;
inline constexpr int kWriteError = 201;
inline constexpr int kReadError = 202;
inline constexpr int kInternal = 300;  // the extra text is the whole message
inline constexpr int kDataBiggerThanByte = 400;
inline constexpr int kRangeUndefined = 401;
inline constexpr int kRangeWithoutEffect = 402;
inline constexpr int kExpressionOutOfRange = 403;
inline constexpr int kAbsoluteSegmentOddStart = 404;
inline constexpr int kOperationTypeAmbiguous = 405;
inline constexpr int kBranchAddressOdd = 406;
inline constexpr int kOffsetExpected = 407;
inline constexpr int kLabelAlignmentTooLarge = 408;
inline constexpr int kAlignmentNotPowerOfTwo = 409;
inline constexpr int kEndMissing = 410;
inline constexpr int kTextAfterEnd = 411;
inline constexpr int kWordSfrUnsupported = 413;
inline constexpr int kOrgDataOverlap = 414;
// A "$" control line other than $LIST and $NOLIST: listed and dropped, with this warning.
inline constexpr int kControlUnsupported = 415;
inline constexpr int kNotEnoughMemory = 500;

}  // namespace msg

inline bool is_warning_number(int number)
{
    return number >= 400 && number <= 499;
}

// The file a message names: the C source in C mode, else the file being read.
const std::string& message_file(const AsmRun& run);

// The host text of a message: the table's text with the extra text put in its place.
std::string message_text(int number, std::string_view extra);

// The one entry for all messages. Number 0 is the grammar's end-of-line call: it replays a
// queued pass-1 message of the current line and otherwise does nothing.
void report_asm_message(AsmRun& run, int number, std::string_view text);

// An output that could not be written whole: message 201 with "<file>: <reason>", the
// system's reason for the failure.
std::string write_failure_text(const std::optional<std::string>& file, std::string_view reason);
void report_write_failure(AsmRun& run, const std::optional<std::string>& file,
                          std::string_view reason);

// Puts a message on the current line's output list (pass 2 and replay).
void emit_asm_message(AsmRun& run, int number, std::string_view text, long line);

enum class FlushPoint {
    LineEnd,    // after a listed line of pass 2: message 300 counts one extra error
    RunEnd,     // the driver after pass 2: a progress call follows each message
};

// Where each message line is written before the host sees it: the listing, behind its line.
using MessageLineWriter = void (*)(AsmRun& run, std::string_view full_line);

// Writes every message of the output list through `write_line` and to the host, counts it
// and empties the list.
void flush_line_messages(AsmRun& run, FlushPoint point, MessageLineWriter write_line);

// Moves what is still queued from pass 1 to the output list, in order and without the
// one-per-line rule, so that no message of pass 1 is lost when its line never reported.
void hand_over_queued_messages(AsmRun& run);
