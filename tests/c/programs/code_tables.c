/* models: all */
/* Lookup tables kept in CODE: arrays of structures read by index and through code pointers
   stepped over them, a sine quarter table interpolated, an X-macro list producing an enum, a
   name table and a handler table, a table of function pointers kept in CODE, strings in CODE
   reached through a structure member. */
#include "xa_test.h"

#define COMMANDS(X) \
    X(RESET, 0x10, 0) \
    X(READ, 0x21, 2) \
    X(WRITE, 0x32, 4) \
    X(STATUS, 0x43, 0)

#define AS_ENUM(name, op, len) CMD_##name,
enum command { COMMANDS(AS_ENUM) CMD_COUNT };

#define AS_NAME(name, op, len) #name,
static const char *const command_names[] = { COMMANDS(AS_NAME) };

struct command_desc {
    unsigned char opcode;
    unsigned char length;
    code const char *help;
};

#define AS_DESC(name, op, len) { op, len, help_##name },
static code const char help_RESET[] = "restart";
static code const char help_READ[] = "read addr";
static code const char help_WRITE[] = "write addr val";
static code const char help_STATUS[] = "show state";
static code const struct command_desc descs[CMD_COUNT] = { COMMANDS(AS_DESC) };

static code const i16 sine_quarter[17] = {
    0, 3212, 6393, 9512, 12540, 15447, 18205, 20788, 23170,
    25330, 27246, 28899, 30274, 31357, 32138, 32610, 32767
};

/* Sine of an angle in 1/256 turns, scaled to 32767, with linear interpolation. */
static i16 sine(u16 angle)
{
    u16 quadrant = (u16)((angle >> 6) & 3);
    u16 within = (u16)(angle & 63);
    u16 index, frac;
    i32 a, b, v;
    if (quadrant & 1)
        within = (u16)(64 - within);
    index = within >> 2;
    frac = within & 3;
    a = sine_quarter[index];
    b = index < 16 ? sine_quarter[index + 1] : a;
    v = a + ((b - a) * (i32)frac) / 4;
    return (i16)(quadrant & 2 ? -v : v);
}

static u16 code_strlen(const code char *s)
{
    const code char *p = s;
    while (*p)
        p++;
    return (u16)(p - s);
}

static void print_code(const code char *s)
{
    while (*s)
        put_char(*s++);
}

static i16 op_add(i16 a, i16 b) { return (i16)(a + b); }
static i16 op_sub(i16 a, i16 b) { return (i16)(a - b); }
static i16 op_mul(i16 a, i16 b) { return (i16)(a * b); }
static i16 op_min(i16 a, i16 b) { return a < b ? a : b; }

typedef i16 (*binop)(i16, i16);
static binop const code ops[] = {op_add, op_sub, op_mul, op_min};

static const code struct command_desc *find(unsigned char opcode)
{
    const code struct command_desc *d;
    for (d = descs; d < descs + CMD_COUNT; d++)
        if (d->opcode == opcode)
            return d;
    return 0;
}

int main(void)
{
    i16 i, acc = 7;
    u16 total = 0;
    const code struct command_desc *d;
    for (i = 0; i < CMD_COUNT; i++) {
        print_str(command_names[i]);
        put_char(' ');
        print_hex16(descs[i].opcode);
        put_char(' ');
        print_u16(descs[i].length);
        put_char(' ');
        print_code(descs[i].help);
        put_char('\n');
        total = (u16)(total + code_strlen(descs[i].help));
    }
    show_u("help_chars", total);
    d = find(0x32);
    show("found", d ? (i16)(d - descs) : -1);
    show("missing", find(0x99) == 0);
    show("found_len", d->length + d[1].length);
    show_u("status_help0", (u16)d[1].help[0]);
    for (i = 0; i < 256; i += 37) {
        print_i16(i);
        put_char(':');
        print_i16(sine((u16)i));
        put_char(' ');
    }
    put_char('\n');
    show("sin64", sine(64));
    show("sin192", sine(192));
    for (i = 0; i < 4; i++)
        acc = ops[i](acc, (i16)(i + 5));
    show("ops", acc);
    show("ops_ptr", (*(ops + 2))(-3, 11));
    show_u("count", CMD_COUNT);
    return 0;
}
