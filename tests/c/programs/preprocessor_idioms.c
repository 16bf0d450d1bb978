/* Preprocessor idioms of portable libraries: X-macro tables, stringizing and token pasting through helper macros, do-while(0) statement macros, macros that expand to other macros, #if arithmetic with defined and nested conditions, #undef and redefinition, __LINE__ and line splicing. models: all */
/* The X-macro list builds an enum, a name table and a handler switch from one list. */
#include "xa_test.h"

#define STR_(x) #x
#define STR(x) STR_(x)
#define CAT_(a, b) a##b
#define CAT(a, b) CAT_(a, b)

#define VERSION_MAJOR 2
#define VERSION_MINOR 13
#define VERSION_TEXT STR(VERSION_MAJOR) "." STR(VERSION_MINOR)

#define COLOR_LIST(X) \
    X(RED, 0xF800)    \
    X(GREEN, 0x07E0)  \
    X(BLUE, 0x001F)   \
    X(WHITE, 0xFFFF)

#define AS_ENUM(name, value) COLOR_##name,
#define AS_NAME(name, value) #name,
#define AS_VALUE(name, value) value,

enum color { COLOR_LIST(AS_ENUM) COLOR_COUNT };
static const char *const color_names[] = {COLOR_LIST(AS_NAME)};
static const u16 color_values[] = {COLOR_LIST(AS_VALUE)};

#define SWAP(type, a, b) \
    do {                 \
        type tmp_ = (a); \
        (a) = (b);       \
        (b) = tmp_;      \
    } while (0)

#define MIN(a, b) ((a) < (b) ? (a) : (b))
#define MAX(a, b) ((a) > (b) ? (a) : (b))
#define CLAMP(v, lo, hi) MIN(MAX(v, lo), hi)
#define ARRAY_SIZE(a) (sizeof(a) / sizeof((a)[0]))
#define SQUARE(x) ((x) * (x))
#define BIT(n) (1u << (n))
#define FIELD_GET(v, shift, width) (((v) >> (shift)) & (BIT(width) - 1u))

#define DECLARE_COUNTER(name) static i16 CAT(name, _count) = 0
#define BUMP(name) (CAT(name, _count)++)

DECLARE_COUNTER(alpha);
DECLARE_COUNTER(beta);

#define FEATURE_LEVEL 3
#if FEATURE_LEVEL >= 2 && !defined(NO_EXTRAS)
#define HAS_EXTRAS 1
#else
#define HAS_EXTRAS 0
#endif

#if defined(HAS_EXTRAS) && HAS_EXTRAS
#if (FEATURE_LEVEL * 4 + 1) % 5 == 3
#define LEVEL_NAME "thirteen mod five is three"
#elif FEATURE_LEVEL == 3
#define LEVEL_NAME "level three"
#else
#define LEVEL_NAME "other"
#endif
#endif

#ifndef LEVEL_NAME
#error LEVEL_NAME should be defined
#endif

#if (0x7FFF + 1) != 32768 || (0x7FFFFFFF / 65536) != 32767
#error preprocessor arithmetic is wrong
#endif

#define TEMP 1
#undef TEMP
#define TEMP 2

#define EMPTY
#define CALL(f, args) f args
#define LONG_MACRO(a, b, c) \
    ((a) + \
     (b) * \
     (c))

static i16 twice(i16 v) { return (i16)(v * 2); }

static i16 handle(enum color c)
{
    switch (c) {
#define AS_CASE(name, value) \
    case COLOR_##name:       \
        return (i16)(sizeof #name - 1);
        COLOR_LIST(AS_CASE)
#undef AS_CASE
    default:
        return -1;
    }
}

int main(void)
{
    i16 a = 3, b = 9, i;
    i32 la = 100000L, lb = -5L;
    u16 reg = 0xB5A3;

    print_str("version " VERSION_TEXT "\n");
    print_str(STR(CAT(foo, bar)) " " STR(VERSION_MAJOR + 1) "\n");
    show("colors", COLOR_COUNT);
    for (i = 0; i < (i16)ARRAY_SIZE(color_names); i++) {
        print_str(color_names[i]);
        put_char('=');
        print_hex16(color_values[i]);
        put_char(' ');
        print_i16(handle((enum color)i));
        put_char('\n');
    }
    SWAP(i16, a, b);
    show("a", a);
    show("b", b);
    if (a > b)
        SWAP(i32, la, lb);
    else
        print_str("not swapped\n");
    show("la", (i16)la);
    show("min", MIN(a, b));
    show("clamp", CLAMP(42, 0, 10));
    show("clamp low", CLAMP(-42, 0, 10));
    show("square", SQUARE(a + 1));
    show("field", (i16)FIELD_GET(reg, 4, 6));
    show_hex("bit 15", BIT(15));
    BUMP(alpha);
    BUMP(alpha);
    BUMP(beta);
    show("alpha", alpha_count);
    show("beta", beta_count);
    show("extras", HAS_EXTRAS);
    print_str(LEVEL_NAME "\n");
    show("temp", TEMP);
    show("call", CALL(twice, (21)));
    show("long macro", LONG_MACRO(1, 2, 3));
    show("line", __LINE__);
    show("empty" EMPTY, 1 EMPTY + EMPTY 1);
    print_str("spliced \
string\n");
    return 0;
}
