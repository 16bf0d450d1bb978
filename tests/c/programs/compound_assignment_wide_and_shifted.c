/* Compound assignments into longs and unsigned longs from every integer type, quotients and remainders of every type where a 16-bit int gives the same results as a wider one, shifts of every type by counts from 0 to 31 and compound assignments into signed and unsigned bit-fields: each through a plain object, a pointer, an array element whose index has a side effect or a member reached through a pointer, equal to the written-out x = (T)(x op y) with x evaluated once, and used inside a larger expression. A char or int divided by a long draws warning 13. models: all */
#include "xa_test.h"
#include "compound_forms.h"

static void sums_into_longs(void)
{
    i16 n;
    ANY_RIGHT(i32, l, -1000000L);
    ANY_RIGHT(u32, ul, 4000000000UL);
}

static void quotients(void)
{
    i16 n;
    for (n = 0; n < 4; n++) {
        DIVIDE(signed char, sc, -100, r_sc[n]);
        DIVIDE(signed char, sc, 101, r_i[n]);
        DIVIDE(signed char, sc, -101, r_l[n]);
        DIVIDE(unsigned char, uc, 250, r_uc[n]);
        DIVIDE(unsigned char, uc, 250, r_sc[n]);
        DIVIDE(unsigned char, uc, 251, r_u[n]);
        DIVIDE(unsigned char, uc, 252, r_ul[n]);
        DIVIDE(i16, i, -30001, r_sc[n]);
        DIVIDE(i16, i, 30001, r_i[n]);
        DIVIDE(i16, i, -30001, r_l[n]);
        DIVIDE(i16, i, -30001, r_uc[n]);
        DIVIDE(u16, u, 65001u, r_u[n]);
        DIVIDE(u16, u, 65001u, r_uc[n]);
        DIVIDE(u16, u, 65001u, r_l[n]);
        DIVIDE(u16, u, 65001u, r_ul[n]);
        DIVIDE(i32, l, -1000001L, r_sc[n]);
        DIVIDE(i32, l, -1000001L, r_i[n]);
        DIVIDE(i32, l, 1000001L, r_u[n]);
        DIVIDE(i32, l, -1000001L, r_l[n]);
        DIVIDE(u32, ul, 4000000001UL, r_sc[n]);
        DIVIDE(u32, ul, 4000000001UL, r_i[n]);
        DIVIDE(u32, ul, 4000000001UL, r_u[n]);
        DIVIDE(u32, ul, 4000000001UL, r_l[n]);
        DIVIDE(u32, ul, 4000000001UL, r_ul[n]);
    }
}

static void shifts(void)
{
    i16 n;
    for (n = 0; n < 5; n++) {
        SHIFT(signed char, sc, -100, counts[n]);
        SHIFT(unsigned char, uc, 201, counts[n]);
        SHIFT(i16, i, 0x1234, counts[n]);
        SHIFT(u16, u, 0xF00Fu, counts[n]);
    }
    for (n = 0; n < 8; n++) {
        SHIFT(i32, l, -0x12345678L, long_counts[n]);
        SHIFT(i32, l, 0x12345678L, (i32)long_counts[n]);
        SHIFT(u32, ul, 0xF000000FUL, long_counts[n]);
        SHIFT(u32, ul, 0x8765432FUL, (unsigned char)long_counts[n]);
    }
}

static void bit_fields(void)
{
    i16 n;
    for (n = 0; n < 4; n++) {
        rp->bits = 21;
        rp->bits += r_i[n];
        mix(rp->bits);
        rp->bits = 21;
        rp->bits *= r_l[n];
        mix(rp->bits);
        rp->bits = 21;
        mix((u32)(i32)(rp->bits -= r_ul[n]));
        rp->sbits = -20;
        rp->sbits -= r_sc[n];
        mix((u32)(i32)rp->sbits);
        rp->sbits = 19;
        mix((u32)(i32)(rp->sbits ^= r_uc[n]));
        rp->sbits = -20;
        mix((u32)(i32)(rp->sbits /= r_sc[n]));
        rp->sbits = 31;
        mix((u32)(i32)(rp->sbits <<= counts[n]));
        rp->sbits = -31;
        mix((u32)(i32)(rp->sbits >>= counts[n]));
    }
    show_hex32("bit-fields", digest);
}

int main(void)
{
    sums_into_longs();
    show_hex32("longs", digest);
    quotients();
    show_hex32("quotients", digest);
    shifts();
    show_hex32("shifts", digest);
    bit_fields();
    show("mismatches", mismatches);
    return 0;
}
