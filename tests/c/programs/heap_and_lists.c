/* A first-fit heap allocator over a static arena (block headers, splitting, coalescing free neighbours, alignment to words) used by singly and doubly linked lists, a sorted insert, list reversal and a small hash table with chaining. models: all */
/* Headers are structures placed in the arena through casts; payload pointers are computed with
   header + 1; lists hold pointers to pointers for unlinking; all memory is returned and checked. */
#include "xa_test.h"

/* Carves blocks out of one static arena and runs list and hash table exercises on top of it,
   printing the results. Block headers form a chain in address order; allocation splits a block and
   freeing merges free neighbours, so the chain keeps covering the arena without gaps. The singly
   linked list, the doubly linked list and the table take their nodes from this shared heap, which
   heap_init must set up before the first request. At the end main returns the nodes and reports
   the heap again, which shows whether the arena has merged back into one free block. */
typedef unsigned char u8;

/* Room for the same number of blocks whatever the size of a pointer. */
#define ARENA_SIZE (sizeof(void *) * 300)

struct block {
    u16 size; /* payload bytes */
    u16 free;
    struct block *next;
};

/* The union gives the byte array the alignment of a block header, so the first header can sit at
   its very start. */
static union {
    struct block first;
    u8 bytes[ARENA_SIZE];
} arena;

static struct block *heap_head;

static void heap_init(void)
{
    heap_head = &arena.first;
    /* Sizes count payload only. With 2-byte pointers the arena is 600 bytes and the header 6,
       which leaves 594. */
    heap_head->size = ARENA_SIZE - sizeof(struct block);
    heap_head->free = 1;
    heap_head->next = 0;
}

/* Takes the first free block that is large enough, and returns null when the chain holds none. */
static void *heap_alloc(u16 n)
{
    struct block *b;
    /* Rounds up to an even size, so 5 becomes 6 and 4 stays 4; a header carved behind the payload
       then starts at an even distance from it. */
    n = (u16)((n + 1) & ~1u);
    for (b = heap_head; b; b = b->next) {
        if (!b->free || b->size < n)
            continue;
        /* Splits only if the remainder can hold a header and at least 2 payload bytes. Otherwise
           the caller gets the whole block and size keeps its larger value, so the spare bytes stay
           accounted for. With a 6-byte header, taking 4 from 594 leaves a free block of 584. */
        if (b->size >= n + sizeof(struct block) + 2) {
            struct block *rest = (struct block *)((u8 *)(b + 1) + n);
            rest->size = (u16)(b->size - n - sizeof(struct block));
            rest->free = 1;
            rest->next = b->next;
            b->next = rest;
            b->size = n;
        }
        b->free = 0;
        return b + 1;
    }
    return 0;
}

/* Searches the chain for the header whose payload starts at p. Null, or a pointer that matches no
   block, changes nothing. */
static void heap_free(void *p)
{
    struct block *b, *prev = 0;
    if (!p)
        return;
    for (b = heap_head; b; prev = b, b = b->next) {
        if (b + 1 != (struct block *)p)
            continue;
        b->free = 1;
        /* The following block is absorbed first, so that when the previous one is free too, it
           takes over the combined size and the final next pointer. Afterwards no two free blocks
           are adjacent. */
        if (b->next && b->next->free) {
            b->size += sizeof(struct block) + b->next->size;
            b->next = b->next->next;
        }
        if (prev && prev->free) {
            prev->size += sizeof(struct block) + b->size;
            prev->next = b->next;
        }
        return;
    }
}

/* Counts blocks and free blocks, and checks that the blocks tile the arena exactly. */
static void heap_report(const char *label)
{
    struct block *b;
    u16 blocks = 0, free_blocks = 0, covered = 0;
    for (b = heap_head; b; b = b->next) {
        blocks++;
        covered += (u16)(sizeof(struct block) + b->size);
        if (b->free)
            free_blocks++;
        /* The next header has to begin exactly where this payload ends. */
        if (b->next && (u8 *)b->next != (u8 *)(b + 1) + b->size)
            print_str("gap between blocks\n");
    }
    print_str(label);
    print_str(": blocks ");
    print_u16(blocks);
    print_str(" free ");
    print_u16(free_blocks);
    if (covered == ARENA_SIZE)
        print_str(" tiled\n");
    else
        print_str(" NOT tiled\n");
}

/* ---- a singly linked list of ints ---- */
struct node {
    i16 value;
    struct node *next;
};

/* Returns the new head. When the heap is exhausted the old head comes back and the list is
   unchanged. */
static struct node *push_front(struct node *head, i16 v)
{
    struct node *n = (struct node *)heap_alloc(sizeof *n);
    if (!n)
        return head;
    n->value = v;
    n->next = head;
    return n;
}

static void insert_sorted(struct node **link, i16 v)
{
    struct node *n = (struct node *)heap_alloc(sizeof(struct node));
    /* Walks the pointers that lead to nodes, not the nodes, so inserting at the head needs no
       special case. The walk stops at the first value not below v, which puts a duplicate in front
       of its equals. */
    while (*link && (*link)->value < v)
        link = &(*link)->next;
    n->value = v;
    n->next = *link;
    *link = n;
}

/* Removes every match. After an unlink the link stays where it is, because it already points to
   the successor, which may match as well. */
static void remove_value(struct node **link, i16 v)
{
    while (*link) {
        if ((*link)->value == v) {
            struct node *dead = *link;
            *link = dead->next;
            heap_free(dead);
        } else
            link = &(*link)->next;
    }
}

static struct node *reverse(struct node *head)
{
    struct node *prev = 0, *next;
    while (head) {
        /* The successor must be saved before the next line overwrites the only pointer to it. */
        next = head->next;
        head->next = prev;
        prev = head;
        head = next;
    }
    return prev;
}

static void print_list(const char *label, const struct node *n)
{
    print_str(label);
    put_char(':');
    for (; n; n = n->next) {
        put_char(' ');
        print_i16(n->value);
    }
    put_char('\n');
}

static void free_list(struct node *n)
{
    while (n) {
        /* Read before the free, since the node's memory belongs to the heap afterwards. */
        struct node *next = n->next;
        heap_free(n);
        n = next;
    }
}

/* ---- a doubly linked list with a sentinel ---- */
struct dnode {
    struct dnode *prev, *next;
    char name[8];
};

/* An empty list is a sentinel pointing to itself both ways, which spares insertion and unlinking
   any null checks. */
static void dlist_init(struct dnode *s)
{
    s->prev = s->next = s;
}

static void dlist_insert_after(struct dnode *at, struct dnode *n)
{
    n->prev = at;
    n->next = at->next;
    /* Must precede the update of at->next, through which the old successor is still reached. */
    at->next->prev = n;
    at->next = n;
}

static void dlist_unlink(struct dnode *n)
{
    n->prev->next = n->next;
    n->next->prev = n->prev;
}

static struct dnode *dlist_new(const char *name)
{
    struct dnode *n = (struct dnode *)heap_alloc(sizeof(struct dnode));
    int i;
    /* Copies at most 7 characters to leave room for the terminator: "delta-long-name" is stored as
       "delta-l". */
    for (i = 0; i < 7 && name[i]; i++)
        n->name[i] = name[i];
    n->name[i] = 0;
    return n;
}

static void print_dlist(const struct dnode *s, int backwards)
{
    const struct dnode *n;
    for (n = backwards ? s->prev : s->next; n != s; n = backwards ? n->prev : n->next) {
        print_str(n->name);
        put_char(' ');
    }
    put_char('\n');
}

/* ---- a hash table with chaining ---- */
#define BUCKETS 7
struct entry {
    const char *key;
    i16 value;
    struct entry *next;
};

static struct entry *table[BUCKETS];

/* Arithmetic wraps at 16 bits before the remainder is taken. For "one" the sum 110182 wraps to
   44646, which is bucket 0. */
static u16 hash(const char *s)
{
    u16 h = 0;
    while (*s)
        h = (u16)(h * 31 + (u8)*s++);
    return h % BUCKETS;
}

static int same_key(const char *a, const char *b)
{
    while (*a && *a == *b)
        a++, b++;
    /* The loop ends at a difference or at the end of a, so the characters are equal here only if
       both strings ended together. */
    return *a == *b;
}

/* Overwrites the value of an existing key, otherwise links a new entry at the front of its chain.
   Only the key pointer is stored, so the string must outlive the entry. */
static void table_put(const char *key, i16 value)
{
    struct entry **slot = &table[hash(key)];
    struct entry *e;
    for (e = *slot; e; e = e->next)
        if (same_key(e->key, key)) {
            e->value = value;
            return;
        }
    e = (struct entry *)heap_alloc(sizeof *e);
    e->key = key;
    e->value = value;
    e->next = *slot;
    *slot = e;
}

static struct entry *table_get(const char *key)
{
    struct entry *e = table[hash(key)];
    while (e && !same_key(e->key, key))
        e = e->next;
    return e;
}

int main(void)
{
    struct node *list = 0, *sorted = 0;
    struct dnode sentinel, *n, *second;
    void *big, *p1, *p2, *p3;
    static const char *const words[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
    i16 i;
    struct entry *e;

    heap_init();
    heap_report("start");
    for (i = 1; i <= 6; i++)
        list = push_front(list, (i16)(i * i));
    print_list("pushed", list);
    list = reverse(list);
    print_list("reversed", list);
    /* 7 and 10 share no factor, so the formula yields each value from -3 to 6 once, in scrambled
       order. */
    for (i = 0; i < 10; i++)
        insert_sorted(&sorted, (i16)((i * 7) % 10 - 3));
    print_list("sorted", sorted);
    /* The three removals hit the middle, the head and the tail of the list. */
    remove_value(&sorted, 0);
    remove_value(&sorted, -3);
    remove_value(&sorted, 6);
    print_list("removed", sorted);
    heap_report("lists");

    dlist_init(&sentinel);
    dlist_insert_after(&sentinel, dlist_new("gamma"));
    dlist_insert_after(&sentinel, dlist_new("alpha"));
    second = dlist_new("beta");
    dlist_insert_after(sentinel.next, second);
    /* Inserting after sentinel.prev appends, giving alpha, beta, gamma, delta-l. */
    dlist_insert_after(sentinel.prev, dlist_new("delta-long-name"));
    print_dlist(&sentinel, 0);
    print_dlist(&sentinel, 1);
    dlist_unlink(second);
    heap_free(second);
    print_dlist(&sentinel, 0);

    for (i = 0; i < 10; i++)
        table_put(words[i], i + 1);
    table_put("three", 33);
    for (i = 0; i < 10; i += 3) {
        e = table_get(words[i]);
        print_str(words[i]);
        put_char('=');
        print_i16(e ? e->value : -1);
        put_char('\n');
    }
    show("missing", table_get("eleven") == 0);
    show("three", table_get("three")->value);
    heap_report("table");

    big = heap_alloc(2000);
    show("too big", big == 0);
    p1 = heap_alloc(100);
    p2 = heap_alloc(100);
    p3 = heap_alloc(100);
    show("distinct", p1 != p2 && p2 != p3);
    show("gap", (i16)((u8 *)p2 - (u8 *)p1 - (i16)sizeof(struct block)));
    /* With all three granted, the middle block is freed between used neighbours, p1 then absorbs
       it forwards, and p3 joins them backwards. */
    heap_free(p2);
    heap_free(p1);
    heap_free(p3);
    heap_report("freed three");

    free_list(list);
    free_list(sorted);
    while (sentinel.next != &sentinel) {
        n = sentinel.next;
        dlist_unlink(n);
        heap_free(n);
    }
    for (i = 0; i < BUCKETS; i++) {
        while (table[i]) {
            e = table[i];
            table[i] = e->next;
            heap_free(e);
        }
    }
    heap_report("end");
    return 0;
}
