// Checking statements: local names by block, the objects each block builds, and what each
// jump leaves behind. A jump destroys the objects of every block it leaves, innermost last in
// the list a writer walks backwards.
#include "checker_state.h"

namespace ecpp {

// Every label of the body with the blocks around it, outermost first.
void Checker::collect_labels(Stmt& stmt, std::vector<Stmt*>& blocks)
{
    if (stmt.kind == StmtKind::Label)
        labels_[stmt.text] = blocks;
    bool block = stmt.kind == StmtKind::Block;
    if (block)
        blocks.push_back(&stmt);
    for (StmtPtr& inner : stmt.body)
        if (inner)
            collect_labels(*inner, blocks);
    if (block)
        blocks.pop_back();
}

// The objects of the scopes above index `keep`, in declaration order, outermost first.
std::vector<const Variable*> Checker::objects_left(std::size_t keep) const
{
    std::vector<const Variable*> objects;
    for (std::size_t i = keep; i < scopes_.size(); ++i)
        objects.insert(objects.end(), scopes_[i].objects.begin(), scopes_[i].objects.end());
    return objects;
}

void Checker::check_jump(Stmt& stmt)
{
    std::size_t keep = 0;
    if (stmt.kind == StmtKind::Break || stmt.kind == StmtKind::Continue) {
        for (std::size_t i = scopes_.size(); i-- > 0;) {
            bool stops = scopes_[i].loop || (stmt.kind == StmtKind::Break && scopes_[i].switch_block);
            if (stops) {
                keep = i + 1;
                break;
            }
        }
    } else if (stmt.kind == StmtKind::Goto) {
        // The blocks around the label stay open; every other block is left.
        auto hit = labels_.find(stmt.text);
        const std::vector<Stmt*> none;
        const std::vector<Stmt*>& around = hit == labels_.end() ? none : hit->second;
        keep = 1;   // the function's parameters
        std::size_t matched = 0;
        while (keep < scopes_.size()) {
            // A loop's own scope holds no block of the label's list; it stays with its block.
            if (scopes_[keep].block && !(matched < around.size() && scopes_[keep].block == around[matched]))
                break;
            if (scopes_[keep].block)
                ++matched;
            ++keep;
        }
        std::vector<const Variable*> left = objects_left(keep);
        if (!left.empty())
            log_.report(Msg::kGotoOutOfBlock, stmt.place, stmt.text, left.back()->name);
        return;
    }
    stmt.objects = objects_left(keep);
}

void Checker::check_local(Variable& variable)
{
    const Type& type = *variable.type;
    if (type.kind == TypeKind::Array && needs_lifetime(*type.target))
        log_.report(Msg::kObjectArray, variable.place, variable.name, type.target->name);
    const ClassDecl* decl = class_of(type);
    if (decl && decl->needs_lifetime()) {
        if (variable.is_static || variable.is_extern)
            log_.report(Msg::kStaticObject, variable.place, variable.name, decl->name);
        else
            scopes_.back().objects.push_back(&variable);
    }
    if (variable.init)
        check_expr(*variable.init);
    if (decl && decl->has_constructor()) {
        if (variable.init) {
            // "Foo a = b;" builds a from b as "Foo a(b);" would.
            std::vector<ExprPtr> single;
            single.push_back(std::move(variable.init));
            std::vector<ArgumentInfo> infos = argument_infos(single, 0);
            variable.init = std::move(single.front());
            variable.constructor = choose(methods_named(*decl, decl->name, SpecialName::Constructor),
                                          infos, decl->name, variable.place);
        } else {
            variable.constructor = constructor_for(*decl, variable.arguments, variable.place);
        }
    } else {
        for (ExprPtr& argument : variable.arguments)
            check_expr(*argument);
    }
    if (!variable.name.empty())
        scopes_.back().names[variable.name] = &variable;
}

void Checker::check_declaration(Stmt& stmt)
{
    for (auto& variable : stmt.locals)
        check_local(*variable);
}

// A declaration that is the whole body of an if or a loop is a scope of its own: its objects
// end with the body, not with the block around the statement.
void Checker::check_body(Stmt& body)
{
    if (body.kind != StmtKind::Decl) {
        check_statement(body);
        return;
    }
    scopes_.push_back({nullptr, {}, {}, false, false});
    check_declaration(body);
    scopes_.pop_back();
}

void Checker::check_statement(Stmt& stmt)
{
    switch (stmt.kind) {
    case StmtKind::Block: {
        scopes_.push_back({&stmt, {}, {}, false, false});
        for (StmtPtr& inner : stmt.body)
            check_statement(*inner);
        stmt.objects = scopes_.back().objects;
        scopes_.pop_back();
        return;
    }
    case StmtKind::Decl:
        check_declaration(stmt);
        return;
    case StmtKind::Break:
    case StmtKind::Continue:
    case StmtKind::Goto:
        check_jump(stmt);
        return;
    case StmtKind::Return:
        check_jump(stmt);
        break;
    default:
        break;
    }
    bool loop = stmt.kind == StmtKind::While || stmt.kind == StmtKind::Do || stmt.kind == StmtKind::For;
    bool opens = loop || stmt.kind == StmtKind::Switch;
    if (opens) {
        // A loop or switch is a scope of its own for break and continue, and holds a for's
        // declaration.
        scopes_.push_back({nullptr, {}, {}, loop, stmt.kind == StmtKind::Switch});
        if (stmt.for_init)
            check_statement(*stmt.for_init);
    }
    for (ExprPtr& expr : stmt.exprs)
        if (expr)
            check_expr(*expr);
    for (StmtPtr& inner : stmt.body)
        if (inner)
            check_body(*inner);
    if (opens)
        scopes_.pop_back();
}

}  // namespace ecpp
