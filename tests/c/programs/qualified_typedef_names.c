/* models: all */
/* const and volatile written on typedef names of integer types (`const u8`, `volatile u8`):
   such objects and pointers are redeclared with the type written out, pointers are assigned
   from and to pointers of the written-out type and from addresses of such objects, and the
   values read and written through them are the objects'. */
#include "xa_test.h"

typedef unsigned char u8;
typedef u8 byte;
typedef volatile u8 vu8;

extern const u8 gamma_table[8];
const unsigned char gamma_table[8] = {0, 1, 4, 9, 16, 25, 36, 49};

static volatile unsigned char fake_status;
static volatile unsigned char fake_data[4];
const volatile u8 *status_reg;
extern const volatile unsigned char *status_reg;

static u16 sum_bytes(const u8 *p, u16 n)
{
    u16 s = 0;
    while (n--)
        s = (u16)(s + *p++);
    return s;
}

static void write_all(volatile u8 *port, const byte *src, u16 n)
{
    while (n--)
        *port++ = *src++;
}

int main(void)
{
    const unsigned char *plain = gamma_table;
    const u8 *named;
    const byte *other;
    volatile u8 *data_port;
    vu8 *second_port;
    volatile unsigned char *written_out;
    named = plain;
    other = named;
    plain = other + 2;
    show_u("sum", sum_bytes(gamma_table, 8));
    show_u("plain", *plain);
    show_u("named", sum_bytes(named + 4, 4));
    status_reg = &fake_status;
    fake_status = 0x5A;
    show_hex("status", *status_reg);
    data_port = fake_data;
    data_port = &fake_data[1];
    second_port = data_port;
    written_out = second_port;
    write_all(written_out - 1, gamma_table + 3, 4);
    show_u("data", (u16)(fake_data[0] * 100 + fake_data[3]));
    *second_port |= 0x80;
    show_hex("ored", fake_data[1]);
    return 0;
}
