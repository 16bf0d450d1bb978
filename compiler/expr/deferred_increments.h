// Postfix increments and decrements wait until their full expression (a statement, a return
// value, a condition, a call's arguments) has used the old value. Each open statement level
// keeps its own list; the statement actions embed one DeferredIncrements in each level they
// open and point ExprState::deferred at the innermost one (null outside any statement level).
#pragma once

struct ExprList;

struct DeferredIncrements {
    ExprList* list = nullptr;   // copies of the incremented variables, newest first
};
