// Test support: a compile run with declaration records and initial values built by hand, as the
// parse would leave them at the unit's end, and the module's assembly text written from them.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "output/module_output.h"
#include "run.h"

class ModuleFixture {
public:
    explicit ModuleFixture(int code_model = 2, int data_model = 2);

    // A file-level object, put in front of the list as the parse does; size -1 is a bit.
    SymbolRec& global(const char* name, long size, int space, int initialized);
    SymbolRec& file_static(const char* name, long size, int space, int initialized);
    // A static local of function `owner` (created on first use).
    SymbolRec& static_local(const char* owner, const char* name, long size, int space, int initialized,
                            int number);
    FunctionRec& declare_function(const char* name, int storage_class, int ref_count);
    void bit_symbol(SymbolRec& sym);
    InitBlock& init_block(std::vector<InitBlock>& list, std::string target, int space, long capacity,
                          std::vector<InitValue> values);
    AbsAddress* address(long value);

    std::string write();

    CompileFileSetStruct record{};
    CompileRun run;

private:
    char* keep(const char* text);
    std::deque<std::string> texts_;
    std::deque<SymbolRec> symbols_;
    std::deque<FunctionRec> functions_;
    std::deque<LocalScope> scopes_;
    std::deque<AbsAddress> addresses_;
    std::deque<BasicTypeRec> basics_;
    std::deque<BaseTypeRec> bases_;
};
