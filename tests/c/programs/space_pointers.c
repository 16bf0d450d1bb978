/* models: all */
/* Pointers kept in one memory space that point into another: every step along a chain of
   pointers reads the space the step before points into, whether the pointer is a variable, an
   element, a member of a structure kept in CODE or XDATA, or reached through another pointer;
   and a pointer member is written where its structure is kept. */
#include "xa_test.h"

xdata i16 xv[3] = { 7, 8, 9 };
i16 dv[3] = { 4, 5, 6 };
static const i16 code cv[3] = { 1, 2, 3 };

xdata i16 *px;
i16 *xdata pkx;
const i16 code *pc;
xdata i16 **ppx;
i16 *xdata *ppkx;
const i16 code **ppc;
xdata i16 *apx[2];
const i16 code *apc[2];
static const i16 code *const code cpc[2] = { &cv[0], &cv[2] };

struct entry { unsigned char tag; u16 value; const char *name; };
struct pair { const char *names[2]; i16 n; };
static const struct entry code one = { 1, 2, "single" };
static const struct entry code tab[2] = { { 1, 1234, "one" }, { 2, 5678, "two" } };
static struct entry xdata xtab[2] = { { 3, 11, "xa" }, { 4, 22, "xb" } };
static const struct pair code cpair = { { "left", "right" }, 2 };
static struct pair xdata xpair = { { "up", "down" }, 2 };

static void chains(void)
{
    i16 i = 1;
    i16 v;
    px = &xv[0];
    pkx = &dv[0];
    pc = &cv[0];
    ppx = &px;
    ppkx = &pkx;
    ppc = &pc;
    apx[0] = &xv[1];
    apx[1] = &xv[2];
    apc[0] = &cv[1];
    apc[1] = &cv[2];
    show("**ppx", **ppx);
    show("(*ppx)[i]", (*ppx)[i]);
    show("ppx[0][i+1]", ppx[0][i + 1]);
    show("**ppkx", **ppkx);
    show("ppkx[0][i]", ppkx[0][i]);
    show("**ppc", **ppc);
    show("(*ppc)[2]", (*ppc)[2]);
    show("*apx[i]", *apx[i]);
    show("apx[0][i]", apx[0][i]);
    show("*apc[0]", *apc[0]);
    show("apc[i][0]", apc[i][0]);
    show("*cpc[0]", *cpc[0]);
    show("cpc[i][0]", cpc[i][0]);
    **ppx = 70;
    (*ppkx)[i] = 50;
    v = xv[0];
    show("stored", v + dv[1]);
}

static void members(void)
{
    i16 i;
    const struct entry code *pcode = &tab[1];
    struct entry xdata *pxdata = &xtab[0];
    print_str(one.name);
    put_char('\n');
    for (i = 0; i < 2; i++) {
        show("tag", tab[i].tag);
        show("value", (i16)tab[i].value);
        print_str(tab[i].name);
        print_str(xtab[i].name);
        put_char(tab[i].name[1]);
        put_char('\n');
    }
    print_str(pcode->name);
    print_str(pxdata->name);
    put_char('\n');
    for (i = 0; i < 2; i++) {
        print_str(cpair.names[i]);
        print_str(xpair.names[i]);
        put_char('\n');
    }
    show("n", cpair.n + xpair.n);
}

/* Pointer members written: directly, through a pointer and as array elements, in a
   structure kept in DATA or XDATA. */
static struct entry dentry;
static struct pair xdata xwritten;

static void set_name(struct entry *e, const char *name)
{
    e->name = name;
}

static void written_members(void)
{
    struct entry local;
    struct pair xdata *px = &xwritten;
    struct entry *pe = &local;
    dentry.name = "direct";
    set_name(&local, "through");
    px->names[1] = "xdata";
    xwritten.names[0] = pe->name;
    print_str(dentry.name);
    print_str(local.name);
    print_str(xwritten.names[0]);
    print_str(px->names[1]);
    put_char('\n');
}

int main(void)
{
    chains();
    members();
    written_members();
    return 0;
}
