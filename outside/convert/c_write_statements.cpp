// Writing function bodies. C wants declarations at the start of a block, so a declaration
// after a statement opens a block that runs to the end of its own. Each class object is built
// right after its declaration and destroyed in reverse order wherever control leaves its
// block: at the block's end, and before a return, break or continue that leaves it.
#include <map>

#include "c_types.h"
#include "c_writer.h"

namespace ecpp {
namespace {

const ClassDecl* class_decl(const Unit& unit, const Type& type)
{
    if (type.kind != TypeKind::Class)
        return nullptr;
    auto hit = unit.class_names.find(type.name);
    return hit == unit.class_names.end() ? nullptr : hit->second;
}

const Function* special_member(const ClassDecl& decl, SpecialName special, std::size_t params)
{
    for (const Function* method : decl.methods)
        if (method->special == special && (special == SpecialName::Destructor || method->params.size() == params))
            return method;
    return nullptr;
}

bool declares(const Stmt& block)
{
    for (const StmtPtr& stmt : block.body)
        if (stmt && stmt->kind == StmtKind::Decl)
            return true;
    return false;
}

bool leaves_block(const Stmt& stmt)
{
    return stmt.kind == StmtKind::Return || stmt.kind == StmtKind::Break ||
           stmt.kind == StmtKind::Continue || stmt.kind == StmtKind::Goto;
}

}  // namespace

void CWriter::open_brace(Place place)
{
    out_.line(place, indent_, "{");
    ++indent_;
}

void CWriter::close_brace()
{
    --indent_;
    out_.line(indent_, "}");
}

std::string CWriter::constructor_call(const Function& constructor, const std::string& object,
                                      const std::vector<ExprPtr>& arguments)
{
    std::vector<const Expr*> list;
    for (const ExprPtr& argument : arguments)
        list.push_back(argument.get());
    return call_text(constructor, object, list) + ";";
}

std::string CWriter::destructor_call(const Variable& object)
{
    const ClassDecl* decl = class_decl(unit_, *object.type);
    const Function* destructor = decl ? special_member(*decl, SpecialName::Destructor, 0) : nullptr;
    return destructor ? destructor->encoded_name + "(&" + object.name + ");" : std::string();
}

// The objects among `objects` that have a destructor to call.
std::vector<const Variable*> CWriter::destroyed(const std::vector<const Variable*>& objects)
{
    std::vector<const Variable*> kept;
    for (const Variable* object : objects)
        if (!destructor_call(*object).empty())
            kept.push_back(object);
    return kept;
}

// The destructor calls for leaving `objects`, last built first, standing at `place`.
// Every object a declaration statement makes; the ones without a destructor call none.
std::vector<const Variable*> CWriter::declared_objects(const Stmt& decl)
{
    std::vector<const Variable*> objects;
    for (const auto& local : decl.locals)
        objects.push_back(local.get());
    return objects;
}

void CWriter::write_destructors(const std::vector<const Variable*>& objects, Place place)
{
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        std::string call = destructor_call(**it);
        if (!call.empty())
            out_.line(place, indent_, call);
    }
}

void CWriter::write_body(const Function& function)
{
    function_ = &function;
    temporaries_ = 0;
    open_brace(function.body->place);
    temporaries_at_ = out_.text().size() - 1;   // the end of the "{" line
    pending_temporaries_.clear();
    // Member initialisations are statements, so the body's declarations need a block after
    // them.
    if (write_member_inits(function) && declares(*function.body))
        write_block(*function.body);
    else
        write_block_items(function.body->body, function.body->objects);
    write_member_destructors(function);
    close_brace();
    out_.insert_on_line(temporaries_at_, pending_temporaries_);
    function_ = nullptr;
}

// A constructor first builds the members: those it names from its list, member objects with
// a constructor of their own by their default one, in the order the class declares them.
bool CWriter::write_member_inits(const Function& function)
{
    if (function.special != SpecialName::Constructor || !function.owner)
        return false;
    bool wrote = false;
    std::map<std::string, const MemberInit*> inits;
    for (const MemberInit& init : function.inits)
        inits[init.name] = &init;
    for (const auto& field : function.owner->fields) {
        if (field->is_static)
            continue;
        auto named = inits.find(field->name);
        const MemberInit* init = named == inits.end() ? nullptr : named->second;
        const ClassDecl* decl = class_decl(unit_, *field->type);
        const Function* constructor = init ? init->constructor : nullptr;
        if (!constructor && !init && decl)
            constructor = special_member(*decl, SpecialName::Constructor, 0);
        std::string target = "this->" + field->name;
        wrote = wrote || constructor || (init && init->arguments.size() == 1);
        if (constructor) {
            static const std::vector<ExprPtr> none;
            out_.line(init ? init->place : function.place, indent_,
                      constructor_call(*constructor, "&" + target, init ? init->arguments : none));
        } else if (init && init->arguments.size() == 1) {
            out_.line(init->place, indent_,
                      target + " = " + argument_for(*field->type, *init->arguments.front()) + ";");
        }
    }
    return wrote;
}

// A destructor destroys the member objects after its own body, in reverse order.
void CWriter::write_member_destructors(const Function& function)
{
    if (function.special != SpecialName::Destructor || !function.owner)
        return;
    const auto& fields = function.owner->fields;
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
        const ClassDecl* decl = (*it)->is_static ? nullptr : class_decl(unit_, *(*it)->type);
        const Function* destructor = decl ? special_member(*decl, SpecialName::Destructor, 0) : nullptr;
        if (destructor)
            out_.line(indent_, destructor->encoded_name + "(&this->" + (*it)->name + ");");
    }
}

void CWriter::write_block(const Stmt& block)
{
    open_brace(block.place);
    write_block_items(block.body, block.objects);
    close_brace();
}

void CWriter::write_block_items(const std::vector<StmtPtr>& items,
                                const std::vector<const Variable*>& objects)
{
    int opened = 0;
    bool after_statement = false;
    const Stmt* last = nullptr;
    for (const StmtPtr& stmt : items) {
        if (!stmt || stmt->kind == StmtKind::Empty)
            continue;
        if (stmt->kind == StmtKind::Decl) {
            opened += write_locals(*stmt, after_statement);
        } else {
            write_statement(*stmt);
            after_statement = after_statement || stmt->kind != StmtKind::Directive;
        }
        if (stmt->kind != StmtKind::Directive)
            last = stmt.get();
    }
    if (!last || !leaves_block(*last))
        write_destructors(objects, {});
    for (; opened > 0; --opened)
        close_brace();
}

// The locals of one declaration, each followed by its constructor call; a local after such a
// call opens a block. Answers the number of blocks opened.
int CWriter::write_locals(const Stmt& stmt, bool& after_statement)
{
    int opened = 0;
    if (!stmt.text.empty()) {
        if (after_statement) {
            open_brace(stmt.place);
            ++opened;
            after_statement = false;
        }
        out_.line(stmt.place, indent_, stmt.text + ";");
    }
    for (const auto& local : stmt.locals) {
        if (after_statement) {
            open_brace(local->place);
            ++opened;
            after_statement = false;
        }
        std::string text = std::string(local->is_static ? "static " : "") +
                           (local->is_extern ? "extern " : "") +
                           c_declaration(unit_, *local->type, local->name);
        if (local->init && !local->constructor)
            text += " = " + argument_for(*local->type, *local->init);
        else if (!local->brace_init.empty())
            text += " = " + local->brace_init;
        out_.line(local->place, indent_, text + ";");
        if (local->constructor) {
            std::vector<const Expr*> arguments;
            if (local->init)
                arguments.push_back(local->init.get());
            for (const ExprPtr& argument : local->arguments)
                arguments.push_back(argument.get());
            out_.line(local->place, indent_, call_text(*local->constructor, "&" + local->name, arguments) + ";");
            after_statement = true;
        }
    }
    return opened;
}

// A statement that an if, a loop or a switch governs, inside the braces its owner writes.
void CWriter::write_nested(const Stmt& stmt)
{
    ++indent_;
    if (stmt.kind == StmtKind::Block) {
        write_block_items(stmt.body, stmt.objects);
    } else if (stmt.kind == StmtKind::Break || stmt.kind == StmtKind::Continue) {
        write_jump_inside(stmt);
    } else if (stmt.kind == StmtKind::Return) {
        write_return_inside(stmt);
    } else if (stmt.kind == StmtKind::Decl) {
        // A declaration as the whole statement: its objects end with it.
        bool after_statement = false;
        int opened = write_locals(stmt, after_statement);
        write_destructors(declared_objects(stmt), {});
        for (; opened > 0; --opened)
            close_brace();
    } else {
        write_statement(stmt);
    }
    --indent_;
}

void CWriter::write_statement(const Stmt& stmt)
{
    auto condition = [this, &stmt] { return "(" + expr(*stmt.exprs.front()) + ")"; };
    switch (stmt.kind) {
    case StmtKind::Expr:
        out_.line(stmt.place, indent_, expr(*stmt.exprs.front()) + ";");
        return;
    case StmtKind::Block:
        write_block(stmt);
        return;
    case StmtKind::Decl:
        open_brace(stmt.place);
        --indent_;
        write_nested(stmt);
        ++indent_;
        close_brace();
        return;
    case StmtKind::If:
        out_.line(stmt.place, indent_, "if " + condition() + " {");
        write_nested(*stmt.body[0]);
        if (stmt.body.size() > 1 && stmt.body[1]) {
            out_.line(stmt.body[1]->place, indent_, "} else {");
            write_nested(*stmt.body[1]);
        }
        out_.line(indent_, "}");
        return;
    case StmtKind::While:
        out_.line(stmt.place, indent_, "while " + condition() + " {");
        write_nested(*stmt.body[0]);
        out_.line(indent_, "}");
        return;
    case StmtKind::Do:
        out_.line(stmt.place, indent_, "do {");
        write_nested(*stmt.body[0]);
        out_.line(indent_, "} while " + condition() + ";");
        return;
    case StmtKind::For:
        write_for(stmt);
        return;
    case StmtKind::Switch:
        out_.line(stmt.place, indent_, "switch " + condition() + " {");
        write_nested(*stmt.body[0]);
        out_.line(indent_, "}");
        return;
    case StmtKind::Case:
        out_.line(stmt.place, indent_ - 1, "case " + expr(*stmt.exprs.front()) + ":");
        return;
    case StmtKind::Default:
        out_.line(stmt.place, indent_ - 1, "default:");
        return;
    case StmtKind::Break:
    case StmtKind::Continue:
        write_jump(stmt);
        return;
    case StmtKind::Return:
        write_return(stmt);
        return;
    case StmtKind::Goto:
        out_.line(stmt.place, indent_, "goto " + stmt.text + ";");
        return;
    case StmtKind::Label:
        out_.line(stmt.place, indent_, stmt.text + ": ;");
        return;
    case StmtKind::Empty:
        out_.line(stmt.place, indent_, ";");
        return;
    case StmtKind::Directive:
        out_.line(stmt.place, 0, stmt.text);
        return;
    case StmtKind::Asm:
        out_.line(stmt.place, indent_, "asm " + stmt.text);
        return;
    }
}

// A for whose first part declares: C wants the declaration in a block around the loop, whose
// objects end after it.
void CWriter::write_for(const Stmt& stmt)
{
    auto part = [this](const ExprPtr& e) { return e ? expr(*e) : std::string(); };
    std::string head = "for (" + part(stmt.exprs[0]) + "; " + part(stmt.exprs[1]) + "; " +
                       part(stmt.exprs[2]) + ") {";
    if (!stmt.for_init) {
        out_.line(stmt.place, indent_, head);
        write_nested(*stmt.body[0]);
        out_.line(indent_, "}");
        return;
    }
    open_brace(stmt.place);
    bool after_statement = false;
    int opened = write_locals(*stmt.for_init, after_statement);
    out_.line(stmt.place, indent_, head);
    write_nested(*stmt.body[0]);
    out_.line(indent_, "}");
    write_destructors(declared_objects(*stmt.for_init), {});
    for (; opened > 0; --opened)
        close_brace();
    close_brace();
}

// A jump that leaves objects needs a block of its own for their destructor calls.
void CWriter::write_jump(const Stmt& stmt)
{
    if (destroyed(stmt.objects).empty()) {
        write_jump_inside(stmt);
        return;
    }
    open_brace(stmt.place);
    write_jump_inside(stmt);
    close_brace();
}

// The jump where a block is open for it.
void CWriter::write_jump_inside(const Stmt& stmt)
{
    write_destructors(stmt.objects, stmt.place);
    out_.line(stmt.place, indent_, stmt.kind == StmtKind::Break ? "break;" : "continue;");
}

void CWriter::write_return(const Stmt& stmt)
{
    if (destroyed(stmt.objects).empty()) {
        write_return_inside(stmt);
        return;
    }
    open_brace(stmt.place);
    write_return_inside(stmt);
    close_brace();
}

// The return where a block is open for it. Its value is computed before the objects are
// destroyed, into a local of the result's type.
void CWriter::write_return_inside(const Stmt& stmt)
{
    const Expr* result = stmt.exprs.empty() ? nullptr : stmt.exprs.front().get();
    const Type* type = function_ && function_->result ? function_->result.get() : nullptr;
    bool has_value = result && type && type->kind != TypeKind::Void;
    if (result && !has_value)
        out_.line(stmt.place, indent_, expr(*result) + ";");
    if (has_value && destroyed(stmt.objects).empty()) {
        out_.line(stmt.place, indent_, "return " + argument_for(*type, *result) + ";");
        return;
    }
    if (has_value)
        out_.line(stmt.place, indent_,
                  c_declaration(unit_, *type, "result_") + " = " + argument_for(*type, *result) + ";");
    write_destructors(stmt.objects, stmt.place);
    out_.line(stmt.place, indent_, has_value ? "return result_;" : "return;");
}

}  // namespace ecpp
