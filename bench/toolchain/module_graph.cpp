// The references of one module, spread over its block by fixed strides so that every module
// is called from several others.
#include "module_graph.h"

#include <algorithm>
#include <cstdio>

namespace {

// Fills the printf pattern with both numbers. module_name passes a spare 0 for `b`, which printf
// ignores because "m%04d" takes one number.
std::string numbered(const char* format, int a, int b)
{
    char text[32];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

}  // namespace

std::string module_name(int index)
{
    return numbered("m%04d", index, 0);
}

std::string function_name(int module, int function)
{
    return numbered("f%04d_%d", module, function);
}

std::string variable_name(int module, int variable)
{
    return numbered("v%04d_%d", module, variable);
}

ModuleRefs module_refs(int index, int count)
{
    // A program smaller than a full block is one block of its own size. Module 237 of 1000 has
    // block size 100, base 200 and local 37.
    int block = std::min(count, kBlockModules);
    int base = index / block * block;
    int local = index - base;
    // The remainder keeps the target inside the block: from module 237, stride 62 gives 200 + 99 %
    // 100 = 299 and stride 69 would give 206.
    auto other = [&](int stride) { return base + (local + stride) % block; };

    ModuleRefs refs{index, index / block, {}, {}, {}};
    for (int j = 0; j < kFunctions; ++j) {
        FunctionRefs f{};
        f.callee_module[0] = other(1 + j);
        f.callee_function[0] = j;
        f.callee_module[1] = other(13 + 7 * j);
        f.callee_function[1] = (j + 3) % kFunctions;
        f.variable_module = other(29 + 3 * j);
        f.variable = j % kModuleVariables;
        for (int c = 0; c < 2; ++c) {
            // With 10 modules the stride 20 (j = 1) wraps back to the module itself, whose own
            // names must not be declared external.
            if (f.callee_module[c] != index)
                refs.code_externals.insert(function_name(f.callee_module[c], f.callee_function[c]));
        }
        if (f.variable_module != index)
            refs.data_externals.insert(variable_name(f.variable_module, f.variable));
        refs.functions.push_back(f);
    }
    return refs;
}
