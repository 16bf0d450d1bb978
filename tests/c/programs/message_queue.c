/* A message queue of tagged unions (structures of different sizes in one union, an array of such messages as a ring buffer) fed by a packet parser that decodes bytes into the union's members. models: all */
/* Messages are copied in and out by structure assignment; the parser fills members of different
   sizes, each starting at the union's first byte; enum values travel as ints and back. */
#include "xa_test.h"

/* Decodes a byte stream into tagged messages and passes them through a four-slot ring buffer to a
   printer. main calls parse_packet repeatedly, advancing by the byte count it returns, and copies
   each message into the queue. When the queue refuses a message, main drains and prints it, then
   puts the same message again. The kind field records which union member was filled, so it must be
   consulted before body is read. */
typedef unsigned char u8;

enum msg_kind { MSG_NONE, MSG_KEY, MSG_SAMPLE, MSG_TEXT, MSG_POSITION };

struct key_event {
    u8 keycode;
    u8 pressed;
};

struct sample {
    i16 channel;
    i32 value;
};

struct text {
    u8 length;
    char chars[7];
};

struct position {
    i16 x, y, z;
};

typedef struct {
    enum msg_kind kind;
    u16 sequence;
    union {
        struct key_event key;
        struct sample sample;
        struct text text;
        struct position pos;
        u8 raw[8];
    } body;
} message;

#define QUEUE_SIZE 4

/* head is the next slot to read and tail the next to write. They are equal both when the queue is
   empty and when it is full, so count tells the two apart. */
struct queue {
    message slots[QUEUE_SIZE];
    u16 head, tail, count;
    u16 dropped;
};

static struct queue q;

static int queue_put(struct queue *qu, const message *m)
{
    if (qu->count == QUEUE_SIZE) {
        /* This counts refused puts, not lost messages: main retries after draining, so a message
           counted here can still be delivered. */
        qu->dropped++;
        return 0;
    }
    qu->slots[qu->tail] = *m;
    /* The index wraps from 3 to 0. */
    qu->tail = (u16)((qu->tail + 1) % QUEUE_SIZE);
    qu->count++;
    return 1;
}

static int queue_get(struct queue *qu, message *m)
{
    if (qu->count == 0)
        return 0;
    *m = qu->slots[qu->head];
    qu->head = (u16)((qu->head + 1) % QUEUE_SIZE);
    qu->count--;
    return 1;
}

static i16 read_i16(const u8 *p)
{
    /* The low byte comes first, and the cast restores the sign: bytes 00 80 give 0x8000, which is
       -32768. */
    return (i16)(p[0] | (p[1] << 8));
}

/* A packet: kind, length, payload. Returns the bytes used, 0 for a bad packet. */
static u16 parse_packet(const u8 *p, u16 avail, message *m, u16 sequence)
{
    u16 len, i;
    /* The order matters: p[1] is read only once two bytes are known to exist, and len is set
       before the comparison. The stream's last two bytes announce a 5-byte payload that is not
       there, so 7 > 2 ends the parse. */
    if (avail < 2 || (len = p[1]) + 2 > avail)
        return 0;
    m->sequence = sequence;
    m->kind = (enum msg_kind)p[0];
    p += 2;
    switch (m->kind) {
    case MSG_KEY:
        m->body.key.keycode = p[0];
        m->body.key.pressed = p[1] != 0;
        break;
    case MSG_SAMPLE:
        m->body.sample.channel = p[0];
        /* The bytes are assembled unsigned, so the top byte can reach the sign bit without signed
           overflow; 78 56 34 12 becomes 0x12345678. */
        m->body.sample.value = (i32)((u32)p[1] | (u32)p[2] << 8 | (u32)p[3] << 16 | (u32)p[4] << 24);
        break;
    case MSG_TEXT:
        /* Text is cut to the size of chars and has no terminator, so readers must go by length.
           The 9-character text keeps "overlon". */
        m->body.text.length = (u8)(len < 7 ? len : 7);
        for (i = 0; i < m->body.text.length; i++)
            m->body.text.chars[i] = (char)p[i];
        break;
    case MSG_POSITION:
        m->body.pos.x = read_i16(p);
        m->body.pos.y = read_i16(p + 2);
        m->body.pos.z = read_i16(p + 4);
        break;
    default:
        /* An unknown kind still consumes its packet, and body keeps whatever the message held
           before. */
        m->kind = MSG_NONE;
        break;
    }
    /* The announced length is used, not the stored one, so a truncated text still advances past
       its whole packet: 9 + 2 = 11 bytes. */
    return (u16)(len + 2);
}

static const char *kind_name(int kind)
{
    /* The order must follow enum msg_kind, since the kind is the index. */
    static const char *const names[] = {"none", "key", "sample", "text", "position"};
    return kind >= 0 && kind <= MSG_POSITION ? names[kind] : "?";
}

static void print_message(const message *m)
{
    u16 i;
    print_u16(m->sequence);
    put_char(' ');
    print_str(kind_name(m->kind));
    put_char(':');
    switch (m->kind) {
    case MSG_KEY:
        print_str(" code=");
        print_u16(m->body.key.keycode);
        if (m->body.key.pressed)
            print_str(" down");
        else
            print_str(" up");
        break;
    case MSG_SAMPLE:
        print_str(" ch=");
        print_i16(m->body.sample.channel);
        print_str(" value=");
        print_hex16((u16)(m->body.sample.value >> 16));
        print_hex16((u16)m->body.sample.value);
        break;
    case MSG_TEXT:
        print_str(" \"");
        for (i = 0; i < m->body.text.length; i++)
            put_char(m->body.text.chars[i]);
        put_char('"');
        break;
    case MSG_POSITION:
        print_str(" x=");
        print_i16(m->body.pos.x);
        print_str(" y=");
        print_i16(m->body.pos.y);
        print_str(" z=");
        print_i16(m->body.pos.z);
        break;
    default:
        break;
    }
    print_str(" raw0=");
    /* For MSG_NONE this byte is left over from the packet decoded before it, because main reuses
       one message. */
    print_hex16(m->body.raw[0]);
    put_char('\n');
}

static const u8 stream[] = {
    MSG_KEY, 2, 0x41, 1,
    MSG_SAMPLE, 5, 3, 0x78, 0x56, 0x34, 0x12,
    MSG_TEXT, 5, 'h', 'e', 'l', 'l', 'o',
    MSG_POSITION, 6, 0xFF, 0xFF, 0x10, 0x00, 0x00, 0x80,
    9, 1, 0,
    MSG_TEXT, 9, 'o', 'v', 'e', 'r', 'l', 'o', 'n', 'g', '!',
    MSG_KEY, 2, 0x1B, 0,
    MSG_SAMPLE, 5,
};

int main(void)
{
    message m, out;
    const u8 *p = stream;
    u16 left = sizeof stream, used, seq = 0;

    show("offset of key", (i16)((u8 *)&m.body.key.keycode - (u8 *)&m.body));
    show("offset of sample", (i16)((u8 *)&m.body.sample.channel - (u8 *)&m.body));
    show("offset of text", (i16)((u8 *)&m.body.text.length - (u8 *)&m.body));
    show("offset of pos", (i16)((u8 *)&m.body.pos.x - (u8 *)&m.body));
    show("offset of raw", (i16)(m.body.raw - (u8 *)&m.body));

    while ((used = parse_packet(p, left, &m, seq)) != 0) {
        p += used;
        left -= used;
        seq++;
        /* The fifth packet finds four messages waiting and causes the drain; the retry then
           succeeds because the queue is empty. */
        if (!queue_put(&q, &m)) {
            print_str("queue full, draining\n");
            while (queue_get(&q, &out))
                print_message(&out);
            queue_put(&q, &m);
        }
    }
    show("left", (i16)left);
    show("queued", (i16)q.count);
    show("dropped", (i16)q.dropped);
    while (queue_get(&q, &out))
        print_message(&out);
    /* One write is read back through the other members. With the low byte stored first, raw[0] and
       keycode see 0x34 and pressed sees 0x12. */
    m.body.pos.x = 0x1234;
    show_hex("overlay raw[0]", m.body.raw[0]);
    show_hex("overlay key.code", m.body.key.keycode);
    show_hex("overlay key.pressed", m.body.key.pressed);
    show_hex("overlay sample.channel", (u16)m.body.sample.channel);
    return 0;
}
