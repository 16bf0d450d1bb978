// The message table, in the order of Msg; `message_row` checks that order on every look-up.
#include "messages.h"

#include <cassert>
#include <iterator>

namespace ecpp {
namespace {

using enum MessageKind;

// A row's place is its enumerator's value, so a new message goes at the same position here and in
// Msg. The second column is the number shown to the host; it may jump, as from 6 to 10, without
// moving a row.
constexpr MessageRow kMessages[] = {
    {Msg::kNoSource, 1, Error, "no source file given"},
    {Msg::kUnknownArgument, 2, Error, "unknown argument '%1'"},
    {Msg::kUnreadableSource, 3, Error, "cannot read '%1'"},
    {Msg::kUnwritableOutput, 4, Error, "cannot write into the folder '%1'"},
    {Msg::kOutputNotWritten, 5, Error, "cannot write '%1': %2"},
    {Msg::kOutputIsInput, 6, Error, "the output '%1' is a file the translation reads"},
    {Msg::kIncludeNotFound, 10, Error, "cannot find the include file '%1'"},
    {Msg::kHeaderNotFound, 11, Warning, "C header '%1' not found: copied without its declarations"},
    {Msg::kSyntax, 20, Error, "syntax error at '%1'"},
    {Msg::kUnterminated, 21, Error, "unterminated %1"},
    {Msg::kTooDeep, 22, Error, "nesting too deep: the rest of the source is not read"},
    {Msg::kUnknownType, 30, Error, "unknown type '%1'"},
    {Msg::kNotAMember, 31, Error, "'%1' is not a member of '%2'"},
    {Msg::kRedefinition, 32, Error, "redefinition of '%1'"},
    {Msg::kNoMatchingFunction, 33, Error, "no matching function for the call of '%1'"},
    {Msg::kAmbiguousCall, 34, Error, "ambiguous call of '%1'"},
    {Msg::kNotAClass, 35, Error, "'%1' is not a class"},
    {Msg::kBadOperator, 36, Error, "operator '%1' cannot be overloaded"},
    {Msg::kOperatorShape, 37, Error, "operator '%1' takes the wrong number of operands"},
    {Msg::kConstCall, 38, Error, "'%1' is called on a const object but is not const"},
    {Msg::kInheritance, 50, Error, "inheritance is not supported"},
    {Msg::kVirtual, 51, Error, "virtual functions are not supported"},
    {Msg::kTemplate, 52, Error, "templates are not supported"},
    {Msg::kException, 53, Error, "exceptions are not supported"},
    {Msg::kNamespace, 54, Error, "namespaces are not supported"},
    {Msg::kNewDelete, 55, Error, "'%1' is not supported"},
    {Msg::kNestedClass, 56, Error, "nested class '%1' is not supported"},
    {Msg::kFriend, 57, Error, "friends are not supported"},
    {Msg::kDefaultArgument, 58, Error, "default arguments are not supported"},
    {Msg::kConversionOperator, 59, Error, "conversion operators are not supported"},
    {Msg::kGlobalObject, 70, Error, "object '%1' of class '%2' with a constructor or destructor cannot be global"},
    {Msg::kStaticObject, 71, Error, "object '%1' of class '%2' with a constructor or destructor cannot be static"},
    {Msg::kObjectArray, 72, Error, "array '%1' of class '%2' with a constructor or destructor is not supported"},
    {Msg::kObjectByValueParameter, 73, Error, "parameter '%1' of class '%2' with a constructor or destructor must be passed by reference"},
    {Msg::kObjectByValueResult, 74, Error, "'%1' returns class '%2' with a constructor or destructor by value"},
    {Msg::kObjectTemporary, 75, Error, "temporary object of class '%1' with a constructor or destructor is not supported"},
    {Msg::kGotoOutOfBlock, 76, Error, "goto '%1' leaves the block of object '%2' with a destructor or constructor"},
};

}  // namespace

// The reference points into a constant table, so it stays valid for the whole run.
const MessageRow& message_row(Msg id)
{
    // kSyntax is the ninth enumerator, value 8, and so picks the ninth row, which carries number
    // 20.
    const MessageRow& row = kMessages[static_cast<std::size_t>(id)];
    // A build with NDEBUG drops this check, and a row out of order would then give another
    // message's number and text.
    assert(row.id == id);
    return row;
}

// Builds the text in one pass over the row. Names are appended and not scanned again, so a "%2"
// inside `first` comes out as it stands.
std::string message_text(Msg id, std::string_view first, std::string_view second)
{
    std::string_view text = message_row(id).text;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length test keeps a "%" at the very end from reading past the text; such a "%", or
        // one before another character, is copied. For kNotAMember, "x" and "Foo" give "'x' is not
        // a member of 'Foo'".
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out += text[i + 1] == '1' ? first : second;
            // Steps over the digit; the loop's own step then leaves the placeholder behind.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace ecpp
