// Tags declared with a body in parameter lists: recorded while their list is open, put out of
// scope when it closes, and brought back for the body of a function definition.
#include "declare/prototype_scope.h"

#include <algorithm>
#include <utility>

#include "model/records.h"
#include "model/symbol_table.h"
#include "run.h"

namespace {

void set_out_of_scope(const std::vector<TypeNameEntry*>& tags, std::size_t from, int out)
{
    for (std::size_t i = from; i < tags.size(); ++i)
        tags[i]->outOfScope = out;
}

}  // namespace

void parameter_list_open(CompileRun& run)
{
    PrototypeScope& scope = run.declare.prototype;
    if (scope.open_lists.empty())
        scope.tags.clear();   // those of an earlier list are out of scope already
    scope.open_lists.push_back(scope.tags.size());
}

// The list's tags go out of scope. Only the outermost list of a file-level declarator
// may be a definition's, whose body sees them again: the others' are forgotten, and so are
// those of a block's declarations, which the block's end frees.
void parameter_list_close(CompileRun& run)
{
    PrototypeScope& scope = run.declare.prototype;
    if (scope.open_lists.empty())
        return;
    std::size_t start = scope.open_lists.back();
    scope.open_lists.pop_back();
    set_out_of_scope(scope.tags, start, 1);
    if (!scope.open_lists.empty() || run.declare.local_level > 0)
        scope.tags.resize(start);
}

bool in_parameter_list(const CompileRun& run)
{
    return !run.declare.prototype.open_lists.empty();
}

void prototype_tag_declared(CompileRun& run, TypeNameEntry* tag)
{
    if (tag && in_parameter_list(run))
        run.declare.prototype.tags.push_back(tag);
}

bool is_prototype_tag(const CompileRun& run, const TypeNameEntry* tag)
{
    const std::vector<TypeNameEntry*>& tags = run.declare.prototype.tags;
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool prototype_constant_named(const CompileRun& run, std::string_view name)
{
    for (const TypeNameEntry* tag : run.declare.prototype.tags) {
        if (tag->kind != tag_kind::kEnum || tag->outOfScope || !tag->baseType)
            continue;
        const auto* info = static_cast<const EnumInfo*>(tag->baseType->detail);
        for (const EnumConst* c = info ? info->constants : nullptr; c; c = c->next)
            if (same_name(c->name, name))
                return true;
    }
    return false;
}

void parameter_tags_enter_body(CompileRun& run)
{
    PrototypeScope& scope = run.declare.prototype;
    scope.body = std::exchange(scope.tags, {});
    set_out_of_scope(scope.body, 0, 0);
}

void prototype_scope_end(CompileRun& run)
{
    PrototypeScope& scope = run.declare.prototype;
    set_out_of_scope(scope.tags, 0, 1);
    set_out_of_scope(scope.body, 0, 1);
    scope = {};
}
