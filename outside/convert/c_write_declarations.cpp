// Writing the unit's top-level pieces: classes as structs with their members' declarations,
// globals, functions. A function defined inside its class is static in every unit that reads
// the class, so two units never define one symbol twice.
#include "c_types.h"
#include "c_writer.h"

namespace ecpp {

std::string write_c_unit(const Unit& unit, const CWriterOptions& options)
{
    return CWriter(unit, options).write();
}

std::string CWriter::write()
{
    for (const Item& item : unit_.items)
        write_item(item);
    return out_.text();
}

void CWriter::write_item(const Item& item)
{
    switch (item.kind) {
    case ItemKind::Directive:
        out_.line(item.place, 0, item.text);
        return;
    case ItemKind::Class:
        write_class(*item.class_decl, item.defines);
        return;
    case ItemKind::Function:
        write_function(*item.function, false);
        return;
    case ItemKind::Variable:
        write_global(*item.variable);
        return;
    case ItemKind::Typedef: {
        auto hit = unit_.typedefs.find(item.text);
        if (hit != unit_.typedefs.end())
            out_.line(item.place, 0, "typedef " + c_declaration(unit_, *hit->second, item.text) + ";");
        return;
    }
    case ItemKind::Enum:
    case ItemKind::Passed:
        out_.line(item.place, 0, item.text);
        return;
    }
}

// Only the item that holds the body writes the struct; a class named elsewhere before it
// ("class Node;") is declared as a tag, once.
void CWriter::write_class(const ClassDecl& decl, bool defines)
{
    std::string tag = (decl.is_union ? "union " : "struct ") + decl.name;
    bool known = !declared_classes_.insert(&decl).second;
    if (!defines || !decl.complete) {
        if (!known)
            out_.line(decl.place, 0, tag + ";");
        return;
    }
    out_.line(decl.place, 0, tag + " {");
    bool any = false;
    for (const auto& field : decl.fields) {
        if (field->is_static)
            continue;
        out_.line(field->place, 1, c_declaration(unit_, *field->type, field->name) + ";");
        any = true;
    }
    if (!any)
        out_.line(1, "char empty_class_;");   // C has no empty structs
    out_.line(0, "};");
    write_class_members(decl);
}

// After the struct: its static members as declarations, every member function's prototype,
// then the bodies of those defined inside the class.
void CWriter::write_class_members(const ClassDecl& decl)
{
    for (const auto& field : decl.fields)
        if (field->is_static)
            out_.line(field->place, 0, "extern " + c_declaration(unit_, *field->type, field->encoded_name) + ";");
    for (const Function* method : decl.methods)
        out_.line(method->place, 0, (method->body ? "static " : "") + function_head(*method) + ";");
    for (const Function* method : decl.methods)
        if (method->body)
            write_function(*method, true);
}

std::string CWriter::function_head(const Function& function) const
{
    bool special = function.special == SpecialName::Constructor ||
                   function.special == SpecialName::Destructor;
    std::string params;
    if (function.owner && !function.is_static)
        params = std::string(function.is_const ? "const " : "") +
                 (function.owner->is_union ? "union " : "struct ") + function.owner->name + " *this";
    for (const auto& param : function.params)
        params += (params.empty() ? "" : ", ") + c_declaration(unit_, *param->type, param->name);
    if (function.varargs)
        params += params.empty() ? "..." : ", ...";
    std::string inner = function.encoded_name + "(" + (params.empty() ? "void" : params) + ")";
    std::string head = special ? "void " + inner : c_declaration(unit_, *function.result, inner);
    for (const std::string& word : function.attributes)
        head += " " + word;
    return head;
}

void CWriter::write_function(const Function& function, bool in_class)
{
    if (!function.body) {
        if (!function.owner)
            out_.line(function.place, 0, function_head(function) + ";");
        return;
    }
    out_.line(function.place, 0, (in_class ? "static " : "") + function_head(function));
    write_body(function);
}

void CWriter::write_global(const Variable& variable)
{
    if (variable.type->kind == TypeKind::Function)
        return;
    std::string name = variable.encoded_name.empty() ? variable.name : variable.encoded_name;
    std::string text = std::string(variable.is_static ? "static " : "") +
                       (variable.is_extern ? "extern " : "") + c_declaration(unit_, *variable.type, name);
    if (variable.init)
        text += " = " + value(*variable.init, 2);
    else if (!variable.brace_init.empty())
        text += " = " + variable.brace_init;
    out_.line(variable.place, 0, text + ";");
}

}  // namespace ecpp
