// The compiler's message texts: one numbered table and the rule that turns a row and the
// reporting check's arguments into the text the host receives.
//
// Texts are composed, never run through a formatting routine: a "%s" takes the next text
// argument and every other character, "%" included, is copied as it stands. A text that needs
// an argument the check did not give comes out empty, and the reporter then sends its
// "empty buffer" text in its place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The arguments a reporting check passes with a message number.
struct MessageArgs {
    MessageArgs() = default;
    MessageArgs(std::optional<std::string_view> first, std::optional<std::string_view> second = {},
                long number = 0, std::optional<std::string_view> extra_as_text = {})
        : text1(first), text2(second), extra(number), extra_text(extra_as_text)
    {
    }
    // The place number of a failing check, for an internal error.
    static MessageArgs place(long number) { return {{}, {}, number}; }

    std::optional<std::string_view> text1;
    std::optional<std::string_view> text2;
    long extra = 0;                              // a number some texts read
    std::optional<std::string_view> extra_text;  // the extra as text, for texts that append it
};

namespace msg {
// Numbers the scanner, the source reader, the allocator and the run report.
inline constexpr int kUnusedName = 1;
inline constexpr int kSuspiciousPointerConversion = 8;
inline constexpr int kDifferentSpaces = 16;
inline constexpr int kUndefinedEnum = 97;
inline constexpr int kUndefinedStructUnion = 98;
inline constexpr int kSyntaxNear = 101;
inline constexpr int kExpressionSyntax = 103;
inline constexpr int kSemicolonMissing = 115;
inline constexpr int kFunctionModifierHere = 213;
inline constexpr int kZeroTypeSize = 244;
inline constexpr int kDuplicateFunctionDefinition = 245;
inline constexpr int kRedeclarationMismatch = 253;
inline constexpr int kBitModifiers = 257;
inline constexpr int kDuplicateInterrupt = 445;
inline constexpr int kFarTruncated = 559;
inline constexpr int kDeclarationSyntax = 102;
inline constexpr int kIllegalCharacter = 108;
inline constexpr int kOpenParenMissing = 111;
inline constexpr int kCloseParenMissing = 112;
inline constexpr int kOpenBraceMissing = 113;
inline constexpr int kCloseBraceMissing = 114;
inline constexpr int kSquareUnbalanced = 116;
inline constexpr int kConstantOutOfRange = 301;
inline constexpr int kQuoteMissing = 500;
inline constexpr int kStringTooLong = 501;
inline constexpr int kCommentNotClosed = 503;
inline constexpr int kFatalText = 504;
inline constexpr int kNullSizeAllocation = 505;
inline constexpr int kNoMoreMemory = 507;
inline constexpr int kCascadeErrors = 512;
inline constexpr int kTypeTooBig = 509;
inline constexpr int kUserBreak = 528;
inline constexpr int kNonAnsiKeyword = 529;
inline constexpr int kCannotOpen = 530;
inline constexpr int kInvalidPreprocessedFile = 531;
inline constexpr int kIllegalCppFileName = 532;
inline constexpr int kBadAddressExpression = 557;
inline constexpr int kScannerInternal = 601;
inline constexpr int kAllocationMisuse = 605;
inline constexpr int kStorageInternal = 606;
inline constexpr int kDeclarationInternal = 607;
inline constexpr int kGeneratorInternal = 610;
}  // namespace msg

// The text of message `number` for `args`. `function_name` is the function whose body is being
// translated, empty outside one. Numbers whose text their reporter supplies (101, 401, 521 and
// 600 on) give an empty text; numbers without a row give "unknown message".
std::string message_text(int number, const MessageArgs& args, std::string_view function_name);
