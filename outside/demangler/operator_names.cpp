// Operator codes of encoded names, one row each.
#include "operator_names.h"

namespace {

// Turns an operator code into the operator's full name by scanning a constant table from the top.
// Codes are compared whole, so "ad" and "adv" stay distinct.
struct OperatorRow {
    std::string_view code;
    std::string_view spelling;  // what follows "operator"
};

// Word operators carry their own leading space, since the spelling is appended directly to
// "operator": "nw" gives "operator new", "pl" gives "operator+".
constexpr OperatorRow kOperators[] = {
    {"nw", " new"},  {"dl", " delete"}, {"vn", " new[]"}, {"vd", " delete[]"},
    {"pl", "+"},     {"mi", "-"},       {"ml", "*"},      {"dv", "/"},
    {"md", "%"},     {"er", "^"},       {"ad", "&"},      {"or", "|"},
    {"co", "~"},     {"nt", "!"},       {"as", "="},      {"lt", "<"},
    {"gt", ">"},     {"apl", "+="},     {"ami", "-="},    {"amu", "*="},
    {"adv", "/="},   {"amd", "%="},     {"aer", "^="},    {"aad", "&="},
    {"aor", "|="},   {"ls", "<<"},      {"rs", ">>"},     {"ars", ">>="},
    {"als", "<<="},  {"eq", "=="},      {"ne", "!="},     {"le", "<="},
    {"ge", ">="},    {"aa", "&&"},      {"oo", "||"},     {"pp", "++"},
    {"mm", "--"},    {"cm", ","},       {"rm", "->*"},    {"rf", "->"},
    {"cl", "()"},    {"vc", "[]"},
};

}  // namespace

std::optional<std::string> operator_name(std::string_view code)
{
    for (const OperatorRow& row : kOperators) {
        if (row.code == code)
            return "operator" + std::string(row.spelling);
    }
    // An unlisted code is a normal outcome: for "__exit__" the demangler then goes on to try the
    // name as an ordinary one.
    return std::nullopt;
}
