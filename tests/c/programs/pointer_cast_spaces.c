/* A pointer converted by a cast points into the memory space it pointed into, so p[i], *(p + i) and p->m through it reach the same object: also when the cast names another space, which it cannot change (warning 550). models: all */
/* Tables in XDATA and DATA placed at the same address with different contents, and tables in
   CODE, read and written through casts to pointers that name no space, the same space or
   another one (written in the cast or in a typedef), to byte pointers, to void and back, to
   a pointer to an array and to a structure pointer. */
#include "xa_test.h"

#ifdef __XA__
#define PLACED_AT(address) _at_ address
#else
#define PLACED_AT(address)
#endif

struct rec {
    unsigned char tag;
    i16 count;
};

data i16 dwords[4] PLACED_AT(0x0320);
xdata i16 xwords[4] PLACED_AT(0x0320);
data struct rec drecs[2] PLACED_AT(0x0330);
xdata struct rec xrecs[2] PLACED_AT(0x0330);
code i16 cwords[4] = {-1, 1000, 2000, 3000};
code unsigned char ctext[] = "cast";

typedef xdata i16 *xi16_ptr;
typedef data i16 *di16_ptr;

static void fill(void)
{
    i16 i;
    for (i = 0; i < 4; i++) {
        dwords[i] = (i16)(10 + i);
        xwords[i] = (i16)(20 + i);
    }
    drecs[1].tag = 'd';
    drecs[1].count = 111;
    xrecs[1].tag = 'x';
    xrecs[1].count = 222;
}

static void from_xdata(void)
{
    xdata i16 *xp = xwords;
    xdata struct rec *xr = xrecs;
    i16 i = 2;
    show("x [] same space", ((xdata i16 *)xp)[2]);
    show("x *+ same space", *((xdata i16 *)xp + 2));
    show("x [] no space", ((i16 *)xp)[i]);
    show("x *+ no space", *((i16 *)xp + i));
    show("x [] other space", ((code i16 *)xp)[1]);
    show("x [] data typedef", ((di16_ptr)xp)[3]);
    show("x [] xdata typedef", ((xi16_ptr)xp)[3]);
    show("x byte", ((unsigned char *)xp)[2]);
    show("x via void", ((i16 *)(void *)xp)[1]);
    show("x row", (*(i16 (*)[4])xp)[3]);
    show("x step", ((i16 *)xp + 1)[2]);
    show("x address", *&((i16 *)xp)[1]);
    show("x member", ((struct rec *)xr)[1].count);
    show("x arrow", ((struct rec *)xr + 1)->tag);
    show("x array", ((i16 *)xwords)[0]);
    ((i16 *)xp)[0] = 99;
    *((data i16 *)xp + 1) += 5;
    ((i16 *)xp)[2]++;
    ((struct rec *)xr)[1].count -= 2;
    show("x written 0", xwords[0]);
    show("x written 1", xwords[1]);
    show("x written 2", xwords[2]);
    show("x written member", xrecs[1].count);
    show("d untouched 0", dwords[0]);
    show("d untouched 1", dwords[1]);
    show("d untouched member", drecs[1].count);
}

static void from_data(void)
{
    data i16 *dp = dwords;
    data struct rec *dr = drecs;
    i16 i = 3;
    show("d [] no space", ((i16 *)dp)[i]);
    show("d *+ no space", *((i16 *)dp + i));
    show("d [] other space", ((xdata i16 *)dp)[2]);
    show("d *+ other space", *((xdata i16 *)dp + 2));
    show("d [] xdata typedef", ((xi16_ptr)dp)[1]);
    show("d member", ((xdata struct rec *)dr)[1].count);
    show("d arrow", ((xdata struct rec *)dr + 1)->tag);
    ((xi16_ptr)dp)[0] = 77;
    show("d written", dwords[0]);
    show("x untouched", xwords[3]);
}

static void from_code(void)
{
    code i16 *cp = cwords;
    code unsigned char *ct = ctext;
    i16 i = 2;
    show("c [] no space", ((i16 *)cp)[i]);
    show("c *+ no space", *((i16 *)cp + i));
    show("c [] other space", ((xdata i16 *)cp)[3]);
    show("c byte", ((unsigned char *)cp)[3]);
    show("c text", ((char *)ct)[1]);
    show("c text array", ((char *)ctext)[3]);
    show("c via void", *((i16 *)(void *)cp + 1));
}

int main(void)
{
    fill();
    from_xdata();
    from_data();
    from_code();
    return 0;
}
