/* Structures, typedefs and qualifiers as a conformance suite checks them: sizes and member offsets computed by hand with pointer differences, structures holding arrays, unions and structures copied and assigned in chains, arrays of structures inside structures passed and returned by value, pointer, function and array typedefs, const and volatile at every level (const char *const *), pointer arithmetic, differences and comparisons over arrays of structures, and null pointers. models: all */
/* Sizes are printed as relations that hold for any C implementation's padding. */
#include "xa_test.h"

typedef struct point {
    i16 x, y;
} point_t;

typedef point_t *point_ptr;
typedef const point_t *const_point_ptr;
typedef i16 vec3[3];
typedef vec3 mat3[3];
typedef i16 binop_fn(i16, i16);
typedef binop_fn *binop_ptr;

struct tagged {
    char kind;
    union {
        i32 l;
        i16 w[2];
        char text[4];
        point_t pt;
    } u;
    unsigned char flags;
};

struct polygon {
    char name[6];
    i16 count;
    point_t v[4];
    struct polygon *next;
};

struct record {
    struct tagged head;
    vec3 coords;
    struct {
        i16 min, max;
    } range;
};

#define OFFSET(type, member) ((i16)((char *)&((type *)base_area)->member - (char *)base_area))

static i32 base_area[16];

static i16 add(i16 a, i16 b) { return (i16)(a + b); }
static i16 mul(i16 a, i16 b) { return (i16)(a * b); }
static i16 sub(i16 a, i16 b) { return (i16)(a - b); }

static binop_fn *const ops[] = { add, mul, sub };

static void sizes_and_offsets(void)
{
    struct record r;
    show("point", sizeof(point_t) >= 2 * sizeof(i16));
    show("union", sizeof(r.head.u) >= sizeof(i32) && sizeof(r.head.u) >= 4);
    show("vec3", sizeof(vec3) == 3 * sizeof(i16));
    show("mat3", sizeof(mat3) == 9 * sizeof(i16));
    show("mat3 row", sizeof(((mat3 *)0)[0][1]) == sizeof(vec3));
    show("polygon", sizeof(struct polygon) >= 6 + 2 + 4 * sizeof(point_t) + sizeof(void *));
    show("record", sizeof r == sizeof(struct record));
    show("off x", OFFSET(point_t, x));
    show("off y", OFFSET(point_t, y) == sizeof(i16));
    show("off u", OFFSET(struct tagged, u) >= 1);
    show("off u.w[1]", OFFSET(struct tagged, u.w[1]) - OFFSET(struct tagged, u));
    show("off u.text[3]", OFFSET(struct tagged, u.text[3]) - OFFSET(struct tagged, u));
    show("off u.pt.y", OFFSET(struct tagged, u.pt.y) - OFFSET(struct tagged, u));
    show("off flags", OFFSET(struct tagged, flags) >= OFFSET(struct tagged, u) + 4);
    show("off count", OFFSET(struct polygon, count) >= 6);
    show("off v[2].y", OFFSET(struct polygon, v[2].y) - OFFSET(struct polygon, v[0]) ==
                           2 * sizeof(point_t) + sizeof(i16));
    show("off range.max", OFFSET(struct record, range.max) - OFFSET(struct record, range.min) ==
                              sizeof(i16));
    show("off coords[2]", (i16)((char *)&r.coords[2] - (char *)&r) ==
                              OFFSET(struct record, coords) + 2 * (i16)sizeof(i16));
}

static struct polygon shifted(struct polygon p, point_t by)
{
    i16 k;
    for (k = 0; k < p.count; k++) {
        p.v[k].x += by.x;
        p.v[k].y += by.y;
    }
    p.name[0] = 'S';
    return p;
}

static void print_polygon(const struct polygon *p)
{
    i16 k;
    print_str(p->name);
    put_char(':');
    for (k = 0; k < p->count; k++) {
        put_char(' ');
        print_i16(p->v[k].x);
        put_char(',');
        print_i16(p->v[k].y);
    }
    put_char('\n');
}

static void copies(void)
{
    struct polygon a, b, c;
    struct record r1, r2;
    point_t d;
    static const struct polygon square = { "sq", 4, { { 0, 0 }, { 2, 0 }, { 2, 2 }, { 0, 2 } }, 0 };

    a = square;
    d.x = 10;
    d.y = -5;
    c = b = shifted(a, d);
    a.v[1].x = 99;
    print_polygon(&a);
    print_polygon(&b);
    c.v[3] = c.v[0];
    c.next = &a;
    print_polygon(&c);
    print_polygon(c.next);
    show("square kept", square.v[1].x);

    r1.head.kind = 'L';
    r1.head.u.l = 0x12345678L;
    r1.head.flags = 0x81;
    r1.coords[0] = 1;
    r1.coords[1] = 2;
    r1.coords[2] = 3;
    r1.range.min = -4;
    r1.range.max = 4;
    r2 = r1;
    r1.head.u.w[0] = 0;
    r1.range = r2.range;
    r1.range.max++;
    show("r2 kind", r2.head.kind);
    show_hex32("r2 l", (u32)r2.head.u.l);
    show_hex("r2 flags", r2.head.flags);
    show("r2 coords", r2.coords[0] + r2.coords[1] * 10 + r2.coords[2] * 100);
    show("r1 range", r1.range.max - r2.range.max);
    r2.head.u.pt.x = 7;
    r2.head.u.pt.y = 8;
    r1.head = r2.head;
    show("r1 pt", r1.head.u.pt.x * 10 + r1.head.u.pt.y);
}

static void typedef_forms(void)
{
    mat3 m;
    vec3 *row;
    point_t pts[3];
    point_ptr pp = pts;
    const_point_ptr cp;
    binop_ptr f;
    i16 i, j, acc = 0;

    for (i = 0; i < 3; i++)
        for (j = 0; j < 3; j++)
            m[i][j] = (i16)(i * 3 + j);
    row = m + 1;
    show("row", (*row)[2] + row[1][0] * 10);
    show("row diff", (i16)(&m[2] - row));
    for (i = 0; i < 3; i++) {
        pp[i].x = i;
        pp[i].y = (i16)(i * i);
    }
    cp = pp + 2;
    show("cp", cp->y - cp[-1].x);
    for (i = 0; i < 3; i++) {
        f = ops[i];
        acc = (i16)(acc * 10 + f(7, 2) % 10);
        acc = (i16)(acc + (*ops[i])(1, 1) - (**f)(1, 1));
    }
    show("ops", acc);
}

static const char *const names[] = { "north", "east", "south", "west", 0 };

static i16 total_length(const char *const *list)
{
    i16 n = 0;
    const char *const *p;
    for (p = list; *p != 0; p++) {
        const char *s = *p;
        while (*s++)
            n++;
    }
    return n;
}

static volatile i16 ticks;
static i16 *volatile watched;
static const volatile i16 status = 3;

static void qualifiers(void)
{
    const i16 limit = 5;
    volatile i16 k;
    i16 value = 0;
    const i16 *pc = &limit;
    i16 *const fixed = &value;
    const point_t origin = { 1, 2 };
    volatile point_t moving;

    show("names", total_length(names));
    show("name[2][1]", names[2][1]);
    for (k = 0; k < *pc; k++)
        ticks++;
    show("ticks", ticks);
    *fixed = 42;
    watched = fixed;
    (*watched)++;
    show("value", value);
    show("status", status);
    moving = origin;
    moving.y += origin.x;
    show("moving", moving.x * 10 + moving.y);
}

static void pointer_relations(void)
{
    struct polygon list[3];
    struct polygon *p, *end = list + 3, *hit = 0;
    point_t *pv, *pv_end;
    i16 k;

    for (k = 0; k < 3; k++) {
        list[k].name[0] = (char)('A' + k);
        list[k].name[1] = '\0';
        list[k].count = (i16)(k + 2);
        list[k].next = k < 2 ? &list[k + 1] : 0;
    }
    for (p = list; p < end; p++)
        if (p->count == 3)
            hit = p;
    show("hit index", (i16)(hit - list));
    show("hit name", hit->name[0]);
    show("next of hit", (i16)(hit->next - hit));
    show("last next null", list[2].next == 0);
    show("not null", hit != 0 && !(hit == 0));
    show("compare", (&list[2] > hit) * 4 + (&list[0] <= hit) * 2 + (end >= &list[3]));
    pv = &list[1].v[0];
    pv_end = list[1].v + sizeof list[1].v / sizeof list[1].v[0];
    show("points", (i16)(pv_end - pv));
    show("bytes", (i16)((char *)&list[2] - (char *)&list[0]) == 2 * (i16)sizeof(struct polygon));
    for (p = end - 1, k = 0; p >= list; p--)
        k = (i16)(k * 10 + p->count);
    show("reverse", k);
    for (p = list, k = 0; p != 0; p = p->next)
        k++;
    show("chain", k);
}

int main(void)
{
    sizes_and_offsets();
    copies();
    typedef_forms();
    qualifiers();
    pointer_relations();
    return 0;
}
