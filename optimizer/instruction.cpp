// Operand forms. Every operand is read on its own (a register, an immediate, one of the
// bracketed forms, a bit, a keyword operand or an address expression); the list is then
// checked against the forms of the mnemonic's group, as the assembler's grammar accepts
// every mnemonic of a group in every form of that group.
#include "instruction.h"

#include <algorithm>

namespace optimizer {

namespace {

using K = Keyword;
using OK = OperandKind;

// One reader serves all operands of a line, moving the same cursor forward. An empty result means
// a syntax error; if the cause was nesting, `too_deep_` has been set by the expression reader as
// well.
class OperandReader {
public:
    OperandReader(TokenCursor& cursor, const SymbolTable& symbols, bool& too_deep)
        : cursor_(cursor), symbols_(symbols), too_deep_(too_deep)
    {
    }

    std::optional<Operand> operand();

private:
    std::optional<Operand> bracketed();
    std::optional<Operand> after_register();
    std::optional<ExprValue> expression()
    {
        return read_expression(cursor_, symbols_, too_deep_);
    }

    TokenCursor& cursor_;
    const SymbolTable& symbols_;
    bool& too_deep_;
};

// The first token alone picks the form, so nothing has to be read twice or given back.
std::optional<Operand> OperandReader::operand()
{
    const Token* t = cursor_.peek();
    if (!t)
        return std::nullopt;
    Operand op;
    if (t->is(Punct::Hash)) {
        op.kind = OK::Immediate;
        // The offset is that of the "#" itself, not of the expression after it.
        op.text_offset = cursor_.next().offset;
        std::optional<ExprValue> e = expression();
        if (!e)
            return std::nullopt;
        op.expr = std::move(*e);
        return op;
    }
    if (t->is(Punct::LBracket))
        return bracketed();
    if (t->is(Punct::Slash)) {
        cursor_.next();
        std::optional<Operand> bit = operand();
        // Only a plain bit can be negated. A second "/" is refused as well, because the inner
        // operand then comes back as `NotBit`.
        if (!bit || (bit->kind != OK::Direct && bit->kind != OK::RegisterBit))
            return std::nullopt;
        bit->kind = OK::NotBit;
        return bit;
    }
    if (t->kind == TokenKind::Register)
        return after_register();
    if (t->kind == TokenKind::Keyword) {
        switch (t->keyword) {
        case K::Usp: op.kind = OK::Usp; break;
        case K::C: op.kind = OK::Carry; break;
        case K::A: op.kind = OK::Accumulator; break;
        // `Direct` serves as the mark for "not taken yet": the keyword stays on the cursor and
        // goes to `expression`, which refuses it unless it is an operator such as HIGH or NOT.
        default: op.kind = OK::Direct; break;  // an operator word may begin an expression
        }
        if (op.kind != OK::Direct) {
            cursor_.next();
            return op;
        }
    }
    // Labels, numbers, "$" and parentheses end up here. A bit address such as `expr.expr` does
    // too, since the expression reader takes the ".", so bits given by address are `Direct`.
    std::optional<ExprValue> e = expression();
    if (!e)
        return std::nullopt;
    op.kind = OK::Direct;
    op.expr = std::move(*e);
    return op;
}

// Rd, Rd "." bit, or Rd "+" / "-" expr (the source of LEA).
std::optional<Operand> OperandReader::after_register()
{
    Operand op;
    op.kind = OK::Register;
    op.reg = cursor_.next().reg;
    bool dot = cursor_.next_is(Punct::Dot);
    bool minus = cursor_.next_is(Punct::Minus);
    // No operator follows, so this is the bare register; the token after it is left for the
    // caller, which expects a comma or the end.
    if (!dot && !minus && !cursor_.next_is(Punct::Plus))
        return op;
    cursor_.next();
    std::optional<ExprValue> e = expression();
    if (!e)
        return std::nullopt;
    op.kind = dot ? OK::RegisterBit : OK::RegisterSum;
    op.expr = std::move(*e);
    // The operand does not record which sign was read, so `R2-4` is stored as -4. The subtraction
    // is unsigned to keep the lowest value from overflowing.
    if (minus)
        op.expr.value = static_cast<int32_t>(0u - static_cast<uint32_t>(op.expr.value));
    return op;
}

// [Rs], [Rs+], [Rs+expr], [Rs-expr], [A+DPTR], [A+PC], [[Rs+]], or [expr].
std::optional<Operand> OperandReader::bracketed()
{
    cursor_.next();
    Operand op;
    // After "[[" only `[[Rs+]]` is possible. The chain of `accept` calls may stop halfway with
    // tokens taken, which does not matter because the whole line is refused then.
    if (cursor_.accept(Punct::LBracket)) {
        if (!cursor_.next_is(TokenKind::Register))
            return std::nullopt;
        op.reg = cursor_.next().reg;
        op.kind = OK::DoubleIndirect;
        if (cursor_.accept(Punct::Plus) && cursor_.accept(Punct::RBracket) &&
            cursor_.accept(Punct::RBracket))
            return op;
        return std::nullopt;
    }
    if (cursor_.accept(K::A)) {
        // DPTR and PC give the same kind, and nothing in the operand tells which one was written.
        op.kind = OK::CodeTable;
        if (cursor_.accept(Punct::Plus) && (cursor_.accept(K::Dptr) || cursor_.accept(K::Pc)) &&
            cursor_.accept(Punct::RBracket))
            return op;
        return std::nullopt;
    }
    // With no register first, the brackets hold an address expression, which must reach exactly to
    // the "]".
    if (!cursor_.next_is(TokenKind::Register)) {
        std::optional<ExprValue> e = expression();
        if (!e || !cursor_.accept(Punct::RBracket))
            return std::nullopt;
        op.kind = OK::NamedIndirect;
        op.expr = std::move(*e);
        return op;
    }
    op.reg = cursor_.next().reg;
    if (cursor_.accept(Punct::RBracket)) {
        op.kind = OK::Indirect;
        return op;
    }
    bool minus = cursor_.next_is(Punct::Minus);
    if (!minus && !cursor_.next_is(Punct::Plus))
        return std::nullopt;
    cursor_.next();
    // "+" followed at once by "]" is the post-increment form. `[Rs-]` is not let through here: it
    // goes on to `expression`, which finds no operand before the "]" and fails.
    if (!minus && cursor_.accept(Punct::RBracket)) {
        op.kind = OK::PostIncrement;
        return op;
    }
    std::optional<ExprValue> e = expression();
    if (!e || !cursor_.accept(Punct::RBracket))
        return std::nullopt;
    op.kind = OK::Offset;
    op.expr = std::move(*e);
    return op;
}

struct Form {
    OK destination;
    OK source;
};

// The two-operand forms, destination first.
constexpr Form kTwoOperandForms[] = {
    {OK::Register, OK::Immediate},      {OK::Indirect, OK::Immediate},
    {OK::PostIncrement, OK::Immediate}, {OK::Offset, OK::Immediate},
    {OK::Direct, OK::Immediate},        {OK::NamedIndirect, OK::Immediate},
    {OK::Register, OK::Register},       {OK::Register, OK::Direct},
    {OK::Direct, OK::Register},         {OK::Direct, OK::Direct},
    {OK::Register, OK::Indirect},       {OK::Indirect, OK::Register},
    {OK::Register, OK::NamedIndirect},  {OK::NamedIndirect, OK::Register},
    {OK::Register, OK::PostIncrement},  {OK::PostIncrement, OK::Register},
    {OK::PostIncrement, OK::PostIncrement},
    {OK::Register, OK::Offset},         {OK::Offset, OK::Register},
    {OK::Indirect, OK::Direct},         {OK::Direct, OK::Indirect},
    {OK::Register, OK::Usp},            {OK::Usp, OK::Register},
    {OK::Direct, OK::Usp},              {OK::Usp, OK::Direct},
    {OK::Accumulator, OK::CodeTable},
    {OK::RegisterBit, OK::Carry},       {OK::Direct, OK::Carry},
    {OK::Carry, OK::Direct},            {OK::Carry, OK::RegisterBit},
};

// Entry i of `allowed` lists the kinds that operand i may have, and the number of operands must
// match exactly. The positions are checked independently, so a group whose operands depend on each
// other needs a table of pairs like `kTwoOperandForms`.
bool kinds_are(const std::vector<Operand>& ops, std::initializer_list<std::vector<OK>> allowed)
{
    if (ops.size() != allowed.size())
        return false;
    // An initializer_list has no index operator, so the position in `ops` is counted alongside.
    std::size_t i = 0;
    for (const std::vector<OK>& kinds : allowed) {
        if (std::find(kinds.begin(), kinds.end(), ops[i].kind) == kinds.end())
            return false;
        ++i;
    }
    return true;
}

bool all_registers(const std::vector<Operand>& ops)
{
    // `all_of` is true for an empty list; without the first test a PUSH with no operands would be
    // accepted.
    return !ops.empty() && std::all_of(ops.begin(), ops.end(),
                                       [](const Operand& op) { return op.kind == OK::Register; });
}

bool fits_two_operand_form(const std::vector<Operand>& ops)
{
    if (ops.size() != 2)
        return false;
    // The order within a pair counts: `MOV R1,#5` matches {Register, Immediate}, while `MOV #5,R1`
    // matches no row, as no destination is an immediate.
    return std::any_of(std::begin(kTwoOperandForms), std::end(kTwoOperandForms),
                       [&](const Form& f) {
                           return f.destination == ops[0].kind && f.source == ops[1].kind;
                       });
}

// `Direct` stands for a bit given by its address, `RegisterBit` for one written as Rd "." bit.
const std::vector<OK> kBit{OK::Direct, OK::RegisterBit};
const std::vector<OK> kTarget{OK::Direct};

bool fits_form(Keyword m, const std::vector<Operand>& ops)
{
    if (is_two_operand(m))
        return fits_two_operand_form(ops);
    // JZ and JNZ are not in the `is_conditional_branch` group but take the same single target, so
    // they are named here.
    if (is_conditional_branch(m) || m == K::Jz || m == K::Jnz)
        return kinds_are(ops, {kTarget});
    switch (m) {
    // The one place that accepts a `RegisterSum`; a second operand that is a bare register does
    // not fit.
    case K::Lea: return kinds_are(ops, {{OK::Register}, {OK::RegisterSum}});
    case K::Neg: case K::Cpl: case K::Sext: case K::Da:
        return kinds_are(ops, {{OK::Register, OK::Direct}});
    case K::Push: case K::Pushu: case K::Pop: case K::Popu:
        // Either a list of registers of any length from one up, or exactly one direct address; a
        // mixture of the two is refused.
        return all_registers(ops) || kinds_are(ops, {{OK::Direct}});
    case K::Jmp: case K::Fjmp: case K::Br: case K::Call: case K::Fcall:
        return kinds_are(ops, {{OK::Direct, OK::Indirect, OK::NamedIndirect, OK::CodeTable,
                                OK::DoubleIndirect}});
    case K::Ret: case K::Reti: case K::Reset: case K::Bkpt: case K::Nop: return ops.empty();
    case K::Trap: return kinds_are(ops, {{OK::Immediate}});
    case K::Jb: case K::Jbc: case K::Jnb: return kinds_are(ops, {kBit, kTarget});
    case K::Cjne:
        // Three operands: what is compared, what it is compared with, and the target, as in `CJNE
        // R1,#5,label`.
        return kinds_are(ops, {{OK::Register, OK::Indirect, OK::NamedIndirect, OK::Direct},
                               {OK::Immediate, OK::Direct}, kTarget});
    case K::Djnz: return kinds_are(ops, {{OK::Register, OK::Direct}, kTarget});
    case K::Setb: case K::Clr: return kinds_are(ops, {{OK::Direct, OK::RegisterBit, OK::Carry}});
    case K::Orl: case K::Anl:
        // The carry must be the first operand. This is also the only form that takes a negated
        // bit, so "/bit" with any other mnemonic is refused.
        return kinds_are(ops, {{OK::Carry}, {OK::Direct, OK::RegisterBit, OK::NotBit}});
    default: return false;
    }
}

}  // namespace

// Membership has effects elsewhere: `fits_form` gives each mnemonic listed here the whole
// two-operand table, `is_mnemonic` accepts it, and `flags_overwritten` returns 0 for any that is
// not listed.
bool is_two_operand(Keyword k)
{
    switch (k) {
    case K::Add: case K::Addc: case K::Adds: case K::And: case K::Cmp: case K::Div:
    case K::Divu: case K::Mov: case K::Movc: case K::Movs: case K::Movx: case K::Mul:
    case K::Mulu: case K::Or: case K::Sub: case K::Subb: case K::Xch: case K::Xor:
    case K::Asl: case K::Asr: case K::Lsr: case K::Norm: case K::Rl: case K::Rlc: case K::Rr:
    case K::Rrc:
        return true;
    default:
        return false;
    }
}

// A mnemonic added here is accepted by `is_mnemonic` and takes exactly one direct target in
// `fits_form`.
bool is_conditional_branch(Keyword k)
{
    switch (k) {
    case K::Bcc: case K::Bcs: case K::Beq: case K::Bne: case K::Bg: case K::Bge: case K::Bgt:
    case K::Bl: case K::Ble: case K::Blt: case K::Bmi: case K::Bpl: case K::Bov: case K::Bnv:
        return true;
    default:
        return false;
    }
}

// MOVS and ADDS carry a signed four-bit immediate, so only the low four bits count, with bit 3
// weighing -8.
int32_t immediate_written(Keyword op, int32_t value)
{
    if (op != K::Movs && op != K::Adds)
        return value;
    // 9 is binary 1001 and gives 1 - 8 = -7; 15 gives 7 - 8 = -1; 16 gives 0. Values from -8 to 7
    // come out unchanged.
    return (value & 0x7) - (value & 0x8);
}

bool is_mnemonic(Keyword k)
{
    if (is_two_operand(k) || is_conditional_branch(k))
        return true;
    // These are the mnemonics outside the two groups, and they must agree with the cases in
    // `fits_form`: one listed here but not there would be refused with any operands.
    switch (k) {
    case K::Lea: case K::Neg: case K::Cpl: case K::Sext: case K::Da: case K::Push:
    case K::Pushu: case K::Pop: case K::Popu: case K::Jmp: case K::Fjmp: case K::Br:
    case K::Call: case K::Fcall: case K::Ret: case K::Reti: case K::Reset: case K::Bkpt:
    case K::Nop: case K::Trap: case K::Jz: case K::Jnz: case K::Jb: case K::Jbc: case K::Jnb:
    case K::Cjne: case K::Djnz: case K::Setb: case K::Clr: case K::Orl: case K::Anl:
        return true;
    default:
        return false;
    }
}

// The cursor must already stand behind the mnemonic, at the first operand or at the end of the
// line.
std::optional<Instruction> read_instruction(const Token& mnemonic, TokenCursor& cursor,
                                            const SymbolTable& symbols, bool& too_deep)
{
    Instruction ins;
    ins.mnemonic = mnemonic.keyword;
    ins.suffix = mnemonic.suffix;
    OperandReader reader(cursor, symbols, too_deep);
    // A line without operands, such as RET, skips the loop; `fits_form` then decides whether the
    // mnemonic may stand alone.
    if (!cursor.at_end()) {
        do {
            // Runs at least once after every comma, so a trailing comma as in `MOV R1,` fails here
            // for want of a token.
            std::optional<Operand> op = reader.operand();
            if (!op)
                return std::nullopt;
            // One operand that names a register equate marks the whole instruction. It is read
            // before the next line moves the operand away.
            ins.register_alias |= op->expr.register_alias;
            ins.operands.push_back(std::move(*op));
        } while (cursor.accept(Punct::Comma));
    }
    // Tokens left over mean that an operand ended early, as in `MOV R1 R2`, where no comma follows
    // R1.
    if (!cursor.at_end() || !fits_form(ins.mnemonic, ins.operands))
        return std::nullopt;
    return ins;
}

}  // namespace optimizer
