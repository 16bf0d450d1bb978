/* Matrix code on pointers to rows: integer matrix multiply, transpose and determinant through i16 (*)[N] and a row typedef, Gaussian elimination with partial pivoting on double rows, and row swaps through pointers to arrays. models: all */
/* Functions take T (*m)[N] and row_t *, index m[i][j] and (*row)[j], step row pointers with ++
   and compare them; the solver's results are printed rounded to millionths. */
#include "xa_test.h"

#define N 4
typedef i16 row_t[N];
typedef double drow_t[N + 1];

static void mat_mul(const i16 (*a)[N], const i16 (*b)[N], i32 (*out)[N])
{
    u16 i, j, k;
    for (i = 0; i < N; i++)
        for (j = 0; j < N; j++) {
            i32 s = 0;
            for (k = 0; k < N; k++)
                s += (i32)a[i][k] * b[k][j];
            out[i][j] = s;
        }
}

static void transpose(row_t *m)
{
    u16 i, j;
    i16 t;
    for (i = 0; i < N; i++)
        for (j = i + 1; j < N; j++) {
            t = m[i][j];
            m[i][j] = m[j][i];
            m[j][i] = t;
        }
}

/* Determinant by cofactor expansion over an n x n block of a 4-column matrix. */
static i32 det(const i16 (*m)[N], u16 n, u16 skip_mask)
{
    u16 col, row = (u16)(N - n);
    i32 total = 0;
    int sign = 1;
    if (n == 1) {
        for (col = 0; col < N; col++)
            if (!(skip_mask & (1u << col)))
                return m[row][col];
        return 0;
    }
    for (col = 0; col < N; col++) {
        if (skip_mask & (1u << col))
            continue;
        if (m[row][col])
            total += sign * (i32)m[row][col] * det(m, (u16)(n - 1), (u16)(skip_mask | (1u << col)));
        sign = -sign;
    }
    return total;
}

static void swap_rows(drow_t *a, drow_t *b)
{
    u16 j;
    double t;
    for (j = 0; j <= N; j++) {
        t = (*a)[j];
        (*a)[j] = (*b)[j];
        (*b)[j] = t;
    }
}

static double fabs_(double x) { return x < 0 ? -x : x; }

/* Solves the augmented system in place; returns 0 for a singular matrix. */
static int gauss(drow_t *m)
{
    drow_t *pivot, *r, *end = m + N;
    u16 col, j;
    for (col = 0; col < N; col++) {
        drow_t *best = m + col;
        for (r = m + col + 1; r < end; r++)
            if (fabs_((*r)[col]) > fabs_((*best)[col]))
                best = r;
        if (fabs_((*best)[col]) < 1e-12)
            return 0;
        if (best != m + col)
            swap_rows(best, m + col);
        pivot = m + col;
        for (r = m; r < end; r++) {
            double f;
            if (r == pivot)
                continue;
            f = (*r)[col] / (*pivot)[col];
            for (j = col; j <= N; j++)
                (*r)[j] -= f * (*pivot)[j];
        }
    }
    for (r = m; r < end; r++) {
        (*r)[N] /= (*r)[r - m];
        (*r)[r - m] = 1.0;
    }
    return 1;
}

static void print_micro(double v)
{
    i32 scaled = (i32)(v * 1000000.0 + (v < 0 ? -0.5 : 0.5));
    u32 a;
    u16 frac;
    int i;
    char d[6];
    if (scaled < 0) {
        put_char('-');
        scaled = -scaled;
    }
    a = (u32)scaled / 1000000UL;
    frac = (u16)((u32)scaled % 1000000UL / 10);
    print_u16((u16)a);
    put_char('.');
    for (i = 4; i >= 0; i--) {
        d[i] = (char)('0' + frac % 10);
        frac /= 10;
    }
    for (i = 0; i < 5; i++)
        put_char(d[i]);
    put_char((char)('0' + (int)((u32)scaled % 10)));
}

static i16 a[N][N] = {{2, -1, 0, 3}, {1, 4, -2, 0}, {0, 5, 1, -1}, {7, 0, 2, 2}};
static row_t b[N] = {{1, 0, 0, 1}, {0, 2, 0, 0}, {3, 0, 1, 0}, {0, 0, -1, 4}};
static i32 product[N][N];
static drow_t system_rows[N] = {
    {2, 1, -1, 1, 8}, {-3, -1, 2, 4, -11}, {-2, 1, 2, -2, -3}, {1, 2, 3, 4, 10},
};

int main(void)
{
    u16 i, j;
    row_t *rp;
    i16 (*first)[N] = a;

    mat_mul((const i16 (*)[N])a, (const i16 (*)[N])b, product);
    for (i = 0; i < N; i++) {
        for (j = 0; j < N; j++) {
            print_i16((i16)product[i][j]);
            put_char(j + 1 < N ? ' ' : '\n');
        }
    }
    show("det a", (i16)det((const i16 (*)[N])a, N, 0));
    show("det b", (i16)det((const i16 (*)[N])b, N, 0));
    transpose(b);
    for (rp = b; rp < b + N; rp++) {
        for (j = 0; j < N; j++) {
            print_i16((*rp)[j]);
            put_char(j + 1 < N ? ' ' : '\n');
        }
    }
    show("rows apart", (i16)(&b[3] - &b[0]));
    show("row bytes", (i16)((char *)(first + 1) - (char *)first));
    show("first[2][1]", first[2][1]);
    show("(*(first + 3))[0]", (*(first + 3))[0]);

    show("solved", gauss(system_rows));
    for (i = 0; i < N; i++) {
        print_str("x");
        print_u16(i);
        put_char('=');
        print_micro(system_rows[i][N]);
        put_char('\n');
    }
    return 0;
}
