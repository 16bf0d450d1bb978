/* models: all */
/* Memory reached through constant addresses cast to pointers: reads, writes, compound
   assignments and increments of chars, ints, longs, floats and doubles, structure members and
   elements at constant and computed indexes, in DATA and in XDATA (through pointer typedefs
   that name the space), beside the same address kept in a pointer variable. Objects placed at
   the addresses keep the linker from putting anything else there, and reading them by name
   shows that the constant address is theirs. */
#include "xa_test.h"
#include "constant_address.h"

#define DATA_AT 0x0300
#define XDATA_AT 0x7200

i16 d_words[8] PLACED_AT(0x0300);
u16 d_more[24] PLACED_AT(0x0310);
xdata i16 x_words[8] PLACED_AT(0x7200);
xdata u16 x_more[24] PLACED_AT(0x7210);

typedef xdata i16 *xi16_ptr;
typedef xdata i32 *xi32_ptr;
typedef xdata unsigned char *xu8_ptr;
typedef xdata double *xdouble_ptr;

struct rec {
    unsigned char tag;
    i16 count;
    i32 total;
};
typedef xdata struct rec *xrec_ptr;

#ifndef __XA__
static void *host_place(long address)
{
    if (address >= XDATA_AT + 0x10)
        return (char *)x_more + (address - (XDATA_AT + 0x10));
    if (address >= XDATA_AT)
        return (char *)x_words + (address - XDATA_AT);
    if (address >= DATA_AT + 0x10)
        return (char *)d_more + (address - (DATA_AT + 0x10));
    return (char *)d_words + (address - DATA_AT);
}
#endif

static void data_words(void)
{
    i16 i = 3;
    i16 v;
    i16 *kept = AT(i16 *, 0x0300);
    d_words[0] = 11;
    d_words[3] = 44;
    v = *AT(i16 *, 0x0300);
    show("read", v);
    show("read+1", *AT(i16 *, 0x0300) + 1);
    show("index", AT(i16 *, 0x0300)[3]);
    show("index i", AT(i16 *, 0x0300)[i]);
    *AT(i16 *, 0x0302) = -5;
    show("written", d_words[1]);
    AT(i16 *, 0x0300)[i - 1] = 123;
    show("written i", d_words[2]);
    *AT(i16 *, 0x0300) += 100;
    show("compound", d_words[0]);
    AT(i16 *, 0x0300)[i] -= 4;
    show("compound i", d_words[3]);
    (*AT(i16 *, 0x0300))++;
    v = --*AT(i16 *, 0x0302);
    show("incremented", d_words[0]);
    show("decremented", v);
    v = AT(i16 *, 0x0300)[i]++;
    show("old", v);
    show("new", d_words[3]);
    show("kept", *kept + kept[1]);
    show("same", kept == AT(i16 *, 0x0300));
}

static void data_other_sizes(void)
{
    i16 i = 1;
    unsigned char c;
    i32 l;
    float f;
    double d;
    *AT(unsigned char *, 0x0310) = 200;
    *AT(unsigned char *, 0x0311) = 7;
    c = *AT(unsigned char *, 0x0310);
    show("char", c);
    show("pair", d_more[0]);
    *AT(unsigned char *, 0x0311) |= 0x30;
    AT(unsigned char *, 0x0310)[i]++;
    show_hex("chars", d_more[0]);
    *AT(i32 *, 0x0314) = 100000L;
    *AT(i32 *, 0x0314) += 23456L;
    l = *AT(i32 *, 0x0314);
    show("long low", (i16)(l % 10000));
    show("long high", (i16)(l / 10000));
    show_hex("long word", d_more[3]);
    AT(i32 *, 0x0314)[i] = -1L;
    (*AT(i32 *, 0x0318))--;
    show("long i", (i16)AT(i32 *, 0x0314)[i]);
    *AT(float *, 0x031C) = 2.5f;
    *AT(float *, 0x031C) *= 3.0f;
    f = *AT(float *, 0x031C);
    show("float", (i16)(f * 10));
    *AT(double *, 0x0320) = 1.25;
    AT(double *, 0x0320)[i] = *AT(double *, 0x0320) * 4;
    d = AT(double *, 0x0320)[i] + *AT(double *, 0x0320);
    show("double", (i16)(d * 100));
}

static void data_members(void)
{
    i16 i = 1;
    struct rec *one = AT(struct rec *, 0x0330);
    AT(struct rec *, 0x0330)->tag = 9;
    AT(struct rec *, 0x0330)->count = 300;
    AT(struct rec *, 0x0330)->total = 70000L;
    AT(struct rec *, 0x0330)[i].count = 5;
    AT(struct rec *, 0x0330)[i].total = 7L;
    AT(struct rec *, 0x0330)->count += AT(struct rec *, 0x0330)[i].count;
    AT(struct rec *, 0x0330)->tag++;
    ++AT(struct rec *, 0x0330)[i].total;
    show("tag", one->tag);
    show("count", AT(struct rec *, 0x0330)->count);
    show("total", (i16)(AT(struct rec *, 0x0330)->total - 60000L));
    show("next total", (i16)AT(struct rec *, 0x0330)[i].total);
    show("by name", (i16)d_more[17]);
}

static void xdata_memory(void)
{
    i16 i = 2;
    i16 v;
    i32 l;
    double d;
    x_words[0] = 21;
    x_words[2] = 23;
    v = *AT(xi16_ptr, 0x7200);
    show("x read", v);
    show("x index i", AT(xi16_ptr, 0x7200)[i]);
    *AT(xi16_ptr, 0x7202) = 22;
    AT(xi16_ptr, 0x7200)[i + 1] = 24;
    show("x written", x_words[1] + x_words[3]);
    *AT(xi16_ptr, 0x7200) *= 3;
    (*AT(xi16_ptr, 0x7202))++;
    v = AT(xi16_ptr, 0x7200)[i]--;
    show("x compound", x_words[0]);
    show("x incremented", x_words[1]);
    show("x old", v);
    show("x new", x_words[2]);
    *AT(xu8_ptr, 0x7210) = 0x41;
    AT(xu8_ptr, 0x7210)[1] = 0x42;
    *AT(xu8_ptr, 0x7211) += 2;
    show_hex("x chars", x_more[0]);
    *AT(xi32_ptr, 0x7214) = 123456L;
    l = *AT(xi32_ptr, 0x7214) - 123000L;
    AT(xi32_ptr, 0x7214)[1] = l;
    show("x long", (i16)AT(xi32_ptr, 0x7214)[1]);
    *AT(xdouble_ptr, 0x7220) = 0.75;
    *AT(xdouble_ptr, 0x7220) += 0.5;
    d = *AT(xdouble_ptr, 0x7220);
    show("x double", (i16)(d * 100));
    AT(xrec_ptr, 0x7230)->count = 40;
    AT(xrec_ptr, 0x7230)->count -= 2;
    AT(xrec_ptr, 0x7230)[1].total = 66L;
    show("x member", AT(xrec_ptr, 0x7230)->count);
    show("x member i", (i16)AT(xrec_ptr, 0x7230)[1].total);
}

int main(void)
{
    data_words();
    data_other_sizes();
    data_members();
    xdata_memory();
    return 0;
}
