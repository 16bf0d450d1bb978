/* A framed serial protocol receiver as a table-driven state machine: states and events as enums, a transition table of structures holding function pointers, byte stuffing, a CRC-16 check and command dispatch through a handler table. models: all */
/* Enums are stored, compared, passed as ints and used as array indexes; handlers are called
   through pointers held in const tables; frames are checked and answered into a reply buffer. */
#include "xa_test.h"

/* Decodes framed byte streams and answers each good frame. feed classifies a byte, looks up the
   action for the current state and event, and stores the state that action returns. When a whole
   frame passes its check, run calls dispatch, whose command handler fills a payload that
   send_reply stuffs and frames into the shared reply buffer. The test requests are built with that
   same sender, so make_frame must copy them out before the receiver answers and overwrites the
   buffer. The receiver, the registers and the counters live on from one run to the next. */
typedef unsigned char u8;

#define FRAME_FLAG 0x7E
#define FRAME_ESC 0x7D
/* Counts unstuffed bytes including the two CRC bytes, so a payload can hold at most 22. */
#define MAX_FRAME 24

enum rx_state { ST_IDLE, ST_BODY, ST_ESCAPE, ST_COUNT };
enum rx_event { EV_FLAG, EV_ESC, EV_BYTE, EV_COUNT };
enum result { RES_NONE, RES_FRAME, RES_BAD_CRC, RES_OVERFLOW, RES_SHORT };

struct receiver;
typedef enum rx_state (*action_fn)(struct receiver *rx, u8 byte);

struct receiver {
    enum rx_state state;
    u8 buf[MAX_FRAME];
    /* len grows while a frame arrives and drops to 0 at its end; frame_len keeps the finished
       length for dispatch. */
    u16 len, frame_len;
    enum result last;
    u16 frames, errors;
};

static u16 crc16_update(u16 crc, u8 b)
{
    int i;
    crc ^= b;
    for (i = 0; i < 8; i++)
        crc = (crc & 1) ? (u16)((crc >> 1) ^ 0x8408) : (u16)(crc >> 1);
    return crc;
}

static u16 crc16(const u8 *p, u16 n)
{
    u16 crc = 0xFFFF;
    while (n--)
        crc = crc16_update(crc, *p++);
    /* The complement is part of the checksum, so sender and receiver must both go through this
       function. */
    return (u16)~crc;
}

static enum rx_state start_frame(struct receiver *rx, u8 byte)
{
    (void)byte;
    /* An overflow or an abort leaves len as it was, so the opening flag has to clear it. */
    rx->len = 0;
    return ST_BODY;
}

static enum rx_state ignore(struct receiver *rx, u8 byte)
{
    (void)byte;
    return rx->state;
}

static enum rx_state store(struct receiver *rx, u8 byte)
{
    /* Tested before writing, so the 25th byte is refused; the rest of that frame is then ignored
       in ST_IDLE until a flag. */
    if (rx->len >= MAX_FRAME) {
        rx->last = RES_OVERFLOW;
        rx->errors++;
        return ST_IDLE;
    }
    rx->buf[rx->len++] = byte;
    return ST_BODY;
}

static enum rx_state escape(struct receiver *rx, u8 byte)
{
    (void)rx;
    (void)byte;
    return ST_ESCAPE;
}

static enum rx_state store_escaped(struct receiver *rx, u8 byte)
{
    return store(rx, (u8)(byte ^ 0x20));
}

static enum rx_state end_frame(struct receiver *rx, u8 byte)
{
    (void)byte;
    /* Back-to-back flags are no error: a closing flag also opens the next frame, and empty frames
       are passed over. */
    if (rx->len == 0)
        return ST_BODY;
    /* One command byte and two CRC bytes are the least a frame can hold, which keeps the
       subtractions of 2 here and 3 in dispatch from wrapping. */
    if (rx->len < 3) {
        rx->len = 0;
        rx->last = RES_SHORT;
        rx->errors++;
    } else if (crc16(rx->buf, (u16)(rx->len - 2)) !=
               (u16)(rx->buf[rx->len - 2] | rx->buf[rx->len - 1] << 8)) {
        rx->last = RES_BAD_CRC;
        rx->errors++;
        rx->len = 0;
        return ST_BODY;
    } else {
        rx->last = RES_FRAME;
        rx->frames++;
    }
    rx->frame_len = rx->len;
    rx->len = 0;
    return ST_BODY;
}

static enum rx_state abort_frame(struct receiver *rx, u8 byte)
{
    (void)byte;
    rx->last = RES_SHORT;
    rx->errors++;
    return ST_IDLE;
}

/* Rows follow enum rx_state and columns enum rx_event, so reordering either enum means reordering
   this table. */
static const struct transition {
    action_fn action;
} table[ST_COUNT][EV_COUNT] = {
    /* ST_IDLE */ {{start_frame}, {ignore}, {ignore}},
    /* ST_BODY */ {{end_frame}, {escape}, {store}},
    /* ST_ESCAPE */ {{abort_frame}, {abort_frame}, {store_escaped}},
};

static enum rx_event classify(u8 byte)
{
    if (byte == FRAME_FLAG)
        return EV_FLAG;
    if (byte == FRAME_ESC)
        return EV_ESC;
    return EV_BYTE;
}

static enum result feed(struct receiver *rx, u8 byte)
{
    enum rx_event ev = classify(byte);
    /* Cleared first because actions write last only when a frame ends or fails; other bytes thus
       report RES_NONE. */
    rx->last = RES_NONE;
    rx->state = table[rx->state][ev].action(rx, byte);
    return rx->last;
}

/* ---- commands ---- */
static u8 reply[MAX_FRAME * 2 + 4];
static u16 reply_len;

static void reply_byte(u8 b)
{
    /* A payload or CRC byte 0x7E goes out as 0x7D 0x5E and 0x7D as 0x7D 0x5D; store_escaped undoes
       the XOR. */
    if (b == FRAME_FLAG || b == FRAME_ESC) {
        reply[reply_len++] = FRAME_ESC;
        b ^= 0x20;
    }
    reply[reply_len++] = b;
}

static void send_reply(const u8 *payload, u16 n)
{
    u16 crc = crc16(payload, n), i;
    reply_len = 0;
    reply[reply_len++] = FRAME_FLAG;
    for (i = 0; i < n; i++)
        reply_byte(payload[i]);
    /* Low byte first, matching the order in which end_frame reassembles the CRC. */
    reply_byte((u8)crc);
    reply_byte((u8)(crc >> 8));
    reply[reply_len++] = FRAME_FLAG;
}

static u16 registers[8] = {0x1111, 0x2222, 0x7E7E, 4, 5, 6, 7, 8};

static u16 cmd_read(const u8 *args, u16 n, u8 *out)
{
    u8 r = n > 0 ? args[0] & 7 : 0;
    out[0] = (u8)registers[r];
    out[1] = (u8)(registers[r] >> 8);
    return 2;
}

static u16 cmd_write(const u8 *args, u16 n, u8 *out)
{
    if (n < 3)
        return 0;
    registers[args[0] & 7] = (u16)(args[1] | args[2] << 8);
    out[0] = 0;
    return 1;
}

static u16 cmd_sum(const u8 *args, u16 n, u8 *out)
{
    u16 s = 0;
    while (n--)
        s += *args++;
    out[0] = (u8)s;
    out[1] = (u8)(s >> 8);
    return 2;
}

static const struct command {
    u8 opcode;
    const char *name;
    u16 (*handler)(const u8 *args, u16 n, u8 *out);
} commands[] = {
    {'R', "read", cmd_read},
    {'W', "write", cmd_write},
    {'S', "sum", cmd_sum},
};

static void dispatch(const struct receiver *rx)
{
    u8 out[8];
    u8 payload[10];
    u16 i, n;
    for (i = 0; i < sizeof commands / sizeof commands[0]; i++) {
        if (commands[i].opcode == rx->buf[0]) {
            /* Subtracting 3 drops the opcode and the two CRC bytes; a frame of exactly 3 gives the
               handler no arguments. */
            n = commands[i].handler(rx->buf + 1, (u16)(rx->frame_len - 3), out);
            payload[0] = (u8)(rx->buf[0] | 0x80);
            /* Reusing i is harmless, since the function returns before the outer loop tests it
               again. */
            for (i = 0; i < n; i++)
                payload[1 + i] = out[i];
            send_reply(payload, (u16)(n + 1));
            return;
        }
    }
    payload[0] = 0xFF;
    send_reply(payload, 1);
}

static const char *const result_names[] = {"none", "frame", "bad crc", "overflow", "short"};

/* Builds a frame for a payload into `out`, stuffing and appending the CRC. */
static u16 make_frame(const u8 *payload, u16 n, u8 *out)
{
    send_reply(payload, n);
    /* n has served its purpose as payload length and becomes the copy index. */
    for (n = 0; n < reply_len; n++)
        out[n] = reply[n];
    return reply_len;
}

static struct receiver rx;

static void run(const char *label, const u8 *bytes, u16 n)
{
    u16 i, j;
    enum result r;
    print_str(label);
    print_str(":\n");
    for (i = 0; i < n; i++) {
        r = feed(&rx, bytes[i]);
        if (r != RES_NONE) {
            print_str("  ");
            print_str(result_names[r]);
            if (r == RES_FRAME) {
                /* Must come before the printing loop, because it replaces the request left in
                   reply by the answer. */
                dispatch(&rx);
                print_str(" ->");
                for (j = 0; j < reply_len; j++) {
                    put_char(' ');
                    print_hex16(reply[j]);
                }
            }
            put_char('\n');
        }
    }
    print_str("  state ");
    print_u16((u16)rx.state);
    print_str(" frames ");
    print_u16(rx.frames);
    print_str(" errors ");
    print_u16(rx.errors);
    put_char('\n');
}

int main(void)
{
    static const u8 read2[] = {'R', 2};
    static const u8 write3[] = {'W', 3, 0x7D, 0x12};
    static const u8 read3[] = {'R', 3};
    /* The sum is 382, or 0x017E, so both the request and the low byte of the answer need stuffing. */
    static const u8 sum[] = {'S', 1, 2, 3, 250, 0x7E};
    static const u8 unknown[] = {'Q'};
    /* The receiver is still in ST_BODY here, so 0x00 0x55 count as a short frame; the lone 'R' is
       another, and the flag after the escape aborts. */
    static const u8 noise[] = {0x00, 0x55, FRAME_FLAG, FRAME_FLAG, 'R', FRAME_FLAG,
                               FRAME_FLAG, 'R', 1, 0x00, 0x00, FRAME_FLAG,
                               FRAME_ESC, FRAME_FLAG};
    u8 stream[40];
    u16 n;

    show_hex("crc of 123456789", crc16((const u8 *)"123456789", 9));
    n = make_frame(read2, sizeof read2, stream);
    run("read 2", stream, n);
    n = make_frame(write3, sizeof write3, stream);
    run("write 3", stream, n);
    n = make_frame(read3, sizeof read3, stream);
    run("read 3", stream, n);
    n = make_frame(sum, sizeof sum, stream);
    run("sum", stream, n);
    n = make_frame(unknown, sizeof unknown, stream);
    run("unknown", stream, n);
    run("noise", noise, sizeof noise);
    n = make_frame(read2, sizeof read2, stream);
    /* Index 2 is the register number after the flag and 'R'; 2 becomes 3 while the CRC stays. */
    stream[2] ^= 1;
    run("corrupted", stream, n);
    /* Of the 29 'x' bytes 24 fit, the next overflows and the last four are ignored. */
    for (n = 0; n < 30; n++)
        stream[n] = (u8)(n == 0 ? FRAME_FLAG : 'x');
    run("overflow", stream, 30);
    return 0;
}
