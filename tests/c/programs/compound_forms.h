/* The compound assignment cases of the compound_assignment_*.c programs: one operator on one
   pair of types, with the left operand a plain object, an object reached through a pointer, an
   array element or a member, checked against the written-out assignment. Included after
   xa_test.h. */
#ifndef COMPOUND_FORMS_H
#define COMPOUND_FORMS_H

static i16 mismatches;
static u32 digest;

static void mix(u32 v)
{
    digest = ((digest << 5) | (digest >> 27)) ^ v;
}

static i16 cases;

/* A case whose results differ, by its number in the order of the program. */
static void report(void)
{
    mismatches++;
    show("bad case", cases);
}

struct all_types {
    signed char sc;
    unsigned char uc;
    i16 i;
    u16 u;
    i32 l;
    u32 ul;
    unsigned bits : 5;
    int sbits : 6;
};

static struct all_types record;
static struct all_types *rp = &record;

/* Where a case's left operand is: a plain object, the object through a pointer, the middle
   element of an array whose index is incremented in the same expression, or a member reached
   through a pointer. */
#define LV_plain(M) x
#define LV_pointer(M) (*p)
#define LV_element(M) arr[k++]
#define LV_member(M) rp->M
#define SET_plain(M, v) x = v
#define SET_pointer(M, v) x = v
#define SET_element(M, v) (arr[0] = arr[2] = 9, arr[1] = v)
#define SET_member(M, v) rp->M = v
#define BACK_plain(M) x
#define BACK_pointer(M) x
#define BACK_element(M) arr[1]
#define BACK_member(M) rp->M
#define ASIDE_plain 0
#define ASIDE_pointer 0
#define ASIDE_element (k != 2 || arr[0] != 9 || arr[2] != 9)
#define ASIDE_member 0

/* One operator on lhs type T (member M, start value v) with right operand r: the compound
   assignment's value, inside a larger expression, and the object's new value both equal the
   written-out assignment's; an element's neighbours and index see no other change. */
#define ONE(T, M, v, r, op, cop, form)                                                             \
    do {                                                                                           \
        i16 k = 1;                                                                                 \
        T x, want = v, arr[3];                                                                     \
        T *p = k ? &x : arr;                                                                       \
        u32 scaled;                                                                                \
        cases++;                                                                                   \
        want = (T)(want op r);                                                                     \
        SET_##form(M, v);                                                                          \
        scaled = (u32)3 * (u32)(LV_##form(M) cop r) - (u32)1;                                      \
        if (scaled != (u32)3 * (u32)want - (u32)1 || BACK_##form(M) != want || ASIDE_##form)      \
            report();                                                                              \
        mix((u32)want);                                                                            \
    } while (0)

#define ARITH(T, M, v, r)                                                                    \
    ONE(T, M, v, r, +, +=, plain);                                                           \
    ONE(T, M, v, r, -, -=, pointer);                                                         \
    ONE(T, M, v, r, *, *=, element);                                                         \
    ONE(T, M, v, r, &, &=, member);                                                          \
    ONE(T, M, v, r, |, |=, pointer);                                                         \
    ONE(T, M, v, r, ^, ^=, element)

#define DIVIDE(T, M, v, r)                                                                   \
    ONE(T, M, v, r, /, /=, member);                                                          \
    ONE(T, M, v, r, %, %=, element)

#define SHIFT(T, M, v, r)                                                                    \
    ONE(T, M, v, r, <<, <<=, element);                                                       \
    ONE(T, M, v, r, >>, >>=, pointer)

static volatile signed char r_sc[] = { -3, 5, 127, -128 };
static volatile unsigned char r_uc[] = { 3, 200, 255, 1 };
static volatile i16 r_i[] = { -3, 7, 300, -32767 };
static volatile u16 r_u[] = { 3, 1000, 40000u, 65535u };
static volatile i32 r_l[] = { -3L, 7L, 70000L, -100000L };
static volatile u32 r_ul[] = { 3UL, 70000UL, 0x80000001UL, 0xFFFFFFFFUL };
static volatile i16 counts[] = { 0, 1, 7, 8, 15 };
static volatile i16 long_counts[] = { 0, 1, 7, 8, 15, 16, 24, 31 };

#define ANY_RIGHT(T, M, v)                                                                   \
    for (n = 0; n < 4; n++) {                                                                      \
        ARITH(T, M, v, r_sc[n]);                                                             \
        ARITH(T, M, v, r_uc[n]);                                                             \
        ARITH(T, M, v, r_i[n]);                                                              \
        ARITH(T, M, v, r_u[n]);                                                              \
        ARITH(T, M, v, r_l[n]);                                                              \
        ARITH(T, M, v, r_ul[n]);                                                             \
    }

#endif
