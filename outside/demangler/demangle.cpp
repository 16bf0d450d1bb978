// The demangler's entry: splits an encoded name into the function or data name and its
// signature, recognises the special names (constructors, destructors, operators, conversion
// operators, virtual tables), and spells the result. A name that does not read as a whole is
// not an encoded name.
#include "demangle.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "operator_names.h"
#include "type_decoder.h"

namespace {

// Longer names are not taken for encoded ones; this bounds the work for each name.
constexpr std::size_t kMaxEncodedLength = 1024;

// What follows "name__": an owning class, and for a function its arguments and qualifiers.
struct Signature {
    QualifiedName owner;
    bool is_function = false;
    std::string arguments;
    std::string qualifiers;
};

// signature: [class] [C|V|S]... F arguments | class
std::optional<Signature> decode_signature(std::string_view text)
{
    MangledText in(text);
    Signature sig;
    ArgumentPositions positions;
    if (starts_class_name(in)) {
        std::optional<QualifiedName> owner = decode_class_name(in);
        if (!owner)
            return std::nullopt;
        sig.owner = *owner;
        positions.push_back(TypeText{owner->text, "", TypeText::Shape::Plain});  // position 1
        if (in.at_end())
            return sig;  // static data member
    }
    bool is_const = false;
    bool is_volatile = false;
    for (;;) {
        if (in.take('C'))
            is_const = true;
        else if (in.take('V'))
            is_volatile = true;
        else if (!in.take('S'))  // a static member function reads like any other
            break;
        if (sig.owner.text.empty())
            return std::nullopt;
    }
    if (!in.take('F'))
        return std::nullopt;
    std::optional<std::string> arguments = decode_arguments(in, std::move(positions), '\0');
    if (!arguments)
        return std::nullopt;
    sig.is_function = true;
    sig.arguments = *arguments;
    sig.qualifiers = std::string(is_const ? " const" : "") + (is_volatile ? " volatile" : "");
    return sig;
}

std::string spell(const std::string& name, const Signature& sig, int mode)
{
    std::string text = sig.owner.text.empty() ? name : sig.owner.text + "::" + name;
    if (sig.is_function && mode != DEMANGLE_NAME_ONLY)
        text += "(" + sig.arguments + ")" + sig.qualifiers;
    return text;
}

// "__vtbl__4Base__7Derived": the table of Base within Derived, "Derived::Base virtual table".
std::optional<std::string> decode_virtual_table(std::string_view classes)
{
    MangledText in(classes);
    std::vector<std::string> parts;
    do {
        std::optional<QualifiedName> part = decode_class_name(in);
        if (!part)
            return std::nullopt;
        parts.push_back(part->text);
    } while (!in.at_end() && in.take("__"));
    if (!in.at_end())
        return std::nullopt;
    std::string text;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        text += (text.empty() ? "" : "::") + *it;
    return text + " virtual table";
}

// A name beginning with "__" that names a constructor, destructor or operator: its spelling
// (for a constructor or destructor only what goes before the class name, "" or "~") and the
// signature text behind it.
struct SpecialName {
    std::string name;
    bool is_structor = false;
    std::string_view signature;
};

std::optional<SpecialName> decode_special_name(std::string_view text)
{
    MangledText in(text);
    if (in.take("__ct__"))
        return SpecialName{"", true, in.rest()};
    if (in.take("__dt__"))
        return SpecialName{"~", true, in.rest()};
    if (in.take("__op")) {
        std::optional<TypeText> type = decode_type(in);
        if (type && in.take("__"))
            return SpecialName{"operator " + type->spelled(), false, in.rest()};
        in = MangledText(text);
    }
    std::size_t end = text.find("__", 2);
    if (!in.take("__") || end == std::string_view::npos)
        return std::nullopt;
    std::optional<std::string> op = operator_name(text.substr(2, end - 2));
    if (!op)
        return std::nullopt;
    return SpecialName{*op, false, text.substr(end + 2)};
}

std::optional<std::string> decode_special(const SpecialName& special, int mode)
{
    std::optional<Signature> sig = decode_signature(special.signature);
    if (!sig)
        return std::nullopt;
    if (!special.is_structor)
        return spell(special.name, *sig, mode);
    if (sig->owner.text.empty() || !sig->is_function)
        return std::nullopt;
    return spell(special.name + sig->owner.last, *sig, mode);
}

// Every "__" after the first character may end the name; the first split whose signature
// reads as a whole wins, so "a__b__Fv" is the function "a__b".
std::optional<std::string> decode_ordinary(std::string_view text, int mode)
{
    for (std::size_t split = text.find("__", 1); split != std::string_view::npos;
         split = text.find("__", split + 1)) {
        std::optional<Signature> sig = decode_signature(text.substr(split + 2));
        if (sig)
            return spell(std::string(text.substr(0, split)), *sig, mode);
    }
    return std::nullopt;
}

void copy_text(std::string_view text, char* output, std::size_t size)
{
    std::size_t count = std::min(text.size(), size - 1);
    std::memcpy(output, text.data(), count);
    output[count] = '\0';
}

}  // namespace

std::optional<std::string> demangle_name(std::string_view name, int mode)
{
    if (name.size() > kMaxEncodedLength)
        return std::nullopt;
    if (name.starts_with("__vtbl__"))
        return decode_virtual_table(name.substr(8));
    // A constructor, destructor or operator is decoded as such or not at all.
    if (std::optional<SpecialName> special = decode_special_name(name))
        return decode_special(*special, mode);
    return decode_ordinary(name, mode);
}

int demangle(int mode, const DemangleDescriptor* descriptor, char* output, std::size_t size)
{
    if (!output || size == 0)
        return DEMANGLE_BAD_CALL;
    if (!descriptor || !descriptor->name) {
        output[0] = '\0';
        return DEMANGLE_BAD_CALL;
    }
    std::string_view name = descriptor->name;
    std::optional<std::string> decoded = demangle_name(name, mode);
    if (!decoded) {
        copy_text(name, output, size);
        return DEMANGLE_NOT_ENCODED;
    }
    std::string text = std::string(descriptor->prefix ? descriptor->prefix : "") + *decoded;
    if (text.size() >= size) {
        copy_text(name, output, size);
        return DEMANGLE_TOO_LONG;
    }
    copy_text(text, output, size);
    return static_cast<int>(text.size());
}
