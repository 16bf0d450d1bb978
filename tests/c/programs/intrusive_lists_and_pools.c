/* Intrusive containers as kernels and drivers write them: an offsetof macro on a null pointer cast, container_of back from embedded list nodes, a doubly linked circular list with several lists threading one object, a fixed-block pool and a bump allocator whose alignment works on pointers cast to integers and back, and a timer list sorted by deadline. models: all */
/* Member offsets are integer constant expressions used in array sizes, case labels and static
   tables; container_of subtracts them from char pointers; pool addresses are rounded with masks
   on an unsigned long, which holds a pointer in every model. Only layout-free facts are printed. */
#include "xa_test.h"

/* Exercises containers whose links live inside the objects they hold, and two allocators over
   static byte arrays. Offsets computed at compile time lead from an embedded link back to its
   owner, and the first checks compare these offsets with real addresses. Circular lists with a
   separate head node then carry tasks and timers, using one set of link helpers. The pool recycles
   equal blocks and the bump allocator only moves forward; both round addresses with the same
   helper. Each check sets up its own list heads or allocator state before using it. */
#define OFFSET_OF(type, member) ((unsigned)&((type *)0)->member)
/* The member named must be the one ptr really points to, because the macro only subtracts its
   offset and cannot detect a mismatch. */
#define CONTAINER_OF(ptr, type, member) ((type *)((char *)(ptr)-OFFSET_OF(type, member)))
#define ARRAY_LEN(a) (sizeof(a) / sizeof((a)[0]))
/* The null pointer is not dereferenced, since sizeof does not evaluate its operand here. */
#define FIELD_SIZE(type, member) sizeof(((type *)0)->member)

typedef unsigned long uintptr;

/* Serves both as list head and as embedded link. Lists are circular, so an initialized head or a
   node removed by list_del points to itself. */
struct list_node {
    struct list_node *next, *prev;
};

static void list_init(struct list_node *head)
{
    head->next = head->prev = head;
}

static void list_insert_between(struct list_node *n, struct list_node *prev,
                                struct list_node *next)
{
    n->next = next;
    n->prev = prev;
    prev->next = n;
    next->prev = n;
}

/* In a circular list the position just before the head is the tail. */
static void list_add_tail(struct list_node *head, struct list_node *n)
{
    list_insert_between(n, head->prev, head);
}

static void list_add_head(struct list_node *head, struct list_node *n)
{
    list_insert_between(n, head, head->next);
}

static void list_del(struct list_node *n)
{
    n->prev->next = n->next;
    n->next->prev = n->prev;
    /* Linking the node to itself makes a second deletion harmless and cuts it off from its former
       neighbours. */
    n->next = n->prev = n;
}

static int list_empty(const struct list_node *head)
{
    return head->next == head;
}

/* The step reads pos->next after the body, so the body must not delete pos: list_del would make it
   point to itself and the loop would never end. */
#define LIST_FOR_EACH(pos, head) for ((pos) = (head)->next; (pos) != (head); (pos) = (pos)->next)

/* One object on two lists at once: every task is on the all-tasks list and on one queue. */
struct task {
    char name[6];
    unsigned char priority;
    struct list_node all_link;
    i16 budget;
    struct list_node queue_link;
    i32 runtime;
};

/* All members are characters, so they follow each other without padding at offsets 0, 1, 6 and 9. */
struct char_record {
    char tag;
    char name[5];
    unsigned char flags[3];
    char last;
};

/* An array sized by an offset and a switch on offsets: both need constant expressions. */
static char prefix_copy[OFFSET_OF(struct char_record, flags)];

/* Case labels must differ, so this compiles only while the four members have distinct offsets. */
static const char *field_at(unsigned offset)
{
    switch (offset) {
    case OFFSET_OF(struct char_record, tag):
        return "tag";
    case OFFSET_OF(struct char_record, name):
        return "name";
    case OFFSET_OF(struct char_record, flags):
        return "flags";
    case OFFSET_OF(struct char_record, last):
        return "last";
    default:
        return "-";
    }
}

static const unsigned task_offsets[] = {
    OFFSET_OF(struct task, name),       OFFSET_OF(struct task, priority),
    OFFSET_OF(struct task, all_link),   OFFSET_OF(struct task, budget),
    OFFSET_OF(struct task, queue_link), OFFSET_OF(struct task, runtime)};

static void copy_name(char *dst, const char *src)
{
    int i = 0;
    /* Stops after 5 characters to keep the sixth byte for the terminator, so dst needs at least 6
       bytes. */
    while (src[i] && i < 5) {
        dst[i] = src[i];
        i++;
    }
    dst[i] = 0;
}

/* The nodes must be queue_link members; walking a list of all_link nodes would compute wrong task
   addresses. */
static void print_queue(const char *label, struct list_node *head)
{
    struct list_node *pos;
    print_str(label);
    put_char(':');
    LIST_FOR_EACH(pos, head)
    {
        struct task *t = CONTAINER_OF(pos, struct task, queue_link);
        put_char(' ');
        print_str(t->name);
    }
    put_char('\n');
}

static void check_offsets(void)
{
    struct task t;
    struct char_record rec;
    char *base = (char *)&t;
    unsigned i;
    int ok = 1;
    /* Tries every offset up to one past the record; only the four member offsets print a name. */
    for (i = 0; i <= sizeof(struct char_record); i++) {
        const char *f = field_at(i);
        if (f[0] != '-') {
            print_str(f);
            put_char(' ');
        }
    }
    put_char('\n');
    show("prefix ok", sizeof prefix_copy == (unsigned)((char *)&rec.flags - (char *)&rec));
    show("last ok", (char *)&rec.last == (char *)&rec + OFFSET_OF(struct char_record, last));
    show_u("flags size", (u16)FIELD_SIZE(struct char_record, flags));
    ok &= (char *)&t.name == base + task_offsets[0];
    ok &= (char *)&t.priority == base + task_offsets[1];
    ok &= (char *)&t.all_link == base + task_offsets[2];
    ok &= (char *)&t.budget == base + task_offsets[3];
    ok &= (char *)&t.queue_link == base + task_offsets[4];
    ok &= (char *)&t.runtime == base + task_offsets[5];
    /* Members are laid out in declaration order, so their offsets must rise strictly. */
    for (i = 1; i < ARRAY_LEN(task_offsets); i++)
        ok &= task_offsets[i] > task_offsets[i - 1];
    ok &= CONTAINER_OF(&t.runtime, struct task, runtime) == &t;
    ok &= CONTAINER_OF(&t.queue_link, struct task, queue_link) == &t;
    /* A single array element works as the member too; its offset includes the index. */
    ok &= CONTAINER_OF(&t.name[3], struct task, name[3]) == &t;
    show("offsets ok", ok);
}

/* The same offsets as a block-scope dimension, a typedef's dimension, a type name's and an
   enumerator, reaching into nested members and elements. */
struct frame_header {
    char kind;
    i16 length;
    struct {
        char flags;
        i32 stamp;
    } meta[2];
    char body[6];
};

typedef char header_bytes[OFFSET_OF(struct frame_header, body)];
enum { STAMP1_AT = OFFSET_OF(struct frame_header, meta[1].stamp) };

static void check_offset_forms(void)
{
    struct frame_header f;
    char upto_meta[OFFSET_OF(struct frame_header, meta) + 1];
    header_bytes h;
    /* Measured on a real object, as an independent value to hold against the constant expressions. */
    unsigned body = (unsigned)(f.body - (char *)&f);
    show("block dim", sizeof upto_meta == (unsigned)((char *)f.meta - (char *)&f) + 1);
    show("typedef dim", sizeof h == body);
    show("type name dim", sizeof(char[OFFSET_OF(struct frame_header, length)]) ==
                              (unsigned)((char *)&f.length - (char *)&f));
    show("enumerator", STAMP1_AT == (unsigned)((char *)&f.meta[1].stamp - (char *)&f));
}

static struct task tasks[6];
static const char *const task_names[] = {"idle", "net", "disk", "ui", "log", "audio"};

static void check_lists(void)
{
    struct list_node all, ready, blocked, *pos, *next;
    int i;
    i32 total = 0;
    list_init(&all);
    list_init(&ready);
    list_init(&blocked);
    for (i = 0; i < (int)ARRAY_LEN(tasks); i++) {
        struct task *t = &tasks[i];
        copy_name(t->name, task_names[i]);
        t->priority = (unsigned char)(i * 37 % 7);
        t->budget = (i16)(100 - i * 15);
        t->runtime = (i32)i * 100000L;
        list_add_tail(&all, &t->all_link);
        /* Odd tasks are pushed at the front and even ones appended, so blocked reads audio, ui,
           net and ready reads idle, disk, log. */
        if (i & 1)
            list_add_head(&blocked, &t->queue_link);
        else
            list_add_tail(&ready, &t->queue_link);
    }
    print_queue("ready", &ready);
    print_queue("blocked", &blocked);
    /* Move every blocked task with a budget above 30 to the ready queue, deleting while
       walking, the way a scheduler tick does. */
    for (pos = blocked.next; pos != &blocked; pos = next) {
        struct task *t = CONTAINER_OF(pos, struct task, queue_link);
        /* Saved before the move, because afterwards pos->next leads into the ready list. Here ui
           and net, with budgets 55 and 85, move, while audio with 25 stays. */
        next = pos->next;
        if (t->budget > 30) {
            list_del(pos);
            list_add_tail(&ready, pos);
        }
    }
    print_queue("ready", &ready);
    print_queue("blocked", &blocked);
    LIST_FOR_EACH(pos, &all)
    {
        struct task *t = CONTAINER_OF(pos, struct task, all_link);
        /* Added before the increment below, so the total is 1500000 of runtime plus 895 from
           budget times priority, 1500895. */
        total += t->runtime + t->budget * t->priority;
        CONTAINER_OF(pos, struct task, all_link)->runtime += 1;
    }
    show_i32("total", total);
    show_i32("runtime5", tasks[5].runtime);
    while (!list_empty(&ready))
        list_del(ready.prev);
    show("ready empty", list_empty(&ready));
}

/* A pool of fixed blocks whose free list lives in the blocks themselves. */
#define POOL_BLOCK 12
/* The block size is a multiple of this, so aligning the first block aligns all of them. */
#define POOL_ALIGN 4
#define POOL_COUNT 8

/* The extra 4 bytes cover the up to 3 lost when the start is rounded up, so 8 blocks fit wherever
   the array lies. */
static unsigned char pool_arena[POOL_BLOCK * POOL_COUNT + POOL_ALIGN];

struct pool {
    void *free_list;
    unsigned char *start;
    u16 block_size;
    u16 in_use;
};

/* a must be a power of two for the mask to work. With a = 4, 13 becomes 16 and 16 stays 16. */
static uintptr align_up(uintptr v, uintptr a)
{
    return (v + a - 1) & ~(a - 1);
}

/* Each free block stores the pointer to the next one in its first bytes, so a block must be at
   least as large as a pointer. */
static void pool_init(struct pool *p, unsigned char *arena, u16 size, u16 block)
{
    unsigned char *start = (unsigned char *)align_up((uintptr)arena, POOL_ALIGN);
    u16 count = (u16)((size - (u16)(start - arena)) / block);
    u16 i;
    p->free_list = 0;
    p->start = start;
    p->block_size = block;
    p->in_use = 0;
    /* Pushing from the last block down leaves the lowest address on top, so a fresh pool hands out
       blocks in ascending order. */
    for (i = count; i > 0; i--) {
        void **blk = (void **)(start + (i - 1) * block);
        *blk = p->free_list;
        p->free_list = blk;
    }
}

/* Pops the top block, or returns null without touching the count when the list is empty. */
static void *pool_alloc(struct pool *p)
{
    void **blk = (void **)p->free_list;
    if (!blk)
        return 0;
    p->free_list = *blk;
    p->in_use++;
    return blk;
}

/* Overwrites the first bytes of the block with the list pointer. The caller must pass a block of
   this pool that is currently in use, since nothing is checked here. */
static void pool_free(struct pool *p, void *blk)
{
    *(void **)blk = p->free_list;
    p->free_list = blk;
    p->in_use--;
}

static int pool_owns(const struct pool *p, const void *blk)
{
    const unsigned char *b = (const unsigned char *)blk;
    return b >= p->start && ((uintptr)b - (uintptr)p->start) % p->block_size == 0;
}

static void check_pool(void)
{
    struct pool p;
    /* The extra slot receives the null that ends the allocation loop. */
    void *got[POOL_COUNT + 1];
    int i, n = 0, ok = 1;
    pool_init(&p, pool_arena, (u16)sizeof pool_arena, POOL_BLOCK);
    ok &= ((uintptr)p.start & (POOL_ALIGN - 1)) == 0;
    ok &= p.start >= pool_arena && p.start < pool_arena + POOL_ALIGN;
    while ((got[n] = pool_alloc(&p)) != 0) {
        ok &= pool_owns(&p, got[n]);
        ok &= ((uintptr)got[n] & (POOL_ALIGN - 1)) == 0;
        n++;
    }
    show("pool blocks", n);
    show("pool in use", (i16)p.in_use);
    for (i = 0; i < n; i++)
        ok &= (unsigned char *)got[i] == p.start + i * POOL_BLOCK;
    for (i = 0; i < n; i += 2)
        pool_free(&p, got[i]);
    show("pool after free", (i16)p.in_use);
    /* Blocks come back last freed first. */
    for (i = n - 2; i >= 0; i -= 2)
        ok &= pool_alloc(&p) == got[i];
    ok &= pool_alloc(&p) == 0;
    /* This address lies 14 bytes past the start, and 14 % 12 is 2, so it is not a block boundary. */
    ok &= !pool_owns(&p, (unsigned char *)got[1] + 2);
    show("pool ok", ok);
}

/* A bump allocator handing out memory aligned to any power of two. */
struct bump {
    unsigned char *next;
    unsigned char *end;
};

static unsigned char bump_arena[200];

/* A request that does not fit returns null and leaves next unchanged, so a smaller one may still
   succeed later. */
static void *bump_alloc(struct bump *b, u16 size, u16 align)
{
    uintptr at = align_up((uintptr)b->next, align);
    if (at + size > (uintptr)b->end)
        return 0;
    b->next = (unsigned char *)(at + size);
    return (void *)at;
}

static void check_bump(void)
{
    static const u16 sizes[] = {3, 5, 16, 1, 7, 33, 2, 64, 90};
    static const u16 aligns[] = {1, 2, 4, 8, 2, 16, 1, 4, 2};
    struct bump b;
    unsigned char *prev_end = bump_arena;
    int i, ok = 1, given = 0;
    b.next = bump_arena;
    b.end = bump_arena + sizeof bump_arena;
    /* The first eight sizes total 131 and need at most 30 bytes of padding, so they fit in 200.
       The final 90 would bring the sizes alone to 221 and is refused. */
    for (i = 0; i < (int)ARRAY_LEN(sizes); i++) {
        unsigned char *m = (unsigned char *)bump_alloc(&b, sizes[i], aligns[i]);
        if (!m)
            continue;
        given++;
        ok &= ((uintptr)m & (aligns[i] - 1)) == 0;
        /* The gap before a block must be smaller than its alignment, otherwise space was wasted. */
        ok &= m >= prev_end && m - prev_end < (int)aligns[i];
        prev_end = m + sizes[i];
        ok &= b.next == prev_end;
    }
    show("bump ok", ok);
    show("bump given at least", given >= 7);
}

/* Timers kept sorted by deadline; the handler finds its owner by container_of. */
struct timer {
    struct list_node link;
    u32 deadline;
};

struct debounced_key {
    char id;
    unsigned char presses;
    struct timer t;
};

/* Inserts before the first timer with a later deadline, so equal deadlines keep their order of
   arrival. If none is later, pos ends at the head and the timer is appended, which also covers an
   empty list. */
static void timer_add(struct list_node *head, struct timer *tm)
{
    struct list_node *pos;
    LIST_FOR_EACH(pos, head)
    {
        if (CONTAINER_OF(pos, struct timer, link)->deadline > tm->deadline)
            break;
    }
    list_insert_between(&tm->link, pos->prev, pos);
}

static void check_timers(void)
{
    static struct debounced_key keys[5];
    static const u32 deadlines[] = {70000UL, 1200UL, 65536UL, 1199UL, 4000000000UL};
    struct list_node timers, *pos;
    int i;
    list_init(&timers);
    for (i = 0; i < 5; i++) {
        keys[i].id = (char)('A' + i);
        keys[i].presses = (unsigned char)i;
        keys[i].t.deadline = deadlines[i];
        timer_add(&timers, &keys[i].t);
    }
    print_str("fire:");
    /* Takes the earliest timer from the front each time, so the keys come out as D, B, C, A, E. */
    while (!list_empty(&timers)) {
        struct timer *tm;
        struct debounced_key *k;
        pos = timers.next;
        tm = CONTAINER_OF(pos, struct timer, link);
        /* The second step goes from the timer to the key that embeds it. */
        k = CONTAINER_OF(tm, struct debounced_key, t);
        list_del(pos);
        put_char(' ');
        put_char(k->id);
        print_u16(k->presses);
        put_char('@');
        /* Divided while still unsigned: 4000000000 does not fit a signed 32-bit value, but 4000000
           does. */
        print_i32((i32)(tm->deadline / 1000));
    }
    put_char('\n');
}

int main(void)
{
    check_offsets();
    check_offset_forms();
    check_lists();
    check_pool();
    check_bump();
    check_timers();
    return 0;
}
