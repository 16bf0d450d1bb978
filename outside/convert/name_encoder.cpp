// Encoding names: each type by its letters, the argument list with repeat codes.
#include "name_encoder.h"

#include <cctype>

namespace ecpp {
namespace {

// The operators a program may define, with their codes.
struct OperatorRow {
    std::string_view symbol;
    std::string_view code;
};

constexpr OperatorRow kOperators[] = {
    {"+", "pl"}, {"-", "mi"}, {"*", "ml"}, {"/", "dv"}, {"%", "md"}, {"==", "eq"}, {"!=", "ne"},
    {"<", "lt"}, {">", "gt"}, {"<=", "le"}, {">=", "ge"}, {"=", "as"},
};

char basic_letter(TypeKind kind)
{
    switch (kind) {
    case TypeKind::Void: return 'v';
    case TypeKind::Bool: return 'b';
    case TypeKind::Char: return 'c';
    case TypeKind::Short: return 's';
    case TypeKind::Int: return 'i';
    case TypeKind::Long: return 'l';
    case TypeKind::LongLong: return 'x';
    case TypeKind::Float: return 'f';
    case TypeKind::Double: return 'd';
    case TypeKind::LongDouble: return 'r';
    default: return 'i';   // an unknown type never reaches a declaration's name
    }
}

std::string counted(const std::string& name)
{
    return std::to_string(name.size()) + name;
}

// A repeat code's number: one digit alone, more digits closed by "_".
std::string repeat_number(std::size_t n)
{
    return n < 10 ? std::to_string(n) : std::to_string(n) + "_";
}

// True when `text` begins with digits followed by "_": after a one-digit repeat number the
// reader would take those digits as part of that number.
bool starts_like_long_number(const std::string& text)
{
    std::size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
        ++digits;
    return digits > 0 && digits < text.size() && text[digits] == '_';
}

// One argument-list entry: either a type's code or a repeat of an earlier position.
struct ListPiece {
    std::string code;     // the type's own code, repeated `copies` times when expanded
    std::size_t copies = 1;
    std::size_t position = 0;   // 0: written as `code`, else the position it repeats
};

std::string spelled(const ListPiece& piece)
{
    if (piece.position == 0) {
        std::string all;
        for (std::size_t i = 0; i < piece.copies; ++i)
            all += piece.code;
        return all;
    }
    if (piece.copies == 1)
        return "T" + repeat_number(piece.position);
    return "N" + repeat_number(piece.copies) + repeat_number(piece.position);
}

bool ends_in_single_digit(const ListPiece& piece)
{
    return piece.position != 0 && piece.position < 10;
}

// The position (from 1) of the first entry of `earlier` equal to `code`, or 0. A one-letter
// code is never repeated: its repeat code would be longer.
std::size_t earlier_position(const std::vector<std::string>& earlier, const std::string& code)
{
    for (std::size_t i = 0; code.size() > 1 && i < earlier.size(); ++i)
        if (earlier[i] == code)
            return i + 1;
    return 0;
}

// The argument codes as list entries; repeats of one position in a row share an entry.
std::vector<ListPiece> list_pieces(const std::vector<std::string>& codes,
                                   std::vector<std::string> earlier)
{
    std::vector<ListPiece> pieces;
    for (const std::string& code : codes) {
        std::size_t position = earlier_position(earlier, code);
        earlier.push_back(code);
        if (position != 0 && !pieces.empty() && pieces.back().position == position) {
            ++pieces.back().copies;
            continue;
        }
        pieces.push_back({code, 1, position});
    }
    return pieces;
}

std::string argument_list(const std::vector<TypePtr>& params, bool varargs,
                          const std::string& class_code)
{
    if (params.empty() && !varargs)
        return "v";
    std::vector<std::string> earlier;
    if (!class_code.empty())
        earlier.push_back(class_code);   // a member's class holds position 1
    std::vector<std::string> codes;
    for (const TypePtr& param : params)
        codes.push_back(encode_type(*adjusted_parameter(param)));
    std::vector<ListPiece> pieces = list_pieces(codes, earlier);
    std::string list;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        ListPiece& piece = pieces[i];
        // "N" with a one-digit count cannot name a position of two digits: "N212_" reads as
        // a count of 212. Such a run is written as single repeats.
        if (piece.position >= 10 && piece.copies > 1 && piece.copies < 10) {
            for (std::size_t c = 0; c < piece.copies; ++c)
                list += "T" + repeat_number(piece.position);
            continue;
        }
        bool next_misreads = i + 1 < pieces.size() && pieces[i + 1].position == 0 &&
                             starts_like_long_number(pieces[i + 1].code);
        if (ends_in_single_digit(piece) && next_misreads)
            piece.position = 0;
        list += spelled(piece);
    }
    if (varargs)
        list += "e";
    return list;
}

}  // namespace

std::optional<std::string_view> operator_code(std::string_view symbol)
{
    for (const OperatorRow& row : kOperators)
        if (row.symbol == symbol)
            return row.code;
    return std::nullopt;
}

std::string encode_type(const Type& type)
{
    std::string prefix = std::string(type.is_const ? "C" : "") + (type.is_volatile ? "V" : "");
    switch (type.kind) {
    case TypeKind::Pointer:
        return prefix + "P" + encode_type(*type.target);
    case TypeKind::Reference:
        return prefix + "R" + encode_type(*type.target);
    case TypeKind::Array:
        return prefix + "A" + std::to_string(type.array_size < 0 ? 0 : type.array_size) + "_" +
               encode_type(*type.target);
    case TypeKind::Function:
        // A function type's own list counts its positions afresh.
        return prefix + "F" + argument_list(type.params, type.varargs, "") + "_" +
               encode_type(*type.target);
    case TypeKind::Class:
    case TypeKind::Enum:
        return prefix + counted(type.name);
    default:
        if (type.sign == Sign::Unsigned)
            prefix += "U";
        else if (type.sign == Sign::Signed && type.kind == TypeKind::Char)
            prefix += "S";
        return prefix + basic_letter(type.kind);
    }
}

std::string encode_name(const EncodingRequest& request)
{
    std::string head;
    switch (request.special) {
    case SpecialName::None: head = request.name; break;
    case SpecialName::Constructor: head = "__ct"; break;
    case SpecialName::Destructor: head = "__dt"; break;
    case SpecialName::Operator: head = "__" + std::string(operator_code(request.name).value_or("")); break;
    }
    std::string class_code = request.class_name.empty() ? "" : counted(request.class_name);
    std::string encoded = head + "__" + class_code;
    if (!request.is_function)
        return encoded;
    if (request.is_const)
        encoded += "C";
    if (request.is_static)
        encoded += "S";
    return encoded + "F" + argument_list(request.params, request.varargs, class_code);
}

}  // namespace ecpp
