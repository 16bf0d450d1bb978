/* models: all */
/* Structures, unions and bit fields: members through names and pointers, nested
   structures, arrays of structures, structure assignment and bit-field packing. */
#include "xa_test.h"

struct point {
    i16 x;
    i16 y;
};

struct rect {
    struct point min;
    struct point max;
    char name[4];
};

union word {
    u16 w;
    unsigned char b[2];
};

struct flags {
    unsigned int ready : 1;
    unsigned int mode : 3;
    unsigned int count : 4;
};

struct point points[3];

/* A structure reached through a pointer and discarded by a comma, while the registers hold a
   long: its address leaves the return registers as an address. */
static i16 discarded_structure(void)
{
    static i32 value = 5;
    i32 *p = &value;
    struct point *q = points;
    return (i16)((*p) + ((*p) != ((*q), 0)));
}

static i16 area(const struct rect *r)
{
    return (i16)((r->max.x - r->min.x) * (r->max.y - r->min.y));
}

static void move(struct point *p, i16 dx, i16 dy)
{
    p->x = (i16)(p->x + dx);
    p->y = (i16)(p->y + dy);
}

int main(void)
{
    struct rect r;
    struct point copy;
    union word u;
    struct flags f;
    i16 i;
    r.min.x = 1;
    r.min.y = 2;
    r.max.x = 11;
    r.max.y = 7;
    r.name[0] = 'r';
    r.name[1] = 0;
    show("area", area(&r));
    move(&r.max, 2, 3);
    show("area2", area(&r));
    copy = r.max;
    copy.x = 0;
    show("copyx", copy.x);
    show("maxx", r.max.x);
    for (i = 0; i < 3; i++) {
        points[i].x = i;
        points[i].y = (i16)(i * 10);
    }
    show("py", points[2].y);
    show("discarded", discarded_structure());
    u.w = 0x1234;
    show_hex("b", (u16)(u.b[0] + u.b[1]));
    f.ready = 1;
    f.mode = 5;
    f.count = 9;
    f.count++;
    show("ready", (i16)f.ready);
    show("mode", (i16)f.mode);
    show("count", (i16)f.count);
    f.mode = 9;
    show("mode9", (i16)f.mode);
    show("size", (i16)sizeof(struct rect));
    print_str(r.name);
    put_char('\n');
    return 0;
}
