// Test support: the arithmetic program, its generated functions and the reading of its output.
#include "arith_program.h"

#include <array>
#include <sstream>

#include "codegen/emitters.h"
#include "codegen/function_frame.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"
#include "codegen_fixture.h"
#include "runtime_program.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

// Each of the three slots is 8 bytes apart, room for a double, and they start behind the 16 bytes
// of temporaries.
constexpr int32_t kLeftLocal = 16;    // frame bytes 0 to 15 are the double temporaries
constexpr int32_t kRightLocal = 24;
constexpr int32_t kResultLocal = 32;
// The last slot ends the frame: 32 + 8 = 40. A further slot has to raise this size, which the
// epilogue is given.
constexpr long kFrameSize = 40;
// A double constant's own slot as the front end records it, outside this frame: the emitter
// must stage constants in the temporary instead of reading here.
constexpr int32_t kConstantSlot = 200;

// The variables main fills and reads: left, right and result, direct and in DATA.
constexpr const char* kNames[] = {"_a", "_b", "_r", "_ma", "_mb", "_mr"};

// Writable copies of the names for the descriptors, which hold them as char*.
struct VariableNames {
    // Callers index by position: 0 and 1 are the direct operands, 2 the direct result, 3 and 4 the
    // DATA operands, 5 the DATA result. Descriptors point into these strings, so the object has to
    // outlive them.
    std::array<std::string, 6> texts{kNames[0], kNames[1], kNames[2], kNames[3], kNames[4], kNames[5]};
    char* operator[](std::size_t i) { return texts[i].data(); }
};

// A one-byte type gives 1 / 2 = 0 and is raised to 1, because it still takes a whole word in the
// row table and on the stack. An 8-byte type gives 4.
int words_of(OperandType type) { return std::max(1, operand_type_size(type) / 2); }

OperandDesc typed(OperandType type)
{
    OperandDesc d{};
    operand_of_type(d, type);
    return d;
}

OperandDesc named(OperandType type, AddrKind kind, char* name, int fixed = 0)
{
    OperandDesc d = typed(type);
    d.addrKind = kind;
    d.name = name;
    d.fixedPlace = fixed;
    return d;
}

OperandDesc frame_place(OperandType type, AddrKind kind, int32_t offset)
{
    OperandDesc d = typed(type);
    d.addrKind = kind;
    d.frameOffset = offset;
    return d;
}

// The bits are stored low byte first: 1234h gives 34h in constValue[0] and 12h in constValue[1].
OperandDesc constant_of_bits(OperandType type, uint64_t bits)
{
    OperandDesc d = typed(type);
    d.addrKind = ak::kConstant;
    for (int i = 0; i < 8; ++i)
        d.constValue[i] = static_cast<uint8_t>(bits >> (8 * i));
    // A signed char of bits FFh becomes -1 and is passed on as FFFFFFFFh. This follows the byte
    // loop, which has stored the bits without extending them.
    if (type == ot::kSignedChar || type == ot::kInt) {   // integers hold their value sign-extended
        int64_t v = type == ot::kSignedChar ? static_cast<int8_t>(bits) : static_cast<int16_t>(bits);
        set_const_word(d, static_cast<uint32_t>(v));
    }
    if (type == ot::kDouble)
        d.frameOffset = kConstantSlot;
    return d;
}

// One generator serves the whole list of cases, so the functions gather in one output. The flag
// and the segment name are set before gen_init runs.
struct Generator {
    CodegenRun r;
    VariableNames names;
    Generator()
    {
        r.run.params.modelFlags |= 1u << 5;   // a plain assembler source
        r.run.params.textSegName = "?PR";
        gen_init(r.run);
    }
};

// The operand of `side` (0 left, 1 right) placed as the case says; parameters are copied into
// the frame or a register first where the place asks for it.
OperandDesc operand_at(CompileRun& run, VariableNames& names, const ArithCase& c, int side)
{
    OperandType type = side == 0 ? c.type : c.right_type;
    Place place = side == 0 ? c.left : c.right;
    // The right parameter lies behind the left one's whole words: at offset 4 after a 4-byte left
    // operand, at 2 after a char. This has to agree with the order in which case_loop pushes them.
    int32_t param_offset = side == 0 ? 0 : 2 * words_of(c.type);
    OperandDesc param = frame_place(type, ak::kParameter, param_offset);
    switch (place) {
    case Place::kDirect: return named(type, ak::kDirectData, names[static_cast<std::size_t>(side)]);
    case Place::kData: return named(type, ak::kData, names[static_cast<std::size_t>(3 + side)]);
    case Place::kDataFixed: return named(type, ak::kData, names[static_cast<std::size_t>(3 + side)], 1);
    case Place::kParameter: return param;
    case Place::kConstant: return constant_of_bits(type, c.constant);
    case Place::kLocal: {
        // The value arrives as a parameter, so code copying it into the frame slot is generated
        // before the local is handed back.
        OperandDesc local = frame_place(type, ak::kLocal, side == 0 ? kLeftLocal : kRightLocal);
        gen_move_to_mem(run, &param, &local);
        return local;
    }
    case Place::kRegister: {
        OperandDesc reg{};
        register_operand(reg, side == 0 ? c.left_reg : c.right_reg);
        reg.typeCode = type;
        gen_move_to_reg(run, &param, &reg);
        // The register is marked taken after its load, so that the code generated next finds it
        // occupied.
        reg_set_state(run, reg.reg, RegisterState::kTaken);
        return reg;
    }
    }
    return param;
}

// Called after the operands are placed, so that reserving a result register cannot disturb their
// loads. A place without a case of its own falls to the direct variable _r.
OperandDesc result_at(CompileRun& run, VariableNames& names, const ArithCase& c)
{
    switch (c.result) {
    case Place::kData: return named(c.type, ak::kData, names[5]);
    case Place::kDataFixed: return named(c.type, ak::kData, names[5], 1);
    case Place::kLocal: return frame_place(c.type, ak::kLocal, kResultLocal);
    case Place::kRegister: {
        OperandDesc reg{};
        register_operand(reg, c.result_reg);
        reg.typeCode = c.type;
        reg_set_state(run, reg.reg, RegisterState::kTaken);
        return reg;
    }
    default: return named(c.type, ak::kDirectData, names[2]);
    }
}

// Generates one complete function for a case. Whatever result place is under test, the value ends
// in _r, where main's loop reads it.
void generate(CompileRun& run, VariableNames& names, const ArithCase& c, const std::string& name)
{
    // The head takes a writable char*, so this copy must live until the epilogue has used it.
    std::string owned = name;
    FunctionHead head{owned.data(), function_kind::kOrdinary, 0, 0, 0, 2, 0};
    gen_function_prologue(run, head, typed(ot::kVoid));
    // Frame copies first: a copy may need a register that a register operand would hold.
    bool unary = is_unary_op(c.op);
    OperandDesc left{};
    OperandDesc right{};
    if (c.left != Place::kRegister)
        left = operand_at(run, names, c, 0);
    if (!unary && c.right != Place::kRegister)
        right = operand_at(run, names, c, 1);
    if (c.left == Place::kRegister)
        left = operand_at(run, names, c, 0);
    if (!unary && c.right == Place::kRegister)
        right = operand_at(run, names, c, 1);
    // With through_operation the generator chooses the result's place itself, so c.result is not
    // consulted and no result register is reserved.
    OperandDesc result = c.through_operation ? OperandDesc{} : result_at(run, names, c);
    // The busy registers are blocked after the operand copies, so the shortage affects the
    // operation under test and not its preparation.
    for (RegisterNumber busy : c.busy)
        reg_set_state(run, busy, RegisterState::kTaken);
    OperandDesc out = named(c.type, ak::kDirectData, names[2]);
    if (c.through_operation) {
        result = gen_math_result_op(run, c.op, &left, unary ? nullptr : &right, nullptr);
        gen_move_to_mem(run, &result, &out);
    } else {
        gen_math(run, c.op, &left, unary ? nullptr : &right, &result);
        // A direct result is already in _r; the other places need this copy.
        if (c.result != Place::kDirect)
            gen_move_to_mem(run, &result, &out);
    }
    gen_reset_regs(run);
    gen_function_epilogue(run, head, kFrameSize);
}

// The leading 0 keeps a word that starts with a letter a number to the assembler: FFFFh is written
// 0ffffH. Word 1 of 12345678h is 01234H.
std::string hex_word(uint64_t bits, int word)
{
    std::ostringstream out;
    out << "0" << std::hex << ((bits >> (16 * word)) & 0xFFFF) << "H";
    return out.str();
}

// main's loop over the rows of case `i`: the operands into the direct and the DATA variables
// and onto the stack, the call, and the result's bytes to the output.
std::string case_loop(std::size_t i, const ArithCase& c, std::size_t rows)
{
    int wa = words_of(c.type);
    int wb = words_of(c.right_type);
    std::ostringstream t;
    std::string n = std::to_string(i);
    // R4 walks the row table and R5 counts the rows. The count is tested at the bottom of the
    // loop, so a case needs at least one row.
    t << "        MOV     R4,#rows" << n << "\n        MOV     R5,#" << rows << "\nloop" << n << ":\n";
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < (side == 0 ? wa : wb); ++k)
            t << "        MOVC    R0,[R4+]\n        MOV     " << kNames[side] << "+" << 2 * k << ",R0\n"
              << "        MOV     R6,#" << kNames[3 + side] << "+" << 2 * k << "\n        MOV     [R6],R0\n";
    // The called function may change R4 and R5, so the table pointer and the count are saved
    // beneath the arguments.
    t << "        PUSH    R4,R5\n";
    // The stack grows downward, so the right operand goes first and each operand's high word
    // before its low one. For a long and an int the pushes are b0, a1, a0, which leaves the left
    // operand at offset 0 and the right at 4.
    for (int side = 1; side >= 0; --side)
        for (int k = (side == 0 ? wa : wb) - 1; k >= 0; --k)
            t << "        MOV     R0," << kNames[side] << "+" << 2 * k << "\n        PUSH    R0\n";
    // The arguments are dropped before R4 and R5 are popped: 2 * (2 + 1) = 6 bytes for a long and
    // an int.
    t << "        CALL    _t" << n << "\n        ADD     R7,#" << 2 * (wa + wb) << "\n        POP     R4,R5\n";
    int bytes = operand_type_size(c.type);
    for (int k = 0; k < bytes; k += 2) {
        // Bytes go out low first, and a one-byte type sends no high byte, so a row yields exactly
        // the bytes that read_bits takes back.
        t << "        MOV     R0,_r+" << k << "\n        MOV.b   CONOUT,R0L\n";
        if (bytes > 1)
            t << "        MOV.b   CONOUT,R0H\n";
    }
    t << "        ADDS    R5,#-1\n        BNE     loop" << n << "\n";
    return t.str();
}

// The words stand in the order in which the loop's MOVC reads them: left operand, then right, each
// low word first. A unary case has its right operand here too.
std::string row_table(std::size_t i, const ArithCase& c, const std::vector<OperandRow>& rows)
{
    std::ostringstream t;
    t << "rows" << i << ":\n";
    for (const OperandRow& row : rows) {
        t << "        DW      ";
        for (int k = 0; k < words_of(c.type); ++k)
            t << hex_word(row.a, k) << ", ";
        for (int k = 0; k < words_of(c.right_type); ++k)
            t << hex_word(row.b, k) << (k + 1 < words_of(c.right_type) ? ", " : "\n");
    }
    return t.str();
}

// The variable names must match kNames. Each variable has 8 bytes, enough for four words, and ?PR
// is the text segment name set in Generator.
const char* kHead = R"(
?C_ES           SFR     442H
?C_CS           SFR     443H
?C_PSWL         SFR     400H
?C_CY           BIT     207H
?C_R0SEG        BIT     218H
?C_R2SEG        BIT     21AH
?C_R4SEG        BIT     21CH
?C_R6SEG        BIT     21EH
?DDATA          SEGMENT DDATA_ATTRS
_a:             DB      ? 8
_b:             DB      ? 8
_r:             DB      ? 8
                ENDS
?DATA           SEGMENT DATA_ATTRS
_ma:            DB      ? 8
_mb:            DB      ? 8
_mr:            DB      ? 8
                ENDS
?BITS           SEGMENT BIT_ATTRS
_p:             DBIT    ?
_q:             DBIT    ?
_x:             DBIT    ?
                ENDS
?PR             SEGMENT TEXT_ATTRS
                ENDS
)";

std::string extern_routines(const std::vector<std::string>& used)
{
    std::string text;
    for (const std::string& name : used)
        text += "                EXTRN   CODE (" + name + ")\n";
    return text;
}

// The cast to uint8_t keeps a byte such as FFh from being sign-extended over the higher ones. The
// caller makes sure that `bytes` bytes remain from `at`.
uint64_t read_bits(const std::string& out, std::size_t at, int bytes)
{
    uint64_t v = 0;
    for (int k = 0; k < bytes; ++k)
        v |= static_cast<uint64_t>(static_cast<uint8_t>(out[at + static_cast<std::size_t>(k)])) << (8 * k);
    return v;
}

}  // namespace

// Runs the cases in one program and splits its output again by type size and row count. `rows`
// needs one entry per case, and the lists must not be empty, since their last entries are read at
// the end.
ArithRun run_arith_cases(const std::vector<ArithCase>& cases, const std::vector<std::vector<OperandRow>>& rows)
{
    ArithRun result;
    Generator g;
    for (std::size_t i = 0; i < cases.size(); ++i)
        generate(g.r.run, g.names, cases[i], "_t" + std::to_string(i));
    // Taken before the check for messages, so that a failed result carries the generated code as
    // well.
    result.code = g.r.run.output.code;
    if (!g.r.texts().empty()) {
        result.failure = "internal error: " + g.r.texts()[0];
        return result;
    }
    std::string body;
    std::string tables;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The loops follow the order of the cases, and the output has no separators, so the
        // reading below must go through the cases in the same order.
        body += case_loop(i, cases[i], rows[i].size());
        tables += row_table(i, cases[i], rows[i]);
    }
    std::string output =
        run_with_main(body + "        RET\n", tables, result.code, g.r.run.initializers.used_routines, result.failure);
    if (!result.failure.empty())
        return result;
    std::size_t at = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        int bytes = operand_type_size(cases[i].type);
        std::vector<uint64_t> values;
        for (std::size_t row = 0; row < rows[i].size() && at + static_cast<std::size_t>(bytes) <= output.size(); ++row) {
            values.push_back(read_bits(output, at, bytes));
            at += static_cast<std::size_t>(bytes);
        }
        result.results.push_back(values);
    }
    // Leftover bytes show a value cut in the middle. An output that ends exactly between two
    // values leaves none, so the last case's count is compared too.
    if (at != output.size() || result.results.back().size() != rows.back().size())
        result.failure = "the program stopped early";
    return result;
}

std::string run_with_main(const std::string& main_body, const std::string& tables, const std::string& code,
                          const std::vector<std::string>& routines, std::string& failure)
{
    std::ostringstream text;
    // The tables follow main's body in the same segment, so the body has to end in a return or
    // execution would run on into the data.
    text << test_program_head() << extern_routines(routines) << kHead
         << "?TEXT           SEGMENT TEXT_ATTRS\n_main:\n" << main_body << tables << "        ENDS\n" << code
         << "        END\n";
    RuntimeProgram program;
    ProgramResult ran = program.run({'s', 's'}, text.str(), 5'000'000);
    if (!ran.built) {
        // A failed build reports its log with the whole assembler text and gives no output.
        failure = ran.build_log + "\n" + text.str();
        return {};
    }
    // A jump to itself is the normal end. After another stop the failure is set, yet the output so
    // far is still returned; on success `failure` is left as the caller passed it.
    if (ran.stop.reason != xasim::StopReason::JumpToSelf)
        failure = "the program stopped: " + ran.stop.describe();
    return ran.output;
}
