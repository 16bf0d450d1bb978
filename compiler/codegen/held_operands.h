// Values an expression keeps while it evaluates another operand: the left operand of a binary
// operator while the right one is made, the value of an assignment while its destination is,
// a subscript's base while its index is. They are the stack-top temporaries of the code
// generator: a kept value goes to the stack top when a call or a conditional would overwrite
// its register (R0 and R1) or when registers run out, and its descriptor is changed in place.
// The stack keeps the order in which values are used: a value is pushed only when everything
// pushed since it was kept is older kept values pushed in their turn, so it comes off first.
#pragma once

#include <cstddef>

#include "codegen/operand_desc.h"

struct CompileRun;

// One kept value.
struct HeldValue {
    OperandDesc* value;
    long hold_depth;    // the push depth when it was kept
    long spill_depth;   // the push depth before it was pushed; -1 while it is not
};

// Keeps `d` (null: nothing) for the guard's lifetime; `d` must outlive the guard. With
// `beneath`, it is kept as of that many bytes below the stack top: the operand lying there,
// about to be used, comes off before `d` can go to the stack top.
class HeldOperand {
public:
    HeldOperand(CompileRun& run, OperandDesc* d, long beneath = 0);
    ~HeldOperand();
    HeldOperand(const HeldOperand&) = delete;
    HeldOperand& operator=(const HeldOperand&) = delete;

private:
    CompileRun& run_;
    bool held_;
};

// Inside a part of an expression that runs on one path only (a branch of ?:, an operand of &&
// or ||) the values kept before it stay where they are: a push there would be made on that
// path alone, and the paths would meet with different stacks.
class BranchScope {
public:
    explicit BranchScope(CompileRun& run);
    ~BranchScope();
    BranchScope(const BranchScope&) = delete;
    BranchScope& operator=(const BranchScope&) = delete;

private:
    CompileRun& run_;
    std::size_t floor_;
};

// Pushes the kept values that live in R0 and R1 (or come back there as a call's result) and
// frees their registers.
void push_held_return_registers(CompileRun& run);
// A value about to be kept while code for another operand is made. It leaves R0 and R1, which
// a call or a conditional in that code would overwrite, for another register; when registers
// run short the values kept before it are pushed first, oldest first, and it is pushed as
// well, now, while it is the newest value, when that leaves too little room.
void keep_where_room_allows(CompileRun& run, OperandDesc& d);
// A value made ahead of the expression around it (a prefix increment carried out first) waits
// where nothing can move it: it leaves R0-R3, the one group that holds a double, for another
// free register of its width, or at least R0 and R1, which a call in that expression would
// overwrite; it stays where it is when there is none.
void keep_ahead_of_expression(CompileRun& run, OperandDesc& d);
// A value in a register that overlaps `avoided` (R0-R3, where a double is fetched or comes
// back from the stack top) moves to a free register of its width outside it, kept values
// going to the stack top (as spill_held_value) until one is free; false when it stays.
bool move_out_of_registers(CompileRun& run, OperandDesc& d, RegisterNumber avoided);
// The value in a register (or a call's result registers) goes to the stack top and its
// register is freed; `d` becomes the stack-top operand.
void push_register_value(CompileRun& run, OperandDesc& d);
// Whether R0 to R5, the registers values are made in, are all free.
bool value_registers_free(const CompileRun& run);
// Pushes kept values as spill_held_value does until a register of `width` is free; false when
// none can be freed that way.
bool spill_for_register(CompileRun& run, int width);
// Before a double is placed in R0-R3, the one group that holds it: kept values there move to
// free registers outside it (none is pushed: a value on the stack top may be about to come
// off). Every register in use must be marked so at the call.
void make_double_room(CompileRun& run);
// Pushes the oldest kept value in a register that can go to the stack top in order, to free
// its register for another value; false when there is none.
bool spill_held_value(CompileRun& run);
// Before a double is made in R0-R3 from operands none of which lies there: kept values go to
// the stack top, oldest first, until it is free or none can; true when R0-R3 is free.
bool free_double_registers(CompileRun& run);

// The items of an initializer are all made before the first is stored: each value is kept
// from its expression to its store, where room allows (as `keep_where_room_allows`) in its
// register, and goes to the stack top like the values above when registers run short. Items
// are stored newest first; `release_item_value` ends the keeping of `d` when it is the newest
// kept value, `release_all_items` ends every keeping at the initializer's end (also after an
// error).
void keep_item_value(CompileRun& run, OperandDesc& d);
void release_item_value(CompileRun& run, const OperandDesc& d);
void release_all_items(CompileRun& run);
