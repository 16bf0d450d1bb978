/* Graph and dynamic-programming routines as route planners and text tools hold them: Dijkstra over a weighted adjacency matrix in CODE with a path rebuilt from predecessors, breadth-first search with a queue, a topological sort by in-degrees, union-find with path compression and union by rank (Kruskal's spanning tree over an edge list sorted by weight), edit distance and longest common subsequence over two-dimensional local arrays, and a 0/1 knapsack over a one-dimensional table. models: all */
/* Every result is printed, with the paths and orders as lists. */
#include "xa_test.h"

/* Runs classic graph and table algorithms on small fixed inputs and prints their results.
   Dijkstra, breadth-first search and Kruskal share the weight matrix, while the topological sort
   has its own edge list. Kruskal also fills the file-level parent and rank arrays, which must be
   set before unite or find_root is called. The string and knapsack routines use fixed-size local
   tables, so their inputs must stay within those sizes. */
#define NODES 7
/* The largest i16 value, marking a node not reached yet. Adding a weight to it would leave the i16
   range, so such nodes must not be expanded. */
#define NONE 0x7FFF

/* A zero means no edge. The matrix is symmetric, which lets kruskal read just the half above the
   diagonal. */
static const i16 code weights[NODES][NODES] = {
    { 0, 7, 9, 0, 0, 14, 0 },
    { 7, 0, 10, 15, 0, 0, 0 },
    { 9, 10, 0, 11, 0, 2, 0 },
    { 0, 15, 11, 0, 6, 0, 3 },
    { 0, 0, 0, 6, 0, 9, 0 },
    { 14, 0, 2, 0, 9, 0, 0 },
    { 0, 0, 0, 3, 0, 0, 0 },
};

static void print_list(const char *label, const i16 *items, i16 n)
{
    i16 k;
    print_str(label);
    put_char(':');
    for (k = 0; k < n; k++) {
        put_char(' ');
        print_i16(items[k]);
    }
    put_char('\n');
}

static void dijkstra(i16 source, i16 target)
{
    i16 dist[NODES], prev[NODES], path[NODES];
    unsigned char done[NODES];
    i16 k, step, n = 0;
    for (k = 0; k < NODES; k++) {
        dist[k] = NONE;
        prev[k] = -1;
        done[k] = 0;
    }
    dist[source] = 0;
    for (step = 0; step < NODES; step++) {
        /* Picks the nearest unfinished node that has been reached; the strict comparison gives
           ties to the lowest index. If none is left, the remaining nodes are unreachable and the
           search ends. */
        i16 best = -1;
        for (k = 0; k < NODES; k++)
            if (!done[k] && dist[k] != NONE && (best < 0 || dist[k] < dist[best]))
                best = k;
        if (best < 0)
            break;
        done[best] = 1;
        for (k = 0; k < NODES; k++) {
            i16 w = weights[best][k];
            if (w && !done[k] && dist[best] + w < dist[k]) {
                dist[k] = (i16)(dist[best] + w);
                prev[k] = best;
            }
        }
    }
    print_list("dist", dist, NODES);
    /* Follows predecessors back to the source, whose prev is -1, so the path comes out reversed
       and is swapped in place below. From 0 to 4 it collects 4 5 2 0, with distance 20. An
       unreachable target would give a path of itself alone. */
    for (k = target; k >= 0; k = prev[k])
        path[n++] = k;
    for (k = 0; k < n / 2; k++) {
        i16 t = path[k];
        path[k] = path[n - 1 - k];
        path[n - 1 - k] = t;
    }
    print_list("path", path, n);
}

static void breadth_first(i16 start)
{
    i16 queue[NODES], order[NODES], level[NODES];
    i16 head = 0, tail = 0, n = 0, k;
    for (k = 0; k < NODES; k++)
        level[k] = -1;
    level[start] = 0;
    queue[tail++] = start;
    while (head < tail) {
        i16 v = queue[head++];
        order[n++] = v;
        for (k = 0; k < NODES; k++)
            if (weights[v][k] && level[k] < 0) {
                /* The level is set when a node is queued, not when it is taken out, so no node
                   enters twice and NODES slots suffice without wrapping. */
                level[k] = (i16)(level[v] + 1);
                queue[tail++] = k;
            }
    }
    print_list("bfs", order, n);
    print_list("level", level, NODES);
}

struct edge {
    unsigned char from, to;
};

/* Each pair means that from must come before to. A node becomes ready when its in-degree drops to
   zero; nodes on a cycle would never get there and the printed list would be shorter. */
static void topological(void)
{
    static const struct edge deps[] = {
        { 5, 2 }, { 5, 0 }, { 4, 0 }, { 4, 1 }, { 2, 3 }, { 3, 1 }, { 6, 5 }, { 6, 4 }
    };
    i16 indegree[NODES], order[NODES], ready[NODES];
    i16 nready = 0, n = 0, k;
    const struct edge *e;
    const struct edge *end = deps + sizeof deps / sizeof deps[0];
    for (k = 0; k < NODES; k++)
        indegree[k] = 0;
    for (e = deps; e < end; e++)
        indegree[e->to]++;
    for (k = NODES - 1; k >= 0; k--)
        if (indegree[k] == 0)
            ready[nready++] = k;
    while (nready > 0) {
        /* The ready list is a stack, so the node added last goes first: 6 releases 5 and then 4,
           and the order starts 6 4 5. */
        i16 v = ready[--nready];
        order[n++] = v;
        for (e = deps; e != end; ++e)
            if (e->from == v && --indegree[e->to] == 0)
                ready[nready++] = e->to;
    }
    print_list("topo", order, n);
}

static i16 parent[NODES];
static unsigned char rank_of[NODES];

/* Points every node on the way directly at the root, so later lookups take one step. A root is its
   own parent, which ends the recursion. */
static i16 find_root(i16 v)
{
    if (parent[v] != v)
        parent[v] = find_root(parent[v]);
    return parent[v];
}

/* Returns 0 if both are already in one set, which tells kruskal that the edge would close a cycle. */
static i16 unite(i16 a, i16 b)
{
    a = find_root(a);
    b = find_root(b);
    if (a == b)
        return 0;
    /* The root of lower rank goes under the other, and the rank grows only when both were equal,
       which keeps the trees shallow. */
    if (rank_of[a] < rank_of[b]) {
        i16 t = a;
        a = b;
        b = t;
    }
    parent[b] = a;
    if (rank_of[a] == rank_of[b])
        rank_of[a]++;
    return 1;
}

struct weighted {
    i16 w;
    struct edge e;
};

static void kruskal(void)
{
    /* 7 * 7 / 2 is 24 slots, enough for the 21 pairs with i < j. */
    struct weighted list[NODES * NODES / 2];
    i16 n = 0, i, j, total = 0, taken = 0;
    for (i = 0; i < NODES; i++) {
        parent[i] = i;
        rank_of[i] = 0;
        for (j = i + 1; j < NODES; j++)
            if (weights[i][j]) {
                list[n].w = weights[i][j];
                list[n].e.from = (unsigned char)i;
                list[n].e.to = (unsigned char)j;
                n++;
            }
    }
    /* Insertion sort of whole structures by weight, stable for equal weights. */
    for (i = 1; i < n; i++) {
        /* A copy is needed because the shifting below overwrites list[i]. */
        struct weighted item = list[i];
        for (j = i; j > 0 && list[j - 1].w > item.w; j--)
            list[j] = list[j - 1];
        list[j] = item;
    }
    print_str("mst:");
    for (i = 0; i < n; i++)
        if (unite(list[i].e.from, list[i].e.to)) {
            total = (i16)(total + list[i].w);
            taken++;
            put_char(' ');
            print_i16(list[i].e.from);
            put_char('-');
            print_i16(list[i].e.to);
        }
    put_char('\n');
    show("mst weight", total);
    show("mst edges", taken);
}

static i16 min3(i16 a, i16 b, i16 c)
{
    i16 m = a < b ? a : b;
    return m < c ? m : c;
}

/* d[i][j] is the least number of insertions, deletions and substitutions that turn the first i
   characters of s into the first j of t. Row and column 0 are the empty prefixes, so each string
   may have at most 11 characters. */
static i16 edit_distance(const char *s, const char *t)
{
    i16 d[12][12];
    i16 n = 0, m = 0, i, j;
    while (s[n])
        n++;
    while (t[m])
        m++;
    for (i = 0; i <= n; i++)
        d[i][0] = i;
    for (j = 0; j <= m; j++)
        d[0][j] = j;
    for (i = 1; i <= n; i++)
        for (j = 1; j <= m; j++)
            d[i][j] = min3((i16)(d[i - 1][j] + 1), (i16)(d[i][j - 1] + 1),
                           (i16)(d[i - 1][j - 1] + (s[i - 1] != t[j - 1])));
    return d[n][m];
}

static void common_subsequence(const char *s, const char *t)
{
    unsigned char len[12][12];
    char out[12];
    i16 n = 0, m = 0, i, j, k;
    while (s[n])
        n++;
    while (t[m])
        m++;
    /* len[i][j] is the longest match between the suffixes starting at i and j. Filling from the
       end lets the walk below read the answer forwards, with no reversal. */
    for (i = n; i >= 0; i--)
        for (j = m; j >= 0; j--) {
            if (i == n || j == m)
                len[i][j] = 0;
            else if (s[i] == t[j])
                len[i][j] = (unsigned char)(len[i + 1][j + 1] + 1);
            else
                len[i][j] = len[i + 1][j] > len[i][j + 1] ? len[i + 1][j] : len[i][j + 1];
        }
    /* On a mismatch it moves to the side that keeps the longer remainder, and a tie advances in s.
       That choice decides which of several equally long answers is printed: BDAB for the first
       pair. */
    for (i = 0, j = 0, k = 0; i < n && j < m;) {
        if (s[i] == t[j]) {
            out[k++] = s[i];
            i++;
            j++;
        } else if (len[i + 1][j] >= len[i][j + 1])
            i++;
        else
            j++;
    }
    out[k] = '\0';
    print_str("lcs=");
    print_str(out);
    put_char('\n');
}

static i16 knapsack(const i16 *weight, const i16 *value, i16 count, i16 capacity)
{
    /* Holds capacities 0 to 30, so capacity must not exceed 30. */
    i16 best[31];
    i16 i, c;
    for (c = 0; c <= capacity; c++)
        best[c] = 0;
    /* Capacities go downwards so that best[c - weight[i]] still excludes item i. Upwards, the item
       of weight 2 and value 15 could be counted twice at capacity 4. */
    for (i = 0; i < count; i++)
        for (c = capacity; c >= weight[i]; c--)
            if (best[c - weight[i]] + value[i] > best[c])
                best[c] = (i16)(best[c - weight[i]] + value[i]);
    return best[capacity];
}

int main(void)
{
    static const i16 w[] = { 5, 4, 6, 3, 7, 2 };
    static const i16 v[] = { 10, 40, 30, 50, 35, 15 };
    dijkstra(0, 4);
    dijkstra(6, 0);
    breadth_first(0);
    topological();
    kruskal();
    show("edit kitten", edit_distance("kitten", "sitting"));
    show("edit flaw", edit_distance("flaw", "lawn"));
    show("edit same", edit_distance("abc", "abc"));
    show("edit empty", edit_distance("", "hello"));
    common_subsequence("ABCBDAB", "BDCABA");
    common_subsequence("AGGTAB", "GXTXAYB");
    /* The best choice weighs 9, not 10: items 4, 3 and 2 are worth 40 + 50 + 15 = 105. */
    show("knapsack 10", knapsack(w, v, 6, 10));
    /* All six items weigh 27 together, so everything fits and the result is the full 180. */
    show("knapsack 30", knapsack(w, v, 6, 30));
    show("knapsack 4", knapsack(w, v, 6, 4));
    return 0;
}
