/* A recursive-descent calculator (tokenizer, precedence climbing over + - * / % << >> & | ^ comparisons && || ?: and unary operators, variables, error reporting through a jump-free status) evaluates expressions in 32-bit arithmetic as C does. models: all */
/* The parser state is one structure passed by pointer; recursion goes through the grammar's
   levels; a table of binary operators holds precedences and function pointers. */
#include "xa_test.h"

/* Evaluates C-like integer expressions while parsing them, without building a tree. next_token
   keeps one token of lookahead in the parser structure, and the parse functions consume it:
   parse_expression handles ?:, parse_binary climbs the operator precedences, and parse_unary reads
   operands and recurses for parentheses and assignments. Errors are recorded as a string in the
   parser, which the callers test. evaluate resets the position and error for each text, but the
   variables persist from one text to the next. */
enum token_kind { T_END, T_NUM, T_IDENT, T_OP, T_LPAREN, T_RPAREN, T_QUEST, T_COLON, T_ASSIGN, T_ERROR };

struct parser {
    const char *src;
    const char *at;
    enum token_kind kind;
    i32 number;
    char op[3];
    char ident;
    const char *error;
    /* Indexed by letter minus 'a'. The parser object is static, so variables start at zero. */
    i32 vars[26];
};

static int is_digit(char c) { return c >= '0' && c <= '9'; }
static int is_alpha(char c) { return c >= 'a' && c <= 'z'; }

/* Replaces the lookahead with the next token and leaves at just past it. An unknown character
   gives T_ERROR without advancing, so at still points to it. */
static void next_token(struct parser *p)
{
    while (*p->at == ' ')
        p->at++;
    /* Clearing the text leaves op[1] zero for one-character operators, which parse_unary and
       find_binary rely on. */
    p->op[0] = p->op[1] = p->op[2] = 0;
    if (*p->at == 0) {
        p->kind = T_END;
        return;
    }
    if (is_digit(*p->at)) {
        p->number = 0;
        /* The prefix is tested before decimal scanning, which would otherwise stop after the 0 and
           leave x as an identifier. */
        if (p->at[0] == '0' && p->at[1] == 'x') {
            p->at += 2;
            for (;;) {
                char c = *p->at;
                int d = is_digit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
                if (d < 0)
                    break;
                p->number = p->number * 16 + d;
                p->at++;
            }
        } else
            while (is_digit(*p->at))
                p->number = p->number * 10 + (*p->at++ - '0');
        p->kind = T_NUM;
        return;
    }
    if (is_alpha(*p->at)) {
        p->ident = *p->at++;
        p->kind = T_IDENT;
        return;
    }
    switch (*p->at) {
    case '(': p->kind = T_LPAREN; p->at++; return;
    case ')': p->kind = T_RPAREN; p->at++; return;
    case '?': p->kind = T_QUEST; p->at++; return;
    case ':': p->kind = T_COLON; p->at++; return;
    }
    /* Two-character operators first. */
    if ((p->at[0] == '<' && p->at[1] == '<') || (p->at[0] == '>' && p->at[1] == '>') ||
        (p->at[0] == '&' && p->at[1] == '&') || (p->at[0] == '|' && p->at[1] == '|') ||
        (p->at[0] == '=' && p->at[1] == '=') || (p->at[0] == '!' && p->at[1] == '=') ||
        (p->at[0] == '<' && p->at[1] == '=') || (p->at[0] == '>' && p->at[1] == '=')) {
        p->op[0] = p->at[0];
        p->op[1] = p->at[1];
        p->at += 2;
        p->kind = T_OP;
        return;
    }
    if (p->at[0] == '=') {
        p->at++;
        p->kind = T_ASSIGN;
        return;
    }
    if (p->at[0] && "+-*/%<>&|^~!"[0]) {
        const char *ops = "+-*/%<>&|^~!";
        while (*ops && *ops != *p->at)
            ops++;
        if (*ops) {
            p->op[0] = *p->at++;
            p->kind = T_OP;
            return;
        }
    }
    p->kind = T_ERROR;
}

static i32 op_mul(i32 a, i32 b) { return a * b; }
static i32 op_add(i32 a, i32 b) { return a + b; }
static i32 op_sub(i32 a, i32 b) { return a - b; }
/* Masking keeps the shift count in 0 to 31, so a count of 33 shifts by 1. The unsigned cast lets
   bits move into the sign position. */
static i32 op_shl(i32 a, i32 b) { return (i32)((u32)a << (int)(b & 31)); }
static i32 op_shr(i32 a, i32 b) { return a >> (int)(b & 31); }
static i32 op_lt(i32 a, i32 b) { return a < b; }
static i32 op_gt(i32 a, i32 b) { return a > b; }
static i32 op_le(i32 a, i32 b) { return a <= b; }
static i32 op_ge(i32 a, i32 b) { return a >= b; }
static i32 op_eq(i32 a, i32 b) { return a == b; }
static i32 op_ne(i32 a, i32 b) { return a != b; }
static i32 op_and(i32 a, i32 b) { return a & b; }
static i32 op_xor(i32 a, i32 b) { return a ^ b; }
static i32 op_or(i32 a, i32 b) { return a | b; }

/* A higher precedence binds tighter. A null apply marks an operator that parse_binary computes
   itself. */
struct binary_op {
    char text[3];
    int precedence;
    i32 (*apply)(i32, i32);
};

/* Division and the logical operators need the parser, so they have no entry here. */
static const struct binary_op binary_ops[] = {
    {"*", 10, op_mul}, {"/", 10, 0}, {"%", 10, 0},
    {"+", 9, op_add}, {"-", 9, op_sub},
    {"<<", 8, op_shl}, {">>", 8, op_shr},
    {"<", 7, op_lt}, {">", 7, op_gt}, {"<=", 7, op_le}, {">=", 7, op_ge},
    {"==", 6, op_eq}, {"!=", 6, op_ne},
    {"&", 5, op_and}, {"^", 4, op_xor}, {"|", 3, op_or},
    {"&&", 2, 0}, {"||", 1, 0},
};

/* Compares both characters, so "<" does not match "<<". The purely unary ~ and ! are not in the
   table and give null, which ends the binary loop. */
static const struct binary_op *find_binary(const struct parser *p)
{
    u16 i;
    if (p->kind != T_OP)
        return 0;
    for (i = 0; i < sizeof binary_ops / sizeof binary_ops[0]; i++)
        if (binary_ops[i].text[0] == p->op[0] && binary_ops[i].text[1] == p->op[1])
            return &binary_ops[i];
    return 0;
}

static i32 parse_expression(struct parser *p);

/* Expects the operand's first token as lookahead and leaves the token after the operand there.
   With an error already set it returns 0 without consuming anything, which stops further
   recursion. */
static i32 parse_unary(struct parser *p)
{
    i32 v;
    if (p->error)
        return 0;
    switch (p->kind) {
    case T_NUM:
        v = p->number;
        next_token(p);
        return v;
    case T_IDENT: {
        /* The name is saved because next_token and the right-hand side can overwrite p->ident. */
        char name = p->ident;
        next_token(p);
        /* Assignment is recognised at operand level and takes a whole expression on its right. So
           a = b = 3 sets both, and 2 * x = 3 + 4 stores 7 in x and yields 14. */
        if (p->kind == T_ASSIGN) {
            next_token(p);
            v = parse_expression(p);
            p->vars[name - 'a'] = v;
            return v;
        }
        return p->vars[name - 'a'];
    }
    case T_LPAREN:
        next_token(p);
        v = parse_expression(p);
        if (p->kind != T_RPAREN) {
            p->error = "missing )";
            return 0;
        }
        next_token(p);
        return v;
    case T_OP:
        if (p->op[1] == 0) {
            char op = p->op[0];
            if (op == '-' || op == '+' || op == '~' || op == '!') {
                next_token(p);
                /* Recursing into parse_unary rather than parse_expression binds the sign to the
                   operand alone: -7 / 2 is (-7) / 2, giving -3. It also lets prefixes stack, as in
                   !!y. */
                v = parse_unary(p);
                return op == '-' ? -v : op == '~' ? ~v : op == '!' ? !v : v;
            }
        }
        /* fall through */
    default:
        p->error = "unexpected token";
        return 0;
    }
}

/* Folds operators of at least min_prec into lhs. The right side is parsed one level higher, so
   equal precedence groups to the left: in 10 - 4 - 3 the first right side is just 4, and the loop
   then computes 6 - 3. In 1 + 2 * 3 the right side accepts precedence 10 and returns 6. */
static i32 parse_binary(struct parser *p, int min_prec)
{
    i32 lhs = parse_unary(p), rhs;
    const struct binary_op *op;
    while (!p->error && (op = find_binary(p)) != 0 && op->precedence >= min_prec) {
        /* op points into the constant table, so it stays valid when next_token overwrites the
           token text. */
        next_token(p);
        if (op->text[0] == '&' && op->text[1] == '&') {
            rhs = parse_binary(p, op->precedence + 1);
            lhs = lhs && rhs;
        } else if (op->text[0] == '|' && op->text[1] == '|') {
            rhs = parse_binary(p, op->precedence + 1);
            lhs = lhs || rhs;
        } else {
            rhs = parse_binary(p, op->precedence + 1);
            /* With && and || handled above, a null apply here means / or %, so the zero test
               guards both. */
            if (op->apply)
                lhs = op->apply(lhs, rhs);
            else if (rhs == 0) {
                p->error = "division by zero";
                return 0;
            } else
                lhs = op->text[0] == '/' ? lhs / rhs : lhs % rhs;
        }
    }
    return lhs;
}

/* Accepts any binary operator for the condition, then parses both branches recursively. Thus x !=
   12 ? 1 : x < 3 ? 2 : 3 groups to the right and gives 3 when x is 12. */
static i32 parse_expression(struct parser *p)
{
    i32 cond = parse_binary(p, 1), a, b;
    if (p->kind != T_QUEST)
        return cond;
    next_token(p);
    a = parse_expression(p);
    if (p->kind != T_COLON) {
        p->error = "missing :";
        return 0;
    }
    next_token(p);
    b = parse_expression(p);
    return cond ? a : b;
}

static struct parser calc;

static void evaluate(const char *text)
{
    i32 v;
    calc.src = calc.at = text;
    calc.error = 0;
    /* Loads the first lookahead token, which the parse functions expect on entry. */
    next_token(&calc);
    v = parse_expression(&calc);
    /* A complete expression must end at T_END. For "4 $ 4" parsing stops after the first 4, and
       the offset reported is 2, that of the $. */
    if (!calc.error && calc.kind != T_END)
        calc.error = "trailing input";
    print_str(text);
    print_str(" => ");
    if (calc.error) {
        print_str("error: ");
        print_str(calc.error);
        print_str(" at ");
        print_u16((u16)(calc.at - calc.src));
    } else {
        if (v < 0) {
            put_char('-');
            v = -v;
        }
        /* print_u16 takes 16 bits, so larger values are split at 100000 and the low five digits
           are printed singly to keep inner zeros: 300007 prints 3, then 00007. */
        if (v > 65535L) {
            print_u16((u16)(v / 100000L));
            v %= 100000L;
            put_char('0' + (char)(v / 10000));
            v %= 10000;
            put_char('0' + (char)(v / 1000));
            v %= 1000;
            put_char('0' + (char)(v / 100));
            v %= 100;
            put_char('0' + (char)(v / 10));
            put_char('0' + (char)(v % 10));
        } else
            print_u16((u16)v);
    }
    put_char('\n');
}

int main(void)
{
    /* The order matters: later inputs read x, y and z assigned by earlier ones. For example, y
       becomes 12 * 12 - 44 = 100, which makes y < 100 false in the next line. */
    static const char *const inputs[] = {
        "1 + 2 * 3",
        "(1 + 2) * 3",
        "100000 * 3 + 7",
        "-7 / 2",
        "-7 % 3",
        "7 / -2",
        "1 << 20",
        "0x7ffffffe + 1 > 0",
        "-256 >> 4",
        "0xff & ~0x0f | 0x100 ^ 3",
        "x = 12",
        "y = x * x - 44",
        "x > 5 && y < 100 || 0",
        "!x + !0 + !!y",
        "x == 12 ? y : 999",
        "x != 12 ? 1 : x < 3 ? 2 : 3",
        "1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13 + 14 + 15 + 16",
        "((((((((((1))))))))))",
        "2 * (3 + 4",
        "5 / (x - 12)",
        "4 $ 4",
        "3 4",
        "1 ? 2",
        "z = 123456789",
        "z / 1000 * 1000 + z % 1000 == z",
    };
    u16 i;
    for (i = 0; i < sizeof inputs / sizeof inputs[0]; i++)
        evaluate(inputs[i]);
    return 0;
}
