/* models: all */
/* Macros as embedded libraries write them: stringizing through a second macro, token pasting
   into numbers, names and functions, field masks, do { } while (0) statements under if/else,
   a compile-time size check by typedef, empty arguments and function-like macro arguments. */
#include "xa_test.h"

#define STR_(x) #x
/* An operand of # is not expanded, so this extra level expands x first: VERSION_STRING becomes
   "2.14", not the macro names. */
#define STR(x) STR_(x)
#define CAT_(a, b) a##b
#define CAT(a, b) CAT_(a, b)
#define VERSION_MAJOR 2
#define VERSION_MINOR 14
#define VERSION_STRING STR(VERSION_MAJOR) "." STR(VERSION_MINOR)
#define HEX(n) CAT(0x, n)
#define BIT(n) (1u << (n))
/* MASK(11, 4) is (BIT(8) - 1) << 4 = 0xFF0. The field width must stay below the width of unsigned,
   or the shift in BIT is undefined. */
#define MASK(hi, lo) ((BIT((hi) - (lo) + 1) - 1u) << (lo))
#define GET_FIELD(reg, hi, lo) (((reg) & MASK(hi, lo)) >> (lo))
/* Bits of v beyond the field are masked off: 0xA5 put into bits 15 to 12 of 0x00F0 stores only the
   5, giving 0x50F0. */
#define SET_FIELD(reg, hi, lo, v) do { (reg) = (u16)(((reg) & ~MASK(hi, lo)) | (((u16)(v) << (lo)) & MASK(hi, lo))); } while (0)
#define ARRAY_SIZE(a) (sizeof(a) / sizeof((a)[0]))
#define MIN(a, b) ((a) < (b) ? (a) : (b))
#define SWAP(t, a, b) do { t tmp_ = (a); (a) = (b); (b) = tmp_; } while (0)
#define DECLARE_REG(name, reset) static u16 name = reset; static const char name##_name[] = #name
/* A wrong size makes the array length -1, which stops compilation. */
#define ASSERT_SIZE(t, n) typedef char assert_##t[(sizeof(t) == (n)) ? 1 : -1]
#define LOG(level, msg) log_line(#level, __LINE__ > 0, msg)
#define EMPTY
#define CALL(f, args) f args
#define APPLY3(m, a, b, c) m(a) m(b) m(c)
/* Ends in a +, so the caller supplies the last operand: main adds 0 to get 1 + 4 + 9 + 0 = 14. */
#define SQUARE_PLUS(x) (x) * (x) +
#define xstr(s) str(s)
#define str(s) # s
#define foo 4
#define paste3(a, b, c) a ## b ## c

DECLARE_REG(ctrl, 0x1234);
DECLARE_REG(status, 0x00F0);
ASSERT_SIZE(u32, 4);

static void log_line(const char *level, i16 ok, const char *msg)
{
    print_str("[");
    print_str(level);
    print_str("] ");
    print_str(msg);
    print_str(ok ? " ok" : " bad");
    put_char('\n');
}

/* The pasted name is add3, which main calls through CALL. */
static i16 paste3(ad, d, 3)(i16 a, i16 b, i16 c) { return (i16)(a + b + c); }

int main(void)
{
    i16 arr[7], x = 3, y = 9;
    u16 reg = 0xFFFF;
    print_str(VERSION_STRING); put_char('\n');
    show_hex("hex", HEX(BEEF));
    show_hex("mask", MASK(11, 4));
    show_hex("get", GET_FIELD(ctrl, 11, 4));
    SET_FIELD(reg, 7, 4, 0x3);
    show_hex("set", reg);
    if (reg)
        SET_FIELD(status, 15, 12, 0xA5);
    else
        SET_FIELD(status, 3, 0, 1);
    show_hex("status", status);
    print_str(ctrl_name); put_char(' '); print_str(status_name); put_char('\n');
    show_u("size", (u16)ARRAY_SIZE(arr));
    SWAP(i16, x, y);
    show("swap", x * 10 + y);
    /* After the swap x is 9 and y is 3, so x++ is evaluated only in the test; the result is 3 and
       x ends at 10. */
    show("min", MIN(x++, y));
    show("x", x);
    LOG(WARN, "low battery");
    show("call", CALL(add3, (1, 2, 3)));
    show("apply", APPLY3(SQUARE_PLUS, 1, 2, 3) 0);
    print_str(xstr(foo) str(foo) STR(EMPTY) "|" STR(a  +   b) "|" STR("q\n") "|" STR('\0')); put_char('\n');
    show("empty", EMPTY 5 EMPTY);
    return 0;
}
