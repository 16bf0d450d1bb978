/* models: all */
/* Bit fields reached through a pointer: read, written, stepped and changed by compound
   assignments, with the value of each expression used; the fields beside them keep theirs.
   A signed field is read with its sign and written back into its unit's bits. */
#include "xa_test.h"

struct fields {
    char tag;
    unsigned low : 3;
    unsigned mid : 5;
    int sig : 4;
    unsigned high : 4;
};

struct fields g = { 'x', 7, 17, -3, 9 };
xdata struct fields xg = { 'y', 1, 30, 7, 15 };

static void show_all(const char *label, const struct fields *p)
{
    print_str(label);
    put_char(' ');
    print_i16(p->low);
    put_char(',');
    print_i16(p->mid);
    put_char(',');
    print_i16(p->sig);
    put_char(',');
    print_i16(p->high);
    put_char('\n');
}

static void steps(struct fields *p)
{
    show("++low", ++p->low);
    show("low++", p->low++);
    show("--mid", --p->mid);
    show("mid--", p->mid--);
    show("++sig", ++p->sig);
    show("sig--", p->sig--);
    show("high++", p->high++);
    show_all("after steps", p);
}

static void compounds(struct fields *p)
{
    show("low+=6", p->low += 6);
    show("mid-=20", p->mid -= 20);
    show("sig*=3", p->sig *= 3);
    show("high|=3", p->high |= 3);
    show("high>>=1", p->high >>= 1);
    show_all("after compounds", p);
}

static void stores(struct fields *p)
{
    show("low=9", p->low = 9);
    show("sig=-8", p->sig = -8);
    p->mid = p->low + p->high;
    show("tag", p->tag);
    show_all("after stores", p);
}

int main(void)
{
    show_all("g", &g);
    steps(&g);
    compounds(&g);
    stores(&g);
    show("xg.mid", xg.mid);
    show("xg.sig++", xg.sig++);
    show("xg.sig", xg.sig);
    show("xg.low*5", xg.low * 5);
    return 0;
}
