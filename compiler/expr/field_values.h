// The value of a bit field is read at one place: where the walk takes the value of an operand
// (tree_walk_value), out of the field's unit, in the int or unsigned int the promotions make of
// it. A field compared with a constant that its mask can tell apart is read in place, its unit
// masked and the constant moved to the field's position. Anywhere else a field is an object:
// stored into, stepped, its address refused, its size taken.
#pragma once

struct CompileRun;
struct ExprNode;

// The node's field value, read out of the unit it reaches (fetched first); any other value
// stays. False when the unit could not be fetched.
bool read_field_value(CompileRun& run, ExprNode& value);
// The two operands of the relation of tree code `relation` (18 to 23): a field beside a
// constant is read as it is compared.
void read_compared_fields(CompileRun& run, int relation, ExprNode& left, ExprNode& right);
