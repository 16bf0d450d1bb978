/* models: all */
/* A fixed-size block pool: blocks carved from one buffer with alignment arithmetic on
   addresses cast to integers, a free list threaded through the blocks, statistics in a
   structure reached through a pointer, and a pool of pools chosen by request size. */
#include "xa_test.h"

/* The mask trick needs a power of two. With 2, ALIGN_UP(7) is 8 and ALIGN_UP(33) is 34. */
#define POOL_ALIGN 2u
#define ALIGN_UP(n) (((n) + (POOL_ALIGN - 1u)) & ~(POOL_ALIGN - 1u))

/* The link occupies the first bytes of a free block, so the list needs no extra memory, but those
   bytes are overwritten when a block is given back. */
struct free_block {
    struct free_block *next;
};

struct pool_stats {
    u16 taken;
    u16 peak;
    u16 failures;
};

struct pool {
    unsigned char *base;
    u16 block_size;
    u16 block_count;
    struct free_block *free_list;
    struct pool_stats stats;
};

/* The i16 member gives the byte array at least the alignment of an i16. */
union pool_storage {
    unsigned char bytes[200];
    i16 align_word;
};

static union pool_storage storage_small;
static union pool_storage storage_big;
static struct pool pools[2];

static u16 address_bits(const void *p)
{
    return (u16)(unsigned long)p;
}

static void pool_init(struct pool *p, unsigned char *raw, u16 raw_size, u16 size)
{
    /* With an even raw, raw + 1 is odd, skew is 1 and the base lands at raw + 2. */
    u16 skew = (u16)(address_bits(raw + 1) & (POOL_ALIGN - 1u));
    unsigned char *at;
    u16 i;
    /* start one byte in so that the aligning step has work to do */
    at = raw + 1 + (skew ? POOL_ALIGN - skew : 0);
    p->base = at;
    p->block_size = (u16)ALIGN_UP(size < sizeof(struct free_block) ? sizeof(struct free_block) : size);
    /* Bytes skipped at the front are not counted: 198 usable bytes give 24 blocks of 8 or 5 of 34,
       and the remainder stays unused. */
    p->block_count = (u16)((raw_size - (u16)(at - raw)) / p->block_size);
    p->free_list = 0;
    /* Pushing from the last block down leaves block 0 at the head, so a fresh pool hands out
       blocks in rising address order. */
    for (i = p->block_count; i > 0; i--) {
        struct free_block *b = (struct free_block *)(at + (i - 1) * p->block_size);
        b->next = p->free_list;
        p->free_list = b;
    }
    p->stats.taken = p->stats.peak = p->stats.failures = 0;
}

static void *pool_take(struct pool *p)
{
    struct free_block *b = p->free_list;
    struct pool_stats *s = &p->stats;
    if (b == 0) {
        s->failures++;
        return 0;
    }
    p->free_list = b->next;
    if (++s->taken > s->peak)
        s->peak = s->taken;
    return b;
}

/* The block must come from this same pool and be currently taken; neither is checked here. */
static void pool_give(struct pool *p, void *block)
{
    struct free_block *b = (struct free_block *)block;
    b->next = p->free_list;
    p->free_list = b;
    p->stats.taken--;
}

/* The first fit wins, so pools must stand in rising order of block size. A full pool does not pass
   the request on to the next. */
static struct pool *pool_for(u16 size)
{
    struct pool *p;
    for (p = pools; p < pools + sizeof pools / sizeof pools[0]; p++)
        if (size <= p->block_size)
            return p;
    return 0;
}

static u16 block_index(const struct pool *p, const void *block)
{
    return (u16)(((const unsigned char *)block - p->base) / p->block_size);
}

static u16 free_count(const struct pool *p)
{
    const struct free_block *b;
    u16 n = 0;
    for (b = p->free_list; b; b = b->next)
        n++;
    return n;
}

int main(void)
{
    void *held[12];
    i16 i;
    u16 aligned_all = 1;
    pool_init(&pools[0], storage_small.bytes, sizeof storage_small.bytes, 7);
    pool_init(&pools[1], storage_big.bytes, sizeof storage_big.bytes, 33);
    show_u("small_size", pools[0].block_size);
    show_u("big_size", pools[1].block_size);
    show_u("small_count", pools[0].block_count);
    show_u("big_count", pools[1].block_count);
    show_u("base_offset", (u16)(pools[0].base - storage_small.bytes));
    for (i = 0; i < 12; i++) {
        /* Requests 0, 3 and 6 go to the small pool, 9 to 33 to the big one. Its five blocks serve
           i = 3 to 7; the last four requests fail. */
        held[i] = pool_take(pool_for((u16)(i * 3)));
        if (held[i] && (address_bits(held[i]) & (POOL_ALIGN - 1u)))
            aligned_all = 0;
    }
    show_u("aligned", aligned_all);
    show_u("small_free", free_count(&pools[0]));
    show_u("big_free", free_count(&pools[1]));
    show_u("fail_big", pools[1].stats.failures);
    show_u("idx3", block_index(&pools[1], held[3]));
    show_u("idx10", held[10] ? block_index(&pools[1], held[10]) : 999);
    pool_give(&pools[0], held[1]);
    pool_give(&pools[0], held[0]);
    /* The list is last in, first out: block 0 was given back after block 1, so it comes out first. */
    show_u("reuse", block_index(&pools[0], pool_take(&pools[0])));
    show_u("peak", pools[0].stats.peak);
    show_u("taken", pools[0].stats.taken);
    ((unsigned char *)held[2])[6] = 0x5A;
    show_hex("poke", *((unsigned char *)held[2] + 6));
    show_u("same_pool", pool_for(8) == &pools[1]);
    show_u("none", pool_for(200) == 0);
    return 0;
}
