// Inline assembly statements and the SET equates that let them name C locals and parameters.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

struct CompileRun;

// What a C name equated for an inline block is.
namespace equate_kind {
inline constexpr int kOther = 0;
inline constexpr int kStatic = 2;
inline constexpr int kParameter = 3;
inline constexpr int kAutomatic = 4;
inline constexpr int kRegister = 5;
}  // namespace equate_kind

struct AsmEquate {
    std::string name;
    long value;
    int kind;
};

// The equates of one inline block, in the order they were made; they live while the block is
// written.
class EquateList {
public:
    void add(AsmEquate equate)
    {
        names_.insert(equate.name);
        entries_.push_back(std::move(equate));
    }
    bool exists(const std::string& name) const { return names_.count(name) != 0; }
    const std::vector<AsmEquate>& entries() const { return entries_; }

private:
    std::vector<AsmEquate> entries_;
    std::unordered_set<std::string> names_;
};

// The asm statement, with the scanner right after the keyword: markers, equates, statements.
void inline_asm_statement(CompileRun& run);
// Reads the block or line of statements and writes them to the code text.
void inline_asm_body(CompileRun& run);
// Equates the locals (and, with bit 0 of the optimization flags, the parameters) of the
// current function that no earlier block equated, and prints the SET lines, newest first.
EquateList inline_asm_equates(CompileRun& run);
