/* models: all */
/* Modbus-like frames: CRC-16/Modbus over a byte buffer, registers packed into a frame byte by
   byte with shifts, a union of a byte array and a header structure, a decoder that checks
   function codes through a table of structures, and exception replies. */
#include "xa_test.h"

/* Builds Modbus-like request frames, answers them from an array of sixteen registers and prints
   the bytes. Builders fill the frame and set length to the bytes so far, and append_crc then
   covers exactly those bytes and adds two more. dispatch checks the CRC, finds the function code
   in a table and lets the handler write the reply. A reply length of zero means that no answer is
   sent. */
#define FRAME_MAX 32

typedef unsigned char u8;

struct frame_header {
    u8 address;
    u8 function;
};

union frame {
    u8 bytes[FRAME_MAX];
    struct frame_header head;
};

struct frame_buf {
    union frame f;
    u16 length;
};

static u16 crc16_modbus(const u8 *p, u16 n)
{
    /* This start value is also the result when n is zero. */
    u16 crc = 0xFFFF;
    while (n--) {
        u8 bitno;
        crc ^= *p++;
        for (bitno = 0; bitno < 8; bitno++)
            crc = (crc & 1) ? (u16)((crc >> 1) ^ 0xA001) : (u16)(crc >> 1);
    }
    return crc;
}

/* The arguments are evaluated more than once, so they must have no side effects. The loop wrapper
   makes the two stores act as one statement. */
#define PUT_U16_BE(buf, at, v) do { (buf)[(at)] = (u8)((v) >> 8); (buf)[(at) + 1] = (u8)(v); } while (0)
#define GET_U16_BE(buf, at) ((u16)(((u16)(buf)[(at)] << 8) | (buf)[(at) + 1]))

static u16 registers[16];

static void append_crc(struct frame_buf *fb)
{
    /* The CRC must be taken before length grows. It is stored low byte first, unlike the register
       values, and crc_ok reads it back in that order. */
    u16 crc = crc16_modbus(fb->f.bytes, fb->length);
    fb->f.bytes[fb->length++] = (u8)(crc & 0xFF);
    fb->f.bytes[fb->length++] = (u8)(crc >> 8);
}

static i16 crc_ok(const struct frame_buf *fb)
{
    u16 n = fb->length;
    /* Two header bytes and two CRC bytes are the minimum; the test also keeps n - 2 from wrapping
       below zero. */
    if (n < 4)
        return 0;
    return crc16_modbus(fb->f.bytes, (u16)(n - 2))
        == (u16)(fb->f.bytes[n - 2] | (fb->f.bytes[n - 1] << 8));
}

static void exception_reply(struct frame_buf *out, u8 addr, u8 fn, u8 code_)
{
    out->f.head.address = addr;
    /* The high bit marks an exception, so function 0x2B is answered as 0xAB. */
    out->f.head.function = (u8)(fn | 0x80);
    out->f.bytes[2] = code_;
    out->length = 3;
    append_crc(out);
}

static void read_holding(const struct frame_buf *in, struct frame_buf *out)
{
    u16 start = GET_U16_BE(in->f.bytes, 2);
    u16 count = GET_U16_BE(in->f.bytes, 4);
    u16 i;
    /* A request for 4 registers from 14 would end at 18, past the 16 available, and gets exception
       2. */
    if (count == 0 || count > 8 || start + count > 16) {
        exception_reply(out, in->f.head.address, in->f.head.function, 2);
        return;
    }
    out->f.head = in->f.head;
    /* Three registers give a byte count of 6 and a length of 9, or 11 with the CRC. */
    out->f.bytes[2] = (u8)(count * 2);
    for (i = 0; i < count; i++)
        PUT_U16_BE(out->f.bytes, 3 + 2 * i, registers[start + i]);
    out->length = (u16)(3 + 2 * count);
    append_crc(out);
}

static void write_single(const struct frame_buf *in, struct frame_buf *out)
{
    u16 reg = GET_U16_BE(in->f.bytes, 2);
    if (reg >= 16) {
        exception_reply(out, in->f.head.address, in->f.head.function, 2);
        return;
    }
    /* The reply is the whole request copied back, so its CRC already fits. */
    registers[reg] = GET_U16_BE(in->f.bytes, 4);
    *out = *in;
}

struct handler {
    u8 function;
    /* This length includes the CRC: two header bytes, four data bytes and two CRC bytes make 8. */
    u8 min_length;
    void (*handle)(const struct frame_buf *, struct frame_buf *);
};

static const struct handler handlers[] = {
    {0x03, 8, read_holding},
    {0x06, 8, write_single},
};

static void dispatch(const struct frame_buf *in, struct frame_buf *out)
{
    const struct handler *h;
    /* Cleared first, so that a frame with a bad CRC leaves an empty reply. */
    out->length = 0;
    if (!crc_ok(in))
        return;
    /* The bound is written out and must change along with the number of table entries. */
    for (h = handlers; h != handlers + 2; ++h) {
        if (h->function == in->f.head.function) {
            /* A known function in too short a frame ends the search and gets exception 1, just as
               an unknown one does. */
            if (in->length < h->min_length)
                break;
            h->handle(in, out);
            return;
        }
    }
    exception_reply(out, in->f.head.address, in->f.head.function, 1);
}

static void request(struct frame_buf *fb, u8 addr, u8 fn, u16 a, u16 b)
{
    fb->f.head.address = addr;
    fb->f.head.function = fn;
    PUT_U16_BE(fb->f.bytes, 2, a);
    PUT_U16_BE(fb->f.bytes, 4, b);
    fb->length = 6;
    append_crc(fb);
}

static void show_frame(const char *label, const struct frame_buf *fb)
{
    u16 i;
    print_str(label);
    put_char('=');
    for (i = 0; i < fb->length; i++) {
        put_char("0123456789ABCDEF"[fb->f.bytes[i] >> 4]);
        put_char("0123456789ABCDEF"[fb->f.bytes[i] & 15]);
    }
    put_char('\n');
}

int main(void)
{
    /* The array also holds a terminating zero, so the length 9 is passed explicitly. */
    static const u8 check[] = "123456789";
    struct frame_buf in, out;
    u16 i;
    show_hex("crc_check", crc16_modbus(check, 9));
    for (i = 0; i < 16; i++)
        registers[i] = (u16)(i * 0x1111u + 0x0F);
    request(&in, 0x11, 0x03, 0x0002, 0x0003);
    show_frame("req", &in);
    dispatch(&in, &out);
    show_frame("rsp", &out);
    show_u("rsp_crc", (u16)crc_ok(&out));
    request(&in, 0x11, 0x06, 0x0004, 0xBEEF);
    dispatch(&in, &out);
    show_frame("echo", &out);
    show_hex("reg4", registers[4]);
    request(&in, 0x11, 0x03, 0x000E, 0x0004);
    dispatch(&in, &out);
    show_frame("range", &out);
    request(&in, 0x07, 0x2B, 1, 2);
    dispatch(&in, &out);
    show_frame("unknown", &out);
    /* Flipping a bit after the CRC was appended makes crc_ok fail, so the length shown is 0. */
    in.f.bytes[3] ^= 0x40;
    dispatch(&in, &out);
    show_u("corrupt_len", out.length);
    show_hex("be", GET_U16_BE(in.f.bytes, 4));
    return 0;
}
