// The translator's messages: one table of numbers and texts. A text may hold "%1" and "%2",
// which `message_text` fills with the names a call site hands over.
#pragma once

#include <string>
#include <string_view>

namespace ecpp {

enum class MessageKind { Warning = 1, Error = 2 };

// Call sites name their message by one of these; the table gives its number and text.
enum class Msg {
    // The run itself: arguments and files (result 3).
    kNoSource,
    kUnknownArgument,
    kUnreadableSource,
    kUnwritableOutput,
    kOutputNotWritten,
    kOutputIsInput,
    // Reading the source.
    kIncludeNotFound,
    kHeaderNotFound,
    kSyntax,
    kUnterminated,
    kTooDeep,
    // Names and types.
    kUnknownType,
    kNotAMember,
    kRedefinition,
    kNoMatchingFunction,
    kAmbiguousCall,
    kNotAClass,
    kBadOperator,
    kOperatorShape,
    kConstCall,
    // The constructs the subset leaves out.
    kInheritance,
    kVirtual,
    kTemplate,
    kException,
    kNamespace,
    kNewDelete,
    kNestedClass,
    kFriend,
    kDefaultArgument,
    kConversionOperator,
    // Objects with a constructor or destructor.
    kGlobalObject,
    kStaticObject,
    kObjectArray,
    kObjectByValueParameter,
    kObjectByValueResult,
    kObjectTemporary,
    kGotoOutOfBlock,
};

struct MessageRow {
    Msg id;
    int number;
    MessageKind kind;
    std::string_view text;
};

const MessageRow& message_row(Msg id);

// The row's text with "%1" and "%2" replaced by `first` and `second`.
std::string message_text(Msg id, std::string_view first = {}, std::string_view second = {});

}  // namespace ecpp
