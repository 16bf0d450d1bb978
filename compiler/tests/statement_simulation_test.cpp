// Statements and expression trees compiled from C and run on the simulator: each program
// prints digits and letters through the output SFR.
#include <gtest/gtest.h>

#include "c_program.h"

namespace {

struct RunCase {
    const char* name;
    const char* body;
    const char* printed;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class Runs : public testing::TestWithParam<RunCase> {};

TEST_P(Runs, PrintWhatCIsMeantToPrint)
{
    CProgram p = compile_and_run(GetParam().body);
    ASSERT_EQ(p.result, 0) << testing::PrintToString(p.messages) << p.assembly;
    EXPECT_TRUE(p.stopped_at_breakpoint) << p.stop << "\n" << p.assembly;
    EXPECT_EQ(p.output, GetParam().printed) << p.assembly;
}

// put(n) prints the digit n.
#define PUT "void put(int n) { out = n + 48; }\n"

const RunCase kRuns[] = {
    {"WhileCountsUp", PUT "int main(void) { int i; i = 0; while (i < 5) { put(i); i = i + 1; } return 0; }",
     "01234"},
    {"DoRunsOnceWhenFalse", PUT "int main(void) { int i; i = 7; do { put(i); } while (i < 5); return 0; }", "7"},
    {"ForWithStepAfterBody", PUT "int main(void) { int i; for (i = 3; i > 0; i = i - 1) put(i); return 0; }",
     "321"},
    {"ForWithoutConditionEndsByBreak",
     PUT "int main(void) { int i; i = 0; for (;;) { if (i == 3) break; put(i); i = i + 1; } return 0; }", "012"},
    {"ContinueSkipsTheRest",
     PUT "int main(void) { int i; for (i = 0; i < 5; i = i + 1) { if (i == 2) continue; put(i); } return 0; }",
     "0134"},
    {"IfElse", PUT "int main(void) { int a; a = 2; if (a == 2) put(1); else put(0); if (a != 2) put(1); else put(0);"
               " return 0; }",
     "10"},
    {"OrAndAsConditions",
     PUT "int main(void) { int a, b, c; a = 0; b = 1; c = 0;"
         " if (a || b) put(1); if (a || c) put(2); if (b && c) put(3); if (b && !c) put(4);"
         " if (!(a || c)) put(5); if (!(a < b)) put(6); if (!(b && c)) put(7); return 0; }",
     "1457"},
    {"LogicalValuesAreZeroOrOne",
     PUT "int main(void) { int a, b, c, v; a = 0; b = 5; c = 7;"
         " v = a || b && c; put(v); v = a && b; put(v); v = !b; put(v); v = !a; put(v); v = b < c; put(v);"
         " return 0; }",
     "10011"},
    // A relation that was a comma's last operand or the second branch of ?: below a || took
    // the || context and came out inverted.
    {"RelationBelowAnOperatorBelowOrIsItsOwnValue",
     PUT "int main(void) { int a, b, s, v; a = 2; b = 1; v = (s = 5, a < b) || 0; put(v);"
         " v = (!a ? 0 : a < b) || 0; put(v); v = (s = 5, b < a) || 0; put(v); return 0; }",
     "001"},
    {"OnlyTheNeededOperandIsEvaluated",
     PUT "int n; int hit(int v) { n = n + 1; return v; }\n"
         "int main(void) { int v; n = 0; v = hit(1) || hit(1); put(n); n = 0; v = hit(0) && hit(1); put(n);"
         " n = 0; v = hit(0) || hit(0) && hit(1); put(n); return 0; }",
     "112"},
    // A postfix operator under an assignment acted as a prefix one when the statement's discard
    // mode reached it.
    {"PostfixAssignsTheOldValue",
     PUT "int main(void) { int x, y; x = 4; y = x++; put(y); put(x); y = x--; put(y); put(x); return 0; }",
     "4554"},
    // Through a pointer the step is made at once, and the value is still the old one.
    {"PostfixThroughAPointerGivesTheOldValue",
     PUT "int main(void) { int x, y, *p; p = &x; x = 4; y = (*p)++; put(y); put(x); y = (*p)-- + 1;"
         " put(y); put(x); return 0; }",
     "4564"},
    {"WhileComparesTheOldValue",
     PUT "int main(void) { int i; i = 0; while (i++ < 3) put(i); put(i); return 0; }", "1234"},
    // The prefix increment was made before the left operand of the comma set i.
    {"CommaIsABarrierForPrefixIncrements",
     PUT "int main(void) { int i, x; i = 1; x = (i = 5, ++i); put(x); put(i); return 0; }", "66"},
    // Increments deferred in an operand that && or ?: skipped were made on every path.
    {"IncrementsOfAnOperandNotEvaluatedAreNotMade",
     PUT "int main(void) { int a, c, x, v; x = 1; a = 0; v = a && x++; put(x); a = 1; v = a && x++; put(x);"
         " c = 0; v = c ? x++ : 5; put(x); put(v); c = 1; v = c ? x++ : 5; put(v); put(x); return 0; }",
     "122523"},
    // The operand of sizeof left its increments behind.
    {"SizeofOperandIsNotEvaluated",
     PUT "int main(void) { int x, s; x = 3; s = sizeof(x++); put(s); put(x); s = sizeof(++x); put(x);"
         " return 0; }",
     "233"},
    {"ConditionalOperator",
     PUT "int main(void) { int a, b; a = 3; b = a > 2 ? 7 : 1; put(b); b = a > 5 ? 7 : 1; put(b); return 0; }",
     "71"},
    {"StoresThroughPointersElementsAndMembers",
     PUT "struct pair { int a; int b; };\n"
         "int main(void) { int v[3]; int *p; struct pair s; struct pair *q;"
         " p = &v[1]; *p = 4; v[0] = 1; v[2] = 7; put(v[1]); put(v[0] + v[2]);"
         " q = &s; q->a = 3; s.b = 5; put(s.a); put(q->b); (*q).a = 6; put(s.a); return 0; }",
     "48356"},
    {"IncrementsThroughPointers",
     PUT "int main(void) { int v[3]; int *p; v[0] = 1; v[1] = 5; p = v; (*p)++; put(v[0]); ++*p; put(v[0]);"
         " put(*p++); put(*p); return 0; }",
     "2335"},
    {"SwitchDispatchesAfterTheBody",
     PUT "int pick(int v) { switch (v) { case 1: return 5; case 2: case 3: return 6; default: return 9; } }\n"
         "int main(void) { put(pick(1)); put(pick(2)); put(pick(3)); put(pick(7)); return 0; }",
     "5669"},
    {"SwitchWithoutDefaultFallsPast",
     PUT "int main(void) { int v; v = 4; switch (v) { case 1: put(1); break; case 4: put(4); case 5: put(5); }"
         " put(0); v = 8; switch (v) { case 1: put(1); } put(0); return 0; }",
     "4500"},
    {"BreakLeavesSwitchContinueReachesLoop",
     PUT "int main(void) { int i; for (i = 0; i < 4; i = i + 1) { switch (i) { case 1: continue; case 2: break;"
         " default: put(i); } put(8); } return 0; }",
     "08838"},
    // A case of a switch whose body is not a block attached to the switch around it.
    {"CaseOfBracelessSwitchIsItsOwn",
     PUT "int main(void) { int i, j; i = 2; j = 1; switch (i) { case 2: switch (j) case 1: put(1); put(2);"
         " break; case 1: put(9); } return 0; }",
     "12"},
    // case 300 on a char was cut to 44 and matched.
    {"CharSwitchIgnoresCasesItCannotHold",
     PUT "int main(void) { char c; c = 44; switch (c) { case 300: put(3); break; case 44: put(4); break; }"
         " c = 5; switch (c) { case 261: put(9); break; default: put(0); } return 0; }",
     "40"},
    {"SwitchOnPostfixComparesTheOldValue",
     PUT "int main(void) { int i; i = 1; switch (i++) { case 1: put(i); break; case 2: put(9); } return 0; }",
     "2"},
    // A labeled statement is the whole branch or body: the label was a statement of its own,
    // so the if ended before the call, which then ran whatever the condition; and an else
    // after a labeled branch was a syntax error.
    {"LabeledStatementIsTheBranchOrBody",
     PUT "int main(void) { int i; i = 0; if (i) a: put(1); put(2); while (i < 2) b: put(i++);"
         " for (; i < 2;) c: d: put(9); if (i == 2) e: { put(3); } else put(4);"
         " if (i == 9) { goto a; goto b; goto c; goto d; goto e; } return 0; }",
     "2013"},
};

INSTANTIATE_TEST_SUITE_P(StatementSimulation, Runs, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<RunCase>& param) { return std::string(param.param.name); });

}  // namespace
