// The executors that the instruction-form rows name, grouped by the file that defines them, and
// the operation codes that a row passes to its executor.
#pragma once

#include <cstdint>

#include "instruction.h"

namespace xasim {

// The registers the 8051-style instructions name.
constexpr int kAccumulator = 8;   // R4L: A
constexpr int kDataPointer = 6;   // R6: DPTR

enum AluOp : uint8_t { Add, Addc, Sub, Subb, Cmp, And, Or, Xor, Mov };
enum UnaryOp : uint8_t { Cpl, Neg, Sext, Da };
enum MulDivOp : uint8_t { MuluByte, MuluWord, MulWord, DivuByte, DivuWord, DivWord, DivuDouble, DivDouble };
enum ShiftOp : uint8_t { Lsr, Asl, Asr };
enum RotateOp : uint8_t { Rl, Rr, Rlc, Rrc };
enum BitOp : uint8_t { Clr, Setb, MovCBit, MovBitC, AnlBit, AnlNotBit, OrlBit, OrlNotBit };
enum BitJump : uint8_t { Jb, Jnb, Jbc };
enum Condition : uint8_t { Bcc, Bcs, Bne, Beq, Bnv, Bov, Bpl, Bmi, Bg, Bl, Bge, Blt, Bgt, Ble, Br };
// For PUSH and POP: whether the user stack is meant.
enum StackOp : uint8_t { SystemStack, UserStack };

// execute_alu.cpp: the two-operand group, ADDS, MOVS and the one-operand arithmetic.
void alu_reg_reg(Machine&, const Instruction&);
void alu_reg_from_memory(Machine&, const Instruction&);
void alu_memory_from_reg(Machine&, const Instruction&);
void alu_immediate(Machine&, const Instruction&);
void adds_immediate4(Machine&, const Instruction&);
void movs_immediate4(Machine&, const Instruction&);
void unary(Machine&, const Instruction&);

// execute_moves.cpp: moves outside the ALU group, exchanges, LEA, the USP moves.
void mov_direct_direct(Machine&, const Instruction&);
void mov_postinc_postinc(Machine&, const Instruction&);
void mov_direct_from_indirect(Machine&, const Instruction&);
void mov_indirect_from_direct(Machine&, const Instruction&);
void movc_postinc(Machine&, const Instruction&);
void movc_a_dptr(Machine&, const Instruction&);
void movc_a_pc(Machine&, const Instruction&);
void movx_load(Machine&, const Instruction&);
void movx_store(Machine&, const Instruction&);
void xch_reg_reg(Machine&, const Instruction&);
void xch_reg_indirect(Machine&, const Instruction&);
void xch_reg_direct(Machine&, const Instruction&);
void lea(Machine&, const Instruction&);
void mov_from_usp(Machine&, const Instruction&);
void mov_to_usp(Machine&, const Instruction&);

// execute_multiply.cpp
void multiply_divide(Machine&, const Instruction&);

// execute_shifts.cpp
void shift_by_register(Machine&, const Instruction&);
void shift_by_immediate(Machine&, const Instruction&);
void normalize(Machine&, const Instruction&);
void rotate(Machine&, const Instruction&);

// execute_bits.cpp
void bit_operation(Machine&, const Instruction&);
void jump_on_bit(Machine&, const Instruction&);

// execute_flow.cpp: branches, jumps, calls, returns, traps and the control instructions.
void branch(Machine&, const Instruction&);
void jump_relative16(Machine&, const Instruction&);
void call_relative16(Machine&, const Instruction&);
void jump_far(Machine&, const Instruction&);
void call_far(Machine&, const Instruction&);
void jump_indirect(Machine&, const Instruction&);
void call_indirect(Machine&, const Instruction&);
void jump_double_indirect(Machine&, const Instruction&);
void jump_a_dptr(Machine&, const Instruction&);
void return_from_call(Machine&, const Instruction&);
void return_from_interrupt(Machine&, const Instruction&);
void trap(Machine&, const Instruction&);
void reset_processor(Machine&, const Instruction&);
void breakpoint(Machine&, const Instruction&);
void no_operation(Machine&, const Instruction&);
void djnz_register(Machine&, const Instruction&);
void djnz_direct(Machine&, const Instruction&);
void cjne_reg_direct(Machine&, const Instruction&);
void cjne_reg_immediate(Machine&, const Instruction&);
void cjne_indirect_immediate(Machine&, const Instruction&);
void jump_if_zero(Machine&, const Instruction&);
void jump_if_not_zero(Machine&, const Instruction&);

// execute_stack.cpp
void push_list(Machine&, const Instruction&);
void pop_list(Machine&, const Instruction&);
void push_direct(Machine&, const Instruction&);
void pop_direct(Machine&, const Instruction&);

}  // namespace xasim
