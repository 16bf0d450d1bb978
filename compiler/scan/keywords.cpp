// Three runs, each sorted by the word and searched by binary search, in their order.
#include "scan/keywords.h"

#include <algorithm>
#include <span>

#include "parse/tokens.h"

namespace {

// Decides whether a word is a keyword and which token it gives. The lookup tries the C words, then
// the underscored words, then the plain ones, and the context can turn a match in the last table
// back into an ordinary name. Token 0 means "no keyword" throughout, so no table entry may use 0
// as its token.
struct Keyword {
    std::string_view word;
    int token;
};

// Keep the entries in ascending character order: the binary search silently misses a word that
// stands out of place.
constexpr Keyword kCWords[] = {
    {"auto", tok::kAuto},         {"break", tok::kBreak},       {"case", tok::kCase},
    {"char", tok::kChar},         {"const", tok::kConst},       {"continue", tok::kContinue},
    {"default", tok::kDefault},   {"do", tok::kDo},             {"double", tok::kDouble},
    {"else", tok::kElse},         {"enum", tok::kEnum},         {"extern", tok::kExtern},
    {"float", tok::kFloat},       {"for", tok::kFor},           {"goto", tok::kGoto},
    {"if", tok::kIf},             {"int", tok::kInt},           {"long", tok::kLong},
    {"register", tok::kRegister}, {"return", tok::kReturn},     {"short", tok::kShort},
    {"signed", tok::kSigned},     {"sizeof", tok::kSizeof},     {"static", tok::kStatic},
    {"struct", tok::kStruct},     {"switch", tok::kSwitch},     {"typedef", tok::kTypedef},
    {"union", tok::kUnion},       {"unsigned", tok::kUnsigned}, {"void", tok::kVoid},
    {"volatile", tok::kVolatile}, {"while", tok::kWhile},
};

// The shared "__" does not affect the order, so these sort by what follows it: "__saveregbank"
// comes before "__saveregs" because 'b' is less than 's'.
constexpr Keyword kUnderscoredXaWords[] = {
    {"__bdata", tok::kBdata},         {"__bit", tok::kBit},
    {"__code", tok::kCode},           {"__data", tok::kData},
    {"__ddata", tok::kDdata},         {"__far", tok::kFar},
    {"__interrupt", tok::kInterrupt}, {"__large", tok::kLarge},
    {"__near", tok::kNear},           {"__nonvolatile", tok::kNonvolatile},
    {"__priority", tok::kPriority},   {"__saveregbank", tok::kSaveRegBank},
    {"__saveregs", tok::kSaveRegs},   {"__sfr", tok::kSfr},
    {"__small", tok::kSmall},         {"__system", tok::kSystem},
    {"__user", tok::kUser},           {"__using", tok::kUsing},
    {"__xdata", tok::kXdata},
};

// Each word gives the same token as its underscored form, so the token alone does not tell "far"
// from "__far".
constexpr Keyword kPlainXaWords[] = {
    {"bdata", tok::kBdata},         {"bit", tok::kBit},
    {"code", tok::kCode},           {"data", tok::kData},
    {"ddata", tok::kDdata},         {"far", tok::kFar},
    {"interrupt", tok::kInterrupt}, {"large", tok::kLarge},
    {"near", tok::kNear},           {"nonvolatile", tok::kNonvolatile},
    {"priority", tok::kPriority},   {"saveregbank", tok::kSaveRegBank},
    {"saveregs", tok::kSaveRegs},   {"sfr", tok::kSfr},
    {"small", tok::kSmall},         {"system", tok::kSystem},
    {"user", tok::kUser},           {"using", tok::kUsing},
    {"xdata", tok::kXdata},
};

int find(std::span<const Keyword> run, std::string_view word)
{
    // This finds the first entry not less than the word, which need not be equal to it: "integer"
    // lands on "long", and the comparison below turns that into 0.
    auto hit = std::lower_bound(run.begin(), run.end(), word,
                                       [](const Keyword& k, std::string_view w) { return k.word < w; });
    return hit != run.end() && hit->word == word ? hit->token : 0;
}

// The plain words that name function attributes.
bool is_attribute_word(int token)
{
    return token == tok::kPriority || token == tok::kInterrupt || token == tok::kUsing ||
           token == tok::kSaveRegBank || token == tok::kSaveRegs || token == tok::kUser ||
           token == tok::kSystem;
}

}  // namespace

KeywordHit lookup_keyword(std::string_view word, const KeywordContext& context)
{
    if (int token = find(kCWords, word))
        return {token, false};
    // An underscored word stays a keyword in strict mode and is merely flagged. It also skips the
    // attribute test below, so "__using" is a keyword in any context.
    if (int token = find(kUnderscoredXaWords, word))
        return {token, context.strict_ansi};
    if (context.strict_ansi)
        return {};
    int token = find(kPlainXaWords, word);
    // A word found in no table arrives here with token 0, is no attribute word, and leaves through
    // the last return as no keyword.
    if (is_attribute_word(token) && !context.function_attributes)
        return {};
    return {token, false};
}
